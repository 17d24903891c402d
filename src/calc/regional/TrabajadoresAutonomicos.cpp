#include "calc/regional/TrabajadoresAutonomicos.h"

#include "calc/common/ParadasCalculo.h"
#include "calc/regional/AjustesComunidad.h"
#include "calc/regional/Comunidades.h"
#include "calc/regional/DerechoCompartido.h"
#include "datamodel/Esquema.h"

namespace vex::calc::autonomicas {

namespace {

QString letraTitular(const Fila& fila, const QString& columna) { return LetraPerceptor(fila.texto(columna)); }

// The preliminary block of Cantabria, Murcia and La Rioja: what 10 % of the
// liquidable base leaves for their donations once the state donations are taken.
void bloqueComunPrevio(LiquidacionAutonomica& l) {
    l.c(1470) = Redondear2(l.c(167) * l.importes().donativosBaseLiquidable);
    l.c(1471) = l.c(834) + l.c(835);
    l.c(1472) = l.c(1470) - l.c(1471);
    if (l.c(1472) < 0) l.c(1472) = Moneda();
}

bool conBloqueComunPrevio(Comunidad comunidad) {
    return comunidad == Comunidad::Cantabria || comunidad == Comunidad::Murcia || comunidad == Comunidad::Rioja;
}

class DeduccionesAutonomicas : public TrabajadoresAutonomicos {
public:
    explicit DeduccionesAutonomicas(RegistroComunidades registro) : registro_(std::move(registro)) {}

    void RepartirDeduccionesAutonomicas(ContextoCalculo& ctx, const Fila& fila, Modalidad modalidad) override {
        EstadoCalculo& e = ctx.estado;
        const Comunidad comunidad = e.Contexto.ComunidadCalculo;
        const QString letra1 = letraTitular(fila, QStringLiteral("Perceptor1"));
        const QString letra2 = letraTitular(fila, QStringLiteral("Perceptor2"));
        const BloquesComunidad* c = registro_.buscar(comunidad);
        if (!c || !c->fila) {
            AvisarFila(e, fila, TablaAutonomica(NumeroComunidad(comunidad)),
                       QStringLiteral("es de una comunidad sin deducciones autonómicas propias y no se calcula."));
            return;
        }
        for (int slot = 0; slot < NumeroSlots && e.hayDeclaracion(slot); ++slot) {
            // A return of another community (a spouse who lives there, or
            // the joint return of the spouse with the larger base) takes
            // none of this one's deductions.
            if (e.ComunidadDeclaracion(slot) != comunidad) continue;
            const double coeficiente = CoeficientePerceptor(e, letra1, letra2, slot);
            if (coeficiente > 0) c->fila(ctx, slot, fila, coeficiente, comunidad, modalidad);
        }
    }

    // The first regional step of every slot: the halves of a child of both
    // that the family stage left are completed before any rule reads them.
    void AjustesComunidad(ContextoCalculo& ctx, int& slot, Comunidad comunidad, Modalidad /*modalidad*/) override {
        CompletarMitadesDeAmbos(ctx.estado, slot);
        autonomicas::AjustesComunidad(ctx.estado, slot, comunidad);
    }

    void CalcularAutonomiasPrevio(ContextoCalculo& ctx, int slot, Comunidad comunidad, Modalidad modalidad) override {
        LiquidacionAutonomica l(ctx, slot, comunidad, 0, modalidad);
        if (conBloqueComunPrevio(comunidad)) bloqueComunPrevio(l);
        if (const BloquesComunidad* c = registro_.buscar(comunidad); c && c->previo) c->previo(l);
    }

    void CalcularAutonomiaAndalucia(ContextoCalculo& ctx, int slot, Comunidad comunidad, int estado,
                                    Modalidad modalidad) override {
        etapaFinal(RutinaFinal::Andalucia, ctx, slot, comunidad, estado, modalidad);
    }
    void CalcularAutonomiaIllesBalears(ContextoCalculo& ctx, int slot, Comunidad comunidad, int estado,
                                       Modalidad modalidad) override {
        etapaFinal(RutinaFinal::IllesBalears, ctx, slot, comunidad, estado, modalidad);
    }
    void CalcularAutonomiaAragonAsturiasCanarias(ContextoCalculo& ctx, int slot, Comunidad comunidad,
                                                 Modalidad modalidad) override {
        etapaFinal(RutinaFinal::AragonAsturiasCanarias, ctx, slot, comunidad, 0, modalidad);
    }
    void CalcularAutonomiasGeneral(ContextoCalculo& ctx, int slot, Comunidad comunidad, int estado,
                                   Modalidad modalidad) override {
        etapaFinal(RutinaFinal::General, ctx, slot, comunidad, estado, modalidad);
    }

private:
    // A final-stage routine: the clearing, then, when the community's rules
    // belong to this routine, its registered block.
    void etapaFinal(RutinaFinal rutina, ContextoCalculo& ctx, int slot, Comunidad comunidad, int estado,
                    Modalidad modalidad) {
        LimpiarOtrasComunidades(ctx.estado, slot, comunidad);
        if (RutinaFinalDe(comunidad) != rutina) return;
        const BloquesComunidad* c = registro_.buscar(comunidad);
        if (!c || !c->final) return;
        LiquidacionAutonomica l(ctx, slot, comunidad, estado, modalidad);
        if (rutina == RutinaFinal::General || rutina == RutinaFinal::AragonAsturiasCanarias)
            l.ImporteTrabajo = l.c(190);
        c->final(l);
    }

    RegistroComunidades registro_;
};

}  // namespace

}  // namespace vex::calc::autonomicas

namespace vex::calc {

std::shared_ptr<TrabajadoresAutonomicos> crearTrabajadoresAutonomicos() {
    return crearTrabajadoresAutonomicos(autonomicas::ComunidadesRegistradas());
}

std::shared_ptr<TrabajadoresAutonomicos> crearTrabajadoresAutonomicos(const autonomicas::RegistroComunidades& registro) {
    return std::make_shared<autonomicas::DeduccionesAutonomicas>(registro);
}

}  // namespace vex::calc
