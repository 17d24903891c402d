#include "filing/GenerarFicheros.h"

#include "base/Textos.h"
#include "datamodel/ConsultasContribuyente.h"
#include "datamodel/Disposicion.h"
#include "db/ReportarError.h"
#include "platform/Ficheros.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "results/LecturaResultados.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace vex::presentacion {

namespace {

const QString kTituloPregunta = QStringLiteral("Información");

using calc::Modalidad;
using calc::Persona;
using calc::TitularDeclaracion;
using Titulares = std::vector<TitularDeclaracion>;

// Whose return it is, as the questions and the messages name it: "del
// declarante", "del cónyuge", "del hijo 1"; the joint return is described
// apart.
QString titularFichero(const TitularDeclaracion& titular) { return resultados::NombreDeclaracion(titular); }

QString descripcionFichero(Modelo modelo, const TitularDeclaracion& titular) {
    if (modelo == Modelo::Renta100)
        return titular.conjunta() ? QStringLiteral("renta conjunta") : QStringLiteral("renta individual ") + titularFichero(titular);
    return titular.conjunta() ? QStringLiteral("patrimonio de la declaración conjunta")
                              : QStringLiteral("patrimonio ") + titularFichero(titular);
}

// Who is in a return, as the reasons name them.
QString quienEs(const TitularDeclaracion& titular) {
    if (titular == Persona::Declarante) return QStringLiteral("el declarante");
    if (titular == Persona::Conyuge) return QStringLiteral("el cónyuge");
    return QStringLiteral("el hijo %1").arg(titular.digito());
}

// The returns whose persons a file of `titular`'s return holds: the joint
// modelo 100 every member of the family unit (`titulares`, the code's
// returns, but a member's own who is none of it), the joint modelo 714 the
// declarant's; any other its own.
Titulares titularesDelFichero(Modelo modelo, const TitularDeclaracion& titular, const Titulares& titulares,
                              const ValoresCalculo& valores) {
    if (!titular.conjunta()) return {titular};
    if (modelo != Modelo::Renta100) return {titular, TitularDeclaracion::declarante()};
    Titulares deLaUnidad;
    for (const TitularDeclaracion& t : titulares)
        if (!valores.fueraDeLaUnidad(t)) deLaUnidad.push_back(t);
    return deLaUnidad;
}

// Navarra (14) and the Basque Country (15) tax their residents' income
// under their own rules: their returns are filed with the foral treasury,
// and the agency's modelo 100 has no code for them. "" for the others.
QString comunidadForal(int comunidad) {
    if (comunidad == 14) return QStringLiteral("Navarra");
    if (comunidad == 15) return QStringLiteral("País Vasco");
    return {};
}

// Whether a return's file is due: its model's boxes say so, and the joint
// return's modelo 100 waits while a class-X deduction has no quota yet.
enum class Debido { No, EsperaClaseX, Si };

Debido debido(Modelo modelo, const std::vector<Moneda>& casillas, const TitularDeclaracion& titular,
              const ValoresCalculo& valores) {
    if (modelo == Modelo::Patrimonio714) return casillas[136] == 1 ? Debido::Si : Debido::No;
    if (!((casillas[199] == 1 || casillas[199] == 2) && casillas[135] == 1)) return Debido::No;
    return titular.conjunta() && !valores.PendienteClaseX.isEmpty() ? Debido::EsperaClaseX : Debido::Si;
}

// A modelo 100 return that keeps the adviser's «not obliged» mark (box 1158:
// within the limits of art. 96 LIRPF the calculation can check, it brought
// what it owed to 0) and has no refund to ask for: its result is 0 and it is
// not filed. The mark never cuts a refund, which is filed.
bool noObligadaSinDevolucion(const std::vector<Moneda>& casillas) {
    return casillas[1158] == 1 && casillas[98].esCero();
}

// Why such a return gets no file. The calculation sees only the income the
// return holds, by the limits of art. 96.2 and the payers' rule of 96.3.a;
// a compensatory pension, a payer not obliged to withhold or a reduced rate
// of withholding (96.3.b to d) rest on whoever marked it.
QString mensajeMarcaNoObligada(const QString& declaracion) {
    return QStringLiteral(": no se genera fichero del modelo 100: la declaración de %1 tiene «No» en %2 y no sale a "
                          "devolver; sus rentas, tal como las recoge la declaración, no superan los límites del "
                          "artículo 96 de la Ley del IRPF que el programa comprueba; las pensiones compensatorias, los "
                          "pagadores no obligados a retener y los tipos reducidos de retención (artículo 96.3.b a d) "
                          "los comprueba quien marca la declaración.")
        .arg(declaracion, CampoEnPantalla(QStringLiteral("Importes Pendientes"), QStringLiteral("ObligadoDeclarar")));
}

// Why a code gets no file of the model, when none of its returns has it due.
QString motivoSinFichero(Modelo modelo, Debido d) {
    if (modelo == Modelo::Patrimonio714) return QStringLiteral("no está obligado a presentar el modelo 714");
    if (d == Debido::EsperaClaseX)
        return QStringLiteral("la declaración conjunta espera la cuota de la deducción de residentes en la Unión Europea");
    return QStringLiteral("ninguna de sus declaraciones se presenta con el modelo 100");
}

// A model's layout (and the modelo 100's skeleton and schema), read once per run.
struct DisenoModelo {
    bool leido = false;
    bool valido = false;
    DisenoImpreso diseno;
    DisenoImpreso trabajo;  // the modelo 100 writer's copy of diseno
    EsqueletoXML esqueleto;
    std::unique_ptr<EsquemaXML> esquema;
};

// A run that asks nothing takes the databases a quarter of a second of the
// run at a time instead of once per statement: a write transaction on the
// general database, where the writers mark each code whose joint or
// declarant's modelo 100 they write as listed (one commit to disk for all of
// them), and a read transaction on each of the others. Another user waits
// no longer than that to write in them. A transaction the caller has open is
// used as it is.
class LoteCodigos {
public:
    explicit LoteCodigos(const calc::BasesCalculo& bases) : bases_(bases) {}
    ~LoteCodigos() { terminar(); }
    LoteCodigos(const LoteCodigos&) = delete;
    LoteCodigos& operator=(const LoteCodigos&) = delete;

    // Before each code: what the codes before it wrote committed once it
    // has waited long enough, and the databases taken again for the next.
    void antesDeCodigo() {
        if (!propias_.empty() && reloj_.elapsed() < kDuracionMs) return;
        terminar();
        tomar(bases_.general, true);
        for (db::BaseDatos* bd : {bases_.aplicacion, bases_.temporal, bases_.legal}) tomar(bd, false);
        reloj_.start();
    }

    void terminar() {
        for (db::BaseDatos* bd : propias_)
            if (!conReintento(QString(), kTitulo, kDetalle, [&] { bd->confirmarTransaccion(); })) bd->deshacerTransaccion();
        propias_.clear();
    }

private:
    // Without the transaction each write takes its own, as it always may:
    // another user holding the file is no fault, any other error is
    // reported.
    void tomar(db::BaseDatos* bd, bool escritura) {
        if (!bd || !bd->abierta() || bd->enTransaccion()) return;
        try {
            if (escritura) bd->iniciarTransaccionEscritura();
            else bd->iniciarTransaccion();
            propias_.push_back(bd);
        } catch (const db::ErrorBD& e) {
            if (e.clase() != db::ErrorBD::Clase::Bloqueo) ReportarError(e, QString(), kTitulo, bd->ruta());
        }
    }

    static constexpr qint64 kDuracionMs = 250;
    inline static const QString kTitulo = QStringLiteral("Generando XML Impresión pagina: 0,0");
    inline static const QString kDetalle = QStringLiteral("Contribuyentes");
    calc::BasesCalculo bases_;
    std::vector<db::BaseDatos*> propias_;
    QElapsedTimer reloj_;
};

class Generacion {
public:
    Generacion(const calc::BasesCalculo& bases, const std::vector<calc::ResultadoCodigo>& codigos,
               const OpcionesGeneracion& opciones)
        : tablas_(bases), codigos_(codigos), opciones_(opciones) {}

    ResultadoGeneracion ejecutar() {
        if (!tablas_.abrir()) {
            resultado_.problemas << QStringLiteral("No se han podido abrir las tablas de las declaraciones.");
            return resultado_;
        }
        carpeta_ = rutas::conBarra(opciones_.carpetaSalida.isEmpty() ? DirectorioTemporal() : opciones_.carpetaSalida);
        idioma_ = LetraIdioma();
        // A question or a report the user is to answer holds no database.
        std::optional<LoteCodigos> lote;
        if (!opciones_.preguntar) lote.emplace(tablas_.bases());
        for (const calc::ResultadoCodigo& c : codigos_) {
            if (lote) lote->antesDeCodigo();
            generarCodigo(c);
        }
        lote.reset();
        tablas_.cerrar();
        return resultado_;
    }

private:
    void problema(const QString& codigo, const QString& texto) { resultado_.problemas << codigo + QStringLiteral(": ") + texto; }

    // How a reason for a code without any file of the run begins.
    QString ningunFichero() const {
        if (!opciones_.soloModelo) return QStringLiteral("No se ha generado ningún fichero");
        return QStringLiteral("No se ha generado ningún fichero del modelo %1")
            .arg(*opciones_.soloModelo == Modelo::Renta100 ? 100 : 714);
    }

    // Why a code the calculation left out has no file, and what the adviser
    // corrects for it to have one when the calculation says.
    QString motivoSinCalcular(const calc::ResultadoCodigo& c) const {
        QString motivo = c.motivo.trimmed();
        if (motivo.isEmpty()) motivo = QStringLiteral("no se ha podido calcular");
        if (motivo.endsWith(u'.')) motivo.chop(1);
        // "El contribuyente..." goes on the sentence: "el contribuyente...".
        if (motivo.size() > 1 && motivo.at(0).isUpper() && motivo.at(1).isLower()) motivo[0] = motivo.at(0).toLower();
        QString r = ningunFichero() + QStringLiteral(": ") + motivo + u'.';
        if (!c.correccion.isEmpty()) r += u' ' + c.correccion + QStringLiteral(" y genere de nuevo los ficheros.");
        return r;
    }

    void generarCodigo(const calc::ResultadoCodigo& c) {
        if (!c.calculado) {
            problema(c.codigo, motivoSinCalcular(c));
            return;
        }
        try {
            QString codigo = c.codigo.trimmed();
            int comunidad = 0;
            if (!situarContribuyente(codigo, comunidad) || !nifsDistintos(codigo)) return;
            hojas_.emplace(*tablas_.bases().temporal, codigo);
            const QString tributacion = tablas_[slot::Contribuyentes].texto(QStringLiteral("TributacionIRPF")).trimmed();
            const std::vector<resultados::DeclaracionGuardada> declaraciones =
                resultados::DeclaracionesCodigo(*tablas_.bases().temporal, codigo);
            if (declaraciones.empty()) {
                problema(codigo, QStringLiteral("No tiene declaraciones calculadas."));
                return;
            }
            if (!tablas_.abrirAutonomicas(comunidad)) {
                problema(codigo, QStringLiteral("No se ha podido abrir la tabla de deducciones autonómicas."));
                return;
            }
            const ValoresCalculo valores = ValoresCalculo::desde(c);
            for (Modelo modelo : {Modelo::Renta100, Modelo::Patrimonio714}) {
                if (opciones_.soloModelo && *opciones_.soloModelo != modelo) continue;
                generarModelo(modelo, codigo, comunidad, tributacion, declaraciones, valores);
                if (modelo == Modelo::Renta100 && c.conjuntaSinConyuge) notaConjuntaSinConyuge(codigo);
            }
            tablas_.cerrarAutonomicas();
        } catch (const std::exception& e) {
            tablas_.cerrarAutonomicas();
            problema(c.codigo, QString::fromUtf8(e.what()));
        }
    }

    // The due files of one model of the code. A person is in one file of
    // the model at most: the joint return holds every member of the
    // household, so it leaves out the individual returns (and a member's own
    // wealth-tax file stays apart from the joint one only when it is not the
    // declarant's).
    void generarModelo(Modelo modelo, const QString& codigo, int comunidad, const QString& tributacion,
                       const std::vector<resultados::DeclaracionGuardada>& declaraciones, const ValoresCalculo& valores) {
        Debido delCodigo = Debido::No;
        Titulares titulares;
        std::vector<std::pair<TitularDeclaracion, std::vector<Moneda>>> debidas;
        for (const resultados::DeclaracionGuardada& g : declaraciones) {
            // A damaged return is named and counts as due; it has no file.
            if (g.danada()) {
                problema(codigo, mensajeDano(g));
                delCodigo = Debido::Si;
                continue;
            }
            if (modelo == Modelo::Renta100 && g.titular() == Persona::Conyuge && valores.ConyugeNoContribuyente) {
                notaConyugeNoContribuyente(codigo);
                continue;
            }
            titulares.push_back(g.titular());
            const Debido d = debido(modelo, g.casillas(), g.titular(), valores);
            delCodigo = std::max(delCodigo, d);
            if (d == Debido::Si) debidas.emplace_back(g.titular(), g.casillas());
        }
        if (const QString foral = comunidadForal(comunidad); modelo == Modelo::Renta100 && !foral.isEmpty()) {
            for (const auto& d : debidas)
                problema(codigo, QStringLiteral("No se ha generado el fichero de %1: la comunidad autónoma %2 (%3) tiene "
                                                "régimen foral y su declaración se presenta en la Hacienda Foral, no con "
                                                "el modelo 100 de la Agencia Tributaria.")
                                     .arg(descripcionFichero(modelo, d.first))
                                     .arg(comunidad)
                                     .arg(foral));
            return;
        }
        if (modelo == Modelo::Renta100 && !segunTributacion(codigo, tributacion, debidas, valores)) return;
        std::vector<std::pair<TitularDeclaracion, QString>> incluidas;  // a person's return and the file that holds it
        for (auto& [titular, casillas] : debidas) {
            const auto i = std::find_if(incluidas.begin(), incluidas.end(), [&](const auto& x) { return x.first == titular; });
            if (i != incluidas.end()) {
                problema(codigo, QStringLiteral("No se ha generado el fichero de %1: %2 ya está en el fichero %3 de "
                                                "este código, y nadie figura en dos declaraciones del mismo modelo.")
                                     .arg(descripcionFichero(modelo, titular), quienEs(titular), i->second));
                continue;
            }
            if (modelo == Modelo::Renta100 && noObligadaSinDevolucion(casillas)) {
                resultado_.noObligadas << codigo + mensajeMarcaNoObligada(descripcionFichero(modelo, titular));
                continue;
            }
            const std::optional<resultados::FilaDeclaracion> fila =
                resultados::LeerFilaDeclaracion(*tablas_.bases().temporal, codigo, titular);
            if (!fila) {
                problema(codigo, QStringLiteral("No se ha generado el fichero de %1: su declaración ya no está guardada.")
                                     .arg(descripcionFichero(modelo, titular)));
                continue;
            }
            const QString fichero = generarDeclaracion(modelo, codigo, *fila, valores, std::move(casillas));
            if (fichero.isEmpty()) continue;
            for (const TitularDeclaracion& otro : titularesDelFichero(modelo, titular, titulares, valores))
                if (std::none_of(incluidas.begin(), incluidas.end(), [&](const auto& x) { return x.first == otro; }))
                    incluidas.emplace_back(otro, fichero);
        }
        if (delCodigo != Debido::Si)
            resultado_.sinFichero << codigo + QStringLiteral(": ") + motivoSinFichero(modelo, delCodigo) +
                                         QStringLiteral("; no se genera fichero.");
    }

    // The modelo 100's returns of the modality the taxpayer chose, when
    // both a joint and an individual return of the family unit are due (the
    // own return of a member who is none of it is filed whatever the
    // choice). Unchosen, such a code is not written without asking: one file
    // would tax the other's income twice. False when nothing of the model is
    // to be written.
    bool segunTributacion(const QString& codigo, const QString& valorTributacion,
                          std::vector<std::pair<TitularDeclaracion, std::vector<Moneda>>>& debidas,
                          const ValoresCalculo& valores) {
        const auto conjunta = [](const auto& d) { return d.first.conjunta(); };
        const auto individualDeLaUnidad = [&](const auto& d) {
            return !d.first.conjunta() && !valores.fueraDeLaUnidad(d.first);
        };
        if (std::none_of(debidas.begin(), debidas.end(), conjunta) ||
            std::none_of(debidas.begin(), debidas.end(), individualDeLaUnidad))
            return true;
        // "." or blank (or any other letter) is none chosen.
        const Modalidad elegida = calc::ModalidadDeTributacion(valorTributacion);
        if (elegida == Modalidad::Conjunta || elegida == Modalidad::Individual) {
            std::erase_if(debidas, [&](const auto& d) {
                return elegida == Modalidad::Conjunta ? individualDeLaUnidad(d) : conjunta(d);
            });
            return true;
        }
        if (opciones_.preguntar && codigos_.size() == 1) return true;
        problema(codigo, QStringLiteral("No se ha generado ningún fichero del modelo 100: tiene calculadas la "
                                        "declaración conjunta y las individuales, y la tributación no está elegida "
                                        "(%1 vale «%2»); elija la tributación conjunta o individual antes de generar "
                                        "el fichero.")
                             .arg(CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("TributacionIRPF")),
                                  valorTributacion));
        return false;
    }

    // A spouse who is no taxpayer of the tax files no modelo 100 (art. 8
    // LIRPF): her return is calculated for the adviser to see, not filed.
    void notaConyugeNoContribuyente(const QString& codigo) {
        resultado_.notas << codigo + QStringLiteral(": no se genera el fichero de renta individual del cónyuge: tiene "
                                                    "«Sí» en %1, no es contribuyente del IRPF y no presenta el modelo "
                                                    "100; la declaración del contribuyente lo lleva como cónyuge no "
                                                    "residente.")
                                         .arg(CampoEnPantalla(QStringLiteral("MiembrosUF"),
                                                              QStringLiteral("ConyugeNoContribuyente")));
    }

    // The joint taxation the adviser chose, which the calculation replaced by
    // the individual one: without the spouse there is no joint return.
    void notaConjuntaSinConyuge(const QString& codigo) {
        db::Recordset& conyuge = tablas_[slot::ConyugeMiembros];
        QString nombre;
        if (conyuge.seek(QStringLiteral("="), {codigo, QStringLiteral("Cónyuge")}))
            nombre = QStringLiteral(" «%1»").arg(NombreFila(conyuge));
        const QString interviene = CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("Calcular"));
        resultado_.notas << codigo + QStringLiteral(": la unidad familiar no puede presentar la declaración conjunta "
                                                    "mientras el cónyuge%1 no intervenga en el cálculo (tiene «No» en "
                                                    "%2): el modelo 100 es el de la tributación individual, que el "
                                                    "cálculo ha dejado en %3. Para la conjunta, ponga «Sí» en "
                                                    "«Interviene en cálculo», elija de nuevo «C-Conjunta» y genere otra "
                                                    "vez los ficheros.")
                                         .arg(nombre, interviene,
                                              CampoEnPantalla(QStringLiteral("Contribuyentes"),
                                                              QStringLiteral("TributacionIRPF")));
    }

    // The code's row of the register (the code as stored there) and its
    // community; false after naming what is missing.
    bool situarContribuyente(QString& codigo, int& comunidad) {
        db::Recordset& contribuyentes = tablas_[slot::Contribuyentes];
        if (!contribuyentes.seek(QStringLiteral("="), {codigo})) {
            problema(codigo, QStringLiteral("No existe en el registro de contribuyentes."));
            return false;
        }
        codigo = contribuyentes.texto(QStringLiteral("Codigo")).trimmed();
        const QString texto = contribuyentes.texto(QStringLiteral("ComunidadAutonoma")).trimmed();
        if (texto.isEmpty()) {
            problema(codigo, QStringLiteral("No tiene comunidad autónoma."));
            return false;
        }
        bool ok = false;
        comunidad = texto.left(2).toInt(&ok);
        if (!ok || comunidad < 1 || comunidad > 20) {
            problema(codigo, QStringLiteral("La comunidad autónoma «%1» no es válida.").arg(texto));
            return false;
        }
        return true;
    }

    // A spouse with the declarant's own NIF (written by another program or
    // imported: the family-unit screen refuses it) would be filed as the
    // declarant: no file of the code is written. False after saying so.
    bool nifsDistintos(const QString& codigo) {
        db::Recordset& conyuge = tablas_[slot::ConyugeMiembros];
        if (!conyuge.seek(QStringLiteral("="), {codigo, QStringLiteral("Cónyuge")})) return true;
        const QString aviso = AvisoNifConyugeDeclarante(tablas_[slot::Contribuyentes].texto(QStringLiteral("Nif")),
                                                        conyuge.texto(QStringLiteral("Nif")), NombreFila(conyuge));
        if (aviso.isEmpty()) return true;
        problema(codigo, ningunFichero() + QStringLiteral(": ") + aviso.at(0).toLower() + aviso.mid(1));
        return false;
    }

    // The message of a damaged stored return.
    static QString mensajeDano(const resultados::DeclaracionGuardada& g) {
        try {
            g.casillas();
        } catch (const resultados::DeclaracionDanada& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    // The file of a due return, from its stored row; its name, "" when none
    // was written.
    QString generarDeclaracion(Modelo modelo, const QString& codigo, const resultados::FilaDeclaracion& fila,
                               const ValoresCalculo& valores, std::vector<Moneda> casillas) {
        const TitularDeclaracion& titular = fila.titular();
        if (opciones_.preguntar && codigos_.size() == 1) {
            const QString pregunta = PreguntaFichero(modelo, titular);
            if (!pregunta.isEmpty() && !preguntarSiNo(pregunta, kTituloPregunta)) return {};
        }
        DisenoModelo* diseno = disenoDe(modelo);
        if (!diseno) return {};
        // The auxiliary-sheet lines one document uses are not taken from the next.
        hojas_->reponer();

        EncargoFichero encargo{.tablas = tablas_,
                               .diseno = diseno->diseno,
                               .disenoTrabajo = modelo == Modelo::Renta100 ? &diseno->trabajo : nullptr,
                               .esqueleto = diseno->esqueleto,
                               .esquema = diseno->esquema.get(),
                               .hojas = *hojas_,
                               .codigo = codigo,
                               .titular = titular,
                               .fila = fila,
                               .casillas = std::move(casillas),
                               .companeras = std::vector<Moneda>(CasillasBloque),
                               .valores = valores.paraLaDeclaracion(titular),
                               .carpetaSalida = carpeta_,
                               .fechaDeclaracion = opciones_.fechaDeclaracion,
                               .idioma = idioma_,
                               .pantalla = opciones_.pantalla,
                               .generados = &resultado_.ficheros,
                               .nombreBase = {},
                               .motivo = {},
                               .avisos = {},
                               .nadaQuePresentar = false};
        const Escritor& escritor =
            modelo == Modelo::Renta100 ? opciones_.escritores.xml100 : opciones_.escritores.fichero714;
        bool escrito = false;
        try {
            escrito = escritor && escritor(encargo);
        } catch (const std::exception& e) {
            encargo.motivo = QString::fromUtf8(e.what());
        }
        const QString nombre = encargo.nombreBase + ExtensionFichero(modelo);
        if (escrito && rutas::nombreFicheroSeguro(nombre) && QFileInfo(carpeta_ + nombre).isFile()) {
            resultado_.ficheros.anotar(codigo, encargo.nombreBase);
            for (const QString& aviso : encargo.avisos) resultado_.avisos << codigo + QStringLiteral(": ") + aviso;
            return nombre;
        }
        if (encargo.nadaQuePresentar) {
            resultado_.noObligadas << codigo + QStringLiteral(": no está obligado a presentar el modelo %1: la declaración "
                                                              "de %2 no tiene rentas ni otros datos que declarar; no se "
                                                              "genera fichero.")
                                                   .arg(modelo == Modelo::Renta100 ? 100 : 714)
                                                   .arg(descripcionFichero(modelo, titular));
            return {};
        }
        problema(codigo, QStringLiteral("No se ha generado el fichero de %1%2")
                             .arg(descripcionFichero(modelo, titular),
                                  encargo.motivo.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + encargo.motivo));
        return {};
    }

    // The model's layout, read the first time a file of the model is due;
    // nullptr when it cannot be used (told once in the run).
    DisenoModelo* disenoDe(Modelo modelo) {
        DisenoModelo& d = disenos_[modelo == Modelo::Renta100 ? 0 : 1];
        if (!d.leido) {
            d.leido = true;
            d.valido = leerDiseno(modelo, d);
        }
        return d.valido ? &d : nullptr;
    }

    bool leerDiseno(Modelo modelo, DisenoModelo& d) {
        const QString carpeta = rutas::conBarra(opciones_.carpetaPrograma) + QLatin1String(CarpetaEjercicio) + u'/';
        const bool renta = modelo == Modelo::Renta100;
        QString error;
        if (!CargarDisenoImpreso(carpeta + QLatin1String(renta ? FicheroDiseno100 : FicheroDiseno714),
                                 renta ? PaginasDiseno100 : PaginasDiseno714, modelo, d.diseno, &error)) {
            resultado_.problemas << error;
            return false;
        }
        if (!renta) return true;
        d.trabajo = d.diseno;
        const QString esqueleto = carpeta + QLatin1String(FicheroEsqueleto100);
        QFile f(esqueleto);
        if (!f.exists() || !f.open(QIODevice::ReadOnly) ||
            (d.esqueleto = EsqueletoXML(AnsiATexto(f.readAll()))).texto().isEmpty()) {
            resultado_.problemas << MensajeFaltanFicheros(esqueleto);
            return false;
        }
        const QString esquema = carpeta + QLatin1String(FicheroEsquema100);
        d.esquema = EsquemaXML::Cargar(esquema, &error);
        if (!d.esquema) {
            resultado_.problemas << MensajeFaltanFicheros(esquema, error);
            return false;
        }
        return true;
    }

    TablasDeclaracion tablas_;
    const std::vector<calc::ResultadoCodigo>& codigos_;
    const OpcionesGeneracion& opciones_;
    ResultadoGeneracion resultado_;
    QString carpeta_;
    QChar idioma_;
    std::optional<HojasCodigo> hojas_;  // of the code being written
    std::array<DisenoModelo, 2> disenos_;
};

}  // namespace

QString PreguntaFichero(Modelo modelo, const TitularDeclaracion& titular) {
    if (modelo == Modelo::Renta100) {
        if (titular.conjunta()) return QStringLiteral("¿Desea generar el fichero de renta conjunta?");
        if (titular == Persona::Declarante) return QStringLiteral("¿Desea generar el fichero de renta individual del declarante?");
        if (titular == Persona::Conyuge) return QStringLiteral("¿Desea generar el fichero de renta individual del cónyuge?");
        return QStringLiteral("¿Desea generar el fichero de renta individual del hijo %1?").arg(titular.digito());
    }
    if (titular.conjunta()) return {};
    if (titular == Persona::Declarante) return QStringLiteral("¿Desea generar el fichero de patrimonio del declarante?");
    if (titular == Persona::Conyuge) return QStringLiteral("¿Desea generar el fichero de patrimonio del cónyuge?");
    return QStringLiteral("¿Desea generar el fichero de patrimonio del hijo %1?").arg(titular.digito());
}

bool GrabarFicheroEncargo(EncargoFichero& encargo, Modelo modelo, const QByteArray& contenido) {
    const QString fichero = encargo.nombreBase + ExtensionFichero(modelo);
    if (const QString otro = encargo.generados ? encargo.generados->codigoDe(encargo.nombreBase) : QString();
        !otro.isEmpty()) {
        encargo.motivo = otro == encargo.codigo
                             ? QStringLiteral("otra declaración de este código tiene el mismo NIF %1 y su fichero %2 ya se "
                                              "ha generado: no se sobrescribe.")
                                   .arg(encargo.nombreBase.left(9), fichero)
                             : QStringLiteral("el código %1 tiene el mismo NIF %2 y su fichero %3 ya se ha generado: no "
                                              "se sobrescribe.")
                                   .arg(otro, encargo.nombreBase.left(9), fichero);
        return false;
    }
    return GrabarFicheroPresentacion(encargo.carpetaSalida + fichero, contenido, &encargo.motivo);
}

QString NombreBaseTitular(const EncargoFichero& encargo, const QString& nif, const QString& nombre, Modelo modelo,
                          QString* motivo) {
    const bool contribuyente = encargo.titular.conjunta() || encargo.titular == Persona::Declarante;
    const QString quien = contribuyente                          ? QStringLiteral("del declarante")
                          : encargo.titular == Persona::Conyuge ? QStringLiteral("del cónyuge")
                                                                : QStringLiteral("del hijo %1").arg(encargo.titular.digito());
    const QString base = NombreBaseFichero(nif, modelo, motivo, QuienConNombre(quien, nombre));
    if (base.isEmpty() && motivo) {
        *motivo += QStringLiteral(" Corrija %1.").arg(
            CampoEnPantalla(contribuyente ? QStringLiteral("Contribuyentes") : QStringLiteral("MiembrosUF"), QStringLiteral("Nif")));
    }
    return base;
}

ResultadoGeneracion GenerarFicheros(const calc::BasesCalculo& bases, const std::vector<calc::ResultadoCodigo>& codigos,
                                    const OpcionesGeneracion& opciones) {
    return Generacion(bases, codigos, opciones).ejecutar();
}

}  // namespace vex::presentacion
