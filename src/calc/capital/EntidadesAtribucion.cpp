#include "calc/capital/EntidadesAtribucion.h"

#include "calc/capital/CapitalInt.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vex::calc {

namespace {

constexpr int MaximoEntidades = 50;
constexpr int MarcaBloque = 357;  // the entity has the return's own block
constexpr int MarcaLinea = 9999;  // the entity is written as lines of sheet 17
constexpr int PrimeraCasillaBloque = 353;
constexpr int UltimaCasillaBloque = 762;

QString tablaDelTipo(const QString& tipo) {
    if (tipo == QLatin1String("M")) return QStringLiteral("Capital Mobiliario");
    if (tipo == QLatin1String("I")) return QStringLiteral("Capital Inmobiliario");
    if (tipo == QLatin1String("G")) return QStringLiteral("Ganancias Patrimoniales");
    if (tipo == QLatin1String("A")) return QStringLiteral("Actividades Agrarias");
    if (tipo == QLatin1String("B")) return QStringLiteral("Actividades Estimacion Objetiva");
    return QStringLiteral("Actividades Directas");
}

// The caller's amounts by element number: an element the vector does not
// have reads 0, and writing it stops the code.
class Elementos {
public:
    explicit Elementos(std::vector<Moneda>& v) : v_(v) {}
    Moneda operator[](int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < v_.size() ? v_[static_cast<std::size_t>(i)] : Moneda();
    }
    Moneda& at(int i) {
        VEX_INVARIANTE(i >= 0 && static_cast<std::size_t>(i) < v_.size(),
                       QStringLiteral("El vector de importes de la entidad no tiene el elemento %1.").arg(i));
        return v_[static_cast<std::size_t>(i)];
    }

private:
    std::vector<Moneda>& v_;
};

// Element `elemento` into `casilla` of the slot being filled, into
// `casillaDeclaracion` of the return, and into `positivo` of the slot when it
// is above 0 (0: none).
struct Destino {
    int elemento;
    int casilla;
    int casillaDeclaracion;
    int positivo;
};

const Destino kMobiliario[] = {
    {1, 360, 0, 0}, {2, 361, 0, 0}, {3, 362, 0, 0}, {4, 363, 19, 2068}, {5, 364, 130, 2114}, {6, 365, 411, 0},
};
const Destino kInmobiliario[] = {
    {1, 366, 0, 0}, {5, 368, 0, 0}, {2, 369, 0, 0}, {3, 370, 35, 2068}, {4, 403, 680, 0},
};
const Destino kGanancias[] = {
    {1, 378, 413, 2068}, {2, 379, 799, 0}, {3, 380, 0, 0},  {4, 381, 0, 0},        {5, 382, 0, 0},
    {6, 383, 0, 0},      {7, 384, 0, 0},   {8, 385, 0, 0},  {9, 386, 0, 0},        {10, 387, 0, 0},
    {11, 388, 0, 0},     {12, 389, 800, 2069}, {13, 390, 801, 0},
};

// The activity reduction of the person of the return that falls on the net
// element x, taken out of it: the person's three activity reductions in the
// share of x in the person's positive activity yields.
Moneda reduccionProrrateada(const EstadoCalculo& e, int slotDeclaracion, Moneda& x) {
    int p = 2;
    if (e.esConjunta(slotDeclaracion)) p = 0;
    else if (e.PersonasDeclaracion[slotDeclaracion] == Persona::Declarante) p = 1;
    const TotalPersona& t = e.TotalesPersona[p];
    const Moneda r = t.Casilla554 + t.Casilla556 + t.Casilla558;
    const Moneda positivos = t.RendimientosActividadPositivos;
    if (!(x > 0 && r > 0 && positivos > 0)) return Moneda();
    const Moneda parte = Redondear2(r * x / positivos);
    x -= parte;
    return parte;
}

// The reduction kept for the liquidation when the entity went to a line of
// the sheet; returns 5 and 6 have no record of their own and keep none.
void reduccionAnexo(EstadoCalculo& e, int slot, int slotDeclaracion, Moneda reduccion) {
    if (slot == SlotAnexo && slotDeclaracion >= 0 && slotDeclaracion < e.TotalesPersona.tamano())
        e.TotalesPersona[slotDeclaracion].ReduccionEntidadesAnexo += reduccion;
}

// The element of the amounts that is the entity's retention, its box in the
// slot and the return's total it adds to.
struct RetencionEntidad {
    int elemento = 0;
    int casilla = 0;
    int total = 0;
};

// One entity's amounts into the slot being filled (its block or a line of
// sheet 17) and into the return's totals.
class RegistroEntidad {
public:
    RegistroEntidad(EstadoCalculo& estado, int& slotEntidad, int slotDeclaracionEntidad, const Fila& filaEntidad,
                    std::vector<Moneda>& importes)
        : e(estado), t(estado.Casillas), slot(slotEntidad), slotDeclaracion(slotDeclaracionEntidad), fila(filaEntidad),
          v(importes) {}

    // The holder: in an individual return, its filer.
    void titularEntidad(const QString& titular) {
        quien = capital::titularDeTexto(titular);
        if (!e.personaSlot(slotDeclaracion).conjunta()) quien = PersonaFila::declarante();
        if (quien == Persona::Declarante) codigoTitular = 2;
        else if (quien == Persona::Conyuge) codigoTitular = 3;
        else if (quien.vacia()) codigoTitular = e.Contexto.conyugeEnLaConjunta() ? 4 : 2;
        else if (quien.digito() >= 1) codigoTitular = quien.digito() + 3;
    }

    // The entity's entry in the return: the block is the first entity's, the
    // others go to lines. An entity known by a non-resident identification
    // leaves box 357 at 0, so the block counts as taken by its entry, not by
    // that box: a second entity never overwrites the first one's block.
    int entradaEntidad(const QString& nifEntidad, const QString& tipo) {
        int entrada = 0;
        bool bloqueOcupado = false;
        for (int i = 1; i <= MaximoEntidades; ++i) {
            EntidadAtribucion& en = e.EntidadesAtribucion(i, slotDeclaracion);
            if (en.Marca == 0) {
                en.Titular = quien;
                en.Nif = nifEntidad;
                en.Marca = bloqueOcupado ? MarcaLinea : MarcaBloque;
                entrada = i;
                break;
            }
            if (en.Titular == quien && en.Nif == nifEntidad) {
                entrada = i;
                break;
            }
            if (en.Marca == MarcaBloque) bloqueOcupado = true;
        }
        if (entrada == 0)
            DetenerCodigo(QStringLiteral("Una declaración admite %1 entidades en régimen de atribución de rentas como "
                                         "mucho, y la %2 sería una más.")
                              .arg(MaximoEntidades)
                              .arg(DeFila(FilaDePantalla(fila, tablaDelTipo(tipo)))));
        return entrada;
    }

    // An entity after the first is filled in the scratch slot, as a line of
    // sheet 17.
    void lineaEntidad(int entrada) {
        if (e.EntidadesAtribucion(entrada, slotDeclaracion).Marca == MarcaLinea) {
            t(1115, slot) += 1;
            t(1200, slot) = HojaEntidades;
            t(1201, slot) = HojaEntidades;
            slot = SlotAnexo;
            t(1, SlotAnexo) = PrimeraCasillaBloque;
            t(2, SlotAnexo) = UltimaCasillaBloque;
        }
    }

    // The entity's holder, row, identification and share.
    void cabecera(const QString& noResidente, Moneda porcentaje) {
        const qint64 contador = fila.entero(QStringLiteral("Contador"));
        S(762) = codigoTitular;
        S(452) = contador;
        S(357) = contador;
        if (!noResidente.isEmpty()) {
            S(358) = contador;
            S(357) = 0;
        }
        S(359) = porcentaje;
    }

    RetencionEntidad mobiliario() {
        S(392) = 4;
        destinos(kMobiliario, std::size(kMobiliario));
        return {0, 391, 802};
    }

    // Real estate: no retention.
    void inmobiliario() {
        S(392) = 3;
        destinos(kInmobiliario, std::size(kInmobiliario));
        if (v[6] > 0) {
            // Element 6 names the first of five boxes that take elements 7 to 11.
            const int n = static_cast<int>(std::llround(v[6].d()));
            for (int k = 0; k < 4; ++k) S(n + k) = v[7 + k];
            S(n == 1059 ? 1672 : n + 4) = v[11];
            // A line's range covers them; the places beyond box 1768 too, or
            // they would stay in the scratch slot for a later line.
            if (slot == SlotAnexo) t(2, SlotAnexo) = std::max(1768, n + 4);
        }
    }

    RetencionEntidad ganancias() {
        S(392) = 9;
        destinos(kGanancias, std::size(kGanancias));
        return {0, 405, 407};
    }

    RetencionEntidad agrarias() {
        S(356) = 3;
        S(392) = 8;
        criterioCaja();
        Moneda& neto = v.at(110);
        const Moneda parte = reduccionProrrateada(e, slotDeclaracion, neto);
        S(371) += v[102] - v[104] - v[106];
        S(374) += v[103];
        S(375) += parte;
        reduccionAnexo(e, slot, slotDeclaracion, parte);
        rendimientoActividad(neto);
        return {126, 404, 406};
    }

    RetencionEntidad modulos() {
        S(392) = 7;
        S(356) = 3;
        criterioCaja();
        Moneda& neto = v.at(31);
        v.at(32) = reduccionProrrateada(e, slotDeclaracion, neto);
        S(371) += v[29];
        S(374) += v[30];
        S(375) += v[32];
        rendimientoActividad(neto);
        return {0, 404, 406};
    }

    RetencionEntidad directas(const QString& tipo, const QString& inicioActividad) {
        S(392) = 6;
        criterioCaja();
        const InicioActividad& inicio = e.Constantes.importes->inicioActividad;
        if (inicioActividad == QLatin1String("Sí") && v[56] > 0) {
            v.at(58) = Redondear2(inicio.porcentaje * std::min(v[56], inicio.rendimientoMaximo));
            v.at(56) -= v[58];
        }
        if (tipo == QLatin1String("DS")) {
            S(372) += v[51];
            S(356) = 2;
        } else {
            S(371) += v[54];
            S(356) = 1;
        }
        S(373) += v[52];
        S(374) += v[55];
        S(375) += v[57];
        reduccionAnexo(e, slot, slotDeclaracion, v[57]);
        S(376) += v[58];
        rendimientoActividad(v[56]);
        return {0, 404, 406};
    }

    void retencion(const RetencionEntidad& r) {
        S(r.casilla) += v[r.elemento];
        R(r.total) += v[r.elemento];
    }

private:
    Moneda& S(int casilla) { return t(casilla, slot); }
    Moneda& R(int casilla) { return t(casilla, slotDeclaracion); }
    void destinos(const Destino* d, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const Moneda x = v[d[i].elemento];
            S(d[i].casilla) += x;
            if (d[i].casillaDeclaracion) R(d[i].casillaDeclaracion) += x;
            if (d[i].positivo && x > 0) S(d[i].positivo) += x;
        }
    }
    void criterioCaja() {
        if (fila.si(QStringLiteral("CriterioCobrosPagos"))) S(353) = 1;
    }
    // The activity's net yield, into the return's activity total.
    void rendimientoActividad(Moneda neto) {
        S(377) += neto;
        R(40) += neto;
        if (neto > 0) S(2068) += neto;
    }

    EstadoCalculo& e;
    TablaCasillas& t;
    int& slot;
    const int slotDeclaracion;
    const Fila& fila;
    Elementos v;
    PersonaFila quien;  // the holder
    int codigoTitular = 0;
};

}  // namespace

void RegistrarEntidadAtribucion(EstadoCalculo& e, int& slot, int slotDeclaracion, const QString& titular,
                                QString& nif, Moneda porcentaje, const QString& tipo, std::vector<Moneda>& importes,
                                const QString& inicioActividad, const Fila& fila) {
    const QString noResidente = fila.texto(QStringLiteral("IdentificacionNoResidente")).trimmed();
    if (nif.trimmed().isEmpty() && !noResidente.isEmpty()) nif = noResidente.toUpper();
    const QString nifEntidad = nif.toUpper();

    RegistroEntidad r(e, slot, slotDeclaracion, fila, importes);
    r.titularEntidad(titular);
    r.lineaEntidad(r.entradaEntidad(nifEntidad, tipo));
    r.cabecera(noResidente, porcentaje);
    if (tipo == QLatin1String("M")) r.retencion(r.mobiliario());
    else if (tipo == QLatin1String("I")) r.inmobiliario();
    else if (tipo == QLatin1String("G")) r.retencion(r.ganancias());
    else if (tipo == QLatin1String("A")) r.retencion(r.agrarias());
    else if (tipo == QLatin1String("B")) r.retencion(r.modulos());
    else if (tipo == QLatin1String("DN") || tipo == QLatin1String("DS"))
        r.retencion(r.directas(tipo, inicioActividad));
}

}  // namespace vex::calc
