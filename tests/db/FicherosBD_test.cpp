#include "db/FicherosBD.h"

#include "db/ReportarError.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::db {

namespace {

bool seAbre(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A file that exists and cannot be read: a private file of no permissions,
// or, for a superuser (who reads it anyway), a write-only kernel setting.
QString ficheroSinAcceso(const prueba::CarpetaPrueba& carpeta) {
    const QString propio = carpeta.ruta(QStringLiteral("BLOQUEADO.MDB"));
    QFile f(propio);
    if (f.open(QIODevice::WriteOnly)) {
        f.close();
        f.setPermissions(QFileDevice::Permissions());
        if (!seAbre(propio)) return propio;
    }
    const QString soloEscritura = QStringLiteral("/proc/sys/vm/compact_memory");
    if (QFileInfo::exists(soloEscritura) && !seAbre(soloEscritura)) return soloEscritura;
    return {};
}

}  // namespace

// Someone who answers Retry for ever is not kept in the question for ever:
// after the bounded number of retries it ends as if cancelled.
TEST(FicheroEnUso, ReintentarSinFinTermina) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = ficheroSinAcceso(carpeta);
    if (ruta.isEmpty()) GTEST_SKIP() << "no hay aquí un fichero que no se pueda leer";
    MensajesGuionizados mensajes;
    mensajes.respuestas.assign(100, Respuesta::Reintentar);

    EXPECT_EQ(FicheroEnUso(ruta), 70);
    ASSERT_EQ(mensajes.mostrados.size(), static_cast<std::size_t>(respuesta_error::MaxReintentos));
    EXPECT_TRUE(mensajes.mostrados.front().texto.contains(QStringLiteral("utilizado por otro")));
    EXPECT_EQ(mensajes.mostrados.front().botones, Botones::ReintentarCancelar);

    // Cancel at the first question ends at once.
    mensajes.mostrados.clear();
    mensajes.respuestas.assign(1, Respuesta::Cancelar);
    EXPECT_EQ(FicheroEnUso(ruta), 70);
    EXPECT_EQ(mensajes.mostrados.size(), 1u);
}

}  // namespace vex::db
