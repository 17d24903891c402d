// Family records: descendants (DE), ascendants (AS), the maternity advance
// (DM), nursery expenses (ZDM), advance payments of family deductions (COD),
// and the monthly contributions of a person (the CTP line) that several of
// them carry into Cotizaciones.
#include "base/Normalizar.h"
#include "online/MapeoInt.h"

namespace vex::datosfiscales {

namespace {

NombreSeparado normalizado(const NombreSeparado& n) {
    return {NormalizarTexto(n.apellido1), NormalizarTexto(n.apellido2), NormalizarTexto(n.nombre)};
}

QString claveHijo(const NombreSeparado& n) { return (n.apellido1 + n.apellido2 + n.nombre).toUpper(); }

void ponerNombre(TablaDF& t, const NombreSeparado& n) {
    t.poner(QStringLiteral("Apellido1"), n.apellido1);
    t.poner(QStringLiteral("Apellido2"), n.apellido2);
    t.poner(QStringLiteral("Nombre"), n.nombre);
}

QVariant cantidad(int n) { return QVariant::fromValue(Moneda(n)); }

const QString kDescendiente = QStringLiteral("Descendiente");

}  // namespace

void Mapeo::descendiente() {
    if (!sinFallecerEn2024(fecha(121, 128))) return;
    const NombreSeparado nombre = normalizado(Ajustar(SepararApellidosNombre(txt(30, 89))));
    // The spouse's file repeats the children the declarant's brought.
    if (registro_->persona == PersonaDF::Conyuge && buscarHijo(claveHijo(nombre)) != 0) return;

    TablaDF& t = tabla(tabla_df::Miembros);
    t.nueva(v_.codigo);
    t.poner(QStringLiteral("Parentesco"), QStringLiteral("Hijo/a"));
    t.poner(QStringLiteral("NIF"), txt(21, 29));
    ponerNombre(t, nombre);
    ponerDiscapacidad(t, txt(90, 90));
    t.ponerFecha(QStringLiteral("FechaNacimiento"), fecha(92, 99));
    t.ponerFecha(QStringLiteral("FechaAdopcion"), fecha(100, 107));
    const QString titular = txt(116, 116);
    t.poner(QStringLiteral("Perceptor"), titular == QLatin1String("B") || titular == QLatin1String("D")
                                             ? textoPersona(PersonaDF::Declarante)
                                         : titular == QLatin1String("C") || titular == QLatin1String("E")
                                             ? textoPersona(PersonaDF::Conyuge)
                                             : QStringLiteral("."));
    static const char* const filiaciones[] = {"1-Por razón de tutela o acogimiento", "2-Hijo incapacitado mayor de edad",
                                              "3-Hijo sin mediar matrimonio(pareja de hecho)",
                                              "4-Hijo primer declarante otras circuns."};
    const int filiacion = txt(117, 117).toInt();
    t.poner(QStringLiteral("OtrasFiliaciones"),
            filiacion >= 1 && filiacion <= 4 && txt(117, 117).size() == 1 ? QString::fromUtf8(filiaciones[filiacion - 1])
                                                                          : QStringLiteral("."));
    t.ponerFecha(QStringLiteral("FechaFallecimiento"), fecha(121, 128));
    ponerSexo(t, QStringLiteral("Sexo"), txt(155, 155));
    t.poner(QStringLiteral("Iglesia"), claveIglesia(pos(156, 157)));
    t.poner(QStringLiteral("NifOtroPadre"), txt(169, 177));
    const QString otroPadre = txt(178, 237);
    t.poner(QStringLiteral("ApeNomOtroPadre"), otroPadre);
    if (!otroPadre.isEmpty()) t.poner(QStringLiteral("Convivencia"), cantidad(2));
    t.poner(QStringLiteral("SexoOtroProgenitor"), QStringLiteral(" "));
    ponerSexo(t, QStringLiteral("SexoOtroProgenitor"), txt(239, 239));
    // A child born or adopted after 2020 may give the maternity months.
    const QString adopcion = fecha(100, 107);
    const QString llegada = FechaDF(adopcion).isValid() ? adopcion : fecha(92, 99);
    if (llegada.left(4).toInt() > 2020) {
        t.poner(QStringLiteral("AltaSegSoc"), cantidad(carga_.mesesMaternidad == 12 ? 1 : 0));
        t.poner(QStringLiteral("MesesMaternidad"), cantidad(carga_.mesesMaternidad));
    }
    t.iniCampos();
    t.guardar();
    lineaLista(tabla_df::Miembros, kDescendiente, descripcion_);
    r_.borrarHijos = true;
}

void Mapeo::ascendiente() {
    if (!sinFallecerEn2024(fecha(101, 108))) return;
    TablaDF& t = tabla(tabla_df::Miembros);
    t.nueva(v_.codigo);
    t.poner(QStringLiteral("Parentesco"), QStringLiteral("Padre"));
    t.poner(QStringLiteral("NIF"), pos(20, 28));
    ponerNombre(t, Ajustar(SepararApellidosNombre(txt(29, 88))));
    ponerDiscapacidad(t, txt(89, 89));
    t.ponerFecha(QStringLiteral("FechaNacimiento"), fecha(91, 98));
    t.poner(QStringLiteral("Perceptor"),
            textoPersona(txt(99, 99) == QLatin1String("C") ? PersonaDF::Conyuge : PersonaDF::Declarante));
    t.poner(QStringLiteral("Convivencia"), cantidad(pequeno(100, 100)));
    t.ponerFecha(QStringLiteral("FechaFallecimiento"), fecha(101, 108));
    t.iniCampos();
    t.guardar();
    lineaLista(tabla_df::Miembros, QStringLiteral("Ascendiente"), descripcion_);
}

// The code's Cotizaciones row, found or made; true when made now.
bool Mapeo::filaCotizaciones() {
    TablaDF& t = tabla(tabla_df::Cotizaciones);
    if (t.editar({v_.codigo})) return false;
    t.nueva(v_.codigo);
    t.poner(QStringLiteral("MesesCompletosDec"), QString());
    t.poner(QStringLiteral("MesesCompletosCon"), QString());
    t.iniCampos();
    return true;
}

// A person's NIF and monthly amounts in Cotizaciones: `meses`, or else the
// person's CTP line with the months it shows active.
void Mapeo::cotizacionesPersona(TablaDF& t, PersonaDF persona, const std::array<Moneda, 12>* meses) {
    const bool dec = persona == PersonaDF::Declarante;
    const char* importe = dec ? "ImporteDec" : "ImporteCon";
    t.poner(dec ? QStringLiteral("NifDeclarante") : QStringLiteral("NifConyuge"), nif_[dec ? 0 : 1]);
    t.poner(dec ? QStringLiteral("MesesCompletosDec") : QStringLiteral("MesesCompletosCon"), QStringLiteral("No"));
    if (meses) {
        for (int k = 0; k < 12; ++k) t.poner(columnaMes(importe, k + 1), QVariant::fromValue((*meses)[k]));
        return;
    }
    const QString& ctp = carga_.lineaCTP[dec ? 0 : 1];
    if (ctp.isEmpty()) return;
    for (int k = 0; k < 12; ++k) {
        const Moneda m = importeDe(ctp, 9 + 10 * k, 17 + 10 * k);
        t.poner(columnaMes(importe, k + 1), QVariant::fromValue(m));
        t.poner(columnaMes(dec ? "EjerActDec" : "EjerActCon", k + 1), m.esCero() ? 0 : 1);
        if (!m.esCero())
            t.poner(dec ? QStringLiteral("EjerActCompletosDec") : QStringLiteral("EjerActCompletosCon"), QStringLiteral("No"));
    }
}

// The contributions step, for the person of the current record. After FN
// and ZDM records (`siempre` false) only when either person has a CTP line.
void Mapeo::cotizaciones(PersonaDF persona, bool siempre) {
    if (!siempre && carga_.lineaCTP[0].isEmpty() && carga_.lineaCTP[1].isEmpty()) return;
    const bool creada = filaCotizaciones();
    TablaDF& t = tabla(tabla_df::Cotizaciones);
    cotizacionesPersona(t, persona, nullptr);
    t.guardar();
    if (creada) lineaLista(tabla_df::Cotizaciones, QStringLiteral("Cotizaciones"), descripcion_);
}

void Mapeo::maternidad() {
    Moneda total;
    int meses = 0;
    for (int k = 0; k < 12; ++k) {
        const Moneda m = importe(9 + 8 * k, 16 + 8 * k);
        total += m;
        if (m >= 100) ++meses;
    }
    if (total.esCero()) {
        // Without advance payments the months come from the contributions.
        const QString& ctp = carga_.lineaCTP[indice()];
        if (ctp.isEmpty()) return;
        meses = 0;
        for (int k = 0; k < 12; ++k)
            if (importeDe(ctp, 9 + 10 * k, 17 + 10 * k) >= 100) ++meses;
    }
    cotizaciones(registro_->persona, true);
    if (meses <= 0 && total <= 0) return;
    // The advance is shared among the children aged 0 to 3 that have none
    // yet, and goes to those children only.
    const std::vector<qint64> hijos = hijosSinAnticipoMaternidad();
    if (hijos.empty()) return;
    const Moneda parte = Redondear2(total.d() / static_cast<double>(hijos.size()));
    TablaDF& t = tabla(tabla_df::Miembros);
    for (const qint64 hijo : hijos) {
        if (!t.editar({v_.codigo, hijo})) continue;
        t.poner(QStringLiteral("AnticipoMaternidad"), QVariant::fromValue(parte));
        t.guardar();
    }
    lineaLista(tabla_df::Miembros, kDescendiente, descripcion_);
}

void Mapeo::guarderia() {
    const Moneda gasto = importe(127, 134) - importe(135, 142) - importe(143, 155);
    std::array<int, 12> meses{};
    int numMeses = 0;
    for (int k = 0; k < 12; ++k) {
        meses[static_cast<std::size_t>(k)] = txt(115 + k, 115 + k).toUpper() == QLatin1String("S") ? 1 : 0;
        numMeses += meses[static_cast<std::size_t>(k)];
    }
    const QString completo = txt(67, 106);
    const NombreSeparado nombre = normalizado(SepararApellidosNombre(completo));
    const auto columnasGuarderia = [&](TablaDF& t) {
        t.poner(QStringLiteral("GuarderiasMaternidad"), QVariant::fromValue(gasto));
        t.poner(QStringLiteral("MesesGuarderia"), cantidad(numMeses));
        for (int k = 0; k < 12; ++k) {
            t.poner(columnaMes("MesGuarderia", k + 1), cantidad(meses[static_cast<std::size_t>(k)]));
            t.poner(columnaMes("Infancia", k + 1), cantidad(0));  // the loader never fills the month flags
        }
    };
    TablaDF& t = tabla(tabla_df::Miembros);
    if (const qint64 hijo = buscarHijo(claveHijo(nombre)); hijo != 0) {
        if (t.editar({v_.codigo, hijo})) {
            columnasGuarderia(t);
            t.guardar();
            lineaLista(tabla_df::Miembros, kDescendiente, descripcion_);
        }
    } else {
        t.nueva(v_.codigo);
        r_.avisoHijoGuarderia = true;
        r_.nombreHijoGuarderia = completo;
        t.poner(QStringLiteral("AvisoHijoGuarderia"), -1);
        t.poner(QStringLiteral("NombreHijoGuarderia"), completo);
        t.poner(QStringLiteral("Parentesco"), QStringLiteral("Hijo/a"));
        t.poner(QStringLiteral("NIF"), txt(58, 66));
        ponerNombre(t, normalizado(Ajustar(nombre)));
        t.ponerFecha(QStringLiteral("FechaNacimiento"), fecha(107, 114));
        t.poner(QStringLiteral("Perceptor"), textoPersona(PersonaDF::Declarante));
        columnasGuarderia(t);
        t.iniCampos();
        t.guardar();
        lineaLista(tabla_df::Miembros, kDescendiente, descripcion_);
    }
    cotizaciones(registro_->persona, false);
}

void Mapeo::abonosAnticipados() {
    enum class Clase { Declarante, Conyuge, Cotizaciones };
    std::array<Moneda, 12> meses{};
    Moneda total;
    for (int k = 0; k < 12; ++k) {
        meses[static_cast<std::size_t>(k)] = importe(77 + 24 * k, 84 + 24 * k);
        total += meses[static_cast<std::size_t>(k)];
    }
    const QString nif = Recortar(pos(9, 17));
    Clase clase = Clase::Conyuge;
    if (!nif.isEmpty() && nif == Recortar(nif_[0])) {
        clase = Clase::Declarante;
    } else if (nif.isEmpty() || nif != Recortar(nif_[1])) {
        // Another NIF is the spouse's: the spouse the user registered
        // becomes the run's, copied once.
        nif_[1] = pos(9, 17);
        if (conyuge_ == 0) {
            conyuge_ = copiaConyuge_ != 0 ? copiaConyuge_ : copiarConyugeDeAplicacion();
            if (conyuge_ != 0) {
                descripcion_ = QStringLiteral("ABONOS ANTICIPADOS CÓNYUGE (COD)");
                lineaLista(tabla_df::Miembros, QStringLiteral("Datos del titular: Cónyuge"), descripcion_);
            }
        }
    }
    if (total.esCero()) {
        // Nothing advanced: the person's own contributions instead.
        clase = Clase::Cotizaciones;
        const QString& ctp = carga_.lineaCTP[indice()];
        if (!ctp.isEmpty())
            for (int k = 0; k < 12; ++k) {
                meses[static_cast<std::size_t>(k)] = importeDe(ctp, 9 + 10 * k, 17 + 10 * k);
                total += meses[static_cast<std::size_t>(k)];
            }
    }
    if (total.esCero()) return;

    switch (clase) {
    case Clase::Cotizaciones: {
        const bool creada = filaCotizaciones();
        TablaDF& t = tabla(tabla_df::Cotizaciones);
        cotizacionesPersona(t, registro_->persona, &meses);
        t.guardar();
        descripcion_ = QStringLiteral("DEDUCCION ASCENDIENTES SEPARADOS (COD)");
        if (creada) lineaLista(tabla_df::Cotizaciones, QStringLiteral("Cotizaciones"), descripcion_);
        break;
    }
    case Clase::Conyuge: {
        const QString inicioDiscapacidad = fecha(61, 68);
        TablaDF& t = tabla(tabla_df::Miembros);
        if (conyuge_ == 0 || !t.editar({v_.codigo, conyuge_})) return;
        t.ponerFecha(QStringLiteral("FechaInicioDiscapacidad"), inicioDiscapacidad);
        t.poner(QStringLiteral("ImporteAnticipado"), QVariant::fromValue(total));
        t.guardar();
        break;
    }
    case Clase::Declarante:
        // No column of the declarant takes these months.
        break;
    }
}

}  // namespace vex::datosfiscales
