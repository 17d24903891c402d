// The per-row frames of the regional deductions: what a community's per-row
// block is handed for one row of its Autonomicas table and one return slot in
// which the row has a share, and the steps that several communities share.
//
// The dispatcher (RepartirDeduccionesAutonomicas) builds the frame of the
// community's registration (Comunidades.h) once for every slot whose share is
// above 0 and calls the block with it. A block adds the row's amounts into the
// boxes of that slot only, and into the per-person totals where its rules say.
//
//   FilaAutonomica   the frame of AplicarFilaAutonomica (communities 1, 4, 6,
//                    7, 12, 13 and 16): the five arguments, the row's fields,
//                    the forms of a step and the shared steps.
//   FilaAutonomica2  the frame of AplicarFilaAutonomica2 (8, 9, 10, 11, 17):
//                    the same plus EdadConyugeEfectiva, CodigoPerceptores and
//                    the joint-slot split RepartirSegunPerceptores.
//
// A block reads every amount or count through importe(): an empty field counts
// 0, Spanish-format text is read, any other text stops the code's calculation
// naming the table, the column and the row's Contador. Whatever else a block
// cannot compute it reports by throwing ErrorCalculo with a Spanish reason;
// the code stops and nothing of it is stored.
//
// A community's block, for instance:
//
//   void filaEjemplo(FilaAutonomica& f) {
//       f.sumarCompartido(428, f.importe("NumeroHijosAyudaAndalucia"), 200);
//       if (f.positivo("AlquilerAndalucia")) f.RegistrarAlquiler(f.compartido(f.importe("AlquilerAndalucia")));
//   }
//
// Nothing in the program calls FilaAutonomica2::CodigoPerceptores yet: it is reached by its tests only.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImportesEjercicio.h"

#include <QString>

#include <functional>
#include <optional>

namespace vex::calc {
struct ContextoCalculo;
class Fila;
}  // namespace vex::calc

namespace vex::calc::autonomicas {

// Who holds a row, as a set: the first letters of Perceptor1 and Perceptor2
// after any leading blanks ("." for a blank holder), whatever the order they were entered in. "DC"
// and "CD" are both spouses; "D.", ".D" and "DD" the declarant alone.
class TitularesFila {
public:
    // From the values of Perceptor1 and Perceptor2 as stored.
    TitularesFila(const QString& primero, const QString& segundo);

    // The holders named, each once, without the "." of a blank place, in the
    // order entered: "D" for "D.", ".D" or "DD"; "DC" or "CD" for both.
    const QString& letras() const { return letras_; }
    bool ninguno() const { return letras_.isEmpty(); }
    bool ambosConyuges() const;
    // Both spouses, or nobody named: a row of the household.
    bool deAmbosONadie() const { return ninguno() || ambosConyuges(); }
    // The row names only this holder ('D' or 'C').
    bool soloDe(QChar letra) const { return letras_.size() == 1 && letras_[0] == letra; }
    // The row belongs to one spouse alone.
    bool deUnConyuge() const { return soloDe(QLatin1Char('D')) || soloDe(QLatin1Char('C')); }

private:
    QString letras_;
};

class FilaAutonomica {
public:
    FilaAutonomica(ContextoCalculo& ctx, int slot, const Fila& fila, double coeficiente, Comunidad comunidad,
                   Modalidad modalidad);
    FilaAutonomica(const FilaAutonomica&) = delete;
    FilaAutonomica& operator=(const FilaAutonomica&) = delete;

    // The five arguments: the slot, the row, its share in the slot (1 or
    // 0.5), the community and the modality of the calculation (" ",
    // "C", "I" or "s"), which most communities do not read.
    int slot() const { return slot_; }
    const Fila& fila() const { return fila_; }
    double coeficiente() const { return coeficiente_; }
    // A community's rule may lower the share for the rest of the call; the
    // dispatcher computes it again for the next slot.
    void cambiarCoeficiente(double coeficiente) { coeficiente_ = coeficiente; }
    Comunidad comunidad() const { return comunidad_; }
    Modalidad modalidad() const { return modalidad_; }

    ContextoCalculo& contexto() const { return ctx_; }
    EstadoCalculo& estado() const { return e_; }
    const ContextoContribuyente& contribuyente() const { return e_.Contexto; }
    const ImportesAutonomicos& importes() const { return e_.Constantes.importes->autonomicos; }
    // The table the row comes from ("Autonomicas01").
    const QString& tabla() const { return tabla_; }
    // The slot's person: "" the joint return, "D", "C" or a member's digit.
    const TitularDeclaracion& persona() const { return e_.personaSlot(slot_); }
    bool esConjunta() const { return e_.esConjunta(slot_); }
    // Box `casilla` of the slot.
    Moneda& c(int casilla) { return e_.Casillas(casilla, slot_); }

    // The row's fields.
    Moneda importe(const QString& columna) const;
    bool positivo(const QString& columna) const { return importe(columna) > 0; }  // F > 0
    bool si(const QString& columna) const;                                       // F = "Sí"
    QString texto(const QString& columna) const;
    Moneda contador() const;  // the row's Contador as an amount

    // Forms of a step; F is a field's value, B a box of the slot.
    // The share of F times k, rounded to cents.
    Moneda compartido(Moneda f, double k = 1) const;
    // Adds share x k x F, rounded to cents, to B.
    void sumarCompartido(int b, Moneda f, double k = 1) { c(b) += compartido(f, k); }
    // Adds share x F, unrounded (four decimals), to B.
    void sumarSinRedondear(int b, Moneda f) { c(b) += Moneda(coeficiente_ * f); }
    // Adds F, unshared, to B (also an amount that is already a share).
    void sumar(int b, Moneda f) { c(b) += f; }
    // Sets B to the row's Contador, to a value, to the share, or to the
    // number that stands for the row's trimmed NIF (NifAClave).
    void ponerContador(int b) { c(b) = contador(); }
    void poner(int b, Moneda v) { c(b) = v; }
    void ponerCoeficiente(int b) { c(b) = Moneda(coeficiente_); }
    void ponerClaveNif(int b);

    // Shared steps.

    // FactorEdadAlquiler: the part of the slot's people who pass the age test
    // of a rent item, 0 to 1. Joint return: 0.5 for a declarant below
    // `limite` and 0.5 for a spouse whose age is above 0 and below it; the
    // declarant's or the spouse's return: 1 when its person is below it; a
    // member's return: 0. `edadMayor` (Andalucía) lets a person of that age
    // or more pass as well.
    double FactorEdadAlquiler(int limite, std::optional<int> edadMayor = std::nullopt) const;

    // RegistrarAlquiler: a rent `importe` (already a share amount) in the
    // slot's landlord lines and its rent total (box 1414). The first line
    // (boxes 713, 1994 counters; 1128, 1996 amounts; 1433, 1995 foreign
    // landlord) while box 1994 is 0, the second (1598, 1997; 1434, 1999; 665,
    // 1998) after it: a third row adds its amount to the second line and
    // replaces its counter. Community 11 also keeps the line's amount and
    // counter in boxes 3554 and 3555, or 3556 and 3557.
    void RegistrarAlquiler(Moneda importe);
    // RegistrarArrendador: the same two lines with boxes 1994 to 1999 only,
    // for a rent that gives no deduction.
    void RegistrarArrendador(Moneda importe);

    // ClasePerceptores: the first letters of the two holders without the "."
    // of a blank holder; "10" when nobody is named; "D" whatever the row says
    // when there is no living spouse. "D" is the declarant only, "C" the
    // spouse only, anything else shared by both.
    QString ClasePerceptores() const;
    // ClasePerceptores as a person: the declarant or the spouse for a row of
    // theirs alone; any other class (both, nobody, a member) is shared.
    PersonaFila titularPerceptores() const;
    // The first character of Perceptor1 after any leading blanks ("." or any
    // mark kept as read; nobody when blank).
    PersonaFila primerPerceptor() const;
    // Who holds the row, whatever the order of its two holder columns.
    TitularesFila titulares() const;

    // RepartirPorClase: amounts of the row into the per-person totals of the
    // declarant (record 1) and the spouse (record 2) by ClasePerceptores: the
    // holder's record receives them whole, a shared row gives each record
    // half of every amount, rounded to cents. Each field is the sum of the
    // rows given to it: a row given again (in another slot, or in the
    // repeated pass) replaces what it gave before, never another row's.
    //   'A' ImporteAutonomico1 = importe, ImporteAutonomico2 = importe2;
    //   'O' ListaAutonomica1[indice] = importe, ContadorAutonomico = Contador;
    //   'R' ListaAutonomica2[indice] = importe;
    //   'P' ImporteAutonomico1 = importe;  'Q' ImporteAutonomico2 = importe;
    // (each "=" of the row's part in that sum); any other letter does nothing.
    void RepartirPorClase(QChar clase, Moneda importe, Moneda importe2 = {}, int indice = 0);

    // ParInversion: an investment amount (a share amount) in the five
    // consecutive detail boxes from `primera`: first counter, first amount,
    // second counter, second amount, total. The first row takes the first
    // pair; every later row adds to the second amount and replaces its counter.
    void ParInversion(int primera, Moneda importe);

private:
    ContextoCalculo& ctx_;
    EstadoCalculo& e_;
    int slot_;
    const Fila& fila_;
    double coeficiente_;
    Comunidad comunidad_;
    Modalidad modalidad_;
    QString tabla_;
};

class FilaAutonomica2 : public FilaAutonomica {
public:
    using FilaAutonomica::FilaAutonomica;

    // The first letters of the two holders as stored: "D." one holder, ".."
    // nobody, "DC" both spouses.
    QString CodigoPerceptores() const;
    // EdadConyuge; 88 when it is 0 (no spouse's age); 0 without a living
    // spouse.
    int EdadConyugeEfectiva() const;

    // RepartirSegunPerceptores: the item's action for the row's
    // ClasePerceptores. Each community gives, for each item letter of its
    // rules, what the declarant-only, the spouse-only and the shared class
    // do; a class without an action does nothing.
    struct Reparto {
        std::function<void()> declarante;
        std::function<void()> conyuge;
        std::function<void()> compartida;
    };
    void RepartirSegunPerceptores(const Reparto& acciones) const;
    // The common form of an action: the holder's field of the per-person
    // totals (declarant record 1, spouse record 2) is set to `importe`; a
    // shared row sets each of the two to half of it, rounded to cents.
    void RepartirMitades(Moneda importe, const std::function<Moneda&(TotalPersona&)>& campo) const;
};

}  // namespace vex::calc::autonomicas
