#include "calc/run/ResultadosCalculo.h"

#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "base/Textos.h"
#include "datamodel/Disposicion.h"
#include "db/ReportarError.h"
#include "db/BaseDatos.h"

#include <QtEndian>

#include <cstring>

namespace vex::calc {

namespace {

// Counter box and, for kinds 9 to 12, the fixed range of the sheet.
struct Hoja {
    int tipo;
    int contador;
    int desde = 0;
    int hasta = 0;
};

const Hoja* hojaDeTipo(int tipo) {
    static const Hoja hojas[] = {
        {9, 79, 1, 2121},     {10, 196, 10, 589},  {11, 1642, 1485, 1486}, {12, 197, 108, 1627},
        {13, 1104},  {14, 1102}, {15, 900},  {16, 901},  {17, 1115}, {18, 1137}, {24, 1114},
        {25, 1921},  {26, 2128}, {27, 3081}, {28, 1194}, {29, 3126}, {30, 732},  {31, 2324},
        {32, 1003},  {33, 1333}, {141, 2058}, {142, 2059}, {143, 2325}, {169, 2320}, {171, 2321},
        {173, 2322}, {174, 2182}, {178, 2199}, {179, 2214}, {181, 2231}, {183, 2249}, {185, 2264},
        {186, 2323}, {187, 3227}, {188, 2876},
    };
    for (const Hoja& h : hojas)
        if (h.tipo == tipo) return &h;
    return nullptr;
}

}  // namespace

QByteArray BloqueCasillas(const TablaCasillas& casillas, int slot) {
    QByteArray b(BytesBloque, '\0');
    // Boxes 0 and 3800 are always 0 in a block.
    const Moneda* v = casillas.casillas() == UltimaCasilla + 1 ? casillas.slot(slot) : nullptr;
    char* destino = b.data();
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // A slot's boxes lie one after the other as 64-bit integers: already the block.
    static_assert(sizeof(Moneda) == sizeof(qint64));
    if (v) {
        std::memcpy(destino + 8, static_cast<const void*>(v + 1), static_cast<std::size_t>(UltimaCasilla - 1) * 8);
        return b;
    }
#endif
    for (int c = 1; c < UltimaCasilla; ++c)
        qToLittleEndian<qint64>(v ? v[c].raw() : casillas(c, slot).raw(), destino + static_cast<qsizetype>(c) * 8);
    return b;
}

bool GrabarHojaAuxiliar(ContextoCalculo& ctx, int slot, const QString& codigo, const QString&) {
    const TablaCasillas& t = ctx.casillas();
    int desde = entero(t(1, SlotAnexo));
    int hasta = entero(t(2, SlotAnexo));
    int linea = 0;
    const int tipo = entero(t(1200, slot));
    const Hoja* h = hojaDeTipo(tipo);
    if (h) {
        linea = entero(t(h->contador, slot));
        if (h->desde > 0) {
            desde = h->desde;
            hasta = h->hasta;
        }
    }
    // The producer of sheet 11 leaves its line in boxes 1916 to 1918 (the
    // other range of the sheet stays as the layout gives it).
    std::vector<int> rango;
    for (int c = std::max(desde, 0); c <= std::min(hasta, UltimaCasilla); ++c) rango.push_back(c);
    if (tipo == 11)
        for (int c = 1916; c <= 1918; ++c) rango.push_back(c);
    // The dependency insurance's line keeps this year's part carried forward
    // past its range.
    if (tipo == 178) rango.push_back(CasillaSegurosDependenciaEjercicio);

    std::vector<std::pair<int, Moneda>> pares;
    for (int c : rango)
        if (!t(c, SlotAnexo).esCero()) pares.emplace_back(c, t(c, SlotAnexo));
    const int hoja = entero(t(1201, slot));

    int respuesta = -1;
    const QString procedimiento = QStringLiteral("Grabando Hojas Auxiliares de Renta");
    const bool ok = ConReintentoCalculo(QString(), procedimiento, QString(), [&] {
        if (pares.size() > 100)
            throw ErrorCalculo(QStringLiteral("La línea de la hoja %1 tiene más de 100 casillas con importe.").arg(hoja));
        // More lines than a sheet holds come from the taxpayer's rows: the
        // code stops with the reason, as for any value it cannot take.
        if (hoja < 0 || hoja > 255 || linea < 0 || linea > 255)
            DetenerCodigo(QStringLiteral("La hoja %1, línea %2, no cabe en los resultados: una hoja admite 255 líneas.")
                              .arg(hoja)
                              .arg(linea));
        if (!ctx.RsOtrosResultados) throw ErrorCalculo(QStringLiteral("La tabla OtrosResultados no está abierta."));
        db::Recordset& rs = *ctx.RsOtrosResultados;
        db::Edicion fila(rs, db::Edicion::Clase::Nueva);
        rs.establecer(QStringLiteral("ClaveRenta"), codigo);
        rs.establecer(QStringLiteral("Persona"), CodigoPersona(ctx.estado.PersonasDeclaracion[slot]));
        rs.establecer(QStringLiteral("Campo1"), hoja);
        rs.establecer(QStringLiteral("Campo2"), linea);
        for (std::size_t i = 0; i < pares.size(); ++i) {
            rs.establecer(QStringLiteral("Casilla%1").arg(i + 1), pares[i].first);
            rs.establecer(QStringLiteral("Cantidad%1").arg(i + 1), QVariant::fromValue(pares[i].second));
        }
        fila.actualizar();
    }, &respuesta);
    if (respuesta >= 0) ctx.estado.UltimaRespuestaError = respuesta;
    // A return whose detail line is missing is not a valid return.
    if (!ok) ctx.estado.fallarCodigo(QStringLiteral("No se pudo grabar una línea de la hoja auxiliar %1.").arg(hoja));
    return ok;
}

namespace {

// The refund account into boxes 1793 to 1797 of the slot.
void cuentaDevolucion(ContextoCalculo& ctx, int slot, bool delConyuge) {
    TablaCasillas& c = ctx.casillas();
    auto texto = [](db::Recordset* rs, const QString& col) {
        return rs && rs->abierto() && !rs->eof() && !rs->bof() ? rs->texto(col).trimmed() : QString();
    };
    db::Recordset* rs = ctx.RsContribuyentes.get();
    QString sufijo = QStringLiteral("2");
    if (delConyuge && !texto(ctx.RsMiembrosUF.get(), QStringLiteral("BancoEntidad")).isEmpty()) {
        rs = ctx.RsMiembrosUF.get();
        sufijo.clear();
    }
    const char* campos[] = {"BancoEntidad", "BancoOficina", "BancoDC", "BancoCuenta"};
    for (int i = 0; i < 4; ++i) {
        const QString v = texto(rs, QString::fromLatin1(campos[i]) + sufijo);
        if (!v.isEmpty()) c(1793 + i, slot) = v.toDouble();
    }
    const QString iban = texto(rs, QStringLiteral("BancoIBAN") + sufijo);
    if (iban.size() == 4) c(1797, slot) = iban.right(2).toDouble();
}

// Compensation between spouses: `p` the paying return, `d` the refunding one.
void compensar(ContextoCalculo& ctx, int p, int d) {
    TablaCasillas& c = ctx.casillas();
    c(1101, p) = 1;
    c(1101, d) = 1;
    const Moneda resultadoP = c(98, p);
    const Moneda resultadoD = c(98, d);
    c(1534, p) = resultadoP;
    c(1535, p) = -resultadoD;
    if (c(1535, p) < c(1534, p)) {
        c(1284, p) = c(1535, p);
        c(1285, p) = c(1534, p) - c(1535, p);
        c(90, p) = c(1285, p);
    } else {
        c(1286, p) = c(1534, p);
        c(90, p) = 0;
        c(99, p) = 0;
    }
    c(1534, p) = c(1284, p) + c(1286, p);
    c(1535, p) = c(1285, p);

    c(1288, d) = resultadoP;
    c(1289, d) = -resultadoD;
    if (c(1288, d) < c(1289, d)) {
        c(1292, d) = c(1288, d);
        c(1293, d) = c(1288, d) - c(1289, d);
        c(90, d) = c(1293, d);
    } else {
        c(1290, d) = c(1289, d);
        c(90, d) = 0;
        c(99, d) = 0;
        const bool conyuge = d == 1;
        if (!conyuge || ctx.contribuyente().ConyugeVivo) cuentaDevolucion(ctx, d, conyuge);
    }
    c(1288, d) = c(1290, d) + c(1292, d);
    c(1289, d) = c(1293, d);
}

void fraccionar(EstadoCalculo& e, int s, Moneda importe, int& fracciona, int domiciliacion, int domiciliacion2,
                bool ajustarDomiciliacion) {
    TablaCasillas& c = e.Casillas;
    c(251, s) = Redondear2(importe * e.Constantes.importes->primerPlazo);
    c(172, s) = importe - c(251, s);
    if (ajustarDomiciliacion && domiciliacion == 2) fracciona = 1;
    c(253, s) = fracciona;
    c(160, s) = fracciona;
    c(785, s) = domiciliacion2;
    if (c(785, s) == 2) c(172, s) = 0;
}

// The member's row of ListaMiembrosFamilia (row 30 when none has its digit).
const MiembroFamilia& filaMiembro(const EstadoCalculo& e, const TitularDeclaracion& persona) {
    const QString digito = LetraTitular(persona);
    for (int i = 0; i <= 30; ++i)
        if (e.ListaMiembrosFamilia[i].Marcador == digito) return e.ListaMiembrosFamilia[i];
    return e.ListaMiembrosFamilia[30];
}

// "«Domicilia el 1r.Pago»", as the person's screen captions the field.
QString campoDomiciliacion(const QString& tabla, const char* columna) {
    return QStringLiteral("«%1»").arg(TituloColumna(tabla, QString::fromLatin1(columna)));
}

// Tells the adviser of the direct debits the person of slot `s`, with
// something to pay, asked for and her return makes without: her row has no
// account (DomiciliacionSinCuenta). The second instalment's only when she
// splits the payment (box 160).
void avisarDomiciliacionSinCuenta(EstadoCalculo& e, int s) {
    const TitularDeclaracion persona = e.personaSlot(s);
    const ContextoContribuyente& k = e.Contexto;
    const bool esConyuge = persona == Persona::Conyuge, esMiembro = persona == Persona::Miembro;
    const DomiciliacionSinCuenta sin = esConyuge   ? k.SinCuentaConyuge
                                       : esMiembro ? filaMiembro(e, persona).SinCuenta
                                                   : k.SinCuentaDeclarante;
    const bool fracciona = e.Casillas(160, s) > 0;
    const bool segundo = sin.segundoPago && fracciona;
    if (!sin.primerPago && !segundo) return;
    const QString tabla = esConyuge || esMiembro ? QStringLiteral("MiembrosUF") : QStringLiteral("Contribuyentes");
    const QString primero = campoDomiciliacion(tabla, "DomiciliaPago");
    const QString otro = campoDomiciliacion(tabla, "Domicilia2Pago");
    const QString pagos = !segundo          ? (fracciona ? QStringLiteral("el primer plazo (%1 «Sí»)")
                                                         : QStringLiteral("el pago (%1 «Sí»)")).arg(primero)
                          : !sin.primerPago ? QStringLiteral("el segundo plazo (%1 «Sí»)").arg(otro)
                                            : QStringLiteral("los dos plazos (%1 y %2 «Sí»)").arg(primero, otro);
    const QString cuenta =
        CampoEnPantalla(tabla, esConyuge || esMiembro ? QStringLiteral("BancoEntidad") : QStringLiteral("BancoEntidad2"));
    const PersonaFila quien = esConyuge   ? PersonaFila::conyuge()
                              : esMiembro ? PersonaFila::de(persona)
                                          : PersonaFila::declarante();
    const QString lo = segundo && sin.primerPago ? QStringLiteral("los") : QStringLiteral("lo");
    e.avisar(QStringLiteral("ATENCIÓN - %1 pide domiciliar %2, pero no tiene cuenta (%3 está en blanco), y un pago solo "
                            "se domicilia en una cuenta de la que el contribuyente sea titular (Manual práctico de Renta "
                            "2024, Parte 1, p. 55): el documento de ingreso %4 presenta sin domiciliar. Rellene la cuenta "
                            "en esa pantalla para domiciliar%4.")
                 .arg(PrimeraMayuscula(PersonaEnPantalla(quien)), pagos, cuenta, lo));
}

// Tells the adviser of a refund that the own return of the declarant or the
// spouse asks for into an account, filed when only individual returns are
// calculated, while her row has none and the other spouse's has one: a
// refund goes only to an account "que el contribuyente indique como de su
// titularidad" (art. 132.1 RD 1065/2007), and whether the other's is
// also hers the program cannot tell.
void avisarDevolucionSinCuenta(EstadoCalculo& e, int s) {
    const TitularDeclaracion persona = e.personaSlot(s);
    if (e.esConjunta(0) || (persona != Persona::Declarante && persona != Persona::Conyuge)) return;
    const ContextoContribuyente& k = e.Contexto;
    const bool esConyuge = persona == Persona::Conyuge;
    if (esConyuge ? k.ConCuentaConyuge || !k.ConCuentaDeclarante : k.ConCuentaDeclarante || !k.ConCuentaConyuge)
        return;
    const QString tabla = esConyuge ? QStringLiteral("MiembrosUF") : QStringLiteral("Contribuyentes");
    const QString cuenta = CampoEnPantalla(tabla, esConyuge ? QStringLiteral("BancoEntidad") : QStringLiteral("BancoEntidad2"));
    const PersonaFila quien = esConyuge ? PersonaFila::conyuge() : PersonaFila::declarante();
    const PersonaFila otro = esConyuge ? PersonaFila::declarante() : PersonaFila::conyuge();
    e.avisar(QStringLiteral("ATENCIÓN - %1 tiene una devolución de su declaración individual, pero no tiene cuenta (%2 "
                            "está en blanco), y la devolución solo se ordena a una cuenta de la que el contribuyente sea "
                            "titular (Manual práctico de Renta 2024, Parte 1, p. 66): el documento de ingreso o "
                            "devolución la pide sin cuenta, no en la %3, que el programa no sabe si también es suya. "
                            "Rellene su cuenta en esa pantalla, aunque sea la misma, para recibirla en ella.")
                 .arg(PrimeraMayuscula(PersonaEnPantalla(quien)), cuenta, DeFila(PersonaEnPantalla(otro))));
}

// Payment, instalment and direct-debit boxes of a slot.
void completarPagos(ContextoCalculo& ctx, int s) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    TablaCasillas& c = e.Casillas;
    const TitularDeclaracion persona = e.personaSlot(s);
    const bool esConyuge = persona == Persona::Conyuge;
    const bool esMiembro = persona == Persona::Miembro;

    if (c(90, s) < 0) c(99, s) = -c(90, s);
    const Moneda importe = c(169, s) > 0 ? c(171, s) : c(90, s);
    if (importe > 0) {
        if (esConyuge && k.FraccionaPagoConyuge != 0)
            fraccionar(e, s, importe, k.FraccionaPagoConyuge, k.DomiciliacionConyuge, k.Domiciliacion2Conyuge, true);
        if (!esConyuge && !esMiembro && k.FraccionaPagoDeclarante != 0)
            fraccionar(e, s, importe, k.FraccionaPagoDeclarante, k.DomiciliacionDeclarante,
                       k.Domiciliacion2Declarante, true);
        if (esMiembro) {
            const MiembroFamilia& m = filaMiembro(e, persona);
            if (m.Fraccionamiento != 0) {
                int f = m.Fraccionamiento;
                fraccionar(e, s, importe, f, m.Domiciliacion, m.Domiciliacion2, false);
            }
            c(254, s) = m.Domiciliacion;
            c(785, s) = m.Domiciliacion2;
            if (c(785, s) == 2) c(172, s) = 0;
        }
        c(450, s) = c(172, s);
        if (esConyuge)
            c(254, s) = k.DomiciliacionConyuge;
        else if (!esMiembro)
            c(254, s) = k.DomiciliacionDeclarante;
        avisarDomiciliacionSinCuenta(e, s);
    } else {
        // A member renounces her own refund, or not, as the spouse does.
        c(253, s) = esConyuge   ? k.FormaPagoConyuge
                    : esMiembro ? filaMiembro(e, persona).FormaPago
                                : k.FormaPagoDeclarante;
        if (importe < 0 && c(253, s) != 3) avisarDevolucionSinCuenta(e, s);
    }
    if (importe == 0) c(253, s) = 7;

    if (c(1209, s) > 0 || c(235, s) > 0) {
        // The joint return is refunded into the declarant's account.
        int codigoDom = k.DomiciliacionDeclarante;
        if (esConyuge) codigoDom = k.DomiciliacionConyuge;
        if (esMiembro) codigoDom = filaMiembro(e, persona).Domiciliacion;
        c(1210, s) = codigoDom == 1 ? 0 : codigoDom;
    }
    if (c(160, s) > 0) c(160, s) = 1;
    if (c(169, s) > 0 && c(171, s) == 0) {
        c(253, s) = 0;
        c(160, s) = 0;
        c(254, s) = 0;
    }
}

void grabarFila(ContextoCalculo& ctx, const QString& codigo, int s) {
    EstadoCalculo& e = ctx.estado;
    if (!ctx.RsResultados) throw ErrorCalculo(QStringLiteral("La tabla Resultados no está abierta."));
    db::Recordset& rs = *ctx.RsResultados;
    const TitularDeclaracion persona = e.personaSlot(s);
    auto bloque = [&](int slot) { return BloqueCasillas(e.Casillas, slot); };
    db::Edicion fila(rs, db::Edicion::Clase::Nueva);
    rs.establecer(QStringLiteral("ClaveRenta"), codigo);
    rs.establecer(QStringLiteral("Persona"), CodigoPersona(e.PersonasDeclaracion[s]));
    rs.establecer(QStringLiteral("Cantidad"), bloque(s));
    if (persona.conjunta()) {
        if (e.PersonasDeclaracion[s + 1] == Persona::Declarante)
            rs.establecer(QStringLiteral("Cantidad2"), bloque(s + 1));
        // A registered partner is no member of the joint return either.
        if (e.PersonasDeclaracion[s + 2] == Persona::Conyuge && !e.fueraDeLaUnidad(s + 2))
            rs.establecer(QStringLiteral("Cantidad3"), bloque(s + 2));
        // The members carried in the joint row: the first two member
        // slots after the joint, declarant's and spouse's (a deceased
        // spouse's own slot is not taken for a member's), of the family
        // unit: one who is none of it is no member of the joint return.
        const bool vivo = e.Contexto.conyugeEnLaConjunta();
        int n = 0;
        for (int m = s + (vivo ? 3 : 2); m <= s + 4 && m < NumeroSlots && n < 2; ++m) {
            if (e.PersonasDeclaracion[m] != Persona::Miembro) continue;
            if (e.fueraDeLaUnidad(m)) continue;
            const QString pm = LetraTitular(e.PersonasDeclaracion[m]);
            ++n;
            const QString sufijo = QString::number(n);
            rs.establecer(QStringLiteral("CantidadH") + sufijo, bloque(m));
            rs.establecer(QStringLiteral("NumHijo") + sufijo,
                          (n == 2 && vivo) ? pm : QStringLiteral("H") + pm);
            rs.establecer(QStringLiteral("NifHijo") + sufijo, e.NifsDeclaracion[m]);
        }
    } else if (persona == Persona::Declarante && e.PersonasDeclaracion[s + 1] == Persona::Conyuge) {
        rs.establecer(QStringLiteral("Cantidad2"), bloque(s + 1));
    } else if (persona == Persona::Conyuge && s > 0 && e.PersonasDeclaracion[s - 1] == Persona::Declarante) {
        rs.establecer(QStringLiteral("Cantidad2"), bloque(s - 1));
    }
    fila.actualizar();
}

}  // namespace

bool GrabarResultados(ContextoCalculo& ctx, const QString& codigo, Modalidad modalidad, QString& bandera,
                      Moneda cuotaIntegra, Comunidad) {
    EstadoCalculo& e = ctx.estado;
    TablaCasillas& c = e.Casillas;
    ContextoContribuyente& k = e.Contexto;
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        int respuesta = -1;
        const QString procedimiento = QStringLiteral("Procedimiento de Grabación de Datos");
        QString error;  // the one the store gave up with
        bool ok = ConReintentoCalculo(QString(), procedimiento, QString(), GuardandoError(error, [&] {
            // Filing jointly, the unit's own returns are not filed; a member
            // who is no part of the unit files hers all the same.
            if (modalidad == Modalidad::Conjunta && s >= 1 && !e.fueraDeLaUnidad(s)) {
                c(98, s) = 0;
                c(90, s) = 0;
                c(199, s) = 0;
                c(135, s) = 2;
                bandera = QStringLiteral("S");
                Comunidad comunidad = e.ComunidadPatrimonio(s);
                int slot = s;
                ctx.trabajadores.capital->LiquidacionPatrimonio(ctx, slot, k.ForzarPatrimonioDeclarante,
                                                                k.ImprimePatrimonioConyuge, cuotaIntegra, bandera,
                                                                modalidad, comunidad);
            }
            const TitularDeclaracion persona = e.personaSlot(s);
            const LimitePersona& d = e.LimitesPersona[1];
            const LimitePersona& y = e.LimitesPersona[2];
            if (persona.conjunta()) {
                if (d.DT9A >= 0) c(2060, s) = d.DT9A;
                if (y.DT9A >= 0) c(2061, s) = y.DT9A;
                c(2062, s) = d.VitaliciasA;
                c(2063, s) = y.VitaliciasA;
            } else if (persona == Persona::Declarante) {
                if (d.DT9B >= 0) c(2060, s) = d.DT9B;
                c(2062, s) = d.VitaliciasB;
            } else if (persona == Persona::Conyuge) {
                if (y.DT9B >= 0) c(2061, s) = y.DT9B;
                c(2063, s) = y.VitaliciasB;
            }
            if (s == 0 && modalidad == Modalidad::Individual && c(169, 0) == 0 && k.CompensacionConyugesCalculo) {
                if (c(98, 0) > 0 && c(98, 1) < 0)
                    compensar(ctx, 0, 1);
                else if (c(98, 0) < 0 && c(98, 1) > 0)
                    compensar(ctx, 1, 0);
            }
            completarPagos(ctx, s);
        }), &respuesta);
        // The spouse's slot is not stored when the spouse is not alive.
        const bool grabar = !(e.personaSlot(s) == Persona::Conyuge && !k.ConyugeVivo);
        if (ok && grabar) {
            if (respuesta >= 0) e.UltimaRespuestaError = respuesta;
            respuesta = -1;
            ok = ConReintentoCalculo(QString(), procedimiento, QString(),
                                     GuardandoError(error, [&] { grabarFila(ctx, codigo, s); }), &respuesta);
        }
        if (respuesta >= 0) e.UltimaRespuestaError = respuesta;
        if (!ok) {
            e.fallarCodigo(ConMotivo(QStringLiteral("No se pudieron grabar los resultados."), error));
            return false;
        }
    }
    return true;
}

void BorrarResultadosCodigo(ContextoCalculo& ctx, const QString& codigo) {
    if (!ctx.bases.temporal) return;
    // In every spelling of the code, also in a scratch file made before the
    // key compared as the code does.
    ctx.bases.temporal->ejecutar(
        QStringLiteral("DELETE FROM \"Resultados\" WHERE \"ClaveRenta\" = ? COLLATE VEXES"), {codigo});
    ctx.bases.temporal->ejecutar(
        QStringLiteral("DELETE FROM \"OtrosResultados\" WHERE \"ClaveRenta\" = ? COLLATE VEXES"), {codigo});
}

}  // namespace vex::calc
