#include "platform/Zip.h"
#include "support/CarpetaPrueba.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

using namespace vex;

namespace {

struct Entrada {
    QByteArray nombre;
    QByteArray datos;
    bool enlace = false;
};

void crearZip(const QString& ruta, const std::vector<Entrada>& entradas) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const Entrada& e : entradas) {
        zip_source_t* s = zip_source_buffer(z, e.datos.constData(), e.datos.size(), 0);
        const zip_int64_t i = zip_file_add(z, e.nombre.constData(), s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0) << e.nombre.constData();
        if (e.enlace)
            zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

QStringList ficherosBajo(const QString& carpeta) {
    QStringList r;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) r << QDir(carpeta).relativeFilePath(it.next());
    r.sort();
    return r;
}

}  // namespace

TEST(Zip, SoloLasEntradasSegurasLleganALaCarpeta) {
    prueba::CarpetaPrueba tmp;
    const QString zip = tmp.ruta("a.zip");
    const QByteArray datos = "contenido";  // kept alive until zip_close
    crearZip(zip, {
        {"../x", datos},
        {"/abs", datos},
        {"sub\\..\\..\\y", datos},
        {"sub/../../z", datos},
        {"enlace", "/etc/passwd", true},
        {"dir/normal.txt", datos},
    });
    const QString destino = tmp.ruta("fuera/dentro");
    QStringList rechazadas;
    EXPECT_EQ(QDVUnZip(zip, destino, &rechazadas), ZipAviso);
    EXPECT_EQ(ficherosBajo(destino), QStringList({"dir", "dir/normal.txt"}));
    EXPECT_EQ(tmp.leer("fuera/dentro/dir/normal.txt"), datos);
    EXPECT_EQ(rechazadas, QStringList({"../x", "/abs", "sub\\..\\..\\y", "sub/../../z", "enlace"}));
    // Nothing next to the target folder either.
    EXPECT_EQ(ficherosBajo(tmp.ruta("fuera")), QStringList({"dentro", "dentro/dir", "dentro/dir/normal.txt"}));
}

TEST(Zip, SobrescribeYNoSigueEnlacesDelDestino) {
    prueba::CarpetaPrueba tmp;
    const QString zip = tmp.ruta("b.zip");
    const QByteArray nuevo = "nuevo";
    crearZip(zip, {{"a.txt", nuevo}, {"enl/victima.txt", nuevo}, {"fich", nuevo}});
    tmp.escribir("dest/a.txt", "viejo contenido mas largo");
    tmp.escribir("fuera/victima.txt", "intacto");
    tmp.escribir("fuera/fich", "intacto");
    // Links planted in the target folder must not lead the writes outside it.
    ASSERT_TRUE(QFile::link(tmp.ruta("fuera"), tmp.ruta("dest/enl")));
    ASSERT_TRUE(QFile::link(tmp.ruta("fuera/fich"), tmp.ruta("dest/fich")));

    QStringList rechazadas;
    EXPECT_EQ(QDVUnZip(zip, tmp.ruta("dest"), &rechazadas), ZipAviso);
    EXPECT_EQ(tmp.leer("dest/a.txt"), nuevo);
    EXPECT_EQ(tmp.leer("fuera/victima.txt"), "intacto");
    EXPECT_EQ(tmp.leer("fuera/fich"), "intacto");
    EXPECT_EQ(tmp.leer("dest/fich"), nuevo) << "the link is replaced by the file";
    EXPECT_FALSE(QFileInfo(tmp.ruta("dest/fich")).isSymLink());
    EXPECT_EQ(rechazadas, QStringList({"enl/victima.txt"}));
}

TEST(Zip, ArchivoQueNoEsZip) {
    prueba::CarpetaPrueba tmp;
    EXPECT_EQ(QDVUnZip(tmp.ruta("no.zip"), tmp.ruta("d")), ZipNoEsZip);
    EXPECT_EQ(QDVUnZip(tmp.escribir("t.zip", "no soy un zip"), tmp.ruta("d")), ZipNoEsZip);
    const QString zip = tmp.ruta("c.zip");
    const QByteArray d = "x";
    crearZip(zip, {{"uno/dos.txt", d}});
    EXPECT_EQ(QDVUnZip(zip, tmp.ruta("d")), ZipCorrecto);
    EXPECT_EQ(tmp.leer("d/uno/dos.txt"), d);
}

namespace {

// Bytes that deflate cannot shrink, so that only the bound under test trips.
QByteArray azar(int n, quint32 semilla) {
    QByteArray r(n, Qt::Uninitialized);
    for (char& c : r) {
        semilla = semilla * 1103515245u + 12345u;
        c = static_cast<char>(semilla >> 24);
    }
    return r;
}

void ponerU32(QByteArray& d, qsizetype en, quint32 v) {
    for (int k = 0; k < 4; ++k) d[en + k] = static_cast<char>(v >> (8 * k));
}

// Rewrites the uncompressed size the archive declares for its only entry,
// in the local header and in the central directory (its CRC stays right).
void declararTamano(const QString& zip, quint32 tamano) {
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray d = f.readAll();
    ASSERT_TRUE(d.startsWith("PK\x03\x04"));
    ponerU32(d, 22, tamano);
    const qsizetype central = d.indexOf("PK\x01\x02");
    ASSERT_GT(central, 0);
    ponerU32(d, central + 24, tamano);
    f.seek(0);
    f.write(d);
}

}  // namespace

// The bounds of ZipMaxEntradas, ZipMaxTotal and ZipMaxProporcion are stated in
// Zip.h; the archives below are made to pass exactly one of them.
TEST(Zip, UnArchivoQueSeHinchaSeDetiene) {
    prueba::CarpetaPrueba tmp;
    const QByteArray bueno = "contenido";
    const QByteArray ceros(2 << 20, '\0');  // 2 MiB of zeros pack to about 2 KB: about 1000 to 1
    const QByteArray a60 = azar(60000, 1), b60 = azar(60000, 2), c60 = azar(60000, 3);
    const auto limites = [](qint64 total, qint64 entradas) {
        LimitesZip l;
        l.total = total;
        l.entradas = entradas;
        return l;
    };
    const LimitesZip normales;
    struct Caso {
        const char* que;
        std::vector<Entrada> entradas;
        LimitesZip limites;
        int estado;
        QStringList extraidos;  // what is left in the folder
        QString rechazada;      // "ARCHIVO": the archive itself
        QString motivo;
    };
    const std::vector<Caso> casos = {
        // 2 MiB > ZipUmbralProporcion and 2 MiB / ~2 KB > ZipMaxProporcion = 500;
        // the extraction stops there.
        {"ratio of one entry", {{"antes.txt", bueno}, {"ceros.bin", ceros}, {"despues.txt", bueno}}, normales,
         ZipDemasiadoGrande, {"antes.txt"}, "ceros.bin", "La entrada se descomprime a más de 500 veces su tamaño."},
        // 60000 fits in 100000; the second declares 60000 more and writes nothing.
        {"total, as declared", {{"a.bin", a60}, {"b.bin", b60}, {"c.bin", c60}}, limites(100000, ZipMaxEntradas),
         ZipDemasiadoGrande, {"a.bin"}, "b.bin",
         "Lo descomprimido pasaría de 100000 bytes; el archivo no se extrae entero."},
        {"entries at the bound", {{"1", bueno}, {"2", bueno}, {"3", bueno}}, limites(ZipMaxTotal, 3),
         ZipCorrecto, {"1", "2", "3"}, {}, {}},
        // Refused whole: not even the folder is made.
        {"entries over the bound", {{"1", bueno}, {"2", bueno}, {"3", bueno}, {"4", bueno}}, limites(ZipMaxTotal, 3),
         ZipDemasiadoGrande, {}, "ARCHIVO", "El archivo tiene 4 entradas; se admiten como mucho 3."},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString zip = tmp.ruta(QStringLiteral("z%1.zip").arg(n));
        const QString destino = tmp.ruta(QStringLiteral("d%1").arg(n++));
        crearZip(zip, c.entradas);
        QStringList rechazadas, motivos;
        EXPECT_EQ(QDVUnZip(zip, destino, &rechazadas, &motivos, c.limites), c.estado);
        EXPECT_EQ(ficherosBajo(destino), c.extraidos);
        if (c.rechazada.isEmpty()) {
            EXPECT_TRUE(rechazadas.isEmpty()) << rechazadas.join(", ").toStdString();
        } else {
            EXPECT_EQ(rechazadas, QStringList(c.rechazada == "ARCHIVO" ? zip : c.rechazada));
            EXPECT_EQ(motivos, QStringList(c.motivo));
        }
    }
}

TEST(Zip, SeCuentaLoEscritoNoLoDeclarado) {
    prueba::CarpetaPrueba tmp;
    // 200000 bytes that the archive declares as 1000: the declaration passes
    // a bound of 100000, the bytes do not.
    const QByteArray datos = azar(200000, 7);
    const QString zip = tmp.ruta("miente.zip");
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    const zip_int64_t i = zip_file_add(z, "grande.bin", zip_source_buffer(z, datos.constData(), datos.size(), 0),
                                       ZIP_FL_ENC_UTF_8);
    ASSERT_GE(i, 0);
    ASSERT_EQ(zip_close(z), 0);
    declararTamano(zip, 1000);

    LimitesZip l;
    l.total = 100000;
    QStringList rechazadas, motivos;
    EXPECT_EQ(QDVUnZip(zip, tmp.ruta("d"), &rechazadas, &motivos, l), ZipDemasiadoGrande);
    EXPECT_EQ(rechazadas, QStringList("grande.bin"));
    EXPECT_FALSE(QFileInfo::exists(tmp.ruta("d/grande.bin"))) << "the half-written entry is removed";
}

TEST(Zip, UnNombreDemasiadoLargoSeRechazaYSigue) {
    prueba::CarpetaPrueba tmp;
    const QByteArray d = "x";
    // Linux: NAME_MAX 255 bytes per name, PATH_MAX 4096 bytes per path.
    const QByteArray nombre255(255, 'b'), nombre256(256, 'c');
    QByteArray ruta5000;  // 20 folders of 249 bytes: 20 * 250 = 5000 bytes
    for (int k = 0; k < 20; ++k) ruta5000 += QByteArray(249, 'd') + '/';
    ruta5000 += "f";
    const QString zip = tmp.ruta("largo.zip");
    crearZip(zip, {{"uno.txt", d}, {nombre256, d}, {nombre255, d}, {ruta5000, d}, {"dos.txt", d}});
    QStringList rechazadas, motivos;
    EXPECT_EQ(QDVUnZip(zip, tmp.ruta("d"), &rechazadas, &motivos), ZipAviso);
    EXPECT_EQ(ficherosBajo(tmp.ruta("d")), QStringList({QString::fromLatin1(nombre255), "dos.txt", "uno.txt"}));
    EXPECT_EQ(rechazadas, QStringList({QString::fromLatin1(nombre256), QString::fromLatin1(ruta5000)}));
    const QString largo = "El nombre es demasiado largo para un fichero de este sistema.";
    EXPECT_EQ(motivos, QStringList({largo, largo}));
}
