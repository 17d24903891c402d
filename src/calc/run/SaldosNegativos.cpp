// Detail of the negative balances pending: for the general losses, the
// savings losses and the negative movable-capital yields, what each earlier
// year's amount left applied and pending, and this year's negative balance
// passing to later years, with whose each is. One line per holder; the lines
// of a second and later holders become lines of the group's sheet.
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "calc/run/PasadaInt.h"

namespace vex::calc {

namespace {

struct Grupo {
    const char* tipo;
    int casillaAno;  // this year's negative balance left
    int primera;     // first box of the line
    int contador;    // count of the sheet's lines
    int hoja;
};
constexpr Grupo kGrupos[] = {
    {"DP1", 129, 2143, 2320, 169},
    {"DP2", 894, 2156, 2321, 171},
    {"MOR", 1809, 2169, 2322, 173},
};

// 2 declarant, 3 spouse, 4 and 5 the members "1" and "2"; 2 for anybody else.
int codigoTitular(const PersonaFila& titular) {
    if (titular == Persona::Conyuge) return 3;
    if (titular.digito() == 1) return 4;
    if (titular.digito() == 2) return 5;
    return 2;
}

// A key of the amounts per person names its holder by its first letter.
PersonaFila titularDeClave(const FilaImporteClave& k) { return PersonaFila::deLetra(k.Clave.letra().left(1)); }

class Detalle {
public:
    Detalle(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo, int repartidos)
        : ctx_(ctx),
          e_(ctx.estado),
          t_(ctx.estado.Casillas),
          slot_(slot),
          modalidad_(modalidad),
          codigo_(codigo),
          repartidos_(repartidos) {
        conjunta_ = slot == 0 && (modalidad == Modalidad::Conjunta || modalidad == Modalidad::SinDefinir) &&
                    e_.personaSlot(slot).conjunta();
        conyugeEnLaConjunta_ = e_.Contexto.conyugeEnLaConjunta();
    }

    void grupo(const Grupo& g);

private:
    // The line of a holder: the slot's own while free or the holder's, else
    // the scratch line, which first stores a third holder's predecessor.
    int linea(int codigo) {
        const Moneda propio = t_(g_->primera + 1, slot_);
        if (propio.esCero() || propio == codigo) return slot_;
        const Moneda anexo = t_(g_->primera + 1, SlotAnexo);
        if (!anexo.esCero() && anexo != codigo) volcar();
        return SlotAnexo;
    }
    int colocar(const PersonaFila& titular) {
        const int codigo = codigoTitular(titular);
        const int l = linea(codigo);
        t_(g_->primera + 1, l) = codigo;
        return l;
    }
    void esteAno(const PersonaFila& titular, Moneda importe) { t_(g_->primera, colocar(titular)) = importe; }
    void porSaldos(const QString& tipoSaldo, bool proporcional, Moneda usado, Moneda total);
    void volcar();

    ContextoCalculo& ctx_;
    EstadoCalculo& e_;
    TablaCasillas& t_;
    int slot_;
    Modalidad modalidad_;
    QString codigo_;
    int repartidos_;
    bool conjunta_ = false;
    bool conyugeEnLaConjunta_ = false;
    const Grupo* g_ = nullptr;
};

void Detalle::volcar() {
    const int b = g_->primera;
    if (!(t_(b + 1, SlotAnexo) > 0)) return;
    t_(g_->contador, slot_) += 1;
    t_(1200, slot_) = g_->hoja;
    t_(1201, slot_) = g_->hoja;
    t_(1, SlotAnexo) = b;
    t_(2, SlotAnexo) = b + 12;
    pasada::vaciarAnexoCondicional(ctx_, slot_, codigo_, modalidad_);
}

// This year's balance of the joint return from the spouses' own balances:
// proportionally to the part compensated (`usado` of `total`) when both
// spouses carry one, else summed per person.
void Detalle::porSaldos(const QString& tipoSaldo, bool proporcional, Moneda usado, Moneda total) {
    auto filas = [&](auto&& hacer) {
        for (int f = 1; f < e_.ListaSaldos.filas(); ++f) {
            const FilaSaldo& fila = e_.ListaSaldos(f, slot_);
            if (fila.Marca != kAsterisco) break;
            if (fila.Tipo == tipoSaldo) hacer(fila);
        }
    };
    if (proporcional) {
        const double ratio = usado / total;
        filas([&](const FilaSaldo& f) { esteAno(f.Clave, f.Importe - Redondear2(f.Importe * ratio)); });
        return;
    }
    Moneda d, c, u;
    filas([&](const FilaSaldo& f) {
        if (f.Clave == Persona::Declarante) d += f.Importe;
        else if (f.Clave == Persona::Conyuge) c += f.Importe;
        else if (f.Clave.digito() == 1 && tipoSaldo == QLatin1String("I")) u += f.Importe;
    });
    if (d > 0) esteAno(PersonaFila::declarante(), c < 0 ? d + c : d);
    if (c > 0) esteAno(PersonaFila::conyuge(), d < 0 ? c + d : c);
    if (u > 0) esteAno(PersonaFila::miembro(1), u);
}

void Detalle::grupo(const Grupo& g) {
    g_ = &g;
    const int b = g.primera;
    const QString tipo = QString::fromLatin1(g.tipo);

    // Earlier years.
    struct Ano {
        int anyo;
        int desplazamiento;
        bool conPendiente;
    };
    constexpr Ano anos[] = {{2020, 2, false}, {2021, 4, true}, {2022, 7, true}, {2023, 10, true}};
    for (const Ano& a : anos) {
        auto& tabla = e_.pendientes(a.anyo);
        for (int f = 1; f < tabla.filas(); ++f) {
            const FilaPendiente& fila = tabla(f, slot_);
            if (fila.Marca != kAsterisco) break;
            if (fila.Tipo != tipo) continue;
            const int l = colocar(conjunta_ && conyugeEnLaConjunta_ ? fila.Perceptor : PersonaFila::declarante());
            t_(b + a.desplazamiento, l) = fila.Importe;
            t_(b + a.desplazamiento + 1, l) = fila.Importe - fila.Pendiente;
            if (a.conPendiente) t_(b + a.desplazamiento + 2, l) = fila.Pendiente;
        }
    }

    // This year's balance.
    const Moneda saldo = t_(g.casillaAno, slot_);
    if (saldo > 0) {
        const TotalPersona& d = e_.TotalesPersona[1];
        const TotalPersona& c = e_.TotalesPersona[2];
        if (g.casillaAno == 129) {
            if (!(conjunta_ && conyugeEnLaConjunta_)) {
                esteAno(PersonaFila::declarante(), saldo);
            } else {
                const FilaImporteClave& k1 = e_.ListaImportesClave(1, slot_);
                const FilaImporteClave& k2 = e_.ListaImportesClave(2, slot_);
                if (k1.Importe > 0 && k2.Importe > 0) {
                    const Moneda primero = Redondear2(k1.Importe * saldo / (k1.Importe + k2.Importe));
                    esteAno(titularDeClave(k1), primero);
                    esteAno(titularDeClave(k2), saldo - primero);
                } else if (repartidos_ == 0 && d.Casilla129 > 0 && !(c.Casilla129 > 0)) {
                    esteAno(PersonaFila::declarante(), saldo);
                } else if (repartidos_ == 0 && c.Casilla129 > 0 && !(d.Casilla129 > 0)) {
                    esteAno(PersonaFila::conyuge(), saldo);
                } else if (t_(2144, slot_).esCero()) {
                    esteAno(PersonaFila::declarante(), saldo);
                }
            }
        } else if (g.casillaAno == 894) {
            if (!conjunta_) {
                esteAno(PersonaFila::declarante(), saldo);
            } else {
                const bool proporcional = d.Casilla894 > 0 && c.Casilla894 > 0 && t_(1090, slot_) > 0 &&
                                          t_(1807, slot_) > 0 && repartidos_ == 0;
                porSaldos(QStringLiteral("I"), proporcional, t_(1807, slot_), t_(1090, slot_));
            }
        } else {
            if (!(conjunta_ && conyugeEnLaConjunta_)) {
                esteAno(PersonaFila::declarante(), saldo);
            } else {
                const bool proporcional =
                    d.Casilla1809 > 0 && c.Casilla1809 > 0 && t_(131, slot_) > 0 && t_(1804, slot_) > 0;
                porSaldos(QStringLiteral("M"), proporcional, t_(1804, slot_), t_(131, slot_));
            }
        }
    }
    volcar();
}

}  // namespace

void DetallarSaldosNegativos(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo,
                             int saldosConjuntaRepartidos) {
    Detalle detalle(ctx, slot, modalidad, codigo, saldosConjuntaRepartidos);
    for (const Grupo& g : kGrupos) detalle.grupo(g);
}

}  // namespace vex::calc
