// The pending-amounts screen (Pendientes): the debt left of an earlier
// return, the reasons of a supplementary return as check boxes, the further
// amounts and the rectification data in their sub-screens with the marks
// that say whether they hold anything, and the late-payment interest
// calculator of the undue deductions.
#include "base/FormatoEs.h"
#include "calc/common/Persona.h"
#include "platform/ServicioMensajes.h"
#include "records/ColumnasPantalla.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/PendientesInt.h"
#include "screens/SubPantalla.h"

namespace vex {

namespace {

using pendientes::kCompensacion;
using pendientes::kConjuntaAIndividual;
using pendientes::kDeduccionesIndebidas;
using pendientes::kDeuda;
using pendientes::kIndividualAConjunta;
using pendientes::kIngresado;
using pendientes::kInteresesDemora;
using pendientes::kJustificante;
using pendientes::kNifMinusvalido;
using pendientes::kResultado;
using pendientes::kTributacion;
using pendientes::RectificativaPendientes;

const QString kInformacionP = QStringLiteral("Información");

// The further amounts of MasDatosPendientes.
const int kMasImportes[] = {19, 5, 23, 15, 25, 26, 29, 30};

class GanchosPendientes final : public GanchosCategoria {
public:
    GanchosPendientes(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        agregarImagen(QStringLiteral("ImSel"), QStringLiteral("Más importes a compensar"),
                      QStringLiteral(" Más importes a compensar "), {4}, false, QStringLiteral("LbHayImportes"));
        agregarImagen(QStringLiteral("ImSel2"), QStringLiteral("Rectificativa por cambio de Tributación"),
                      QStringLiteral(" Rectificativa por cambio de Tributación "), {kJustificante}, false,
                      QStringLiteral("LbHayRectificativa"));
        agregarImagen(QStringLiteral("ImDemora0"), QStringLiteral("%"), QStringLiteral(" Calculadora de intereses de demora "),
                      {kInteresesDemora});
        agregarImagen(QStringLiteral("ImDemora1"), QStringLiteral("%"), QStringLiteral(" Calculadora de intereses de demora "),
                      {kDeduccionesIndebidas});
        agregarCasillas(QStringLiteral("ChComple"), QStringLiteral("Motivos de la declaración complementaria"),
                        TitulosComplementarias());
    }

    // The check boxes are columns of the row too.
    void despuesDeMostrar(ModeloPantalla&, const LectorFila& leer) override {
        const std::array<int, 17> c = CasillasComplementarias(leer);
        for (size_t i = 0; i < c.size(); ++i) ponerCasilla(static_cast<int>(i), c[i] == 1);
    }

    void columnasExtra(ModeloPantalla& m, const LectorFila& leer, const EscritorFila& escribir) override {
        GanchosCategoria::columnasExtra(m, leer, escribir);
        std::array<int, 17> c{};
        for (size_t i = 0; i < c.size(); ++i) c[i] = casillas()[i].marcada ? 1 : 0;
        GrabarComplementarias(c, escribir);
    }

    void marcaDe(ModeloPantalla& m, MarcaPantalla marca) override {
        if (marca == MarcaPantalla::HayMasImportes) {
            const bool hay = std::any_of(std::begin(kMasImportes), std::end(kMasImportes),
                                         [&](int i) { return ImporteCampo(m.texto(i)) != 0; });
            ponerNota(QStringLiteral("ImSel"), hay ? QStringLiteral("(existen importes)") : QString());
            return;
        }
        // Read from the taxpayer screen only while it is there.
        if (!contexto().campoContribuyente(kTributacion)) return;
        const calc::Modalidad tributacion = tributacionElegida();
        if (tributacion == calc::Modalidad::SinDefinir) {
            ponerNota(QStringLiteral("ImSel2"), QString());
            return;
        }
        const bool individual = tributacion == calc::Modalidad::Individual;
        if (!individual && tributacion != calc::Modalidad::Conjunta) return;
        const RectificativaPendientes& r = individual ? kConjuntaAIndividual : kIndividualAConjunta;
        bool hay = false;
        for (int i : r.justificantes) hay = hay || !m.texto(i).trimmed().isEmpty();
        for (int i : r.importes) {
            const std::optional<Moneda> v = importeCampo(m, i);
            if (!v) return;  // an amount that cannot be read leaves the mark as it was
            hay = hay || !v->esCero();
        }
        ponerNota(QStringLiteral("ImSel2"), hay ? QString::fromUtf8(r.marca) : QString());
    }

    // While the result or the payment is typed the debt follows; when one
    // is left, both lose their minus signs.
    void cmpChange(ModeloPantalla& m, int indice) override {
        if (m.mostrando() || (indice != kResultado && indice != kIngresado)) return;
        m.ponerTexto(kDeuda, DeudaPendiente(m.texto(kResultado), m.texto(kIngresado)));
    }

    void salirCampo(ModeloPantalla& m, int indice) override {
        if (indice == kResultado || indice == kIngresado) CalcularDeudaPendiente(m, kResultado, kIngresado, kDeuda);
    }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        if (indice == kNifMinusvalido && esIntroSolo(p)) validarNifCampo(m, indice);
        return {};
    }

    PeticionPantalla pulsarImagen(ModeloPantalla& m, const QString& nombre) override {
        if (nombre == QLatin1String("ImSel")) return PeticionPantalla::subPantalla(QStringLiteral("MasDatosPendientes"), -1);
        if (nombre == QLatin1String("ImSel2")) return rectificativa(m);
        if (nombre == QLatin1String("ImDemora0")) return interesesDemora(m, kInteresesDemora);
        if (nombre == QLatin1String("ImDemora1")) return interesesDemora(m, kDeduccionesIndebidas);
        return {};
    }

private:
    // The taxation chosen on the taxpayer screen; a blank one is none yet.
    calc::Modalidad tributacionElegida() {
        return calc::ModalidadDeTributacion(contexto().texto(kTributacion).trimmed());
    }

    // The rectification of the taxation now chosen on the taxpayer screen;
    // the window knows whether the spouses compensate.
    PeticionPantalla rectificativa(ModeloPantalla& m) {
        const calc::Modalidad tributacion = tributacionElegida();
        const QString compensacion = contexto().texto(kCompensacion).trimmed().startsWith(u'S') ? QStringLiteral("S")
                                                                                                 : QStringLiteral("N");
        if (tributacion == calc::Modalidad::Individual)
            return PeticionPantalla::subPantalla(QStringLiteral("MasDatosPendientesConjAInd"), -1, compensacion);
        if (tributacion == calc::Modalidad::Conjunta)
            return PeticionPantalla::subPantalla(QStringLiteral("MasDatosPendientesIndAConj"), -1, compensacion);
        avisar(QStringLiteral("Se ha de informar el tipo de Tributación en la pantalla del Contribuyente."), kInformacionP);
        marcaDe(m, MarcaPantalla::HayRectificativa);
        return {};
    }

    // LlamarInteresesDemora: the calculator of the row's year.
    static PeticionPantalla interesesDemora(ModeloPantalla& m, int campo) {
        const int ano = EnteroCampo(m.texto(pendientes::kEjercicio));
        if (ano < 2019 || ano > 2023) {
            avisar(QStringLiteral("El ejercicio para calcular los intereses ha de estar entre el 2019 y el 2023."),
                   kInformacionP);
            m.pedirFoco(pendientes::kEjercicio);
            return {};
        }
        return PeticionPantalla::subPantalla(QStringLiteral("InteresesDemora"), campo, QString::number(ano));
    }
};

}  // namespace

QString DeudaPendiente(const QString& resultado, const QString& ingresado) {
    const auto leer = [](QString t) -> std::optional<Moneda> {
        t.remove(u'-');
        Moneda v;
        if (t.trimmed().isEmpty()) return Moneda();
        if (!leerMoneda(t.trimmed(), &v)) return std::nullopt;
        return v;
    };
    const std::optional<Moneda> a = leer(resultado), b = leer(ingresado);
    const Moneda d = a && b ? noNegativo(*a - *b) : Moneda();
    return textoImporte(d);
}

void CalcularDeudaPendiente(ModeloPantalla& m, int resultado, int ingresado, int deuda) {
    for (int i : {resultado, ingresado}) {
        QString t = m.texto(i);
        t.remove(u'-');
        m.ponerTexto(i, t.trimmed().isEmpty() ? QStringLiteral("0") : t);
    }
    m.ponerTexto(deuda, DeudaPendiente(m.texto(resultado), m.texto(ingresado)));
}

std::unique_ptr<GanchosCategoria> ganchosPendientes(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosPendientes>(contexto, filas);
}

}  // namespace vex
