#include "reports/forms/ImportarImpreso.h"

#include "base/Textos.h"
#include "results/LecturaResultados.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "platform/ServicioMensajes.h"
#include "reports/forms/FormulasImpreso.h"
#include "reports/forms/ImpresoInt.h"

namespace vex::impresos {

namespace {

const QString kSinImportes = QStringLiteral("No existen importes a traspasar.");
const QString kTitulo = QStringLiteral("ICargarValImportar()");

QString nombre(const db::FilaLeida& f) {
    return TextoColumna(f, QStringLiteral("Apellido1")) + QLatin1Char(' ') + TextoColumna(f, QStringLiteral("Apellido2")) +
           QLatin1Char(' ') + TextoColumna(f, QStringLiteral("Nombre"));
}

// IBAN, bank, branch, check digits and account parted by blanks; `sufijo`
// "2" reads the taxpayer's second account.
QString cuenta(const db::FilaLeida& f, const QString& sufijo) {
    QStringList partes;
    for (const char* c : {"BancoIBAN", "BancoEntidad", "BancoOficina", "BancoDC", "BancoCuenta"})
        partes << TextoColumna(f, QLatin1String(c) + sufijo);
    return partes.join(QLatin1Char(' '));
}

bool conCuenta(const db::FilaLeida& f, const QString& sufijo) {
    return !Recortar(TextoColumna(f, QStringLiteral("BancoEntidad") + sufijo)).isEmpty();
}

void poner(Impreso& im, int indice, const QString& texto) {
    if (HojaImpreso* h = im.hoja(1))
        if (CasillaImpreso* c = h->porIndice(indice)) AsignarValorCasilla(*c, texto);
}

// The stored return the form takes its amount from: the joint one, or with
// individual taxation the one of the form's holder (declarant, spouse, a
// member by digit from 1); nothing when no taxation is chosen.
std::optional<calc::TitularDeclaracion> personaDeclaracion(calc::Modalidad tributacion, const calc::PersonaFila& titular) {
    // Built in place: a copy of the joint holder puzzles GCC's uninitialised-use warning.
    const std::optional<calc::TitularDeclaracion> conjunta(std::in_place);
    if (tributacion == calc::Modalidad::Conjunta) return conjunta;
    if (tributacion != calc::Modalidad::Individual) return std::nullopt;
    if (titular == calc::Persona::Declarante) return calc::TitularDeclaracion::declarante();
    if (titular == calc::Persona::Conyuge) return calc::TitularDeclaracion::conyuge();
    if (titular.digito() >= 1) return calc::TitularDeclaracion::miembro(titular.digito());
    return conjunta;
}

void datosConyuge(Impreso& im, const std::vector<db::FilaLeida>& miembros, bool conjunta) {
    const db::FilaLeida& yo = im.personas.contribuyente;
    const bool segunda = conCuenta(yo, QStringLiteral("2"));
    const bool formularioConyuge = !conjunta && im.titular() == calc::Persona::Conyuge;
    for (const db::FilaLeida& m : miembros) {
        if (!SinBlancosIniciales(TextoColumna(m, QStringLiteral("Parentesco"))).startsWith(u'C')) continue;
        if (formularioConyuge) {
            poner(im, 1, TextoColumna(m, QStringLiteral("NIF")));
            poner(im, 2, nombre(m));
            if (segunda) poner(im, 11, cuenta(yo, QStringLiteral("2")));
            if (conCuenta(m, QString())) poner(im, 11, cuenta(m, QString()));
            poner(im, 3, TextoColumna(yo, QStringLiteral("NIF")));
            poner(im, 4, nombre(yo));
        } else {
            poner(im, 3, TextoColumna(m, QStringLiteral("NIF")));
            poner(im, 4, nombre(m));
            if (segunda) poner(im, 11, cuenta(yo, QStringLiteral("2")));
        }
    }
    if (formularioConyuge) return;
    const CasillaImpreso* banco = im.hoja(1) ? im.hoja(1)->porIndice(11) : nullptr;
    if (conjunta ? !banco || Recortar(banco->texto).isEmpty() : segunda) poner(im, 11, cuenta(yo, QStringLiteral("2")));
}

}  // namespace

bool ImportarImpreso(const calc::BasesCalculo& bases, Impreso& im) {
    if (im.modelo != QLatin1String("102")) {
        avisar(QStringLiteral("No existen datos para realizar la importación"), QStringLiteral("Importación"));
        return false;
    }
    if (!preguntarSiNo(QStringLiteral("Con la importación se inicializarán todos los campos. ¿Continuar?"),
                       QStringLiteral("Importar Datos")))
        return false;
    for (HojaImpreso& h : im.hojas)
        for (int t = 0; t < h.numeroCasillas(); ++t) h.casillas[static_cast<std::size_t>(t)].numero = 0;
    ICargarValImportar(bases, im);
    RecalcularImpreso(im, 1, 0);
    return true;
}

void ICargarValImportar(const calc::BasesCalculo& bases, Impreso& im) {
    if (im.modelo != QLatin1String("102")) {
        avisar(QStringLiteral("No existen datos para realizar la importación"), QStringLiteral("Importación"));
        return;
    }
    const calc::Modalidad tributacion =
        calc::ModalidadDeTributacion(TextoColumna(im.personas.contribuyente, QStringLiteral("TributacionIRPF")));
    const calc::PersonaFila titular = im.titular();
    const std::optional<calc::TitularDeclaracion> persona = personaDeclaracion(tributacion, titular);
    if (!persona) {
        avisar(kSinImportes, QStringLiteral("Información"));
        return;
    }
    const bool conjunta = tributacion == calc::Modalidad::Conjunta;
    if (conjunta || titular == calc::Persona::Declarante || titular == calc::Persona::Conyuge) {
        std::vector<db::FilaLeida> miembros;
        if (!conReintento(kRutinasImpreso, kTitulo, QStringLiteral("MiembrosUF"), [&] {
                miembros = db::leerFilas(*bases.aplicacion,
                                         QStringLiteral("SELECT * FROM \"MiembrosUF\" WHERE \"Codigo\" = ? ORDER BY \"Contador\""),
                                         {im.codigo});
            }))
            return;
        datosConyuge(im, miembros, conjunta);
    }
    std::optional<Casillas> guardadas;
    if (!conReintento(kRutinasImpreso, kTitulo, QStringLiteral("Resultados"),
                      [&] { guardadas = resultados::CasillasDeclaracion(*bases.temporal, im.codigo, *persona); }))
        return;
    if (!guardadas) {
        avisar(kSinImportes, QStringLiteral("Información"));
        return;
    }
    const Casillas& casillas = *guardadas;
    if (casillas[172] == 0 && casillas[785] == 2)
        if (HojaImpreso* h = im.hoja(1))
            if (CasillaImpreso* c = h->porIndice(5)) c->numero = casillas[90].d();
}

}  // namespace vex::impresos
