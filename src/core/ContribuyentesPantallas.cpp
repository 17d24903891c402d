#include "core/ContribuyentesPantallas.h"

#include "core/ReportarError.h"

namespace vex {

void LlamarPantalla1(BuzonPantallas& buzon, AbridorPantallas& abridor, const QString& codigo) {
    const QString modulo = QStringLiteral("Entrada de Datos");
    const QString proc = QStringLiteral("LlamarPantalla1()");
    while (buzon.pantalla != kSinPantalla) {
        const int n = buzon.pantalla;
        const QString clave = buzon.clave;
        buzon.pantalla = kSinPantalla;
        const bool ok = conReintento(modulo, proc, QString(), [&] {
            // A repeated step starts from the same request.
            buzon.pantalla = kSinPantalla;
            if (n == kPantallaResultados)
                abridor.abrirResultados(codigo.trimmed(), buzon);
            else if (n >= 0 && n <= 13)
                abridor.abrirCategoria(n, clave, buzon);
        });
        if (!ok) {
            buzon.pantalla = kSinPantalla;
            return;
        }
    }
    try {
        abridor.refrescarPestanas();
    } catch (const std::exception& e) {
        ReportarError(modulo, proc, QString(), e);
    }
}

void AbrirResultados(BuzonPantallas& buzon, AbridorPantallas& abridor, const QString& codigo) {
    buzon.pantalla = kPantallaResultados;
    buzon.clave.clear();
    LlamarPantalla1(buzon, abridor, codigo);
}

}  // namespace vex
