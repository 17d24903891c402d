// The run over a list of codes and one pass over a code.
#include "calc/common/ParadasCalculo.h"
#include "calc/common/AyudaTerceras.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/income/MiembrosFamilia.h"
#include "calc/income/ReduccionesActividades.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/CalculoRentas.h"
#include "calc/run/PasadaInt.h"
#include "calc/run/ResultadosCalculo.h"

#include "base/FormatoEs.h"

#include "db/ReportarError.h"
#include "datamodel/Disposicion.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace vex::calc {

LecturasCodigo::LecturasCodigo(db::BaseDatos& bd) : bd_(bd), cambios_(bd.cambios()) {}

std::vector<db::FilaLeida> LecturasCodigo::filas(const QString& sql, const QVariantList& params) {
    if (bd_.cambios() != cambios_) {
        hechas_.clear();
        cambios_ = bd_.cambios();
    }
    for (const Lectura& l : hechas_)
        if (l.sql == sql && l.params == params) return l.filas;
    std::vector<db::FilaLeida> filas = db::leerFilas(bd_, sql, params);
    hechas_.push_back({sql, params, filas});
    return filas;
}

namespace pasada {

bool paso(ContextoCalculo& ctx, const QString& procedimiento, const QString& detalle,
          const std::function<void()>& fn) {
    QString motivo;
    std::optional<QString> parada;  // a stop of the code is no failure to report
    int respuesta = -1;
    const bool ok = conReintento(QString(), procedimiento, detalle, [&] {
        try {
            fn();
        } catch (const ParadaCalculo& p) {
            parada = p.motivo();
        } catch (const std::exception& ex) {
            motivo = QString::fromUtf8(ex.what());
            throw;
        }
    }, &respuesta);
    if (parada) {
        ctx.estado.detenerCodigo(*parada);
        return false;
    }
    if (respuesta >= 0) ctx.estado.UltimaRespuestaError = respuesta;
    if (!ok) ctx.estado.fallarCodigo(motivo.isEmpty() ? procedimiento.trimmed() : motivo);
    return ok;
}

std::vector<db::FilaLeida> leerFilasCodigo(ContextoCalculo& ctx, const QString& sql, const QVariantList& params) {
    if (!ctx.bases.aplicacion) throw ErrorCalculo(QStringLiteral("La base de datos de aplicación no está abierta."));
    return ctx.lecturas ? ctx.lecturas->filas(sql, params) : db::leerFilas(*ctx.bases.aplicacion, sql, params);
}

bool recorrer(ContextoCalculo& ctx, const QString& procedimiento, const QString& detalle, const QString& sql,
              const QVariantList& params, const std::function<void(const Fila&)>& fila) {
    std::vector<db::FilaLeida> filas;
    if (!paso(ctx, procedimiento, detalle, [&] { filas = leerFilasCodigo(ctx, sql, params); }))
        return false;
    for (db::FilaLeida& leida : filas) {
        const Fila f = Fila::desde(std::move(leida));
        if (!paso(ctx, procedimiento, detalle, [&] { fila(f); })) return false;
        if (ctx.estado.CodigoFallido) return false;
    }
    return true;
}

void LimitesEnFecha::antes(qint64 contador, int slot, int llamada, Moneda& dt9, Moneda& vitalicias) {
    const auto clave = std::make_tuple(contador, slot, llamada);
    if (midiendo) {
        limites_[clave] = {dt9, vitalicias};
        return;
    }
    if (const auto i = limites_.find(clave); i != limites_.end()) std::tie(dt9, vitalicias) = i->second;
}

bool situar(db::Recordset& rs, const QString& indice, const QVariantList& claves) {
    if (rs.indice().compare(indice, Qt::CaseInsensitive) != 0) rs.establecerIndice(indice);
    return rs.seek(QStringLiteral("="), claves);
}

}  // namespace pasada

namespace {

using pasada::paso;
using pasada::recorrer;
using pasada::sqlImporte;

const QString kRutina = QStringLiteral("Rutina Principal ");
const QString kDetalleRutina = QStringLiteral("Revisar si existen registros en blanco (Sin información)");

// The selection every query of a pass shares: the code's rows marked to compute.
QString consulta(const QString& tabla, const QString& mas = {}, const QString& orden = QStringLiteral("\"Contador\"")) {
    return QStringLiteral("SELECT * FROM %1 WHERE \"Codigo\" = ? AND \"Calcular\" = ?%2 ORDER BY %3")
        .arg(db::BaseDatos::citar(tabla), mas, orden);
}

// The texts of the queries of a pass are the same for every code: each is made once.

// Queries 1 to 12 and 14 (13 is the community's, consultaAutonomica).
enum ConsultaCategoria {
    kTrabajo, kMobiliarioAhorro, kMobiliarioGeneral, kInmobiliario, kTransparencia, kAgrarias, kDirectas,
    kObjetiva, kGanancias, kReducciones, kPendientes, kPatrimoniales, kDeducciones, kNumeroConsultas
};

const QString& consultaCategoria(ConsultaCategoria c) {
    static const std::array<QString, kNumeroConsultas> hechas = [] {
        // The savings classes; every other row, of a general class, of an
        // unknown one or of none, goes to the general query, where its
        // worker warns of what it cannot calculate.
        const QString ahorro = QStringLiteral(
            "COALESCE(upper(letra_valor(\"ClaseActivoRenta\")), '') IN ('1','A','F','3','4','8','6','G','H','7','9')");
        const QString clasesAhorro = QStringLiteral(" AND ") + ahorro;
        const QString clasesGeneral = QStringLiteral(" AND NOT ") + ahorro;
        return std::array<QString, kNumeroConsultas>{
            consulta(QStringLiteral("Rendimientos Trabajo"), {},
                     QStringLiteral("letra_valor(\"Perceptor\", length(\"Perceptor\")) DESC, \"Ingresos\" DESC, "
                                    "\"Contador\"")),
            consulta(QStringLiteral("Capital Mobiliario"), clasesAhorro),
            consulta(QStringLiteral("Capital Mobiliario"), clasesGeneral),
            consulta(QStringLiteral("Capital Inmobiliario"), {},
                     QStringLiteral("letra_valor(\"Perceptor1\", length(\"Perceptor1\")) DESC, \"Contador\"")),
            consulta(QStringLiteral("Transparencia Fiscal")),
            consulta(QStringLiteral("Actividades Agrarias")),
            consulta(QStringLiteral("Actividades Directas")),
            consulta(QStringLiteral("Actividades Estimacion Objetiva")),
            consulta(QStringLiteral("Ganancias Patrimoniales"), {},
                     QStringLiteral("\"ValorReinversion\" DESC, \"ComprometidoReinvertir\" DESC, \"Contador\"")),
            consulta(QStringLiteral("Reducciones Base")),
            consulta(QStringLiteral("Importes Pendientes")),
            consulta(QStringLiteral("Datos Patrimoniales")),
            consulta(QStringLiteral("Deducciones Cuota")),
        };
    }();
    return hechas[c];
}

// The community's table: its name only from the community numbers 01 to 20; "" for any other.
const QString& tablaAutonomica(Comunidad comunidad) {
    static const std::array<QString, kComunidades + 1> nombres = [] {
        std::array<QString, kComunidades + 1> a;
        for (int i = 1; i <= kComunidades; ++i) a[static_cast<std::size_t>(i)] = TablaAutonomica(i);
        return a;
    }();
    static const QString ninguna;
    const int n = NumeroComunidad(comunidad);
    return n >= 1 && n <= kComunidades ? nombres[static_cast<std::size_t>(n)] : ninguna;
}

const QString& consultaAutonomica(Comunidad comunidad) {
    static const std::array<QString, kComunidades + 1> hechas = [] {
        std::array<QString, kComunidades + 1> a;
        for (int i = 1; i <= kComunidades; ++i)
            a[static_cast<std::size_t>(i)] = consulta(tablaAutonomica(ComunidadDeNumero(i)));
        return a;
    }();
    static const QString ninguna;
    const int n = NumeroComunidad(comunidad);
    return n >= 1 && n <= kComunidades ? hechas[static_cast<std::size_t>(n)] : ninguna;
}

// Query 0 by birth year, and the extra member pass with a minor or by disability.
enum OrdenMiembros { kPorNacimiento, kMenorPrimero, kDiscapacidadPrimero };

const QString& consultaMiembros(OrdenMiembros orden) {
    static const std::array<QString, 3> hechas = [] {
        const QString base = QStringLiteral(
            "SELECT *, CAST(substr(\"FechaNacimiento\", 1, 4) AS INTEGER) AS \"AñoNacimiento\" FROM \"MiembrosUF\" "
            "WHERE \"Codigo\" = ? AND COALESCE(substr(\"Parentesco\", 1, 1), '') <> 'C' "
            "AND \"Calcular\" = ? ORDER BY ");
        return std::array<QString, 3>{
            base + QStringLiteral("CAST(substr(\"FechaNacimiento\", 1, 4) AS INTEGER), \"Contador\""),
            base + QStringLiteral("CAST(substr(\"FechaNacimiento\", 1, 4) AS INTEGER) DESC, \"Contador\""),
            base + QStringLiteral("\"Discapacidad\" DESC, CAST(substr(\"FechaNacimiento\", 1, 4) AS INTEGER) DESC, \"Contador\""),
        };
    }();
    return hechas[orden];
}

// Closing step of the employment query: the earner columns of the joint
// return summed into slot 0 and turned into lines of sheet 9.
void cerrarTrabajo(ContextoCalculo& ctx, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    TablaCasillas& t = e.Casillas;
    const int s4 = e.SlotDetalleConjunta(4), s5 = e.SlotDetalleConjunta(5), s6 = e.SlotDetalleConjunta(6);
    if (e.ClasesDeclaracion[0] == ClaseDeclaracion::Conjunta) {
        for (int c : {3, 2082, 2083, 2084, 2085, 2086}) t(c, 0) = 0;
        for (int s : {0, s4, s5, s6}) {
            t(3, 0) += t(183, s);
            t(2082, 0) += t(1, s) + t(122, s) + t(16, s);
            t(2083, 0) += t(2, s);
            t(2084, 0) += t(101, s) + t(104, s) + t(1212, s) + t(1211, s);
            t(2085, 0) += t(515, s);
            t(2086, 0) += t(4, s) + t(898, s);
        }
    }
    if (t(45, 0) > 0 && t(183, 0) != 0) {
        for (int s : {s4, s5, s6})
            if (t(45, s) > 0) t(79, 0) += 1;
        if (t(772, s4) > t(772, 0)) t(772, 0) = t(772, s4);
    } else {
        if (t(45, s4) > 0 && t(183, s4) != 0) {
            for (int c : {45, 1, 1435, 1436, 1437, 2, 4, 898, 16, 122, 515, 1620, 101, 104, 1212, 1211, 183, 1643, 772,
                          2119, 2120, 2121})
                t(c, 0) = t(c, s4);
            t.limpiar(s4, 1, 2121);
        }
        for (int s : {s5, s6})
            if (t(45, s) > 0) t(79, 0) += 1;
    }
    if (t(45, 0) > 0 && t(183, 0) == 0) {
        t(45, 0) = 0;
        t(45, s4) = 0;
    }
    if (t(79, 0) > 0) {
        t(79, 0) = 0;
        for (int s : {s4, s5, s6, static_cast<int>(SlotAnexo)}) {
            if (!(t(45, s) > 0)) continue;
            t.copiar(s, SlotAnexo, 1, 2121);
            t(1200, 0) = 9;
            t(1201, 0) = 9;
            t(79, 0) += 1;
            GrabarHojaAuxiliar(ctx, 0, codigo);
            t.limpiar(s, 1, 2121);
            t.limpiar(SlotAnexo, 1, 2121);
            t(1200, 0) = 0;
        }
    }
}

// A line of sheet `hoja` from the boxes desde..hasta of slot `s`, stored for slot 0.
void lineaDesde(ContextoCalculo& ctx, const QString& codigo, int s, int hoja, int desde, int hasta, int limpiarDesde) {
    TablaCasillas& t = ctx.casillas();
    t.limpiar(SlotAnexo, desde, hasta);
    t.copiar(s, SlotAnexo, desde, hasta);
    t(1200, 0) = hoja;
    t(1201, 0) = hoja;
    GrabarHojaAuxiliar(ctx, 0, codigo);
    t.limpiar(s, limpiarDesde, hasta);
    t(1200, 0) = 0;
}

void cerrarCapitalAhorro(ContextoCalculo& ctx, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    TablaCasillas& t = e.Casillas;
    for (int k = 4; k <= 6; ++k) {
        const int s = e.SlotDetalleConjunta(k);
        if (t(100, s) > 0) {
            t(196, 0) += 1;
            // The layout of sheet 10 reaches box 589: nothing stale may ride along.
            t.limpiar(SlotAnexo, 490, 589);
            lineaDesde(ctx, codigo, s, 10, 10, 489, 10);
        }
    }
    for (int s = 0; s < SlotsCasillas; ++s) {
        if (s == SlotAnexo || !(t(1642, s) > 0)) continue;
        t.copiar(s, SlotAnexo, 1916, 1918);
        t(1200, s) = 11;
        t(1201, s) = 11;
        GrabarHojaAuxiliar(ctx, s, codigo);
        t.limpiar(s, 1916, 1918);
        t(1200, s) = 0;
        t(1201, s) = 0;
    }
}

void cerrarCapitalGeneral(ContextoCalculo& ctx, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    TablaCasillas& t = e.Casillas;
    const int s4 = e.SlotDetalleConjunta(4);
    if (e.ClasesDeclaracion[0] == ClaseDeclaracion::Conjunta) {
        t(1525, 0) = 0;
        t(1526, 0) = 0;
        for (int s : {0, s4, e.SlotDetalleConjunta(5), e.SlotDetalleConjunta(6)}) {
            t(1526, 0) += t(1626, s);
            t(1525, 0) += t(108, s);
        }
        if (t(198, 0) == 0 && t(198, s4) > 0) {
            for (int c : {198, 1621, 1622, 1623, 1624, 1625, 1626, 118, 1627, 108, 412, 1565}) t(c, 0) = t(c, s4);
            for (int c : {198, 118, 412, 1565}) t(c, s4) = 0;
            t.limpiar(s4, 1621, 1627);
        }
    }
    for (int k = 4; k <= 6; ++k) {
        const int s = e.SlotDetalleConjunta(k);
        if (t(198, s) > 0) {
            t(197, 0) += 1;
            lineaDesde(ctx, codigo, s, 12, 108, 1627, 100);
        }
    }
}

// Limits of the pass, less what earlier years used.
bool descontarLimitesUsados(ContextoCalculo& ctx, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    e.iniciarLimites();
    if (!recorrer(ctx, kRutina, kDetalleRutina,
                  QStringLiteral("SELECT \"Perceptor1\", \"ValorDT9Aplicado\", \"ValorVitaliciasAplicado\" "
                                 "FROM \"Importes Pendientes\" WHERE \"Codigo\" = ? AND \"Calcular\" = ? "
                                 "AND \"Ejercicio\" >= ? AND (\"ValorDT9Aplicado\" > 0 OR \"ValorVitaliciasAplicado\" > 0) "
                                 "ORDER BY \"Contador\""),
                  {codigo, kSi, sqlImporte(e.Constantes.importes->limitesGanancias.primerEjercicio)},
                  [&](const Fila& f) {
                      const PersonaFila p = PersonaFila::deTexto(f.texto(QStringLiteral("Perceptor1")));
                      const int i = p == Persona::Declarante ? 1 : (p == Persona::Conyuge ? 2 : 0);
                      if (i == 0) return;
                      LimitePersona& l = e.LimitesPersona[i];
                      const Moneda dt9 = f.moneda(QStringLiteral("ValorDT9Aplicado"));
                      const Moneda vit = f.moneda(QStringLiteral("ValorVitaliciasAplicado"));
                      for (Moneda* m : {&l.DT9A, &l.DT9B}) *m = std::max(*m - dt9, Moneda());
                      for (Moneda* m : {&l.VitaliciasA, &l.VitaliciasB}) *m = std::max(*m - vit, Moneda());
                  }))
        return false;
    return true;
}

// The pass's own totals and tables, empty.
void reiniciarTablasPasada(EstadoCalculo& e) {
    for (int p = 1; p <= 4; ++p) {
        TotalPersona& tp = e.TotalesPersona[p];
        for (int i = 1; i <= 10; ++i) tp.RendimientosInicioActividad[i] = Moneda();
        tp.RendimientosDirectaPositivos = Moneda();
    }
    e.EntidadesAtribucion.dimensionar(50);
    e.DimensionarTablasCalculo();
}

// The spouse.
bool leerConyugePasada(ContextoCalculo& ctx, pasada::Lectura& lectura, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    k.ConyugeVivo = true;
    k.ConyugeInformado = true;
    k.FallecimientoConyuge = QDate();
    bool abandonar = false;
    QString motivoAbandono;
    bool sinFecha = false;  // the spouse's birth date is to be filled, not corrected
    bool sinConyuge = false;
    if (!paso(ctx, kRutina, kDetalleRutina, [&] {
            if (!ctx.RsMiembrosUF) throw ErrorCalculo(QStringLiteral("La tabla MiembrosUF no está abierta."));
            lectura.hayConyuge =
                pasada::situar(*ctx.RsMiembrosUF, QStringLiteral("CodigoPar"), {codigo, QStringLiteral("Cónyuge")});
            if (lectura.hayConyuge) lectura.conyuge = Fila::desde(*ctx.RsMiembrosUF);
        }))
        return false;
    const Fila& y = lectura.conyuge;
    if (!lectura.hayConyuge) {
        sinConyuge = true;
    } else if (!y.enBlanco(QStringLiteral("FechaNacimiento")) &&
               (y.texto(QStringLiteral("FechaNacimiento")).startsWith(QStringLiteral("00")) ||
                !y.fecha(QStringLiteral("FechaNacimiento")).isValid())) {
        abandonar = true;
        motivoAbandono = QStringLiteral("La fecha de nacimiento del cónyuge de %1 no es válida.").arg(codigo);
    } else if (!y.enBlanco(QStringLiteral("FechaNacimiento")) &&
               y.fecha(QStringLiteral("FechaNacimiento")).year() > EjercicioFiscal) {
        abandonar = true;
        motivoAbandono = QStringLiteral("La fecha de nacimiento del cónyuge de %1 (%2) es posterior al ejercicio %3.")
                             .arg(codigo, formatearFecha(y.fecha(QStringLiteral("FechaNacimiento"))))
                             .arg(EjercicioFiscal);
    } else if (y.texto(QStringLiteral("Calcular")) == QLatin1String("No")) {
        sinConyuge = true;
    } else if (y.enBlanco(QStringLiteral("FechaNacimiento"))) {
        // Without it the spouse's age, and every amount that hangs on it, is unknown.
        abandonar = true;
        motivoAbandono = QStringLiteral("El cónyuge de %1 no tiene fecha de nacimiento.").arg(codigo);
        sinFecha = true;
    } else {
        const QString nif = y.texto(QStringLiteral("NIF")).trimmed();
        if (nif.isEmpty()) {
            k.ConyugeSinNif = QStringLiteral("N");
        } else {
            k.NifConyugeCalculo = nif;
            k.DiscapacidadConyuge = static_cast<int>(y.entero(QStringLiteral("Discapacidad")));
        }
        k.ConyugeNoContribuyente = y.si(QStringLiteral("ConyugeNoContribuyente"));
        k.DedConyugeDiscapaConyuge = y.texto(QStringLiteral("AplicaDedConyugeDiscapa"));
        k.ResidenteUEConyuge = y.texto(QStringLiteral("RESIDENTEUE"));
        if (!y.enBlanco(QStringLiteral("FechaFallecimiento"))) {
            k.ConyugeVivo = false;
            // Known before the declarant's personal situation, whose family
            // deductions end with the spouse's death.
            const QDate muerte = y.fecha(QStringLiteral("FechaFallecimiento"));
            if (muerte.isValid() && muerte.year() == EjercicioFiscal) k.FallecimientoConyuge = muerte;
        }
    }
    // The values of a spouse who takes part, as any row's.
    if (lectura.hayConyuge && !abandonar && !sinConyuge &&
        !paso(ctx, kRutina, kDetalleRutina, [&] { ctx.revisionValores(QStringLiteral("MiembrosUF"))(y, e.CodigoEnCurso); }))
        return false;
    if (lectura.hayConyuge && !abandonar && !sinConyuge) AvisarGastosDeDescendiente(e, y);
    if (abandonar) {
        // A spouse's birth date that is no date: the code is passed over, and
        // none of its old results may look current.
        // The spouse's birth date is typed on the family screen.
        e.omitirCodigo(motivoAbandono,
                       (sinFecha ? QStringLiteral("Rellene %1 del cónyuge") : QStringLiteral("Corrija %1 del cónyuge"))
                           .arg(CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("FechaNacimiento"))));
        paso(ctx, kRutina, kDetalleRutina, [&] { BorrarResultadosCodigo(ctx, codigo); });
        return false;
    }
    // Without a spouse the children say whether there is a family unit
    // (pasada::LeerContribuyente).
    if (sinConyuge) {
        k.ConyugeVivo = false;
        k.ConyugeInformado = false;
    }
    return true;
}

// Query 0: the family members, then the extra member pass without a living spouse.
bool recorrerMiembros(ContextoCalculo& ctx, const pasada::Lectura& lectura, Modalidad modalidad, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    TablaCasillas& t = e.Casillas;
    RevisionValores& miembros = ctx.revisionValores(QStringLiteral("MiembrosUF"));
    const auto miembro = [&](const Fila& f) { miembros(f, e.CodigoEnCurso); };
    if (!recorrer(ctx, kRutina, kDetalleRutina, consultaMiembros(kPorNacimiento), {codigo, kSi}, [&](const Fila& f) {
            if (!pasada::miembroLeido(e, f)) {
                PartidasMiembroConRentas(e, f);
                ListarDescendienteConRentas(e, f);
                return;
            }
            miembro(f);
            pasada::LeerMiembroFamiliar(ctx, lectura, f, modalidad, codigo);
        }))
        return false;
    if (!k.ConyugeVivo) {
        const OrdenMiembros orden = k.HayMenorEdad == 1 ? kMenorPrimero : kDiscapacidadPrimero;
        bool primera = true;
        if (!recorrer(ctx, kRutina, kDetalleRutina, consultaMiembros(orden), {codigo, kSi},
                      [&](const Fila& f) {
                          if (!pasada::miembroLeido(e, f)) return;
                          miembro(f);
                          if (primera) {
                              for (int s : {0, 1}) {
                                  t(1092, s) = 0;
                                  t(1093, s) = 0;
                              }
                              primera = false;
                          }
                          ctx.trabajadores.renta->LeerOtrosMiembrosUF(ctx, f, modalidad);
                      }))
            return false;
    }
    return true;
}

// The date of a sale, for the order of the limits: none when empty or not a
// date (which stops the code when its worker reads it).
QDate fechaTransmision(const Fila& f) {
    const QString columna = QStringLiteral("FechaTransmision");
    const QDate d = f.fecha(columna);
    return d.isValid() ? d : leerFecha(f.texto(columna).trimmed());
}

// The gains rows go to their dispatcher in the query's order, but the
// person's limits are used in the order of the sales' dates (FechaTransmision;
// the sales of one day by Contador, those without a date after the others):
// when the two orders differ, a first round in date order measures the limits
// each call finds (pasada::LimitesEnFecha), and the rows' round starts each
// call from them and leaves the person's limits as the date order leaves them.
bool recorrerGanancias(ContextoCalculo& ctx, const QString& sql, const QVariantList& claves, Modalidad modalidad,
                       const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    std::vector<Fila> filas;
    std::optional<pasada::RevisionFilas> revisar;  // made at the first row: most codes have none
    if (!recorrer(ctx, kRutina, kDetalleRutina, sql, claves, [&](const Fila& f) {
            if (!revisar) revisar.emplace(QStringLiteral("Ganancias Patrimoniales"));
            if (const Fila* fila = (*revisar)(ctx, f)) filas.push_back(*fila);
        }))
        return false;

    std::vector<const Fila*> consulta, enFecha;
    for (const Fila& f : filas) consulta.push_back(&f);
    enFecha = consulta;
    const auto orden = [](const Fila* f) {
        const QDate d = fechaTransmision(*f);
        return std::make_tuple(!d.isValid(), d.isValid() ? d.toJulianDay() : 0, f->entero(QStringLiteral("Contador")));
    };
    std::stable_sort(enFecha.begin(), enFecha.end(), [&](const Fila* a, const Fila* b) { return orden(a) < orden(b); });

    const auto repartir = [&](const std::vector<const Fila*>& lista, pasada::LimitesEnFecha* limites) {
        for (const Fila* f : lista) {
            if (!paso(ctx, kRutina, kDetalleRutina, [&] { RepartirGanancias(ctx, *f, codigo, modalidad, limites); }))
                return false;
            if (e.CodigoFallido) return false;
        }
        return true;
    };
    if (enFecha == consulta) return repartir(consulta, nullptr);

    pasada::LimitesEnFecha limites;
    const auto iniciales = e.LimitesPersona;
    if (!repartir(enFecha, &limites)) return false;
    const auto finales = e.LimitesPersona;
    e.LimitesPersona = iniciales;
    limites.midiendo = false;
    if (!repartir(consulta, &limites)) return false;
    e.LimitesPersona = finales;
    return true;
}

// Queries 1 to 14: every row is reviewed (pasada::RevisionFilas), then
// handed to its dispatcher.
bool recorrerConsultas(ContextoCalculo& ctx, Modalidad modalidad, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    const QVariantList claves = {codigo, kSi};
    int detalle = 0;
    struct Consulta {
        QString sql;
        QString tabla;
        std::function<void(const Fila&)> repartir;
        std::function<void()> cierre;  // after the rows, when they left joint-return detail
        // A walk of its own over the rows, in place of the review and
        // dispatch of each row here; false when a step gave up.
        std::function<bool()> recorrido = {};
        std::function<void(const Fila&)> previa = {};  // every row, before the first is handed on
    };
    std::vector<Consulta> consultas = {
        {consultaCategoria(kTrabajo), QStringLiteral("Rendimientos Trabajo"),
         [&](const Fila& f) { RepartirRendimientosTrabajo(ctx, f, detalle); }, [&] { cerrarTrabajo(ctx, codigo); }},
        {consultaCategoria(kMobiliarioAhorro), QStringLiteral("Capital Mobiliario"),
         [&](const Fila& f) { RepartirCapitalMobiliario(ctx, f, codigo, modalidad, detalle); },
         [&] { cerrarCapitalAhorro(ctx, codigo); }},
        {consultaCategoria(kMobiliarioGeneral), QStringLiteral("Capital Mobiliario"),
         [&](const Fila& f) { RepartirCapitalMobiliario(ctx, f, codigo, modalidad, detalle); },
         [&] { cerrarCapitalGeneral(ctx, codigo); }},
        {consultaCategoria(kInmobiliario), QStringLiteral("Capital Inmobiliario"),
         [&](const Fila& f) { RepartirCapitalInmobiliario(ctx, f, codigo, modalidad); }, {}},
        {consultaCategoria(kTransparencia), QStringLiteral("Transparencia Fiscal"),
         [&](const Fila& f) { RepartirTransparenciaFiscal(ctx, f, codigo, modalidad); }, {}},
        {consultaCategoria(kAgrarias), QStringLiteral("Actividades Agrarias"),
         [&](const Fila& f) { ctx.trabajadores.renta->LeerAgrarias(ctx, f, codigo, modalidad); }, {}, {},
         [&](const Fila& f) { ctx.trabajadores.renta->SumarAgrarias(ctx, f); }},
        {consultaCategoria(kDirectas), QStringLiteral("Actividades Directas"),
         [&](const Fila& f) { RepartirActividadesDirectas(ctx, f, codigo, modalidad); }, {}},
        {consultaCategoria(kObjetiva), QStringLiteral("Actividades Estimacion Objetiva"),
         [&](const Fila& f) { ctx.trabajadores.renta->LeerActModulos(ctx, f, codigo, modalidad); }, {}},
        {consultaCategoria(kGanancias), QStringLiteral("Ganancias Patrimoniales"), {}, {},
         [&] { return recorrerGanancias(ctx, consultaCategoria(kGanancias), claves, modalidad, codigo); }},
        {consultaCategoria(kReducciones), QStringLiteral("Reducciones Base"),
         [&](const Fila& f) { RepartirReduccionesBase(ctx, f); }, {}},
        {consultaCategoria(kPendientes), QStringLiteral("Importes Pendientes"),
         [&](const Fila& f) { RepartirImportesPendientes(ctx, f, codigo, modalidad); }, {}},
        {consultaCategoria(kPatrimoniales), QStringLiteral("Datos Patrimoniales"),
         [&](const Fila& f) { RepartirDatosPatrimoniales(ctx, f); }, {}},
    };
    if (const QString& sql = consultaAutonomica(k.ComunidadCalculo); !sql.isEmpty())
        consultas.push_back({sql, tablaAutonomica(k.ComunidadCalculo),
                             [&](const Fila& f) { ctx.trabajadores.autonomicos->RepartirDeduccionesAutonomicas(ctx, f, modalidad); },
                             {}});
    consultas.push_back({consultaCategoria(kDeducciones), QStringLiteral("Deducciones Cuota"),
                         [&](const Fila& f) { RepartirDeduccionesCuota(ctx, f, codigo, modalidad); }, {}});

    for (const Consulta& q : consultas) {
        detalle = 0;
        if (q.recorrido) {
            if (!q.recorrido()) return false;
            continue;
        }
        if (q.previa && !recorrer(ctx, kRutina, kDetalleRutina, q.sql, claves, q.previa)) return false;
        std::optional<pasada::RevisionFilas> revisar;  // made at the first row: most queries have none
        if (!recorrer(ctx, kRutina, kDetalleRutina, q.sql, claves, [&](const Fila& f) {
                if (!revisar) revisar.emplace(q.tabla);
                if (const Fila* fila = (*revisar)(ctx, f)) q.repartir(*fila);
            }))
            return false;
        if (detalle >= 1 && q.cierre)
            if (!paso(ctx, kRutina, kDetalleRutina, q.cierre)) return false;
    }
    return true;
}

}  // namespace

void RutinaPrincipal(ContextoCalculo& ctx, QString& codigo, int& estado, const QString& modo) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    codigo = codigo.trimmed();
    if (codigo.isEmpty()) return;
    e.reiniciarContribuyente();
    if (!descontarLimitesUsados(ctx, codigo)) return;
    reiniciarTablasPasada(e);
    Modalidad modalidad = Modalidad::SinDefinir;
    pasada::Lectura lectura;
    if (!leerConyugePasada(ctx, lectura, codigo)) return;

    k.AyudaTercerasEnEmpleo = e.AyudaTercerasEnEmpleo;
    pasada::LeerContribuyente(ctx, lectura, modalidad, codigo, modo);
    if (codigo.isEmpty()) return;
    if (k.ConyugeVivo || k.ConyugeInformado) {
        if (!paso(ctx, kRutina, kDetalleRutina, [&] { pasada::LeerConyuge(ctx, lectura, codigo); })) return;
    }
    if (!recorrerMiembros(ctx, lectura, modalidad, codigo)) return;
    if (!recorrerConsultas(ctx, modalidad, codigo)) return;
    if (!paso(ctx, kRutina, kDetalleRutina, [&] { ctx.trabajadores.capital->CerrarCapitalInmobiliario(ctx); }))
        return;

    if (!paso(ctx, kRutina, kDetalleRutina,
              [&] { ctx.trabajadores.liquidacion->AcumularImportes(ctx, codigo, modalidad, estado); }))
        return;
}

bool AbrirCerrarTablasCalculo(ContextoCalculo& ctx, const QString& accion) {
    const QString titulo = QStringLiteral("Procedimiento Abrir o Cerrar Tablas");
    if (accion == QLatin1String("Abrir")) {
        struct Apertura {
            std::unique_ptr<db::Recordset>* rs;
            db::BaseDatos* bd;
            QString tabla;
            QString indice;
        } aperturas[] = {
            {&ctx.RsMiembrosUF, ctx.bases.aplicacion, QStringLiteral("MiembrosUF"), QStringLiteral("CodigoPar")},
            {&ctx.RsResultados, ctx.bases.temporal, QStringLiteral("Resultados"), QStringLiteral("Principal")},
            {&ctx.RsOtrosResultados, ctx.bases.temporal, QStringLiteral("OtrosResultados"), QStringLiteral("Principal")},
            {&ctx.RsLegalRenta, ctx.bases.legal, QStringLiteral("LegalRenta"), QStringLiteral("Principal")},
            {&ctx.RsContribuyentes, ctx.bases.general, QStringLiteral("Contribuyentes"), QStringLiteral("Principal")},
        };
        for (Apertura& a : aperturas) {
            if (*a.rs && (*a.rs)->abierto()) continue;
            QString motivo;
            const bool ok = conReintento(QString(), titulo, a.tabla, GuardandoError(motivo, [&] {
                if (!a.bd) throw ErrorCalculo(QStringLiteral("La base de datos de %1 no está abierta.").arg(a.tabla));
                *a.rs = std::make_unique<db::Recordset>(db::abrirTabla(*a.bd, a.tabla, a.indice));
            }));
            if (!ok) {
                ctx.estado.MotivoTablas = motivo;
                return false;
            }
        }
        return true;
    }
    bool ok = true;
    for (auto* rs : {&ctx.RsMiembrosUF, &ctx.RsResultados, &ctx.RsOtrosResultados, &ctx.RsLegalRenta,
                     &ctx.RsContribuyentes}) {
        if (!*rs) continue;
        ok = conReintento(QString(), titulo, QString(), [&] { (*rs)->cerrar(); }) && ok;
        rs->reset();
    }
    return ok;
}

namespace {

void pasadaPreliminar(ContextoCalculo& ctx, QString& codigo, const QString& modo) {
    EstadoCalculo& e = ctx.estado;
    e.vaciarArrastres();
    e.vaciarTotalesPersona();
    e.AvisoCalculo.clear();
    e.AvisoMaternidad.clear();
    int estado = 0;
    e.PeticionesRepeticion = PeticionRepeticion{};
    e.RecalculoFinal = 0;
    QString c = codigo;
    RutinaPrincipal(ctx, c, estado, modo);
    if (e.CodigoFallido || e.CodigoOmitido) return;
    if (e.PeticionesRepeticion.solicitada()) {
        c = codigo;
        RutinaPrincipal(ctx, c, estado, modo);
    }
}

bool seguir(const EstadoCalculo& e) { return !e.CodigoFallido && !e.CodigoOmitido; }

const QString kSinGrabar = QStringLiteral("No se pudieron grabar los resultados.");

// A code's data is read in one read transaction of the application
// database: one consistent view of the taxpayer's rows, the file locked once
// for the code rather than once for every query, and each query read once
// (LecturasCodigo). Inside a transaction of the caller's, the reads are part
// of it and every query is read each time.
class LecturaCodigo {
public:
    explicit LecturaCodigo(ContextoCalculo& ctx) : ctx_(ctx), bd_(ctx.bases.aplicacion) {
        if (!bd_ || !bd_->abierta() || bd_->enTransaccion()) return;
        try {
            bd_->iniciarTransaccion();
            propia_ = true;
        } catch (const db::ErrorBD&) {
            // Read without it, one query at a time.
            return;
        }
        lecturas_.emplace(*bd_);
        ctx.lecturas = &*lecturas_;
    }
    ~LecturaCodigo() {
        ctx_.lecturas = nullptr;
        if (!propia_) return;
        try {
            bd_->confirmarTransaccion();
        } catch (const db::ErrorBD&) {
            bd_->deshacerTransaccion();
        }
    }
    LecturaCodigo(const LecturaCodigo&) = delete;
    LecturaCodigo& operator=(const LecturaCodigo&) = delete;

private:
    ContextoCalculo& ctx_;
    db::BaseDatos* bd_;
    bool propia_ = false;
    std::optional<LecturasCodigo> lecturas_;
};

// The rows of the code's screen of `tabla`, for the stops and warnings that
// name one of them (PantallasDelCodigo): in the order the screen pages
// through them, all of them, those left out of the calculation too.
std::vector<db::FilaLeida> filasDePantalla(ContextoCalculo& ctx, const QString& codigo, const QString& tabla) {
    try {
        if (tabla == QLatin1String("Contribuyentes"))
            return ctx.bases.general ? db::leerFilas(*ctx.bases.general,
                                                     QStringLiteral("SELECT * FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                                                     {codigo})
                                     : std::vector<db::FilaLeida>();
        return pasada::leerFilasCodigo(
            ctx,
            QStringLiteral("SELECT * FROM %1 WHERE \"Codigo\" = ? ORDER BY \"Contador\"").arg(db::BaseDatos::citar(tabla)),
            {codigo});
    } catch (const std::exception&) {
        return {};  // the row is then named by itself alone
    }
}

// A code's results are written in one transaction of the results database,
// so that a run that stops leaves each code with its old results or with its
// new ones. The write lock is taken at the start: a database held by another
// program is waited for (and reported) there, never halfway through a code;
// one that another batch keeps busy is waited for as long as that batch
// goes on committing its codes. Inside a transaction of the caller's, the
// code's writes are part of it.
class TransaccionCodigo {
public:
    explicit TransaccionCodigo(ContextoCalculo& ctx) : ctx_(ctx) {
        db::BaseDatos* t = ctx.bases.temporal;
        if (!t || !t->abierta() || t->enTransaccion()) return;
        abierta_ = reintentar([&] { transaccion_.emplace(*t, db::Transaccion::Toma::Escritura); });
    }
    TransaccionCodigo(const TransaccionCodigo&) = delete;
    TransaccionCodigo& operator=(const TransaccionCodigo&) = delete;

    bool abierta() const { return abierta_; }
    // The results database stayed locked through every retry (or the user
    // gave up waiting): the codes after this one would wait just as long.
    bool bloqueada() const { return bloqueada_; }
    // False when the results could not be stored: the code keeps its old ones.
    bool confirmar() {
        if (!transaccion_) return true;
        const bool hecho = reintentar([&] { transaccion_->confirmar(); });
        transaccion_.reset();
        return hecho;
    }

    // Why the results could not be stored ("No se pudieron grabar los
    // resultados" and the error met).
    QString motivoSinGrabar() const { return ConMotivo(kSinGrabar, error_); }

private:
    bool reintentar(const std::function<void()>& f) {
        int respuesta = -1;
        // The lock question names the file, so that the user knows which
        // program to close.
        const bool ok = conReintentoMientrasAvance(QString(), QStringLiteral("Procedimiento de Grabación de Datos"),
                                                   ctx_.bases.temporal->ruta(), *ctx_.bases.temporal,
                                                   GuardandoError(error_, f), &respuesta);
        if (respuesta >= 0) ctx_.estado.UltimaRespuestaError = respuesta;
        if (!ok && respuesta == respuesta_error::Cancelar) bloqueada_ = true;
        return ok;
    }

    ContextoCalculo& ctx_;
    bool bloqueada_ = false;
    bool abierta_ = true;
    QString error_;
    // Rolled back when the code's results are not confirmed.
    std::optional<db::Transaccion> transaccion_;
};

// The taxpayer register (Contribuyentes of the general database) gets what
// the calculation stores there only after the code's results are committed,
// and only when it can take it: a read-only data folder or a general database
// that fails its integrity check keeps its value, and the code's warnings say
// why. A general database that another program keeps locked through the
// whole bounded wait is not waited for again: the run goes on calculating,
// stores no more taxations, and says so once.
class RegistroContribuyentes {
public:
    explicit RegistroContribuyentes(ContextoCalculo& ctx) : ctx_(ctx) {}

    void grabarTributacion(const QString& codigo) {
        const QString valor = ctx_.TributacionPendiente;
        if (valor.isEmpty() || bloqueada_) return;
        QString motivo = impedimento();
        if (motivo.isEmpty()) {
            db::BaseDatos& general = *ctx_.bases.general;
            int respuesta = -1;
            const bool ok = conReintentoMientrasAvance(
                QString(), QStringLiteral("Procedimiento de lectura de Contribuyentes"), general.ruta(), general, [&] {
                    db::Recordset& rs = *ctx_.RsContribuyentes;
                    rs.enTransaccion([&] {
                        if (!pasada::situar(rs, QStringLiteral("Principal"), {codigo})) return;
                        if (rs.texto(QStringLiteral("TributacionIRPF")) == valor) return;
                        db::Edicion fila(rs, db::Edicion::Clase::Existente);
                        rs.establecer(QStringLiteral("TributacionIRPF"), valor);
                        fila.actualizar();
                    });
                },
                &respuesta);
            if (!ok && respuesta == respuesta_error::Cancelar) {
                bloqueada_ = true;
                motivo = QStringLiteral("%1 sigue bloqueada por otro programa, y no se guardará en ella la de ningún "
                                        "código más de este cálculo (cierre el otro programa y vuelva a calcular)")
                             .arg(general.ruta());
            } else if (!ok) {
                motivo = QStringLiteral("no se ha podido grabar en %1").arg(general.ruta());
            }
        }
        if (!motivo.isEmpty())
            ctx_.estado.avisar(QStringLiteral("ATENCIÓN - La tributación individual no se ha guardado en la ficha del "
                                              "contribuyente: %1.")
                                   .arg(motivo));
    }

private:
    // Why the register cannot be written ("" when it can). Looked at once per
    // run, the first time a code has something to store.
    QString impedimento() {
        if (comprobado_) return impedimento_;
        db::BaseDatos* g = ctx_.bases.general;
        if (!g || !g->abierta() || !ctx_.RsContribuyentes) return QStringLiteral("la base de datos general no está abierta");
        const QFileInfo fichero(g->ruta());
        if (!fichero.isWritable() || !QFileInfo(fichero.absolutePath()).isWritable()) {
            impedimento_ = QStringLiteral("la carpeta de datos %1 es de solo lectura").arg(fichero.absolutePath());
        } else {
            QString estado;
            try {
                estado = g->valorEscalar(QStringLiteral("PRAGMA quick_check")).toString();
            } catch (const db::ErrorBD& e) {
                // A lock may clear before the next code: not kept.
                return QStringLiteral("no se ha podido comprobar %1 (%2)").arg(g->ruta(), e.mensaje());
            }
            if (estado.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                impedimento_ = QStringLiteral("la base de datos %1 está dañada; restaure la copia semanal de la "
                                              "carpeta de datos")
                                   .arg(g->ruta());
        }
        comprobado_ = true;
        return impedimento_;
    }

    ContextoCalculo& ctx_;
    bool comprobado_ = false;
    bool bloqueada_ = false;
    QString impedimento_;
};

// The code as stored in Contribuyentes: a code typed in another case names
// the same taxpayer, and its results go under the one spelling.
QString codigoGuardado(ContextoCalculo& ctx, const QString& codigo) {
    const QString c = codigo.trimmed();
    if (!ctx.bases.general) return c;
    QVariant v;
    const bool leido = conReintento(QString(), QStringLiteral("Procedimiento Inicial Cálculo de Rentas"),
                                    QStringLiteral("Contribuyentes"), [&] {
                                        v = ctx.bases.general->valorEscalar(
                                            QStringLiteral("SELECT \"Codigo\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ? LIMIT 1"),
                                            {c});
                                    });
    return leido && !v.isNull() && !v.toString().trimmed().isEmpty() ? v.toString().trimmed() : c;
}

// Passes of one code.
void calcularCodigo(ContextoCalculo& ctx, const QString& codigo, const QString& modo) {
    EstadoCalculo& e = ctx.estado;
    e.reiniciarCodigo();

    // The persons whose employment rows say they need the help of others or
    // have reduced mobility, known to every pass before any person's
    // minimums: the fact is the person's, read for the amounts of her record
    // and of her rows alike.
    if (!recorrer(ctx, QStringLiteral("Procedimiento Inicial Cálculo de Rentas"), QString(), consultaCategoria(kTrabajo),
                  {codigo.trimmed(), kSi}, [&](const Fila& f) { e.AyudaTercerasEnEmpleo.anotar(f); }))
        return;

    // Activities reduction test.
    bool prueba = false;
    if (!recorrer(ctx, QStringLiteral("Procedimiento Inicial Cálculo de Rentas"), QString(),
                  QStringLiteral("SELECT \"PorcentajeParticipacion\" FROM \"Actividades Directas\" WHERE \"Codigo\" = ? "
                                 "AND \"Calcular\" = ? AND letra_valor(\"RedGeneral\") = 'S' ORDER BY \"Contador\""),
                  {codigo.trimmed(), kSi}, [&](const Fila&) { prueba = true; }))
        return;
    if (prueba) {
        e.PasadaRedGeneral = 1;
        QString c = codigo;
        pasadaPreliminar(ctx, c, modo);
        if (!seguir(e)) return;
        e.PasadaRedGeneral = 2;
        pasadaPreliminar(ctx, c, modo);
        if (!seguir(e)) return;
        const auto& sumas = e.SumasRedGeneral;
        for (int s = 0; s <= UltimoSlotDeclaracion; ++s)
            for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, s).vacia(); ++m) {
                // A holder whose employment income leaves the reduction out
                // keeps the simplified mode's 5 %, which only the reduction
                // excludes (the agency's Manual práctico de Renta 2024, Parte
                // 1, pp. 447-448 and 477), even where the second pass's
                // lower yield comes from the low-income reduction, which
                // the first pass does not take.
                if (sumas.IngresosIntegros(2, m, s) != 0 &&
                    sumas.RendimientoNeto(2, 1, s) < sumas.RendimientoNeto(1, 1, s) &&
                    ConPrestacionesCompatibles(e, m, s))
                    e.AptoRedGeneral(m, s) = true;
                const Moneda limite = Redondear2(sumas.IngresosIntegros(2, m, s) * 0.3);
                if (sumas.GastosDeducibles(2, m, s) > limite) e.AptoRedGeneral(m, s) = false;
            }
        e.PasadaRedGeneral = 0;
    }

    e.CalcularEntidades = 0;
    e.PendienteClaseX.clear();
    bool hayX = false;
    bool conCuota = false;
    if (!recorrer(ctx, QStringLiteral("Procedimiento Inicial Cálculo de Rentas"), QString(),
                  QStringLiteral("SELECT \"CuotaLiquidaUnidadFamiliar\", \"CuotaLiquidaConjunta\" FROM \"Deducciones Cuota\" "
                                 "WHERE \"Codigo\" = ? AND letra_valor(\"ClaseDeduccion\") = 'X' AND \"Calcular\" = ? "
                                 "ORDER BY \"Contador\""),
                  {codigo.trimmed(), kSi}, [&](const Fila& f) {
                      hayX = true;
                      if (f.moneda(QStringLiteral("CuotaLiquidaUnidadFamiliar")) > 0 ||
                          f.moneda(QStringLiteral("CuotaLiquidaConjunta")) > 0)
                          conCuota = true;
                  }))
        return;
    if (hayX && !conCuota) e.PendienteClaseX = QStringLiteral("X");

    e.LimitesPersona.vaciar();
    QString c = codigo;
    pasadaPreliminar(ctx, c, modo);
    if (!seguir(e)) return;

    // Final pass, then the repeated final pass.
    e.vaciarArrastres();
    e.vaciarTotalesPersona();
    e.MarcasPersonaRepeticion = MarcasPersona{99, 99};
    e.ViviendaHabitual = MarcasPersona{};
    e.AvisoCalculo.clear();
    e.AvisoMaternidad.clear();
    int estado = 0;
    e.PeticionesRepeticion = PeticionRepeticion{};
    e.RecalculoFinal = 0;
    e.CalcularEntidades = 1;
    c = codigo;
    RutinaPrincipal(ctx, c, estado, modo);
    if (!seguir(e)) return;
    e.CalcularEntidades = 0;
    e.AvisoCalculo.clear();
    e.AvisoMaternidad.clear();
    e.RecalculoFinal = -1;
    c = codigo;
    RutinaPrincipal(ctx, c, estado, modo);
}

}  // namespace

std::vector<ResultadoCodigo> CalcularRentas(ContextoCalculo& ctx, const QString& listaCodigos, int& ok,
                                            const QString& modo) {
    EstadoCalculo& e = ctx.estado;
    std::vector<ResultadoCodigo> resultado;
    if (!AbrirCerrarTablasCalculo(ctx, QStringLiteral("Abrir"))) {
        // A run that could not start has failed, whatever the caller preset.
        ok = 0;
        AbrirCerrarTablasCalculo(ctx, QStringLiteral("Cerrar"));
        return resultado;
    }
    e.CalculoCorrecto = -1;
    bool cargadas = paso(ctx, QStringLiteral("Procedimiento Inicial Cálculo de Rentas"), QString(),
                         [&] { ctx.trabajadores.renta->CargarTablasConstantes(ctx); });
    e.Casillas.dimensionar();
    const QStringList codigos = listaCodigos.isEmpty() ? QStringList() : listaCodigos.split(QLatin1Char('|'));
    QString bloqueo;  // once set, the run stops: the remaining codes are not tried
    RegistroContribuyentes registro(ctx);
    for (const QString& tecleado : codigos) {
        if (tecleado.trimmed().isEmpty()) continue;  // an empty entry computes nothing
        if (!bloqueo.isEmpty()) {
            ResultadoCodigo r;
            r.codigo = tecleado.trimmed();
            r.motivo = bloqueo;
            resultado.push_back(r);
            continue;
        }
        const QString codigo = codigoGuardado(ctx, tecleado);
        e.CodigoFallido = false;
        e.CodigoDetenido = false;
        e.CodigoOmitido = false;
        e.MotivoFallo.clear();
        e.CorreccionOmision.clear();
        e.omitirAlFinal(QString(), QString());
        ctx.TributacionPendiente.clear();
        ctx.ConjuntaSinConyuge = false;
        LecturaCodigo lectura(ctx);
        const PantallasDelCodigo pantallas([&ctx, codigo](const QString& tabla) { return filasDePantalla(ctx, codigo, tabla); });
        TransaccionCodigo transaccion(ctx);
        if (!transaccion.abierta()) e.fallarCodigo(transaccion.motivoSinGrabar());
        else if (cargadas) {
            // An error outside the steps (an amount out of range in a total)
            // stops this code only; its writes are rolled back below.
            try {
                calcularCodigo(ctx, codigo, modo);
            } catch (const ParadaCalculo& parada) {
                e.detenerCodigo(parada.motivo());
            } catch (const std::exception& ex) {
                e.fallarCodigo(QString::fromUtf8(ex.what()));
            }
        }
        else e.fallarCodigo(QStringLiteral("No se cargaron las tablas del cálculo."));
        if (!e.OmisionAlFinal.isEmpty()) e.omitirCodigo(e.OmisionAlFinal, e.CorreccionAlFinal);
        const bool calculado = !e.CodigoFallido && !e.CodigoOmitido;
        if (!calculado && transaccion.abierta()) {
            // Nothing of a code that was not calculated may stay as if current.
            conReintento(QString(), QStringLiteral("Procedimiento Inicial Cálculo de Rentas"), QString(),
                         [&] { BorrarResultadosCodigo(ctx, codigo.trimmed()); });
        }
        if (calculado && transaccion.abierta() && ctx.alGrabarCodigo) ctx.alGrabarCodigo(codigo.trimmed());
        if (!transaccion.confirmar()) e.fallarCodigo(transaccion.motivoSinGrabar());
        else if (calculado) registro.grabarTributacion(codigo.trimmed());
        ctx.TributacionPendiente.clear();
        if (transaccion.bloqueada()) {
            bloqueo = QStringLiteral("La base de datos de resultados %1 sigue bloqueada por otro programa: cierre el "
                                     "otro programa que la usa (otra sesión o un cálculo por lotes) y vuelva a calcular.")
                          .arg(ctx.bases.temporal->ruta());
            e.fallarCodigo(bloqueo);
            e.MotivoFallo = bloqueo;
            e.CodigoDetenido = false;
        }
        ResultadoCodigo r;
        r.codigo = codigo;
        r.calculado = !e.CodigoFallido && !e.CodigoOmitido;
        r.motivo = e.MotivoFallo;
        r.omitido = e.CodigoOmitido && !e.CodigoFallido;
        if (r.omitido) r.correccion = e.CorreccionOmision;
        r.conjuntaSinConyuge = r.calculado && ctx.ConjuntaSinConyuge;
        r.detenido = e.CodigoDetenido;
        r.avisoCalculo = e.AvisoCalculo;
        r.avisoMaternidad = e.AvisoMaternidad;
        r.contexto = e.Contexto;
        r.pendienteClaseX = e.PendienteClaseX;
        r.miembrosFueraDeLaUnidad = e.MiembrosFueraDeLaUnidad;
        r.marcasHijos = e.MarcasHijos;
        if (!r.calculado && r.motivo.isEmpty()) r.motivo = QStringLiteral("No se ha podido calcular.");
        if (r.calculado && ctx.alConfirmarCodigo) ctx.alConfirmarCodigo(r.codigo);
        resultado.push_back(r);
    }
    const bool cerradas = AbrirCerrarTablasCalculo(ctx, QStringLiteral("Cerrar"));
    e.Casillas.liberar();
    ok = (cerradas && e.CalculoCorrecto == -1) ? -1 : 0;
    return resultado;
}

}  // namespace vex::calc
