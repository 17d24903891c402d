// The modelo 100 document while it is being built: what the writer, the
// sections, the page fields and the element writer share. Private to
// filing/modelo100/.
//
// The document is made as text. The writer (GenerarXML100.cpp) sets up the
// frame and calls the sections (SeccionesXML.cpp) once per range of pages
// and block of the document; the sections cut element templates out of the
// XML skeleton into the slots of `SeccionesXML` and hand every layout line
// to the page fields (PaginaXML.cpp and the Codigos*.cpp of the special
// codes), whose value goes through the element writer (ValorCodigoB.cpp)
// into the placeholder of its slot. The writer then prints the slots, cleans
// the text and writes the file.
#pragma once

#include "base/Moneda.h"
#include "calc/common/Persona.h"
#include "db/BaseDatos.h"
#include "filing/DisenoImpreso.h"
#include "filing/EsquemaXML.h"
#include "filing/HojasAuxiliares.h"
#include "filing/TablasDeclaracion.h"
#include "filing/TextoXML.h"
#include "filing/ValoresCalculo.h"
#include "results/LecturaResultados.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vex::presentacion::m100 {

inline constexpr int UltimaPaginaSecciones = 200;
inline constexpr int UltimoBloque = 5;
inline constexpr int UltimoSlot = 200;

// The slot texts of the document by page (0 to 200) and block (0 to 5); a
// page is printed when it is marked used.
class SeccionesXML {
public:
    bool usada(int pagina, int bloque) const;
    void marcar(int pagina, int bloque);
    // "" for a slot never written.
    QString texto(int pagina, int bloque, int slot) const;
    bool vacio(int pagina, int bloque, int slot) const;
    // `hacer` with the text of each slot of the page that was ever written, in order.
    template <class Hacer>
    void recorrer(int pagina, int bloque, Hacer&& hacer) const {
        for (const Texto& t : buscar(pagina, bloque)->textos) hacer(t.texto);
    }
    // The slot to change, until another slot of the page is asked for; a
    // slot outside 0 to 200 throws ErrorDocumento.
    QString& slot(int pagina, int bloque, int slot);
    // Puts `texto` into the slot when it is empty; true when it did.
    bool poner(int pagina, int bloque, int slot, const QString& texto);
    // The element writer's last step: every occurrence of `marcador` in the
    // slot becomes `valor` (escaped); an empty value takes out the element
    // around the first occurrence instead, with every other empty element of
    // its name, and a slot left with nothing but blanks is empty again. The
    // blank lines left stay for the document's cleaning.
    void ponerValor(int pagina, int bloque, int slot, const QString& marcador, const QString& valor);

private:
    // A slot's text and, while only ponerValor has changed it since it was
    // last looked through, what is known of it: a large template is filled
    // line by line without searching it whole for every field.
    struct Texto {
        QString texto;
        bool conocido = false;
        qsizetype sinMarcas = 0;     // no "#" before this position
        bool marcasUnicas = false;   // no placeholder "#name#" is there twice
        bool sinVacios = false;      // no empty element "<name></name>"
    };
    struct Pagina {
        bool usada = false;
        std::vector<Texto> textos;  // up to the last slot written
    };
    Texto& escribir(int pagina, int bloque, int slot);
    const Pagina* buscar(int pagina, int bloque) const;
    Pagina& pagina(int pagina, int bloque);
    std::vector<Pagina> paginas_ = std::vector<Pagina>((UltimaPaginaSecciones + 1) * (UltimoBloque + 1));
};

// A failure of the document's own rules, reported like a database failure:
// a value that must be present and is not (number 3), a group with more
// items than the document holds.
class ErrorDocumento : public std::runtime_error {
public:
    explicit ErrorDocumento(const QString& mensaje, int numero = 0);
    int numero() const { return numero_; }

private:
    int numero_;
};

// The return's data refused for the document: the reason, in the adviser's
// words, says which person and field to correct, and becomes the reason the
// file was not made. No fault of the program, so never reported as one.
class RechazoDocumento : public ErrorDocumento {
public:
    using ErrorDocumento::ErrorDocumento;
};

// A person's Social Security contributions, from the code's `Cotizaciones` row.
struct Cotizacion {
    QString Nif;
    QString MesesCompletos;    // "Sí" or "No"
    QString EjerActCompletos;  // "Sí" or "No"
    std::array<Moneda, 13> Importe{};  // months 1 to 12
    std::array<bool, 13> EjerAct{};    // months 1 to 12
};

// One modelo 100 document.
struct Documento {
    // `trabajo`, when given, is the copy of `diseno` to work on (else the
    // document makes its own).
    Documento(TablasDeclaracion& tablas, HojasCodigo& hojas, const resultados::FilaDeclaracion& fila,
              const DisenoImpreso& diseno, DisenoImpreso* trabajo, const EsqueletoXML& esqueleto,
              const ValoresCalculo& valores);

    TablasDeclaracion& tablas;
    HojasCodigo& hojas;
    // The stored row of the return the document files: its code, its boxes
    // and the blocks and members kept beside them.
    const resultados::FilaDeclaracion& fila;
    const DisenoImpreso& disenoCargado;
    std::optional<DisenoImpreso> disenoPropio;
    DisenoImpreso& diseno;  // the working copy, whose columns the fields change
    const EsqueletoXML& esqueleto;
    // The code's calculation values, with the spouses' entity data (and on
    // the spouse's compensation document their NIFs) arranged for it.
    ValoresCalculo valores;
    calc::TitularDeclaracion titular;  // whose return `fila` is

    SeccionesXML secciones;
    // Slot 0 the filer's row, slot 1 the partner's (a member's document has
    // slot 0 only); either may hold no row.
    std::vector<db::Recordset> identificacion;
    std::array<Cotizacion, 3> cotizaciones;  // 1 the declarant's, 2 the spouse's
    std::array<Moneda, 14> mesesMarcados{};
    std::array<Moneda, 14> mesesActividad{};

    int tipoTributacion = 1;       // 2 the joint return
    int comunidad = 0;             // ComunidadAutonoma
    calc::Modalidad tributacion = calc::Modalidad::SinDefinir;  // TributacionIRPF
    QString nifTitular;            // the filer's NIF
    QString nifPareja;             // the partner's NIF
    bool conyugeParticipa = false;
    bool bloqueConjunto = false;   // the joint return written as one block
    bool compensacion = false;     // the spouses' compensation document
    QString aperturaEconomicos;    // DatosEconomicos and block 1's TomaDatosAmpliada, placed once
    std::optional<QString> individual;  // what "#INDIVI#" became on page 1

    // Set when a field's failure was reported and not retried, or a field
    // refused a value the adviser must correct: nothing more is generated and
    // no file is written.
    bool fallo = false;
    QString motivoFallo;

    // A joint document's property lines come from each person's own return,
    // whose 30 % reduction of irregular income is the person's; where the
    // joint return shares its own otherwise (art. 23.3 LIRPF: at most 300000
    // a year of the return's, shared in proportion), each line takes its
    // part of the joint return's, in the order the blocks write them.
    struct ReduccionInmueblesConjunta {
        bool repartir = false;
        Moneda reduccion;  // the joint return's
        Moneda base;       // the irregular income of the persons' lines
        Moneda acumulada;  // of the lines written so far
        Moneda repartida;
    } inmueblesConjunta;
    // The persons' property lines (each first one in the person's block of
    // `fila`, the others lines of her sheet), before any is written.
    void sumarInmueblesConjunta(const std::vector<std::pair<resultados::BloqueFila, calc::TitularDeclaracion>>& personas);
    // A property line of a person's block as the joint document writes it.
    void inmuebleDeLaConjunta(std::vector<Moneda>& linea);
    // A value the document will not file, said in the adviser's words (the
    // first one refused is the reason).
    void rechazar(const QString& motivo) {
        if (fallo) return;
        fallo = true;
        motivoFallo = motivo;
    }
    // Keyed rows that were not found, told once each in `avisos`.
    QSet<QString> filasAusentes;
    QStringList avisos;

    void recargarDiseno() { diseno.restaurar(disenoCargado); }
    LineaDiseno& linea(int pagina, int linea) { return diseno.pagina(pagina).at(static_cast<std::size_t>(linea)); }
    // The skeleton's element, with "#INDIVI#" as page 1 left it.
    QString plantilla(const QString& elemento, const QString& atributos = {}) const;
    // Page 1's filing mode, put for the rest of the document in place of
    // every "#INDIVI#" of the skeleton (the first time only).
    void indicarIndividual(const QString& valor);

    bool esConjunta() const { return titular.conjunta(); }
    bool esDeclarante() const { return titular == calc::Persona::Declarante; }
    bool esConyuge() const { return titular == calc::Persona::Conyuge; }
    bool esMiembro() const { return titular == calc::Persona::Miembro; }

    // The identification row of `slot` when there is one with a row.
    bool hayIdentificacion(int slot) const;
    // The table whose row is the identification row of `slot` (0 or 1), where
    // the adviser types it: Contribuyentes or MiembrosUF.
    QString tablaIdentificacion(int slot) const;
    // The person of the identification row of `slot` (0 or 1) as the rows
    // name her: "D", "C" or the member's digit.
    calc::PersonaFila personaIdentificacion(int slot) const;
    // Column `columna` of the identification row of `slot`, Null as "";
    // with `conPareja`, an empty value of slot 0 is taken from slot 1 when a
    // spouse takes part.
    QString valorIdentificacion(int slot, const QString& columna, bool conPareja) const;
};

// Whose boxes a block of the document writes: the joint return's results,
// the declarant, the spouse, a member. A member carried in the joint row is
// named by its NumHijo: "H" and the member's digit, as the member's own
// return is stored; but the calculation stores the second member of a
// household with a living spouse as the digit alone (and a deceased
// spouse's slot would be "HC"). Such a block writes that person's boxes
// and employment, yet no stored return is named by it (`porClave` false):
// it takes no sheet lines nor activities as a return's own.
struct TitularBloque {
    calc::TitularDeclaracion titular;
    bool porClave = true;
    // The stored return the block is named after; nothing when none is.
    std::optional<calc::TitularDeclaracion> declaracion() const {
        return porClave ? std::optional(titular) : std::nullopt;
    }
};

// The holder of a member block of the joint return from its NumHijo;
// throws ErrorDocumento for a value that names no person.
TitularBloque TitularDeNumHijo(const QString& numHijo);

// One call of the sections: a range of pages of one block of the document.
struct Bloque {
    int numero = 1;           // changed by the pages that write into another block
    TitularBloque persona;    // whose boxes
    QString titular;          // "2" main filer, "3" other spouse, "4" and "5" members
    QString nif;              // the person's, as the block's opener names it ("" for the results)
    std::vector<Moneda> casillas;
    std::vector<Moneda> companeras;
};

// Box `n` of an array; 0 outside it.
Moneda casilla(const std::vector<Moneda>& casillas, int n);
void ponerCasilla(std::vector<Moneda>& casillas, int n, Moneda valor);
// An amount as the fields hand it on: FormatoImportes right-aligned in 13.
QString importeAlineado(Moneda importe);
// Column `columna` of the current row into `valor`, Null as "". With no
// current row the read is passed over and `valor` stays as it was.
void leerCampo(const db::Recordset& rs, const QString& columna, QString& valor);
// The same where a Null is a failure.
void leerCampoNoNulo(const db::Recordset& rs, const QString& columna, QString& valor);
// Column `columna` of the current row as a number: an amount or a number
// as stored, a text read as numeroTexto; Null, and no current row, 0.
Moneda leerNumero(const db::Recordset& rs, const QString& columna);
// The text for XML content or an attribute value; "#" too, so that no value
// reads as a placeholder.
QString EscaparXML(const QString& texto);
// The text without every "#NAME#" placeholder left in it: an attribute left
// empty goes, name and all; an element holding only its placeholder is left
// empty, for the cleaning to drop it.
QString QuitarMarcadores(const QString& texto);

// Where the value of layout line `l` is typed, for a refusal to name the
// field to fill or correct: "«NIF» de la pantalla «Entrada de Datos»"; ""
// when the line reads no column of a person's or a data row (a box of the
// calculation).
QString CampoDeLinea(const Documento& d, const LineaDiseno& l);

// The schema's refusal (what `fallo` says of it) in the adviser's words
// where a screen gives the value refused or missing: the person, the field
// and what the agency takes; "" when no screen does (a value of the
// calculation's).
QString MotivoEsquema(const Documento& d, const EsquemaXML::Fallo& fallo);

// Runs `paso`; a failure is reported under `titulo` (and `detalle`) and the
// step repeated while the answer is to retry. False, with `motivo`, when
// it gave up. A refusal of the return's data (RechazoDocumento, a value too
// large for its field) is no failure to report or retry: it only gives
// `motivo`.
bool PasoReintentable(const QString& titulo, const QString& detalle, const std::function<void()>& paso, QString& motivo);
// The same with the title made only when there is a failure to report.
bool PasoReintentable(const std::function<QString()>& titulo, const QString& detalle, const std::function<void()>& paso,
                      QString& motivo);

// The sections of pages `primera` to `ultima` of the block.
void GenerarSeccionesXML(Documento& d, int primera, int ultima, Bloque& b);
// One layout line; a failure is reported and, unless retried, sets `fallo`.
void GenerarPaginaXML(Documento& d, Bloque& b, int pagina, int linea);
// The write step every field ends with: the value shaped by the line's
// letter, then the element writer.
void EscribirValor(Documento& d, Bloque& b, int pagina, int linea, QString valor);
// The element writer: B-code, format, the person blocks of pages 1 to 4 and
// the placeholder of the line's slot.
void ValorCodigoB(Documento& d, Bloque& b, QString& valor, int pagina, int linea);

// What a special code works with: its line, the block's boxes, the line's
// recordset (TablasDeclaracion at column 2) and the line's slot.
struct CampoEspecial {
    Documento& d;
    Bloque& b;
    int pagina;
    int linea;

    LineaDiseno& l() const { return d.linea(pagina, linea); }
    Moneda caja(int n) const { return casilla(b.casillas, n); }
    Moneda caja5() const { return caja(l().Casilla); }
    Moneda caja9() const { return caja(l().Casilla2); }
    db::Recordset& rs() const { return d.tablas[l().Tabla]; }
    // Column 6 (or `columna`) of the line's recordset, Null as "".
    QString campo() const { return campo(l().Campo); }
    QString campo(const QString& columna) const;
    // Seek "=" on the line's recordset with the return's code and the key; a
    // key that names no row is told in the document's warnings.
    bool buscar(Moneda clave) const;
    bool buscarEn(db::Recordset& rs, QVariantList claves) const;
    const QString& codigo() const { return d.fila.codigo(); }
    static qint64 entero(Moneda m) { return m.raw() / Moneda::Escala; }
    // The write step of the page fields.
    void escribir(const QString& v) const { EscribirValor(d, b, pagina, linea, v); }
    // Every occurrence of `marcador` in the line's slot replaced by `valor`.
    void reemplazar(const QString& marcador, const QString& valor) const;
    void marcarPagina() const { d.secciones.marcar(pagina, b.numero); }
};

// What a special code of layout column 3 writes for its line.
using AccionCodigo = void (*)(CampoEspecial&);
// Every special code the writer knows, with its action (TablaCodigos.cpp);
// a code not there ("bbbb", "0000" among them) writes nothing.
const std::map<QString, AccionCodigo>& TablaCodigosEspeciales();

// The actions of the table, by the source that holds them.
// CodigosEspeciales.cpp: from the return's boxes, the identification rows or
// the taxpayer's record.
void relleno(CampoEspecial& c);
void fechaPersona(CampoEspecial& c);
void textoIdentificacion(CampoEspecial& c);
void parentescoDeCasilla(CampoEspecial& c);
void pagoYDevolucion(CampoEspecial& c);
void marcaDeCasilla(CampoEspecial& c);
void letraResultado(CampoEspecial& c);
void marcaTributacion(CampoEspecial& c);
void identificacionConAsignacion(CampoEspecial& c);
void indicadorDeCasilla(CampoEspecial& c);
void letraDePersona(CampoEspecial& c);
void identificacionSegunDevolucion(CampoEspecial& c);
void periodoEjercicio(CampoEspecial& c);
void epigrafeDeCasilla(CampoEspecial& c);
void sumaDeCasillas(CampoEspecial& c);
void datosPersonales(CampoEspecial& c);
void diferenciaDeCasillas(CampoEspecial& c);
void residenciaPersona(CampoEspecial& c);
void cuentaDelResultado(CampoEspecial& c);
void importeSegundaCasillaOPrimera(CampoEspecial& c);
void nifDeCasilla(CampoEspecial& c);
void textoSiCasilla(CampoEspecial& c);
void marcaSiCasillaIgual(CampoEspecial& c);
void claveTipoInmueble(CampoEspecial& c);
void ibanDeCasillas(CampoEspecial& c);
void marcasCesionHijos(CampoEspecial& c);
void datosFamiliaNumerosa(CampoEspecial& c);
void siNoDeCasilla(CampoEspecial& c);
void claveNSEO(CampoEspecial& c);
void siNoPorColumna9(CampoEspecial& c);
void siNoPorCasilla(CampoEspecial& c);
void accesorioMismaReferencia(CampoEspecial& c);
void abonoAnticipadoMaternidad(CampoEspecial& c);
void importeConCasillaAsociada(CampoEspecial& c);
void sumaConSignos(CampoEspecial& c);
void importeSiAmbasCasillas(CampoEspecial& c);
void claveIoD(CampoEspecial& c);
void importeHastaSuma(CampoEspecial& c);
void fechaDeCasilla(CampoEspecial& c);
// CodigosFilas.cpp: from a data row found by the Contador a box holds.
void titularDeFila(CampoEspecial& c);
void titularDeFilaConClave(CampoEspecial& c);
void datoDeFila(CampoEspecial& c);
void modulosActividad(CampoEspecial& c);
void valorDeFila(CampoEspecial& c);
void textoDeFila(CampoEspecial& c);
void valorCalculadoDeFila(CampoEspecial& c);
void nifDeFilaDeTabla(CampoEspecial& c);
void pagadorTrabajo(CampoEspecial& c);
void valorDeFilaOBloque(CampoEspecial& c);
void nifOIndicadorDeFila(CampoEspecial& c);
void nifDiscapacidad(CampoEspecial& c);
// CodigosGanancias.cpp: the capital gains.
void gananciaPorClase(CampoEspecial& c);
void gananciaAplazada(CampoEspecial& c);
void claveAnoAdquisicion(CampoEspecial& c);
void marcasPerdidasYExentas(CampoEspecial& c);
// CodigosMeses.cpp: the deductions granted by months and the months of
// Social Security contribution.
void guarderiaYMaternidad(CampoEspecial& c);
void hijosExcedentesPorMes(CampoEspecial& c);
void mesesCotizacion(CampoEspecial& c);

}  // namespace vex::presentacion::m100
