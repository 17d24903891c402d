#include "platform/Ini.h"
#include "platform/Registro.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vex;

namespace {

const QByteArray kMuestra =
    "; settings of the program\r\n"
    "[General]\r\n"
    "PathAplicacion=/opt/vex/\r\n"
    "  Color2025 =  2   \r\n"
    "Vacia=\r\n"
    "Comillas=\"  entre comillas  \"\r\n"
    "; a comment inside the section\r\n"
    "[Otra]\r\n"
    "Clave=otra\r\n"
    "[general]\r\n"
    "Color2025=9\r\n";

QString repetido(int n) { return QString(n, QLatin1Char('x')); }

}  // namespace

TEST(Ini, LecturasDeValores) {
    prueba::CarpetaPrueba tmp;
    const QString largo = repetido(400) + "   ";
    tmp.escribir("config/QDV.INI", kMuestra + "[Largo]\r\nValor=" + largo.toUtf8() + "\r\n");

    struct Caso {
        const char* seccion;
        const char* clave;
        QString esperado;
        const char* porque;
    } casos[] = {
        {"General", "PathAplicacion", "/opt/vex/", "plain value"},
        {"GENERAL", "color2025", "2", "names ignore case; blanks around key and value dropped"},
        {"General", "Vacia", "", "present but empty: empty, not the default"},
        {"General", "Falta", "def", "missing key: the default"},
        {"NoHay", "Clave", "def", "missing section: the default"},
        {"Otra", "Clave", "otra", "second section"},
        {"General", "Comillas", "  entre comillas", "quotes dropped, then trailing blanks trimmed"},
        {"Largo", "Valor", repetido(349), "cut to 349 characters"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeerIni(c.seccion, c.clave, "def"), c.esperado) << c.porque;

    EXPECT_EQ(LeerIniLargo("Largo", "Valor"), repetido(400)) << "long reader: whole, trimmed";
    EXPECT_EQ(LeerValorIni("Largo", "Valor"), largo) << "plain reader keeps trailing blanks";
    EXPECT_EQ(LeerValorIni("General", "Comillas"), "  entre comillas  ");
    EXPECT_EQ(LeerValorIni("General", "Vacia", "def"), "def") << "nothing read: the default";
    EXPECT_EQ(LeerIni("General", "PathAplicacion", "", "/no/existe/X.INI"), "") << "missing file";
}

TEST(Ini, GrabarConservaElRestoDelFichero) {
    prueba::CarpetaPrueba tmp;
    tmp.escribir("config/QDV.INI", kMuestra);

    EXPECT_TRUE(GrabarIni("general", "COLOR2025", "   3  "));        // existing key, other case
    EXPECT_TRUE(GrabarIni("Otra", "Nueva", "n"));                     // new key in a section
    EXPECT_TRUE(GrabarIni("Actualizaciones", "EjecutarEXE", ""));     // new section, empty value
    EXPECT_TRUE(GrabarIni("General", "PathAplicacion", "/usr/vex/"));

    const QByteArray esperado =
        "; settings of the program\r\n"
        "[General]\r\n"
        "PathAplicacion=/usr/vex/\r\n"
        "Color2025=3\r\n"
        "Vacia=\r\n"
        "Comillas=\"  entre comillas  \"\r\n"
        "; a comment inside the section\r\n"
        "[Otra]\r\n"
        "Clave=otra\r\n"
        "Nueva=n\r\n"
        "[general]\r\n"
        "Color2025=9\r\n"
        "[Actualizaciones]\r\n"
        "EjecutarEXE=\r\n";
    EXPECT_EQ(tmp.leer("config/QDV.INI"), esperado);
    EXPECT_EQ(LeerIni("Actualizaciones", "EjecutarEXE", "def"), "") << "empty value keeps the key present";
}

TEST(Ini, FicheroNuevoPrivadoYEnUtf8) {
    prueba::CarpetaPrueba tmp;
    EXPECT_TRUE(GrabarIni(ini::SeccionGeneral, ini::ClavePathDatos, "/datos/Señor/"));
    EXPECT_EQ(tmp.leer("config/QDV.INI"), QByteArray("[General]\nPathDatos=/datos/Se\xC3\xB1or/\n"));
    EXPECT_EQ(QFile::permissions(rutas::ficheroIniGeneral()) & (QFile::ReadOther | QFile::ReadGroup), 0);
    // A file in the Windows code page reads too.
    tmp.escribir("config/VIEJO.INI", "[General]\r\nNombre=Pe\xF1" "a \x80\r\n");
    EXPECT_EQ(LeerIni("General", "Nombre", "", "VIEJO.INI"), QString::fromUtf8("Peña €"));
}

TEST(Ini, GrabarRechazaLoQueRomperiaElFichero) {
    prueba::CarpetaPrueba tmp;
    EXPECT_FALSE(GrabarIni("General", "Nombre", "uno\r\n[Actualizaciones]\r\nEjecutarEXE=/tmp/x"));
    EXPECT_FALSE(GrabarIni("General", "a=b", "x"));
    EXPECT_FALSE(GrabarIni("Gen]eral", "a", "x"));
    EXPECT_FALSE(GrabarIni("", "a", "x"));
    EXPECT_FALSE(GrabarIni("General", "", "x"));
    EXPECT_EQ(LeerIni("Actualizaciones", "EjecutarEXE", "nada"), "nada");
}

TEST(Ini, ClavesDeUnaSeccion) {
    prueba::CarpetaPrueba tmp;
    tmp.escribir("config/QDV.INI", kMuestra);
    const ParesIni pares = LeerClavesSeccion("general");
    ASSERT_EQ(pares.size(), 4u) << "only the first [General]; comments are not keys";
    EXPECT_EQ(pares[0], std::make_pair(QString("PathAplicacion"), QString("/opt/vex/")));
    EXPECT_EQ(pares[1], std::make_pair(QString("Color2025"), QString("2   ")));
    EXPECT_EQ(pares[2], std::make_pair(QString("Vacia"), QString()));
    EXPECT_TRUE(LeerClavesSeccion("NoHay").empty());
}

TEST(Registro, ValoresEnElFicheroGeneral) {
    prueba::CarpetaPrueba tmp;
    EXPECT_EQ(GrabarValorRegistroUsuario("Software\\Vex\\Opciones", "Texto", "hola", TipoRegistroTexto), 0);
    EXPECT_EQ(GrabarValorRegistro(RaizRegistro::UsuarioActual, "Software\\Vex\\Opciones", "Numero", 11001,
                                  TipoRegistroNumero), 0);
    EXPECT_EQ(GrabarValorRegistroUsuario("Software\\Vex", "Otro", "x", 3), 0) << "other types store nothing";

    EXPECT_EQ(LeerValorRegistro(RaizRegistro::UsuarioActual, "Software\\Vex\\Opciones", "Texto"), "hola");
    EXPECT_EQ(LeerValorRegistro(RaizRegistro::UsuarioActual, "Software\\Vex\\Opciones", "Numero"), "11001");
    EXPECT_EQ(LeerValorRegistro(RaizRegistro::EquipoLocal, "Software\\Vex\\Opciones", "Texto"), "");
    EXPECT_EQ(LeerValorRegistro(RaizRegistro::UsuarioActual, "Software\\Vex", "Otro"), "");
    QVariant v;
    EXPECT_EQ(ConsultarValorRegistro(RaizRegistro::UsuarioActual, "Software\\Vex\\Opciones", "Numero", &v), 0);
    EXPECT_EQ(v.toInt(), 11001);
    EXPECT_EQ(ConsultarValorRegistro(RaizRegistro::UsuarioActual, "Software\\Vex", "Falta", &v),
              RegistroNoEncontrado);
    // Other sections of the file are left alone.
    GrabarIni("General", "Color2025", "0");
    EXPECT_EQ(LeerValorRegistro(RaizRegistro::UsuarioActual, "Software\\Vex\\Opciones", "Texto"), "hola");
}
