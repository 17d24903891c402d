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
    const char* nombre;
    QByteArray datos;
    bool enlace = false;
};

void crearZip(const QString& ruta, const std::vector<Entrada>& entradas) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const Entrada& e : entradas) {
        zip_source_t* s = zip_source_buffer(z, e.datos.constData(), e.datos.size(), 0);
        const zip_int64_t i = zip_file_add(z, e.nombre, s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0) << e.nombre;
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
