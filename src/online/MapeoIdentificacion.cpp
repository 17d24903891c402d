// Identification records: the taxpayer's Contribuyentes row (TI of the
// declarant, DOM, DG, DI, FA, FN) and the spouse's MiembrosUF row (TI and DI
// of the spouse).
#include "datamodel/CodigosContribuyente.h"
#include "online/MapeoInt.h"

namespace vex::datosfiscales {

// The taxpayer row, found or made; true when it was made now.
bool Mapeo::filaContribuyente() {
    TablaDF& t = tabla(tabla_df::Contribuyentes);
    if (t.editar({v_.codigo})) return false;
    t.nueva(v_.codigo);
    // The first values of a new code (Apl2 = 1: the code is this application's).
    for (const auto& [columna, valor] : ValoresContribuyenteNuevo()) t.poner(columna, valor);
    t.poner(QStringLiteral("BorradorDeclarante"), v_.refDeclarante);
    t.poner(QStringLiteral("BorradorConyuge"), v_.refConyuge);
    return true;
}

// A made row is listed once, under the declarant's own description.
void Mapeo::guardarContribuyente(bool creada) {
    TablaDF& t = tabla(tabla_df::Contribuyentes);
    t.iniCampos();
    t.guardar();
    if (creada) lineaLista(tabla_df::Contribuyentes, QStringLiteral("Datos del titular: Contribuyente"), carga_.descripcionTitular);
}

void Mapeo::titular() {
    // The sequence 00001 is the declarant's; but the spouse's own file may
    // number her record 00001 too, and never speaks for the declarant: its
    // record of the declarant himself is passed over.
    const bool delConyuge = registro_->persona == PersonaDF::Conyuge;
    if (delConyuge && !Recortar(nif_[0]).isEmpty() && Recortar(pos(20, 28)).toUpper() == Recortar(nif_[0]).toUpper())
        return;
    const bool conyuge = delConyuge || pos(4, 8) != QLatin1String("00001");
    const QString cuenta = txt(111, 144);
    if (!conyuge) {
        const bool creada = filaContribuyente();
        TablaDF& t = tabla(tabla_df::Contribuyentes);
        t.poner(QStringLiteral("BancoIBAN2"), cuenta.mid(0, 4));
        t.poner(QStringLiteral("BancoEntidad2"), cuenta.mid(4, 4));
        t.poner(QStringLiteral("BancoOficina2"), cuenta.mid(8, 4));
        t.poner(QStringLiteral("BancoDC2"), cuenta.mid(12, 2));
        t.poner(QStringLiteral("BancoCuenta2"), cuenta.mid(14, 10));
        columnasTitular(t, false);
        guardarContribuyente(creada);
        return;
    }
    // A spouse who died in the year is no member of the household.
    const QString fallecimiento = fecha(101, 108);
    if (FechaDF(fallecimiento).isValid() && fallecimiento.left(4).toInt() <= 2024) return;
    TablaDF& t = tabla(tabla_df::Miembros);
    t.nueva(v_.codigo);
    t.poner(QStringLiteral("Parentesco"), QStringLiteral("Cónyuge"));
    t.poner(QStringLiteral("BancoIBAN"), cuenta.mid(0, 4));
    t.poner(QStringLiteral("BancoEntidad"), cuenta.mid(4, 4));
    t.poner(QStringLiteral("BancoOficina"), cuenta.mid(8, 4));
    t.poner(QStringLiteral("BancoDC"), cuenta.mid(12, 2));
    t.poner(QStringLiteral("BancoCuenta"), cuenta.mid(14, 10));
    if (v_.fechaValidezConyuge.isValid()) t.poner(QStringLiteral("FechaValidezNIF"), v_.fechaValidezConyuge);
    columnasTitular(t, true);
    t.ponerFecha(QStringLiteral("FechaFallecimiento"), fallecimiento);
    t.iniCampos();
    conyuge_ = t.guardar();
    lineaLista(tabla_df::Miembros, QStringLiteral("Datos del titular: Cónyuge"), descripcion_);
}

// The columns a TI record gives the taxpayer row and the spouse's row alike.
void Mapeo::columnasTitular(TablaDF& t, bool conyuge) {
    const QString nif = pos(20, 28);
    t.poner(QStringLiteral("NIF"), nif);
    nif_[conyuge ? 1 : 0] = nif;
    const NombreSeparado entero = SepararApellidosNombre(txt(29, 88));
    const NombreSeparado ajustado = Ajustar(entero);
    t.poner(QStringLiteral("Apellido1"), conyuge ? ajustado.apellido1 : entero.apellido1);
    t.poner(QStringLiteral("Apellido2"), ajustado.apellido2);
    t.poner(QStringLiteral("Nombre"), ajustado.nombre);
    const QString clave = txt(89, 89);
    t.poner(QStringLiteral("AyudaTercerasPersonas"), QStringLiteral("No"));
    if (t.importe(QStringLiteral("Discapacidad")).esCero())
        ponerDiscapacidad(t, clave);
    else if (clave == QLatin1String("2"))
        t.poner(QStringLiteral("AyudaTercerasPersonas"), QStringLiteral("Sí"));
    t.ponerFecha(QStringLiteral("FechaNacimiento"), fecha(91, 98));
    ponerSexo(t, QStringLiteral("Sexo"), txt(99, 99));
    t.poner(QStringLiteral("ComunidadAutonoma"), pos(109, 110));
    t.poner(QStringLiteral("Iglesia"), claveIglesia(pos(190, 191)));
}

void Mapeo::domicilio() {
    const bool creada = filaContribuyente();
    TablaDF& t = tabla(tabla_df::Contribuyentes);
    if (txt(10, 11) == QLatin1String("20")) {
        const struct {
            const char* columna;
            int p, q;
            bool ultimosDos;
        } columnas[] = {
            {"TipoVia", 12, 16, false},       {"Domicilio", 22, 61, false},       {"TipoNumeracion", 97, 99, false},
            {"Numero", 100, 104, false},      {"Calificador", 105, 107, false},   {"Bloque", 108, 110, false},
            {"Portal", 111, 113, false},      {"Escalera", 114, 116, true},       {"Piso", 117, 119, true},
            {"Puerta", 120, 122, true},       {"OtrosDatosHabitual", 123, 147, false},
            {"Municipio", 163, 192, false},   {"CodigoPostal", 193, 197, false},  {"CodigoPoblacion", 198, 202, false},
            {"Poblacion", 203, 232, false},   {"Provincia", 235, 254, false},
        };
        for (const auto& c : columnas) {
            const QString valor = txt(c.p, c.q);
            t.poner(QString::fromUtf8(c.columna), c.ultimosDos ? valor.right(2) : valor);
        }
    } else {
        t.poner(QStringLiteral("Email"), txt(132, 181));
        t.poner(QStringLiteral("PaisResidencia"), txt(302, 303));
    }
    guardarContribuyente(creada);
}

void Mapeo::estadoCivil() {
    const bool creada = filaContribuyente();
    const QString clave = txt(9, 9);
    QString estado = QStringLiteral("S-Soltero");
    if (clave == QLatin1String("2")) estado = QStringLiteral("C-Casado");
    else if (clave == QLatin1String("3")) estado = QStringLiteral("V-Viudo");
    else if (clave == QLatin1String("4")) estado = QStringLiteral("D-Divorciado");
    tabla(tabla_df::Contribuyentes).poner(QStringLiteral("EstadoCivil"), estado);
    guardarContribuyente(creada);
}

void Mapeo::discapacidadTitular() {
    if (registro_->persona == PersonaDF::Conyuge) {
        // Only the spouse's row of this run; without one the record adds nothing.
        TablaDF& t = tabla(tabla_df::Miembros);
        if (conyuge_ == 0 || !t.editar({v_.codigo, conyuge_})) return;
        t.poner(QStringLiteral("Discapacidad"), QVariant::fromValue(Moneda(pequeno(58, 60))));
        t.guardar();
        return;
    }
    const bool creada = filaContribuyente();
    tabla(tabla_df::Contribuyentes).poner(QStringLiteral("Discapacidad"), QVariant::fromValue(Moneda(pequeno(58, 60))));
    guardarContribuyente(creada);
}

void Mapeo::familiaNumerosa() {
    const bool creada = filaContribuyente();
    TablaDF& t = tabla(tabla_df::Contribuyentes);
    t.poner(QStringLiteral("NumeroFamiliaNumerosa"), txt(59, 88));
    t.poner(QStringLiteral("CategoriaFamiliaNumerosa"),
            txt(58, 58) == QLatin1String("E") ? QStringLiteral("E-Especial") : QStringLiteral("G-General"));
    guardarContribuyente(creada);
}

void Mapeo::familiaNumerosaFN() {
    // A registered taxpayer keeps its own large-family data.
    if (v_.desdePrincipal) {
        const bool creada = filaContribuyente();
        TablaDF& t = tabla(tabla_df::Contribuyentes);
        if (!txt(10, 18).isEmpty()) t.poner(QStringLiteral("Nif1Cedente"), txt(10, 18));
        t.poner(QStringLiteral("NumeroFamiliaNumerosa"), txt(37, 66));
        for (int k = 0; k < 12; ++k) {
            const int b = 31 * k;
            const QString inicio = fecha(77 + b, 84 + b);
            if (FechaDF(inicio).isValid() && inicio.left(4) == QLatin1String("2024"))
                t.ponerFecha(QStringLiteral("FechaInicioFamiliaNumerosa"), inicio);
            const QString caducidad = fecha(85 + b, 92 + b);
            if (FechaDF(caducidad).isValid()) {
                if (caducidad.left(4) == QLatin1String("2024"))
                    t.ponerFecha(QStringLiteral("FechaCaducidadFamiliaNumerosa"), caducidad);
                else
                    t.poner(QStringLiteral("FechaCaducidadFamiliaNumerosa"), QVariant());
            }
            if (t.texto(QStringLiteral("CategoriaFamiliaNumerosa")) == QLatin1String("."))
                t.poner(QStringLiteral("CategoriaFamiliaNumerosa"), txt(93 + b, 93 + b) == QLatin1String("E")
                                                                         ? QStringLiteral("E-Especial")
                                                                         : QStringLiteral("G-General"));
            t.sumar(QStringLiteral("ImporteAnticipado"), importe(94 + b, 101 + b));
            if (const int ascendientes = pequeno(102 + b, 104 + b); ascendientes > 0)
                t.poner(QStringLiteral("NumeroAscendientes"), QVariant::fromValue(Moneda(ascendientes)));
        }
        t.sumar(QStringLiteral("ImporteAnticipado"), importe(449, 456));
        guardarContribuyente(creada);
    }
    cotizaciones(registro_->persona, false);
}

}  // namespace vex::datosfiscales
