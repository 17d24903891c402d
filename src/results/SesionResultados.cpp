#include "results/SesionResultados.h"

#include "calc/run/CalculoCompleto.h"
#include "datamodel/BloquesResultados.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "platform/ServicioMensajes.h"
#include "results/ContribuyenteResultados.h"
#include "results/ResumenTributacion.h"


namespace vex::resultados {

QString AvisoAMostrar(const calc::ResultadoCodigo& resultado) {
    return !resultado.avisoCalculo.isEmpty() ? resultado.avisoCalculo : resultado.avisoMaternidad;
}

SesionResultados::SesionResultados(calc::BasesCalculo bases, ContribuyenteResultados& contribuyente)
    : bases_(bases), contribuyente_(contribuyente) {}

SesionResultados::~SesionResultados() = default;

void SesionResultados::abrirEjercicioAnterior(const QString& carpetaTemporal) {
    anterior_.reset();
    const QString ruta = FicheroEjercicioAnterior(carpetaTemporal);
    if (ruta.isEmpty()) return;
    auto bd = std::make_unique<db::BaseDatos>();
    // It is only read: last year's results stay as they were.
    if (conReintento(QStringLiteral("Precalculo"), QStringLiteral("Form_Load"), ruta,
                     [&] { bd->abrir(ruta, db::Modo::SoloLectura); }))
        anterior_ = std::move(bd);
}

bool SesionResultados::hayEjercicioAnterior() const { return anterior_ != nullptr; }

bool SesionResultados::calcular(const QString& codigo) {
    aviso_.clear();
    int ok = -1;
    const std::vector<calc::ResultadoCodigo> r = calc::CalcularCodigos(bases_, {codigo}, ok);
    contribuyente_.releerTrasCalculo();
    const bool calculado = !r.empty() && r.front().calculado;
    const bool omitido = !r.empty() && r.front().omitido;
    const bool detenido = !r.empty() && r.front().detenido;
    // A failure has been reported by the run; a code passed over, refused or
    // stopped by its data has not.
    if (!r.empty() && !calculado && (omitido || detenido || ok == -1))
        avisar(r.front().motivo, QStringLiteral("Aviso"));
    if (ok != -1 || r.empty() || (!calculado && !omitido)) return false;
    aviso_ = AvisoAMostrar(r.front());

    DatosContribuyente d;
    d.apellido1 = contribuyente_.texto(campo::Apellido1);
    d.apellido2 = contribuyente_.texto(campo::Apellido2);
    d.nombre = contribuyente_.texto(campo::Nombre);
    d.nif = contribuyente_.texto(campo::Nif).trimmed();
    d.comunidad = contribuyente_.texto(campo::Comunidad);
    resultados_ = CargaImportes(*bases_.temporal, *bases_.aplicacion, anterior_.get(), codigo.trimmed(), d);
    if (resultados_.paginaAutonomica) pagina_ = *resultados_.paginaAutonomica;
    return true;
}

bool SesionResultados::calcularAmbas(const QString& codigo) {
    const QString elegida = contribuyente_.texto(campo::Tributacion);
    contribuyente_.ponerTexto(campo::Tributacion, TributacionSinElegir);
    if (!contribuyente_.grabar()) {
        contribuyente_.ponerTexto(campo::Tributacion, elegida);
        return false;
    }
    const bool calculado = calcular(codigo);
    // A save that fails here has said why; the taxpayer screen keeps the choice to save.
    contribuyente_.ponerTexto(campo::Tributacion, elegida);
    contribuyente_.grabar();
    return calculado;
}

QString SesionResultados::textoResumen() const { return TextoResumen(resultados_.resumen); }

}  // namespace vex::resultados
