// The modelo 100 document writer: the XML file filed for one stored return.
// It identifies the filer and the partner, sets up the document's frame
// (declaration, root, the skeleton's Aux, the identification and economic
// groups, one taxpayer block per person), has the sections fill the pages
// of each block from the layout, and writes the result, cleaned of empty
// elements, as NIF + "0.xml": Windows-1252 text with CR LF line ends.
#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "datamodel/Disposicion.h"
#include "datamodel/EstadoCivil.h"
#include "datamodel/Esquema.h"
#include "filing/Escritores.h"
#include "filing/FicherosPresentacion.h"
#include "filing/TextoXML.h"
#include "filing/modelo100/Modelo100Int.h"
#include "results/ContribuyenteResultados.h"

#include <QXmlStreamReader>

#include <set>

namespace vex::presentacion {

namespace {

using m100::Bloque;
using m100::Documento;
using resultados::BloqueFila;

const QString kSalto = QString::fromLatin1(FinLinea);
const QString kCierrePersona = kSalto + QStringLiteral("\t\t</TomaDatosAmpliada>");
const QString kAperturaResultados = kSalto + QStringLiteral("\t\t<Resultados>");
const QString kRelleno = kSalto + QStringLiteral("\t\t");
const QString kCierreImpuesto = QStringLiteral("\t\t\t\t</CalculoImpuesto>");
const QString kCompensacion = kSalto + QStringLiteral("\t\t<ZCOMPE>1</ZCOMPE>");
const QString kEstadoListada = QStringLiteral("2-Listada");

constexpr int kPaginaDatosEconomicos = 9;
constexpr int kPaginaCierreImpuesto = 74;
constexpr int kPaginaCierrePersona = 139;
constexpr int kUltimaPaginaPersona = 139;
constexpr int kPrimeraPaginaResultados = 140;
constexpr int kUltimaPagina = PaginasDiseno100;
constexpr int kCasillaContadorMiembro = 1000;
constexpr int kCasillaComunidad = 409;  // the return's community, as the calculation settles it
constexpr int kCasillaCompensacion = 1101;
constexpr int kPaginaTrabajo = 9;
constexpr int kCasillaSextoTrabajo = 2791;
constexpr int kMaximoTrabajos = 5;
constexpr int kCasillaPerceptorTrabajo = 45;
constexpr int kCasillaColegios = 1212;
constexpr int kCasillaDefensaJuridica = 1211;
constexpr int kCasillaRendimientoPrevio = 183;

// The columns of the identification rows that layout column 6 may name:
// how the taxpayer's row (Contribuyentes), the spouse's and a member's
// (MiembrosUF) give each; nullptr where the row does not have it.
struct ColumnaIdentificacion {
    const char* nombre;
    const char* contribuyente;
    const char* conyuge;
    const char* miembro;
};

#define VEX_GUARDADA(c) {c, "\"" c "\"", "\"" c "\"", "\"" c "\""}
#define VEX_APENOMBRE "ifnull(\"Apellido1\",'') || ' ' || ifnull(\"Apellido2\",'') || ' ' || ifnull(\"Nombre\",'')"
#define VEX_CUENTA(s)                                                                                        \
    "trim(ifnull(\"BancoIBAN" s "\",'')) || trim(ifnull(\"BancoEntidad" s "\",'')) || "                     \
    "trim(ifnull(\"BancoOficina" s "\",'')) || trim(ifnull(\"BancoDC" s "\",'')) || trim(ifnull(\"BancoCuenta" s \
    "\",''))"
const ColumnaIdentificacion kColumnasIdentificacion[] = {
    VEX_GUARDADA("PeriodoImpositivo"), VEX_GUARDADA("Solicitud"), VEX_GUARDADA("Sexo"),
    VEX_GUARDADA("CambioDomicilio"), VEX_GUARDADA("Nif"), VEX_GUARDADA("Apellido1"), VEX_GUARDADA("Apellido2"),
    VEX_GUARDADA("Nombre"), VEX_GUARDADA("Domicilio"), VEX_GUARDADA("Numero"), VEX_GUARDADA("CodigoPostal"),
    VEX_GUARDADA("Poblacion"), VEX_GUARDADA("Provincia"), VEX_GUARDADA("AyudaTercerasPersonas"),
    VEX_GUARDADA("Iglesia"), VEX_GUARDADA("FraccionaPago"), VEX_GUARDADA("Escalera"), VEX_GUARDADA("Piso"),
    VEX_GUARDADA("Puerta"), VEX_GUARDADA("Telefono"), VEX_GUARDADA("Movil"),
    // The family-member screen keeps no community: the spouse and the members
    // live in the household's, bound as the query's first value.
    {"ComunidadAutonoma", "\"ComunidadAutonoma\"", "?", "?"},
    VEX_GUARDADA("Discapacidad"),
    // MiembrosUF keeps no fax number.
    {"Fax", "\"Fax\"", "''", "''"},
    VEX_GUARDADA("Municipio"), VEX_GUARDADA("Calificador"), VEX_GUARDADA("Bloque"), VEX_GUARDADA("Portal"),
    VEX_GUARDADA("OtrosDatosHabitual"), VEX_GUARDADA("TipoNumeracion"), VEX_GUARDADA("TipoVia"),
    VEX_GUARDADA("FechaNacimiento"), VEX_GUARDADA("PaisResidenciaUE"),
    {"CodigoProvincia", "substr(\"CodigoPostal\",1,2)", "substr(\"CodigoPostal\",1,2)", "substr(\"CodigoPostal\",1,2)"},
    {"ApeNombre", VEX_APENOMBRE, VEX_APENOMBRE, VEX_APENOMBRE},
    {"CuentaBancaria", VEX_CUENTA("2"), VEX_CUENTA(""), VEX_CUENTA("")},
    {"BancoIBAN2", "\"BancoIBAN2\"", "\"BancoIBAN\"", "\"BancoIBAN\""},
    {"BancoEntidad2", "\"BancoEntidad2\"", "\"BancoEntidad\"", "\"BancoEntidad\""},
    {"BancoOficina2", "\"BancoOficina2\"", "\"BancoOficina\"", "\"BancoOficina\""},
    {"BancoDC2", "\"BancoDC2\"", "\"BancoDC\"", "\"BancoDC\""},
    {"BancoCuenta2", "\"BancoCuenta2\"", "\"BancoCuenta\"", "\"BancoCuenta\""},
    {"RepresentanteNif", "\"RepresentanteNif\"", "''", "''"},
    {"RepresentanteApeNombre",
     "trim(ifnull(\"RepresentanteApellido1\",'')) || ' ' || trim(ifnull(\"RepresentanteApellido2\",'')) || ' ' || "
     "trim(ifnull(\"RepresentanteNombre\",''))",
     "''", "''"},
    {"EMail", "\"Email\"", "''", "''"},
    {"CompensacionConyuges", "\"CompensacionConyuges\"", nullptr, nullptr},
    {"NumeroFamiliaNumerosa", "\"NumeroFamiliaNumerosa\"", nullptr, nullptr},
    {"FechaInicioFamiliaNumerosa", "\"FechaInicioFamiliaNumerosa\"", nullptr, nullptr},
    {"FechaCaducidadFamiliaNumerosa", "\"FechaCaducidadFamiliaNumerosa\"", nullptr, nullptr},
    {"FechaInicioDiscapacidad", nullptr, "\"FechaInicioDiscapacidad\"", "\"FechaInicioDiscapacidad\""},
    {"FechaFinDiscapacidad", nullptr, "\"FechaFinDiscapacidad\"", "\"FechaFinDiscapacidad\""},
    {"EstadoCivil", nullptr, nullptr, "'S'"},
};
#undef VEX_GUARDADA
#undef VEX_APENOMBRE
#undef VEX_CUENTA

enum class FilaPersona { Contribuyente, Conyuge, ConyugeTitular, Miembro };

// The query of an identification row; its values are bound.
QString consultaIdentificacion(FilaPersona fila, const QString& condicion) {
    QStringList columnas;
    for (const ColumnaIdentificacion& c : kColumnasIdentificacion) {
        const char* expresion = fila == FilaPersona::Contribuyente ? c.contribuyente
                                : fila == FilaPersona::Miembro    ? c.miembro
                                                                   : c.conyuge;
        if (fila == FilaPersona::ConyugeTitular && QLatin1String(c.nombre) == QLatin1String("ApeNombre"))
            expresion = "ifnull(\"Apellido1\",'') || ' ' || ifnull(\"Apellido2\",'') || ', ' || ifnull(\"Nombre\",'')";
        if (expresion) columnas << QString::fromLatin1(expresion) + QStringLiteral(" AS \"") + QLatin1String(c.nombre) + u'"';
    }
    const QString tabla = fila == FilaPersona::Contribuyente ? QStringLiteral("\"Contribuyentes\"") : QStringLiteral("\"MiembrosUF\"");
    return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tabla +
           QStringLiteral(" WHERE ") + condicion + QStringLiteral(" ORDER BY \"Contador\"");
}

const QString kCondicionCodigo = QStringLiteral("\"Codigo\" = ?");
const QString kCondicionConyuge = QStringLiteral("\"Codigo\" = ? AND substr(\"Parentesco\",1,1) = 'C'");

// The blocks of a document form, in the order they are generated.
struct Paso {
    int bloque;
    int primera;
    int ultima;
    BloqueFila casillas;                   // the stored block of the boxes
    std::optional<BloqueFila> companeras;  // ... of the companion boxes; none keeps the previous step's
    m100::TitularBloque persona;
    QString titular;
    bool recargar = false;
};

class EscritorXML100 {
public:
    explicit EscritorXML100(EncargoFichero& e)
        : e_(e), d_(e.tablas, e.hojas, e.fila, e.diseno, e.disenoTrabajo, e.esqueleto, e.valores) {}

    bool escribir() {
        QByteArray contenido;
        if (!construir(contenido)) return fallar();
        if (e_.nadaQuePresentar) return false;
        if (!GrabarFicheroEncargo(e_, Modelo::Renta100, contenido)) return false;
        marcarListada();
        e_.avisos = d_.avisos;
        return true;
    }

private:
    // The document's bytes, checked; false with `motivo_` when there are none.
    bool construir(QByteArray& contenido) {
        if (!paso(0, QStringLiteral("Uno"), [&] { identificarTitular(); }) || !motivo_.isEmpty()) return false;
        if (!paso(0, QStringLiteral("Dos"), [&] { prepararMarco(); }) || !motivo_.isEmpty()) return false;
        generarSecciones();
        if (d_.fallo) motivo_ = d_.motivoFallo;
        if (!motivo_.isEmpty()) return false;
        return paso(0, QStringLiteral("Seis"), [&] {
            const QString texto = textoDocumento();
            // Every amount and datum of a return lies in a person's block:
            // without one there is nothing to file (the schema needs one).
            if (!texto.contains(QLatin1String("<TomaDatosAmpliada"))) {
                e_.nadaQuePresentar = true;
                return;
            }
            comprobarNifsMiembros(texto);
            contenido = TextoAAnsi(texto);
            comprobarEsquema(contenido);
        });
    }

    bool fallar() {
        e_.motivo = motivo_;
        return false;
    }

    bool paso(int pagina, const QString& etapa, const std::function<void()>& accion) {
        const QString titulo = QStringLiteral("Generando XML Impresión pagina: %1,0").arg(pagina);
        QString motivo;
        if (m100::PasoReintentable(titulo, etapa, accion, motivo)) return true;
        motivo_ = motivo;
        return false;
    }

    db::Recordset& tabla(int numero) { return e_.tablas[numero]; }
    QString texto(int numero, const char* columna) { return tabla(numero).texto(QString::fromLatin1(columna)); }

    // The identification row of a MiembrosUF person, with the return's community.
    db::Recordset abrirMiembro(FilaPersona fila, const QString& condicion, QVariantList valores) {
        valores.prepend(comunidadPropia_.isEmpty() ? texto(slot::Contribuyentes, "ComunidadAutonoma") : comunidadPropia_);
        return db::abrirDynaset(*e_.tablas.bases().aplicacion, consultaIdentificacion(fila, condicion), valores);
    }

    // The filer, the partner and their identification rows.
    void identificarTitular() {
        db::BaseDatos& general = *e_.tablas.bases().general;
        const QString codigo = e_.codigo;
        if (!tabla(slot::Contribuyentes).seek(QStringLiteral("="), {codigo})) {
            motivo_ = QStringLiteral("no existe en el registro de contribuyentes.");
            return;
        }
        d_.comunidad = texto(slot::Contribuyentes, "ComunidadAutonoma").trimmed().left(2).toInt();
        d_.tributacion = calc::ModalidadDeTributacion(texto(slot::Contribuyentes, "TributacionIRPF"));
        const QString nifContribuyente = texto(slot::Contribuyentes, "Nif");
        const QString estadoCivil = texto(slot::Contribuyentes, "EstadoCivil");
        db::Recordset& conyuge = tabla(slot::ConyugeMiembros);
        const bool hayConyuge = conyuge.seek(QStringLiteral("="), {codigo, QStringLiteral("Cónyuge")});
        comunidadDeLaDeclaracion(conyuge, hayConyuge);
        QString nombreTitular;  // as a refusal of the filer's NIF names the filer

        if (d_.esConjunta() || d_.esDeclarante()) {
            if (d_.esConjunta() && hayConyuge && conyugeFueraDelCalculo(conyuge)) return;
            d_.nifTitular = nifContribuyente;
            nombreTitular = NombreFila(tabla(slot::Contribuyentes));
            bool datosConyuge = true;
            if (hayConyuge) {
                d_.nifPareja = conyuge.texto(QStringLiteral("Nif"));
                d_.conyugeParticipa = conyuge.texto(QStringLiteral("Calcular")) != u"No";
                datosConyuge = LeerEstadoCivil(estadoCivil) == EstadoCivil::Casado || !conyuge.esNulo(QStringLiteral("FechaFallecimiento"));
            }
            d_.identificacion.push_back(db::abrirDynaset(
                general, consultaIdentificacion(FilaPersona::Contribuyente, kCondicionCodigo), {codigo}));
            d_.identificacion.push_back(abrirMiembro(
                FilaPersona::Conyuge, kCondicionConyuge + (datosConyuge ? QStringLiteral(" AND \"Calcular\" = 'Sí'")
                                                                          : QStringLiteral(" AND 0")),
                {codigo}));
        } else if (d_.esConyuge()) {
            if (!hayConyuge) {
                motivo_ = QStringLiteral("el código no tiene cónyuge en la unidad familiar.");
                return;
            }
            d_.nifTitular = conyuge.texto(QStringLiteral("Nif"));
            nombreTitular = NombreFila(conyuge);
            d_.nifPareja = nifContribuyente;
            d_.conyugeParticipa = true;
            d_.identificacion.push_back(abrirMiembro(FilaPersona::ConyugeTitular, kCondicionConyuge, {codigo}));
            d_.identificacion.push_back(db::abrirDynaset(
                general, consultaIdentificacion(FilaPersona::Contribuyente, kCondicionCodigo), {codigo}));
        } else {
            const qint64 contador = e_.casillas.at(kCasillaContadorMiembro).raw() / Moneda::Escala;
            if (!tabla(slot::Miembros).seek(QStringLiteral("="), {codigo, contador})) {
                motivo_ = QStringLiteral("no se encuentra el miembro de la unidad familiar de la declaración.");
                return;
            }
            d_.nifTitular = texto(slot::Miembros, "Nif");
            nombreTitular = NombreFila(tabla(slot::Miembros));
            d_.identificacion.push_back(abrirMiembro(
                FilaPersona::Miembro, kCondicionCodigo + QStringLiteral(" AND \"Contador\" = ?"), {codigo, contador}));
        }
        e_.nombreBase = NombreBaseTitular(e_, d_.nifTitular, nombreTitular, Modelo::Renta100, &motivo_);
    }

    // The community the return is filed under, when it is not the
    // household's: a spouse who lives in another community files her own
    // return there (the community her member row names), and a joint return
    // is of the community of the spouse with the larger liquidable base, as
    // the calculation left it in the return (art. 72.2 LIRPF).
    void comunidadDeLaDeclaracion(db::Recordset& conyuge, bool hayConyuge) {
        int n = 0;
        if (d_.esConyuge() && hayConyuge) n = conyuge.texto(QStringLiteral("ComunidadAutonoma")).trimmed().left(2).toInt();
        else if (d_.esConjunta()) n = static_cast<int>(e_.casillas.at(kCasillaComunidad).raw() / Moneda::Escala);
        if (n < 1 || n > kComunidades || n == d_.comunidad) return;
        d_.comunidad = n;
        comunidadPropia_ = comunidadDosCifras();
    }

    // A married couple's joint document files the spouse's identification and
    // her income in a block of her own; a spouse the calculation leaves out
    // («Interviene en cálculo» "No") has no return to fill it, while the joint
    // return counts her rows: the file is refused, saying what to change. The
    // calculation files no such joint return; married is its civil status
    // on 31 December, not a widow's whose husband's row has a date of death.
    bool conyugeFueraDelCalculo(const db::Recordset& conyuge) {
        if (conyuge.texto(QStringLiteral("Calcular")) != u"No" || e_.valores.LetraEstadoCivil != EstadoCivil::Casado)
            return false;
        const QString nombre = NombreFila(conyuge);
        motivo_ = QStringLiteral("el cónyuge «%1» tiene «No» en %2: el cálculo no hace su declaración, y la conjunta "
                                 "de un matrimonio lleva al cónyuge y sus rentas en un bloque propio. Póngalo en «Sí» "
                                 "y calcule de nuevo, o elija la tributación individual.")
                      .arg(nombre, CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("Calcular")));
        return true;
    }

    // The section table's head and the frame's fixed texts.
    void prepararMarco() {
        leerCotizaciones();
        const QString aux = d_.plantilla(QStringLiteral("Aux"));
        if (aux.isEmpty()) {
            motivo_ = QStringLiteral("el esqueleto %1 no tiene el elemento Aux.").arg(QLatin1String(FicheroEsqueleto100));
            return;
        }
        QString auxiliar = aux;
        auxiliar.replace(QStringLiteral("#IDIOMA#"), QString(e_.idioma));
        auxiliar.replace(QStringLiteral("#VERSION#"), QStringLiteral("1.00"));
        auxiliar.replace(QStringLiteral("#EMPRESA#"), QLatin1String(EmpresaPresentadora));
        d_.secciones.slot(0, 1, 1) =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>") + kSalto +
            QStringLiteral("<Declaracion modelo=\"100\" ejercicio=\"2024\" periodo=\"0A\" versionxsd=\"1.00\">") + kSalto +
            auxiliar + kSalto + QStringLiteral("\t<DatosIdentificativos>") + kSalto;
        d_.secciones.slot(5, 1, 0) = QStringLiteral("\t</DatosIdentificativos>") + kSalto;
        d_.secciones.marcar(0, 1);
        d_.secciones.marcar(5, 1);

        d_.tipoTributacion = d_.esConjunta() ? 2 : 1;
        const QString comunidad = comunidadDosCifras();
        d_.aperturaEconomicos = QStringLiteral("\t<DatosEconomicos codigoCADeclaracion=\"%1\" TIPOTRIBUTACION=\"%2\">")
                                    .arg(comunidad)
                                    .arg(d_.tipoTributacion) +
                                kSalto +
                                QStringLiteral("\t\t<TomaDatosAmpliada codigoCA=\"%1\" titular=\"2\" nif=\"%2\">")
                                    .arg(comunidad, e_.nombreBase.left(9));
    }

    QString comunidadDosCifras() const { return QStringLiteral("%1").arg(d_.comunidad, 2, 10, QLatin1Char('0')); }

    void leerCotizaciones() {
        db::Recordset rs = db::abrirDynaset(*e_.tablas.bases().aplicacion,
                                            QStringLiteral("SELECT * FROM \"Cotizaciones\" WHERE \"Codigo\" = ? ORDER BY \"Contador\""),
                                            {e_.codigo});
        if (rs.eof()) return;
        for (int p = 1; p <= 2; ++p) {
            const QString sufijo = p == 1 ? QStringLiteral("Dec") : QStringLiteral("Con");
            m100::Cotizacion& c = d_.cotizaciones[static_cast<std::size_t>(p)];
            c.Nif = rs.texto(p == 1 ? QStringLiteral("NifDeclarante") : QStringLiteral("NifConyuge")).trimmed();
            c.MesesCompletos = rs.texto(QStringLiteral("MesesCompletos") + sufijo).trimmed();
            c.EjerActCompletos = rs.texto(QStringLiteral("EjerActCompletos") + sufijo).trimmed();
            for (int m = 1; m <= 12; ++m) {
                const QString mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
                c.Importe[static_cast<std::size_t>(m)] = rs.moneda(QStringLiteral("Importe") + sufijo + mes);
                c.EjerAct[static_cast<std::size_t>(m)] = rs.entero(QStringLiteral("EjerAct") + sufijo + mes) != 0;
            }
        }
    }

    // The opener of a person's block (`nif` checked as the agency's files
    // take it; `tabla` is where it is typed).
    void abrirBloque(int bloque, const QString& titular, const QString& nif, const QString& quien,
                     const QString& tabla = QStringLiteral("MiembrosUF")) {
        const QString n = NifPresentacion(nif);
        if (n.isEmpty())
            throw m100::RechazoDocumento(
                QStringLiteral("el NIF «%1» %2 no es válido: ha de tener nueve letras o cifras. Corrija %3.")
                    .arg(nif.trimmed(), quien, CampoEnPantalla(tabla, QStringLiteral("Nif"))));
        d_.secciones.slot(kPaginaDatosEconomicos, bloque, 0) =
            kSalto + QStringLiteral("\t\t<TomaDatosAmpliada codigoCA=\"%1\" titular=\"%2\" nif=\"%3\">")
                         .arg(comunidadDosCifras(), titular, n);
        d_.secciones.marcar(kPaginaDatosEconomicos, bloque);
        cerrarImpuesto(bloque);
    }

    void cerrarImpuesto(int bloque) {
        d_.secciones.slot(kPaginaCierreImpuesto, bloque, 0) = kCierreImpuesto;
        d_.secciones.marcar(kPaginaCierreImpuesto, bloque);
    }

    void cierrePersona(int bloque, const QString& texto) {
        d_.secciones.slot(kPaginaCierrePersona, bloque, 0) = texto;
        d_.secciones.marcar(kPaginaCierrePersona, bloque);
    }

    // Which form the document takes, and the blocks it is generated in.
    void generarSecciones() {
        const bool compensacion = e_.casillas.at(kCasillaCompensacion) > 0 || !e_.valores.PendienteClaseX.isEmpty();
        std::vector<Paso> pasos;
        const bool ok = paso(0, QStringLiteral("Tres"), [&] {
            if (!e_.fila.miembro(1).nif.trimmed().isEmpty() ||
                (d_.esConjunta() && e_.valores.HayConyuge != 0))
                pasos = documentoConjunto();
            else if (compensacion)
                pasos = documentoCompensacion();
            else
                pasos = documentoIndividual();
            comprobarCasillasSinElemento(pasos);
            comprobarRendimientosTrabajo(pasos);
        });
        if (!ok) return;
        std::vector<Moneda> companeras = e_.companeras;
        for (const Paso& p : pasos) {
            if (d_.fallo || !motivo_.isEmpty()) return;
            if (p.recargar) d_.recargarDiseno();
            Bloque b;
            b.numero = p.bloque;
            b.persona = p.persona;
            b.titular = p.titular;
            b.nif = nifDeBloque(p);
            if (!paso(p.primera, QStringLiteral("páginas %1 a %2 del bloque %3").arg(p.primera).arg(p.ultima).arg(p.bloque), [&] {
                    b.casillas = e_.fila.bloque(p.casillas);
                    if (d_.esConjunta() && p.primera <= kPaginaTrabajo && p.ultima >= kPaginaTrabajo)
                        trabajoDeLaConjunta(b.casillas, p.persona.titular);
                    if (p.companeras) companeras = e_.fila.bloque(*p.companeras);
                    b.companeras = companeras;
                    m100::GenerarSeccionesXML(d_, p.primera, p.ultima, b);
                }))
                return;
        }
    }

    // The NIF of the person whose boxes a step writes: the filer's, the
    // partner's or a member's carried in the joint row.
    QString nifDeBloque(const Paso& p) {
        const calc::TitularDeclaracion& t = p.persona.titular;
        if (t.conjunta()) return {};
        if (t == calc::Persona::Miembro && !d_.esMiembro())
            return e_.fila.miembro(p.casillas == BloqueFila::Miembro2 ? 2 : 1).nif.trimmed();
        const bool propia = t == calc::Persona::Miembro || (t == calc::Persona::Conyuge) == d_.esConyuge();
        return propia ? d_.nifTitular : d_.nifPareja;
    }

    // An amount the layout has no element for would be left out of the
    // document: a return holding one, in any block the document writes or
    // in any line of its auxiliary sheets (a second activity...), is not
    // written.
    void comprobarCasillasSinElemento(const std::vector<Paso>& pasos) {
        const auto comprobar = [&](const std::vector<Moneda>& casillas) {
            for (const CasillaSinElemento& c : e_.diseno.casillasSinElemento())
                if (!m100::casilla(casillas, c.casilla).esCero())
                    throw m100::ErrorDocumento(QStringLiteral("la declaración tiene importe en la casilla %1 («%2») y el "
                                                              "documento del modelo 100 aún no la recoge.")
                                                   .arg(c.casilla)
                                                   .arg(c.concepto));
        };
        std::set<BloqueFila> vistos;
        for (const Paso& p : pasos)
            if (vistos.insert(p.casillas).second) comprobar(e_.fila.bloque(p.casillas));
        for (const std::vector<Moneda>& linea : LineasHojasDeclaracion(d_.hojas, d_.titular)) comprobar(linea);
    }

    // The agency's design takes five employment incomes per person
    // (RendimientoTrabajo, maxOccurs 5); the calculation keeps the sixth and
    // later ones in the totals only (box 2791 holds the sixth's row). A
    // detail that would not add up to its totals is not filed: the rows are
    // named for the adviser to group them.
    void comprobarRendimientosTrabajo(const std::vector<Paso>& pasos) {
        for (const Paso& p : pasos) {
            if (p.primera > kPaginaTrabajo || p.ultima < kPaginaTrabajo) continue;
            if (m100::casilla(e_.fila.bloque(p.casillas), kCasillaSextoTrabajo) <= 0) continue;
            // The joint return's own column is the declarant's.
            const calc::TitularDeclaracion t =
                p.persona.titular.conjunta() ? calc::TitularDeclaracion::declarante() : p.persona.titular;
            const QString quien = t == calc::Persona::Declarante ? QStringLiteral("el declarante")
                                  : t == calc::Persona::Conyuge  ? QStringLiteral("el cónyuge")
                                                                 : QStringLiteral("el hijo %1").arg(t.digito());
            const QStringList filas = filasTrabajo(calc::LetraTitular(t));
            throw m100::RechazoDocumento(
                QStringLiteral("%1 tiene %2 rendimientos del trabajo en la pantalla «Rendimientos del Trabajo» (%3) y el "
                               "modelo 100 admite %4 por persona: agrúpelos en %4 filas como máximo y calcule de nuevo.")
                    .arg(quien)
                    .arg(std::max<qsizetype>(filas.size(), kMaximoTrabajos + 1))
                    .arg(filas.join(QStringLiteral("; ")))
                    .arg(kMaximoTrabajos));
        }
    }

    // The employment rows the calculation takes for the holder `perceptor`
    // ("D", "C" or a member's digit), as the screen shows them: the payer
    // and the income ("Construcciones Ruiz, 12.000,00").
    QStringList filasTrabajo(const QString& perceptor) {
        db::Recordset rs = db::abrirDynaset(
            *e_.tablas.bases().aplicacion,
            QStringLiteral("SELECT \"EntidadPagadora\", \"Ingresos\" FROM \"Rendimientos Trabajo\" WHERE \"Codigo\" = ? "
                           "AND \"Calcular\" = ? AND letra_valor(\"Perceptor\") = ? ORDER BY \"Contador\""),
            {e_.codigo, QStringLiteral("Sí"), perceptor});
        QStringList filas;
        for (; !rs.eof(); rs.moverSiguiente()) {
            const QString pagador = rs.texto(QStringLiteral("EntidadPagadora")).trimmed();
            filas << (pagador.isEmpty() ? QStringLiteral("sin entidad pagadora") : pagador) + QStringLiteral(", ") +
                         formatearImporte(rs.moneda(QStringLiteral("Ingresos")), 2);
        }
        return filas;
    }

    // A person's employment totals in the joint document are that person's
    // column of the joint return, whose sum the results file: the dues of
    // professional associations and the legal defence there are capped once
    // for the household (art. 19.2.d and e and 84.2 LIRPF), where the
    // person's own return caps them for the person alone. The joint return
    // keeps the first earner's column in its own boxes and the others' in
    // lines of sheet 9, each naming its earner in box 45 (1 the declarant,
    // 2 the spouse, a member's digit + 2).
    void trabajoDeLaConjunta(std::vector<Moneda>& casillas, const calc::TitularDeclaracion& titular) {
        if (titular.conjunta()) return;
        const int perceptor = titular == calc::Persona::Declarante ? 1
                              : titular == calc::Persona::Conyuge  ? 2
                                                                   : titular.digito() + 2;
        std::vector<Moneda> columna = e_.fila.bloque(BloqueFila::Propio);
        if (m100::casilla(columna, kCasillaPerceptorTrabajo) != perceptor) {
            columna.clear();
            for (std::vector<Moneda>& linea : LineasHojasDeclaracion(d_.hojas, d_.titular, kPaginaTrabajo))
                if (m100::casilla(linea, kCasillaPerceptorTrabajo) == perceptor) columna = std::move(linea);
        }
        if (columna.empty()) return;
        Moneda exceso;
        for (const int caja : {kCasillaColegios, kCasillaDefensaJuridica}) {
            const Moneda conjunta = m100::casilla(columna, caja);
            exceso += m100::casilla(casillas, caja) - conjunta;
            m100::ponerCasilla(casillas, caja, conjunta);
        }
        m100::ponerCasilla(casillas, kCasillaRendimientoPrevio, m100::casilla(casillas, kCasillaRendimientoPrevio) + exceso);
    }

    // The persons whose blocks write property lines of their own returns.
    void repartoInmueblesConjunta(bool vivo, const QString& nif1, const QString& nif2) {
        using calc::TitularDeclaracion;
        std::vector<std::pair<BloqueFila, TitularDeclaracion>> personas = {
            {BloqueFila::Segundo, TitularDeclaracion::declarante()}};
        if (vivo) personas.emplace_back(BloqueFila::Tercero, TitularDeclaracion::conyuge());
        if (!nif1.isEmpty()) personas.emplace_back(BloqueFila::Miembro1, TitularDeclaracion::miembro(1));
        if (!nif1.isEmpty() && !nif2.isEmpty())
            personas.emplace_back(BloqueFila::Miembro2, TitularDeclaracion::miembro(2));
        d_.sumarInmueblesConjunta(personas);
    }

    // One block, pages 1 to 190.
    std::vector<Paso> documentoIndividual() {
        const bool conyuge = (d_.esDeclarante() || d_.esConyuge()) &&
                             (e_.valores.ConyugeRegistrado != 0 || e_.valores.HayConyuge != 0);
        if (d_.esConjunta()) d_.bloqueConjunto = true;
        if (d_.esConyuge()) std::swap(d_.valores.EntidadDeclarante, d_.valores.EntidadConyuge);
        cerrarImpuesto(1);
        cierrePersona(1, kCierrePersona + kAperturaResultados);
        return {{1, 1, kUltimaPagina, BloqueFila::Propio, conyuge ? BloqueFila::Segundo : BloqueFila::Propio,
                 {d_.titular}, QStringLiteral("2")}};
    }

    // The joint return with a block per member who files and the results
    // once, after the last of them.
    std::vector<Paso> documentoConjunto() {
        const bool vivo = e_.valores.HayConyuge != 0;
        const QString nif1 = e_.fila.miembro(1).nif.trimmed();
        const QString nif2 = e_.fila.miembro(2).nif.trimmed();
        const QString hijo1 = e_.fila.miembro(1).numero.trimmed();
        const QString hijo2 = e_.fila.miembro(2).numero.trimmed();
        const BloqueFila companeraDeclarante = vivo ? BloqueFila::Tercero : BloqueFila::Segundo;
        const BloqueFila cantidad = BloqueFila::Propio;
        std::vector<Paso> p;
        std::vector<int> personas = {1};
        cerrarImpuesto(1);
        const m100::TitularBloque conjunta{}, declarante{calc::TitularDeclaracion::declarante()},
            conyuge{calc::TitularDeclaracion::conyuge()};
        p.push_back({1, 1, 8, cantidad, {}, conjunta, QStringLiteral("2")});
        p.push_back({1, 9, 13, BloqueFila::Segundo, companeraDeclarante, declarante, QStringLiteral("2")});
        p.push_back({1, 14, 17, cantidad, {}, declarante, QStringLiteral("2")});
        p.push_back({1, 18, kUltimaPaginaPersona, BloqueFila::Segundo, companeraDeclarante, declarante,
                     QStringLiteral("2")});
        if (vivo) {
            abrirBloque(2, QStringLiteral("3"), tabla(slot::ConyugeMiembros).texto(QStringLiteral("Nif")),
                        QuienConNombre(QStringLiteral("del cónyuge"), NombreFila(tabla(slot::ConyugeMiembros))));
            personas.push_back(2);
            const BloqueFila c2 = BloqueFila::Segundo;
            p.push_back({2, 9, 13, BloqueFila::Tercero, c2, conyuge, QStringLiteral("3"), true});
            p.push_back({2, 14, 17, cantidad, c2, conyuge, QStringLiteral("3")});
            p.push_back({2, 18, kUltimaPaginaPersona, BloqueFila::Tercero, c2, conyuge, QStringLiteral("3")});
        }
        repartoInmueblesConjunta(vivo, nif1, nif2);
        int siguiente = vivo ? 3 : 2;
        const struct {
            QString nif, letra;
            BloqueFila bloque;
            QString titular;
        } miembros[] = {{nif1, hijo1, BloqueFila::Miembro1, QStringLiteral("4")},
                        {nif2, hijo2, BloqueFila::Miembro2, QStringLiteral("5")}};
        for (const auto& m : miembros) {
            if (m.nif.isEmpty()) break;
            const int b = siguiente++;
            abrirBloque(b, m.titular, m.nif, QStringLiteral("del miembro %1").arg(m.letra));
            personas.push_back(b);
            const m100::TitularBloque miembro = m100::TitularDeNumHijo(m.letra);
            p.push_back({b, 9, 16, m.bloque, m.bloque, miembro, m.titular, true});
            p.push_back({b, 17, 17, cantidad, m.bloque, miembro, m.titular});
            p.push_back({b, 18, kUltimaPaginaPersona, m.bloque, m.bloque, miembro, m.titular});
        }
        const bool conMiembros = personas.back() > (vivo ? 2 : 1);
        p.push_back({siguiente, kPrimeraPaginaResultados, kUltimaPagina, cantidad, {}, conjunta, p.back().titular,
                     conMiembros});
        for (std::size_t i = 0; i < personas.size(); ++i) {
            const int b = personas[i];
            QString t = kCierrePersona;
            if (i + 1 == personas.size()) t += kAperturaResultados;
            else if (vivo && b == 2) t += kRelleno;
            cierrePersona(b, t);
        }
        return p;
    }

    // The spouses' compensation: the filer's block, the other spouse's, and
    // the results in the second.
    std::vector<Paso> documentoCompensacion() {
        d_.compensacion = true;
        const m100::TitularBloque propia{d_.esConyuge() ? calc::TitularDeclaracion::conyuge()
                                                        : calc::TitularDeclaracion::declarante()};
        const m100::TitularBloque otra{d_.esConyuge() ? calc::TitularDeclaracion::declarante()
                                                      : calc::TitularDeclaracion::conyuge()};
        if (d_.esConyuge()) {
            e_.hojas.reponer();
            std::swap(d_.valores.EntidadDeclarante, d_.valores.EntidadConyuge);
            std::swap(d_.valores.NifCalculoDeclarante, d_.valores.NifCalculoConyuge);
        }
        cerrarImpuesto(1);
        abrirBloque(2, QStringLiteral("3"), d_.nifPareja,
                    QuienConNombre(QStringLiteral("del otro cónyuge"),
                                   NombreFila(tabla(d_.esConyuge() ? slot::Contribuyentes : slot::ConyugeMiembros))),
                    d_.esConyuge() ? QStringLiteral("Contribuyentes") : QStringLiteral("MiembrosUF"));
        cierrePersona(1, kCierrePersona);
        cierrePersona(2, kCierrePersona + (e_.valores.PendienteClaseX.isEmpty() ? kCompensacion : kRelleno) +
                             kAperturaResultados);
        const BloqueFila c = BloqueFila::Propio, c2 = BloqueFila::Segundo;
        return {{1, 1, kUltimaPaginaPersona, c, c2, propia, QStringLiteral("2")},
                {2, 9, kUltimaPaginaPersona, c2, c, otra, QStringLiteral("3"), true},
                {2, kPrimeraPaginaResultados, kUltimaPagina, c, c2, propia, QStringLiteral("3")}};
    }

    // The slots of the used pages in order, each cleaned of its empty
    // elements and of the placeholders no value filled, then the document
    // cleaned of blank lines and empty groups.
    QString textoDocumento() {
        QString texto;
        for (int b = 1; b <= m100::UltimoBloque; ++b)
            for (int p = 0; p <= kUltimaPagina; ++p) {
                if (!d_.secciones.usada(p, b)) continue;
                d_.secciones.recorrer(p, b, [&](const QString& t) {
                    if (SoloBlancos(t)) return;
                    texto += quitarVacios(m100::QuitarMarcadores(t));
                    texto += kSalto;
                });
            }
        texto = QuitarElementosVaciosXML(QuitarLineasVaciasXML(texto));
        if (!e_.valores.PendienteClaseX.isEmpty() || d_.tipoTributacion == 2 || d_.compensacion) numerarOrden(texto);
        comprobarForma(texto);
        return texto;
    }

    // A layout or a skeleton that leaves a group open (or closes one twice)
    // would give a file the agency cannot read: it is not written.
    static void comprobarForma(const QString& texto) {
        QXmlStreamReader xml(texto);
        while (!xml.atEnd()) xml.readNext();
        if (xml.hasError())
            throw m100::ErrorDocumento(QStringLiteral("el documento que dan %1 y %2 no está bien formado (línea %3: %4).")
                                           .arg(QLatin1String(FicheroDiseno100), QLatin1String(FicheroEsqueleto100))
                                           .arg(xml.lineNumber())
                                           .arg(xml.errorString()));
    }

    // The agency refuses a document carrying a NIF whose control letter is
    // wrong, the family members' as the filer's (which names the file). A
    // member's NIF that no screen checked (carried over, imported, written
    // outside the program) is told with the person and the field to correct;
    // a member without a NIF, or whose NIF the document does not carry, is
    // not looked at.
    void comprobarNifsMiembros(const QString& texto) const {
        db::Recordset rs = db::abrirDynaset(
            *e_.tablas.bases().aplicacion,
            QStringLiteral("SELECT \"Nif\", \"Parentesco\", \"Apellido1\", \"Apellido2\", \"Nombre\" FROM \"MiembrosUF\" "
                           "WHERE \"Codigo\" = ? AND trim(ifnull(\"Nif\", '')) <> '' ORDER BY \"Contador\""),
            {e_.codigo});
        for (; !rs.eof(); rs.moverSiguiente()) {
            const QString nif = NifPresentacion(rs.texto(QStringLiteral("Nif")));
            const QChar letra = LetraNifIncorrecta(nif);
            if (letra.isNull()) continue;
            if (!texto.contains(u'>' + nif + u'<', Qt::CaseInsensitive) &&
                !texto.contains(QStringLiteral("nif=\"") + nif + u'"', Qt::CaseInsensitive))
                continue;
            throw m100::RechazoDocumento(QStringLiteral("el NIF «%1» %2 «%3» no es correcto: su letra de control es «%4». "
                                                        "Corrija %5.")
                                             .arg(nif, quienEsMiembro(rs.texto(QStringLiteral("Parentesco"))),
                                                  NombreFila(rs), letra,
                                                  CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("Nif"))));
        }
    }

    // How a reason names a family member by the relationship.
    static QString quienEsMiembro(const QString& valor) {
        const QString parentesco = SinBlancosIniciales(valor);
        if (parentesco.startsWith(u'C')) return QStringLiteral("del cónyuge");
        if (parentesco.startsWith(u'H')) return QStringLiteral("del descendiente");
        if (parentesco.startsWith(u'P') || parentesco.startsWith(u'M')) return QStringLiteral("del ascendiente");
        return QStringLiteral("del miembro de la unidad familiar");
    }

    // A document the agency's schema refuses is not written: the reason says
    // what to fill or correct where a screen gives it; a value no screen
    // gives is the program's fault.
    void comprobarEsquema(const QByteArray& contenido) const {
        if (!e_.esquema) return;
        EsquemaXML::Fallo fallo;
        const QString motivo = e_.esquema->Comprobar(contenido, &fallo);
        if (motivo.isEmpty()) return;
        if (const QString rechazo = m100::MotivoEsquema(d_, fallo); !rechazo.isEmpty()) throw m100::RechazoDocumento(rechazo);
        throw m100::ErrorDocumento(motivo);
    }

    // Every "<name></name>" of the text; one whose start tag carries
    // attributes is left and passed over. The lines left blank go with the
    // document's.
    static QString quitarVacios(QString t) {
        qsizetype desde = 0;
        for (;;) {
            const qsizetype i = t.indexOf(QLatin1String("></"), desde);
            if (i < 0) return t;
            const qsizetype fin = t.indexOf(u'>', i + 3);
            if (fin < 0) return t;
            const QString nombre = t.mid(i + 3, fin - i - 3);
            const qsizetype antes = t.size();
            t.remove(u'<' + nombre + QStringLiteral("></") + nombre + u'>');
            desde = t.size() < antes ? 0 : i + 3;
        }
    }

    // The order of the items that the agency numbers through the document.
    static void numerarOrden(QString& texto) {
        const QString marca = QStringLiteral("<G2OORDEN>99</G2OORDEN>");
        int n = 0;
        for (qsizetype i = texto.indexOf(marca); i >= 0; i = texto.indexOf(marca, i)) {
            const QString numero = QStringLiteral("<G2OORDEN>%1</G2OORDEN>").arg(++n);
            texto.replace(i, marca.size(), numero);
            i += numero.size();
        }
    }

    // The joint or the declarant's return, once its file is written.
    void marcarListada() {
        if (!d_.esConjunta() && !d_.esDeclarante()) return;
        QString motivo;
        const bool hecho = m100::PasoReintentable(QStringLiteral("Generando XML Impresión pagina: 0,0"), QStringLiteral("Cuatro"), [&] {
            db::Recordset& rs = tabla(slot::Contribuyentes);
            if (!rs.seek(QStringLiteral("="), {e_.codigo})) return;
            rs.enTransaccion([&] {
                rs.editar();
                rs.establecer(QStringLiteral("EstadoDeclaracionIRPF"), kEstadoListada);
                rs.actualizar();
            });
        }, motivo);
        if (hecho && e_.pantalla) e_.pantalla->ponerTexto(resultados::campo::EstadoDeclaracion, QStringLiteral("Listada"));
    }

    EncargoFichero& e_;
    Documento d_;
    QString comunidadPropia_;  // the return's community when not the household's ("" it is)
    QString motivo_;
};

}  // namespace

bool GenerarXML100(EncargoFichero& encargo) { return EscritorXML100(encargo).escribir(); }

}  // namespace vex::presentacion
