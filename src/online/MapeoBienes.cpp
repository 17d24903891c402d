// Records of capital and deductions: movable capital (CB, LT, RI, SG, REA,
// REG, TV), real estate (UR, ZTI, EAB, EAE), capital gains (FIE, FIC, DS,
// ZTV, RTB, AY, YTR, YGJ), quota deductions (DN, PHD, CC) and amounts
// pending from earlier years (FID, PDB to PDK).
#include "online/MapeoInt.h"

#include "base/FormatoEs.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ValoresAdmitidos.h"

namespace vex::datosfiscales {

namespace {

const QString kVinculada = QStringLiteral("LA-Local / Vivienda arrendada sin reducción");
const QString kPropietario = QStringLiteral("P-Propietario");
const QString kOtrosElementos = QStringLiteral("E-Otros elementos patrimoniales");
const QString kDerechos = QStringLiteral("K-Transmisión derechos de suscripción");
const QString kOtrosActivos = QStringLiteral("4-Transmisión o amortización de otros activos financieros");
const QString kIntereses = QStringLiteral("1-Intereses de cuentas y depósitos");
const QString kDividendos = QStringLiteral("F-Dividendos y demás rdtos. por la partipación en fondos propios");
const QString kOtrosGeneral = QStringLiteral("5-Otros rendimientos del capital mobiliario (B. General)");
const QString kSeguros = QStringLiteral("8-Seguros de vida o invalidez");

QVariant valor(Moneda m) { return QVariant::fromValue(m); }

// The class of a REA or REG record by its key (text 107-109).
QString claseRendimiento(const QString& clave, bool rea) {
    if (enLista(clave, {"A01", "A02", "A03", "A04", "A05", "A06", "GAS"})) return kDividendos;
    if (enLista(clave, {"A07", "B02"})) return kOtrosActivos;
    if (enLista(clave, {"B01", "B03", "B05", "B06"})) return kIntereses;
    if (clave == QLatin1String("B04")) return QStringLiteral("A-Intereses de activos financieros bonificados");
    if (clave == QLatin1String("C01")) return QStringLiteral("D-Rdtos. p. intelectual (contribuyente no es el autor) (B. General)");
    if (clave == QLatin1String("C02")) return QStringLiteral("E-Rdtos. p. industrial no afecta a act. económica (B. General)");
    if (clave == QLatin1String("C03")) return QStringLiteral("C-Rdtos. prestación asistencia técnica (B. General)");
    if (enLista(clave, {"C04", "C07"})) return QStringLiteral("B-Rdtos. de arrendamiento de bienes muebles (B. General)");
    if (clave == QLatin1String("C05")) return kSeguros;
    if (enLista(clave, {"C06", "C12", "D01", "D02", "D03", "D04", "D05", "D06"})) return kOtrosGeneral;
    if (clave == QLatin1String("C13")) return QStringLiteral("6-Otros rendimientos del capital mobiliario (B. Ahorro)");
    return rea ? QStringLiteral("6-Rdtos. por causa de imposición de capitales") : kOtrosGeneral;
}

// The pending amounts of a PD record: its column, its category and the
// position of its first year's amount.
struct TipoPendiente {
    const char* tipo;
    const char* columna;
    const char* categoria;
    int primerAno;
    int primeraPosicion;
    int anos;
};
const TipoPendiente kPendientes[] = {
    {"PDB", "PerdidasInferior", "Pérdidas pendientes de compensar (base general)", 2020, 9, 4},
    {"PDC", "PerdidasSuperior", "Pérdidas pendientes de compensar (base del ahorro)", 2020, 9, 4},
    {"PDD", "MobiliarioResto", "Rdtos. mobiliario pdtes. compensar (base ahorro)", 2020, 9, 4},
    {"PDK", "BasesNegativa", "Bases liquidables generales negativas", 2020, 9, 4},
    {"PDE", "PlanPension", "Exceso aportaciones al sistema de previsión social", 2019, 9, 5},
    {"PDF", "PlanPensionDependencia", "Exceso de contribuciones a seguros colectivos", 2019, 9, 5},
    {"PDG", "PlanPensionMinusvalidos", "Exceso de aportaciones a p.pensión minusválidos", 2019, 9, 5},
    {"PDJ", "PlanPensionDeportistas", "Exceso de aportaciones a mutualidad de deportistas", 2019, 9, 5},
    {"PDH", "PlanPensionParientes", "Exceso de aportaciones por parientes o tutores", 2019, 18, 5},
    {"PDI", "PlanPensionPatrimonioProtegido", "Exceso de aportaciones a patrimonios protegidos", 2020, 18, 4},
};

}  // namespace

// ---------------------------------------------------------------------------
// Movable capital

bool Mapeo::mobiliario(const QString& tipo, TablaDF& t, QString& categoria) {
    QString clase;
    const auto poner = [&t](const char* columna, Moneda m) { t.poner(QString::fromUtf8(columna), valor(m)); };
    if (tipo == QLatin1String("TV")) {
        // A sale of no amount adds nothing.
        const Moneda ingresos = importe(135, 146);
        if (ingresos.esCero()) return false;
        clase = kOtrosActivos;
        categoria = QStringLiteral("Rdtos. del mobiliario (ahorro)");
        poner("IngresosIntegros", ingresos);
        poner("Retencion", {});
        poner("GastosAdministracion", {});
        poner("ImporteReduccion", {});
    } else if (tipo == QLatin1String("CB")) {
        clase = kIntereses;
        categoria = QStringLiteral("Rdtos. cuentas bancarias");
        t.poner(QStringLiteral("NumeroCuenta"), txt(58, 67));
        poner("IngresosIntegros", importe(72, 84));
        poner("Retencion", importe(85, 97));
        poner("RdtoEspecie", importe(98, 110));
        poner("RetencionEspecie", importe(111, 123));
    } else if (tipo == QLatin1String("LT")) {
        clase = QStringLiteral("3-Transmisión o amortización de Letras del Tesoro");
        categoria = QStringLiteral("Letras del Tesoro");
        poner("IngresosIntegros", importe(107, 121));
        poner("OtrosGastos", importe(122, 136));
    } else if (tipo == QLatin1String("SG")) {
        clase = kSeguros;
        categoria = QStringLiteral("Rdtos. de operaciones de seguros");
        poner("IngresosIntegros", importe(59, 71));
        poner("Retencion", importe(72, 84));
        poner("ReduccionSeguro", importe(85, 97));
    } else if (tipo == QLatin1String("RI")) {
        clase = kOtrosActivos;
        categoria = QStringLiteral("Rdtos. implícitos de capital mobiliario");
        poner("IngresosIntegros", importe(108, 120));
        poner("Retencion", importe(121, 133));
    } else {
        const bool rea = tipo == QLatin1String("REA");
        const QString clave = txt(107, 109);
        clase = claseRendimiento(clave, rea);
        categoria = QStringLiteral("Rdtos. del mobiliario (ahorro)");
        if (clave == QLatin1String("B04"))
            poner("RetencionNoPracticada", Redondear2(importe(111, 125) * 0.24) - importe(126, 138));
        if (clave == QLatin1String("GAS")) {
            // The deductible expenses of dividends are named as such.
            linea_ = linea_.leftJustified(55, u' ').replace(38, 17, QStringLiteral("GASTOS DEDUCIBLES"));
            descripcion_ = txt(18, 56);
        }
        poner("IngresosIntegros", importe(111, 125));
        poner("Retencion", importe(126, 138));
        poner(rea ? "GastosAdministracion" : "ImporteReduccion", importe(139, 151));
    }
    t.poner(QStringLiteral("Perceptor1"), persona());
    t.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
    t.poner(QStringLiteral("Entidad"), txt(18, 56));
    t.poner(QStringLiteral("ClaseActivoRenta"), clase);
    t.poner(QStringLiteral("Titular"), kPropietario);
    return true;
}

// ---------------------------------------------------------------------------
// Real estate

void Mapeo::inmueble(TablaDF& t) {
    const Moneda porcentaje = importe(121, 125);
    if (porcentaje != 100) {
        t.poner(QStringLiteral("PorcentajeParticipacion"), valor(porcentaje));
        t.poner(QStringLiteral("PorcentajePatrimonio"), valor(porcentaje));
    }
    t.poner(QStringLiteral("Perceptor1"), persona());
    t.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
    QString domicilio = txt(31, 55);
    t.poner(QStringLiteral("Municipio"), txt(68, 87));

    const bool rustico = txt(88, 89) == QLatin1String("RU");
    const QString uso = txt(129, 129);
    QString tipo;
    if (uso == QLatin1String("H")) {
        tipo = rustico ? QStringLiteral("RU-Inmueble rústico") : QStringLiteral("VH-Vivienda habitual");
    } else if (uso == QLatin1String("A")) {
        tipo = rustico ? QStringLiteral("RB-Vivienda rústica arrendada (con reducción)")
                       : QStringLiteral("VA-Vivienda arrendada (con reducción)");
    } else if (rustico && uso == QLatin1String("O")) {
        tipo = QStringLiteral("RN-Inmueble rústico (No Exento)");
        if (domicilio.isEmpty()) domicilio = QStringLiteral("SIN DOMICILIO");
    } else {
        tipo = txt(90, 90) == QLatin1String("M") ? QStringLiteral("SO-Solar o finca en construcción")
                                                 : QStringLiteral("OV-Otros inmuebles");
    }
    t.poner(QStringLiteral("Domicilio"), domicilio);
    t.poner(QStringLiteral("TipoInmueble"), tipo);

    const QString titular = txt(119, 120).toUpper();
    t.poner(QStringLiteral("Titular"), titular == QLatin1String("NP")   ? QStringLiteral("N-Nudo propietario")
                                       : titular == QLatin1String("US") ? QStringLiteral("U-Usufructuario")
                                                                        : kPropietario);
    t.poner(QStringLiteral("ReferenciaCatastral"), pos(9, 28));
    t.poner(QStringLiteral("ValorCatastral"), valor(importe(92, 104)));
    t.poner(QStringLiteral("ValorCatastralConstruccionAmor"), valor(importe(105, 117)));
    t.poner(QStringLiteral("ValorUtilizado"), QStringLiteral("V"));
    const Moneda dias = entero(126, 128);
    t.poner(QStringLiteral("DiasUsoInmueble"), valor(dias > 364 ? Moneda() : dias));
    t.poner(QStringLiteral("SituacionClave"), claveSituacion(txt(131, 131)));
    t.poner(QStringLiteral("CatastroRevisado"),
            txt(118, 118).toUpper() == QLatin1String("S") ? QStringLiteral("Sí") : QStringLiteral("No"));
    if (!Recortar(pos(9, 28)).isEmpty()) rentasInmueble(t, porcentaje);
}

// The rents payers declared for the property, grossed up to the whole of it.
void Mapeo::rentasInmueble(TablaDF& t, Moneda porcentaje) {
    const QString referencia = Recortar(pos(9, 28)).toUpper();
    // A payer's amount at positions p-q of its line, grossed up from the
    // holder's share to the whole property.
    const auto total = [&](const QString& linea, int p, int q) {
        const Moneda m = importeDe(linea, p, q);
        if (porcentaje <= 0) return m;
        try {
            return Moneda(m * 100.0 / porcentaje.d());
        } catch (const FueraDeRango&) {
            throw ImporteDesmedido{QStringLiteral("%1 del registro %2 (posiciones %3-%4) elevado al inmueble entero, "
                                                  "del que se tiene el %5 %")
                                       .arg(formatearImporte(m, 2), posiciones(linea, 2, 8))
                                       .arg(p)
                                       .arg(q)
                                       .arg(formatearImporte(porcentaje, 2))};
        }
    };
    const int p = indice();
    if (!carga_.lineasAR[static_cast<std::size_t>(p)].isEmpty())
        for (const QString& ar : carga_.lineasAR[static_cast<std::size_t>(p)].split(u'|')) {
            if (texto(ar, 58, 77).toUpper() != referencia) continue;
            for (const char* c : {"NIF", "Nif2", "Nif3"}) {
                const QString col = QString::fromUtf8(c);
                if (Recortar(t.texto(col)).isEmpty()) {
                    t.poner(col, posiciones(ar, 9, 17));
                    break;
                }
            }
            t.poner(QStringLiteral("TipoInmueble"), kVinculada);
            t.sumar(QStringLiteral("IngresoIntegro"), total(ar, 79, 91));
            t.sumar(QStringLiteral("Retencion"), total(ar, 92, 104));
        }
    if (!carga_.lineasAT[static_cast<std::size_t>(p)].isEmpty())
        for (const QString& at : carga_.lineasAT[static_cast<std::size_t>(p)].split(u'|')) {
            if (texto(at, 59, 83).toUpper() != referencia) continue;
            t.poner(QStringLiteral("TipoInmueble"), kVinculada);
            t.sumar(QStringLiteral("IngresoIntegro"), total(at, 189, 202));
            t.poner(QStringLiteral("DiasArrendamiento"), valor(Moneda(numeroPequeno(texto(at, 203, 205)))));
        }
}

void Mapeo::herederos(TablaDF& t) {
    t.poner(QStringLiteral("Perceptor1"), persona());
    t.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
    t.poner(QStringLiteral("Domicilio"), QStringLiteral("SIN DOMICILIO"));
    t.poner(QStringLiteral("DescripcionBien"), QStringLiteral("TITULAR HEREDERO"));
    t.poner(QStringLiteral("TipoInmueble"), QStringLiteral("OV-Otros inmuebles"));
    t.poner(QStringLiteral("Titular"), kPropietario);
    t.poner(QStringLiteral("ReferenciaCatastral"), pos(9, 28));
    t.poner(QStringLiteral("ValorCatastral"), valor(importe(33, 45)));
    t.poner(QStringLiteral("ValorCatastralConstruccionAmor"), valor(importe(46, 58)));
    t.poner(QStringLiteral("SituacionClave"), claveSituacion(txt(60, 60)));
    t.poner(QStringLiteral("CatastroRevisado"),
            txt(59, 59).toUpper() == QLatin1String("S") ? QStringLiteral("Sí") : QStringLiteral("No"));
}

void Mapeo::atribucion(bool eab) {
    // An entity's withholdings complete the property it attributed.
    if (!eab && txt(65, 66) != QLatin1String("02")) return;
    const qint64 hallado = eab ? 0 : buscarInmoAtri(pos(9, 17).toUpper());
    TablaDF& t = tabla(tabla_df::Inmobiliario);
    const bool nueva = hallado == 0 || !t.editar({v_.codigo, hallado});
    if (nueva) t.nueva(v_.codigo);
    t.poner(QStringLiteral("Perceptor1"), persona());
    t.poner(QStringLiteral("NifAtribucion"), pos(9, 17));
    t.poner(QStringLiteral("Domicilio"), txt(18, 57));
    // The percentage carries four decimals.
    const Moneda porcentaje = Moneda::desdeRaw(importe(58, 64).raw() / 100);
    if (porcentaje != 100) {
        t.poner(QStringLiteral("PorcentajeAtribucion"), valor(porcentaje));
        t.poner(QStringLiteral("PorcentajePatrimonio"), valor(porcentaje));
    }
    if (eab) {
        t.poner(QStringLiteral("TipoInmueble"), QStringLiteral("VA-Vivienda arrendada (con reducción)"));
        t.poner(QStringLiteral("NetoAtribucion"), valor(importe(65, 77)));
        const Moneda reduccion = importe(78, 88);
        t.poner(QStringLiteral("RedArrendamiento100"), valor(reduccion));
        if (reduccion.esCero()) t.poner(QStringLiteral("TipoInmueble"), kVinculada);
        t.poner(QStringLiteral("SituacionClave"), claveSituacion(txt(90, 90)));
        t.poner(QStringLiteral("ReferenciaCatastral"), pos(91, 110));
        const QString titular = txt(111, 111).toUpper();
        t.poner(QStringLiteral("Titular"), titular == QLatin1String("N")   ? QStringLiteral("N-Nudo propietario")
                                           : titular == QLatin1String("U") ? QStringLiteral("U-Usufructuario")
                                                                           : kPropietario);
    } else {
        if (Recortar(t.texto(QStringLiteral("TipoInmueble"))).isEmpty()) t.poner(QStringLiteral("TipoInmueble"), kVinculada);
        t.poner(QStringLiteral("RetencionesAtribucion"), valor(importe(67, 78)));
    }
    t.iniCampos();
    t.guardar();
    if (nueva) lineaLista(tabla_df::Inmobiliario, QStringLiteral("Atribución de Rendimientos/Retenciones"), descripcion_);
}

// ---------------------------------------------------------------------------
// Capital gains

void Mapeo::fondos(bool fie) {
    // Gain, loss and values; a FIC record carries no withholding.
    const Moneda ganancia = fie ? importe(124, 138) : importe(141, 155);
    const Moneda perdida = fie ? importe(139, 153) : importe(156, 170);
    const Moneda transmision = fie ? importe(168, 180) : importe(171, 183);
    const Moneda adquisicion = fie ? importe(181, 193) : importe(184, 196);
    Moneda retencion = fie ? importe(154, 166) : Moneda();
    const QString categoria =
        fie ? QStringLiteral("Fondos de inversión con retención") : QStringLiteral("Fondos de inversión sin retención");
    const auto fila = [&](bool esPerdida) {
        TablaDF& t = tabla(tabla_df::Ganancias);
        t.nueva(v_.codigo);
        t.poner(QStringLiteral("Perceptor1"), persona());
        t.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
        t.poner(QStringLiteral("NIF"), pos(9, 17));
        t.poner(QStringLiteral("Descripcion"), txt(18, 42));
        t.poner(QStringLiteral("Clase"), QStringLiteral("3-Fondos/Sociedades de inversión"));
        if (fie) t.poner(QStringLiteral("RetencionFondos"), valor(retencion));
        t.poner(QStringLiteral("ValorTransmision"), valor(transmision));
        t.poner(QStringLiteral("ValorAdquisicion"),
                valor(!fie && esPerdida && adquisicion.esCero() ? perdida + transmision : adquisicion));
        t.iniCampos();
        t.guardar();
        lineaLista(tabla_df::Ganancias, categoria, descripcion_);
    };
    if (ganancia > 0) {
        fila(false);
        retencion = Moneda();  // only the first row carries the withholding
    }
    if (perdida > 0) fila(true);
}

bool Mapeo::ganancia(const QString& tipo, TablaDF& t, QString& categoria) {
    const auto ponerImporte = [&t](const char* columna, Moneda m) { t.poner(QString::fromUtf8(columna), valor(m)); };
    t.poner(QStringLiteral("Perceptor1"), persona());
    if (tipo == QLatin1String("DS")) {
        categoria = QStringLiteral("Venta de derechos de suscripción (con retención)");
        t.poner(QStringLiteral("NIF"), pos(9, 17));
        t.poner(QStringLiteral("Descripcion"), txt(18, 42));
        t.poner(QStringLiteral("Clase"), kDerechos);
        t.ponerFecha(QStringLiteral("FechaAdquisicion"), fecha(107, 114));
        t.ponerFecha(QStringLiteral("FechaTransmision"), fecha(115, 122));
        ponerImporte("ValorTransmision", importe(167, 179) - importe(180, 192));
        ponerImporte("RetencionFondos", importe(154, 166));
        const bool anterior = pos(123, 123) == QLatin1String("A");
        t.poner(QStringLiteral("NoReduccion"), anterior ? QStringLiteral("Sí") : QStringLiteral("No"));
        if (anterior) {
            ponerImporte("ValorAdquisicion", importe(193, 205));
            ponerImporte("Patrimonio2005", importe(206, 218));
        }
        return true;
    }
    if (tipo == QLatin1String("ZTV")) {
        categoria = QStringLiteral("Venta de derechos de suscripción (sin retención)");
        t.poner(QStringLiteral("NIF"), pos(9, 17));
        t.poner(QStringLiteral("Descripcion"), txt(18, 42));
        t.poner(QStringLiteral("Clase"), kDerechos);
        t.ponerFecha(QStringLiteral("FechaTransmision"), fecha(107, 114));
        ponerImporte("ValorTransmision", importe(120, 134));
        return true;
    }
    if (tipo == QLatin1String("RTB")) {
        categoria = QStringLiteral("Premios (ganancias/pérdidas patimoniales)");
        t.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
        t.poner(QStringLiteral("Clase"), kOtrosElementos);
        t.poner(QStringLiteral("NIF"), pos(9, 17));
        t.poner(QStringLiteral("Descripcion"), txt(18, 42));
        ponerImporte("PremioMetalico", importe(60, 72));
        ponerImporte("Valoracion", importe(86, 98));
        ponerImporte("IngresoCuenta", importe(112, 124) + importe(73, 85));
        ponerImporte("IngresoRepercutido", importe(125, 137));
        return true;
    }
    if (tipo == QLatin1String("AY") || tipo == QLatin1String("YTR")) {
        categoria = tipo == QLatin1String("AY") ? QStringLiteral("Ayuda a personas físicas")
                                                : QStringLiteral("Ayuda transporte carretera");
        t.poner(QStringLiteral("NIF"), pos(9, 17));
        t.poner(QStringLiteral("Descripcion"), txt(68, 92).isEmpty() ? txt(18, 42) : txt(68, 92));
        t.poner(QStringLiteral("Clase"), kOtrosElementos);
        ponerImporte("AyudasPublicas", importe(58, 67));
    } else if (tipo == QLatin1String("YGJ")) {
        categoria = QStringLiteral("Premios y pérdidas del juego");
        t.poner(QStringLiteral("Descripcion"), txt(9, 33));
        t.poner(QStringLiteral("Clase"), kOtrosElementos);
        const bool primero = pos(77, 78) == QLatin1String("00");
        ponerImporte("PremioMetalico", primero ? importe(77, 89) : importe(89, 101));
        ponerImporte("PerdidaJuego", primero ? importe(90, 102) : importe(102, 114));
    } else {
        return false;
    }
    // Aids and gambling are gains of the general base, reckoned in full.
    const std::pair<const char*, const char*> comunes[] = {
        {"Perceptor2", "."},
        {"ActualizaValor", "Sí"},
        {"AtribucionRentas", "No"},
        {"AplicaPerdidas", "Sí"},
        {"NoReduccion", "Sí"},
        {"SituacionClave", "."},
        {"ImputacionTemporal", "No"},
        {"Exencion50", "No"},
        {"Calcular", "Sí"},
        {"TipoPremio", "1-Obtenidos sin fines publicitarios"},
        {"TipoOperacion", "O-Onerosa"},
    };
    for (const auto& [columna, v] : comunes) t.poner(QString::fromUtf8(columna), QString::fromUtf8(v));
    return true;
}

// ---------------------------------------------------------------------------
// Deductions and pending amounts

void Mapeo::deduccion(bool donacion, TablaDF& t) {
    t.poner(QStringLiteral("Perceptor1"), persona());
    t.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
    t.poner(QStringLiteral("Descripcion"), txt(18, 57));
    if (donacion) {
        QString clase = QStringLiteral("D-Donaciones a entidades Ley 49/2012");
        if (importe(80, 84) == 10) clase = QStringLiteral("B-Donaciones a fundaciones(10%)");
        else if (pos(59, 59) == QLatin1String("F")) clase = QStringLiteral("P-Cuotas afiliación partidos politicos");
        t.poner(QStringLiteral("ClaseDeduccion"), clase);
        t.poner(QStringLiteral("ImporteGasto"), valor(importe(67, 79)));
        t.poner(QStringLiteral("DonacionesEjerAnterior"),
                pos(85, 85) == QLatin1String("1") ? QStringLiteral("Sí") : QStringLiteral("No"));
        return;
    }
    // A home loan: the purchase date is for the user to give.
    r_.avisoVivienda = true;
    t.poner(QStringLiteral("ClaseDeduccion"), QStringLiteral("E-Vivienda habitual"));
    t.poner(QStringLiteral("IdentificacionPrestamo"), txt(58, 77));
    t.poner(QStringLiteral("Capital"), valor(importe(88, 100) + importe(114, 126)));
    t.poner(QStringLiteral("Intereses"), valor(importe(101, 113)));
}

void Mapeo::lenguaCatalana() {
    if (pos(68, 71) != QLatin1String("1001")) return;
    TablaDF& t = tabla(tabla_df::Autonomicas09);
    t.nueva(v_.codigo);
    t.poner(QStringLiteral("Perceptor1"), persona());
    t.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
    t.poner(QStringLiteral("NIF"), pos(9, 17));
    t.poner(QStringLiteral("Descripcion"), txt(18, 67));
    t.poner(QStringLiteral("DonacionLenguaCatalana"), valor(importe(72, 81)));
    t.iniCampos();
    t.guardar();
    lineaLista(tabla_df::Autonomicas09, QStringLiteral("Deducción autonómica: fomento de la lengua catalana"), descripcion_);
}

void Mapeo::fondoDT9(TablaDF& t) {
    t.poner(QStringLiteral("Ejercicio"), valor(Moneda(2024)));
    t.poner(QStringLiteral("Perceptor1"), persona());
    t.poner(QStringLiteral("Descripcion"), QStringLiteral("Fondo de inversión"));
    t.poner(QStringLiteral("ValorDT9Aplicado"), valor(importe(9, 23)));
    t.poner(QStringLiteral("ClausulaSueloGeneral"), QStringLiteral("No"));
    t.poner(QStringLiteral("ClausulaSueloAutonomica"), QStringLiteral("No"));
}

void Mapeo::pendientes() {
    const TipoPendiente* tipo = nullptr;
    for (const TipoPendiente& p : kPendientes)
        if (registro_->tipo == QLatin1String(p.tipo)) tipo = &p;
    if (!tipo) return;
    const QString categoria = QString::fromUtf8(tipo->categoria);
    const bool conNif = enLista(registro_->tipo, {"PDH", "PDI"});
    TablaDF& t = tabla(tabla_df::Pendientes);
    std::vector<Moneda> importes;
    for (int i = 0; i < tipo->anos; ++i)
        importes.push_back(importe(tipo->primeraPosicion + 13 * i, tipo->primeraPosicion + 13 * i + 12));
    const QString columna = QString::fromUtf8(tipo->columna);
    const bool sinNegativos = ImportesNoNegativos(t.nombre()).contains(columna);
    // One row per year with an amount.
    for (int i = 0; i < tipo->anos; ++i) {
        const Moneda m = importes[static_cast<std::size_t>(i)];
        if (m.esCero()) continue;
        if (sinNegativos && m < 0) {
            excesoNegativo(t.nombre(), columna, tipo->primerAno + i, m);
            continue;
        }
        t.nueva(v_.codigo);
        t.poner(QStringLiteral("Ejercicio"), valor(Moneda(tipo->primerAno + i)));
        t.poner(QStringLiteral("Perceptor1"), persona());
        t.poner(columna, valor(m));
        t.poner(QStringLiteral("Descripcion"), categoria);
        if (conNif) t.poner(QStringLiteral("NifMinusvalidos"), pos(9, 17));
        t.poner(QStringLiteral("ClausulaSueloGeneral"), QStringLiteral("No"));
        t.poner(QStringLiteral("ClausulaSueloAutonomica"), QStringLiteral("No"));
        t.iniCampos();
        t.guardar();
    }
    descripcion_ = categoria.toUpper();
    lineaLista(tabla_df::Pendientes, categoria, descripcion_);
}

// The screen refuses below 0 a pension excess or a loss or yield still to
// compensate, and the calculation stops at it: the year's row is left out,
// and named.
void Mapeo::excesoNegativo(const QString& tabla, const QString& columna, int ejercicio, Moneda importe) {
    r_.noImportados << avisoLinea(registro_->persona, registro_->numeroLinea,
                                  QStringLiteral("el registro %1 trae para el ejercicio %2 un importe negativo (%3), "
                                                 "que %4 no admite; no se ha importado la fila de ese ejercicio.")
                                      .arg(registro_->clave())
                                      .arg(ejercicio)
                                      .arg(formatearImporte(importe, 2),
                                           CampoEnGrupoDePantalla(tabla, columna)));
}

}  // namespace vex::datosfiscales
