/*
 * Carries one row of a community's table into the boxes of one return slot and into the per-person
 * records. Amounts are read from the row, scaled by the slot's share and then added or set in the
 * boxes, with box 1994 deciding which landlord line a rent goes to. The row's holder letters
 * choose the declarant's record, the spouse's, or halves for both. RepartirPorClase remembers each
 * row's part, so the same row may be given again; RepartirMitades writes its fields directly,
 * without that memory.
 */
#include "calc/regional/FilaAutonomica.h"

#include "base/Textos.h"
#include "calc/common/CodigoNif.h"
#include "calc/common/ContextoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/ImporteFila.h"
#include "calc/regional/AutonomicasInt.h"
#include "datamodel/Esquema.h"

namespace vex::calc::autonomicas {

namespace {

QString letra(const Fila& f, const char* columna) { return LetraPerceptor(f.texto(QString::fromLatin1(columna))); }

// RepartirPorClase keeps each row apart in the person's record: a row given
// again takes the place of what it gave before.
void anotarFila(TotalPersona& t, const TotalPersona::FilaRepartida& fila) {
    // A row is known by class, index and Contador. The slot is not part of the key, so the same
    // row coming from another slot replaces its entry instead of counting twice.
    for (TotalPersona::FilaRepartida& r : t.FilasRepartidas)
        if (r.clase == fila.clase && r.indice == fila.indice && r.contador == fila.contador) {
            r = fila;
            return;
        }
    t.FilasRepartidas.push_back(fila);
}

// The sum over the record's rows of what `parte` takes of each.
template <class Parte>
Moneda sumaFilas(const TotalPersona& t, Parte parte) {
    Moneda suma;
    for (const TotalPersona::FilaRepartida& r : t.FilasRepartidas) suma += parte(r);
    return suma;
}

// The fields of class `clase` (and list element `indice`) as the sum of the
// record's rows that fill them: ImporteAutonomico1 from classes A and P,
// ImporteAutonomico2 from A (its second amount) and Q, the lists by index
// from O and R.
void sumarFilas(TotalPersona& t, char16_t clase, int indice) {
    using F = TotalPersona::FilaRepartida;
    // The field is rebuilt from the whole record instead of being increased, so a replaced row
    // leaves nothing behind. Classes A and P meet in this field, and a row of either must keep the
    // other's part.
    auto primero = [&] {
        t.ImporteAutonomico1 =
            sumaFilas(t, [](const F& r) { return r.clase == u'A' || r.clase == u'P' ? r.importe : Moneda(); });
    };
    auto segundo = [&] {
        t.ImporteAutonomico2 = sumaFilas(t, [](const F& r) {
            return r.clase == u'A' ? r.importe2 : r.clase == u'Q' ? r.importe : Moneda();
        });
    };
    // The index filters the rows as well as choosing the element, so a row of index 2 leaves the
    // sum of index 3 alone.
    auto lista = [&](Lista<Moneda, 6>& campo, char16_t suya) {
        campo[indice] =
            sumaFilas(t, [&](const F& r) { return r.clase == suya && r.indice == indice ? r.importe : Moneda(); });
    };
    switch (clase) {
    case u'A':
        primero();
        segundo();
        break;
    case u'P': primero(); break;
    case u'Q': segundo(); break;
    case u'O': lista(t.ListaAutonomica1, u'O'); break;
    case u'R': lista(t.ListaAutonomica2, u'R'); break;
    default: break;
    }
}

}  // namespace

TitularesFila::TitularesFila(const QString& primero, const QString& segundo) {
    // Each holder is its first character after any leading blanks; a blank one names nobody.
    for (const QString& valor : {primero, segundo}) {
        const QString l = LetraPerceptor(valor);
        // Skipping a letter already present makes "D" with "D" a single holder, which soloDe
        // relies on when it asks for a size of 1.
        if (l != QLatin1String(".") && !letras_.contains(l)) letras_ += l;
    }
}

bool TitularesFila::ambosConyuges() const {
    return letras_.size() == 2 && letras_.contains(QLatin1Char('D')) && letras_.contains(QLatin1Char('C'));
}

FilaAutonomica::FilaAutonomica(ContextoCalculo& ctx, int slot, const Fila& fila, double coeficiente,
                               Comunidad comunidad, Modalidad modalidad)
    : ctx_(ctx),
      e_(ctx.estado),
      slot_(slot),
      fila_(fila),
      coeficiente_(coeficiente),
      comunidad_(comunidad),
      modalidad_(modalidad),
      tabla_(TablaAutonomica(NumeroComunidad(comunidad))) {}

Moneda FilaAutonomica::importe(const QString& columna) const { return ImporteFila(fila_, tabla_, columna); }

bool FilaAutonomica::si(const QString& columna) const { return fila_.texto(columna) == kSi; }

QString FilaAutonomica::texto(const QString& columna) const { return fila_.texto(columna); }

Moneda FilaAutonomica::contador() const { return Moneda(fila_.entero(QStringLiteral("Contador"))); }

// The product is rounded once, at the end: a share of 0.5, k of 0.15 and 33.33 make 2.49975,
// stored as 2.50.
Moneda FilaAutonomica::compartido(Moneda f, double k) const { return Redondear2(coeficiente_ * k * f.d()); }

void FilaAutonomica::ponerClaveNif(int b) { c(b) = NifAClave(fila_.texto(QStringLiteral("NIF")).trimmed()); }

double FilaAutonomica::FactorEdadAlquiler(int limite, std::optional<int> edadMayor) const {
    const ContextoContribuyente& k = e_.Contexto;
    auto mayor = [&](int edad) { return edadMayor && edad >= *edadMayor; };
    const bool declarante = k.EdadDeclarante < limite || mayor(k.EdadDeclarante);
    // An age of 0 stands for no spouse's age and must not pass as young. With a limit of 35, a
    // joint return of a declarant aged 30 and a spouse aged 40 gives 0.5, and so does one with no
    // spouse's age.
    const bool conyuge = (k.EdadConyuge > 0 && k.EdadConyuge < limite) || mayor(k.EdadConyuge);
    const TitularDeclaracion p = persona();
    if (p.conjunta()) return (declarante ? 0.5 : 0.0) + (conyuge ? 0.5 : 0.0);
    if (p == Persona::Declarante) return declarante ? 1.0 : 0.0;
    if (p == Persona::Conyuge) return k.EdadConyuge < limite || mayor(k.EdadConyuge) ? 1.0 : 0.0;
    return 0.0;
}

void FilaAutonomica::RegistrarAlquiler(Moneda importe) {
    const bool extranjero = !fila_.texto(QStringLiteral("NifPaisResidencia")).trimmed().isEmpty();
    // Box 1994 holds the first line's Contador and doubles as the mark that the line is taken.
    // RegistrarArrendador fills it too, so a rent registered after such a row goes to the second
    // line and leaves boxes 713 and 1128 untouched.
    if (c(1994) == 0) {
        ponerContador(713);
        ponerContador(1994);
        c(1128) += importe;
        c(1996) += importe;
        if (extranjero) {
            c(1433) = 1;
            c(1995) = 1;
        }
        if (comunidad_ == Comunidad::Galicia) {
            c(3554) = importe;
            ponerContador(3555);
        }
    } else {
        ponerContador(1598);
        ponerContador(1997);
        c(1434) += importe;
        c(1999) += importe;
        if (extranjero) {
            c(665) = 1;
            c(1998) = 1;
        }
        if (comunidad_ == Comunidad::Galicia) {
            c(3556) = importe;
            ponerContador(3557);
        }
    }
    // The total takes the rents of both lines; RegistrarArrendador leaves it alone because its
    // rents give no deduction.
    c(1414) += importe;
}

void FilaAutonomica::RegistrarArrendador(Moneda importe) {
    const bool extranjero = !fila_.texto(QStringLiteral("NifPaisResidencia")).trimmed().isEmpty();
    if (c(1994) == 0) {
        ponerContador(1994);
        c(1996) += importe;
        if (extranjero) c(1995) = 1;
    } else {
        ponerContador(1997);
        c(1999) += importe;
        if (extranjero) c(1998) = 1;
    }
}

QString FilaAutonomica::ClasePerceptores() const {
    if (!e_.Contexto.ConyugeVivo) return QStringLiteral("D");
    QString clase = letra(fila_, "Perceptor1") + letra(fila_, "Perceptor2");
    // Dropping the dots makes "D." and ".D" the same class. Repeated letters stay, so "D" in both
    // columns gives "DD" here, where TitularesFila gives "D".
    clase.remove(QLatin1Char('.'));
    return clase.isEmpty() ? QStringLiteral("10") : clase;
}

PersonaFila FilaAutonomica::titularPerceptores() const { return PersonaFila::deLetra(ClasePerceptores()); }

TitularesFila FilaAutonomica::titulares() const {
    return TitularesFila(fila_.texto(QStringLiteral("Perceptor1")), fila_.texto(QStringLiteral("Perceptor2")));
}

// Reads the column as it is, without the living-spouse rule that ClasePerceptores applies.
PersonaFila FilaAutonomica::primerPerceptor() const {
    return PersonaFila::deTexto(fila_.texto(QStringLiteral("Perceptor1")));
}

void FilaAutonomica::RepartirPorClase(QChar clase, Moneda importe, Moneda importe2, int indice) {
    const char16_t letra = clase.unicode();
    if (!QStringLiteral("AORPQ").contains(clase)) return;
    const PersonaFila titular = titularPerceptores();
    // A row that names nobody has class "10" and therefore counts as shared.
    const bool compartida = titular != Persona::Declarante && titular != Persona::Conyuge;
    const qint64 fila = fila_.entero(QStringLiteral("Contador"));
    // The row must be noted before the sums are made, since sumarFilas reads only the record. For
    // class O the person's counter is that of the last row given.
    auto poner = [&](TotalPersona& t, Moneda a, Moneda b) {
        anotarFila(t, {letra, indice, fila, a, b});
        sumarFilas(t, letra, indice);
        if (letra == u'O') t.ContadorAutonomico = contador();
    };
    if (!compartida) {
        poner(e_.TotalesPersona[titular == Persona::Declarante ? 1 : 2], importe, importe2);
        return;
    }
    // Each half is rounded by itself, so for an amount with an odd cent the two halves can differ
    // from the whole by one cent.
    const Moneda a = Redondear2(importe.d() / 2);
    const Moneda b = Redondear2(importe2.d() / 2);
    poner(e_.TotalesPersona[1], a, b);
    poner(e_.TotalesPersona[2], a, b);
}

void FilaAutonomica::ParInversion(int primera, Moneda importe) {
    c(primera + 4) += importe;
    // The first counter box marks the first pair as taken. Rows of 100, 50 and 30 leave 100 in the
    // first amount, 80 in the second and 180 in the total, with the third row's Contador as second
    // counter.
    if (c(primera) == 0) {
        c(primera + 1) += importe;
        ponerContador(primera);
    } else {
        c(primera + 3) += importe;
        ponerContador(primera + 2);
    }
}

// The dots and the order are kept, so "D." and ".D" are different codes here, unlike in
// ClasePerceptores.
QString FilaAutonomica2::CodigoPerceptores() const { return letra(fila(), "Perceptor1") + letra(fila(), "Perceptor2"); }

int FilaAutonomica2::EdadConyugeEfectiva() const {
    const ContextoContribuyente& k = contribuyente();
    if (!k.ConyugeVivo) return 0;
    // A living spouse without an age gets a high one, because 0 would pass a test for being below
    // an age limit.
    return k.EdadConyuge == 0 ? kEdadSinConyuge : k.EdadConyuge;
}

void FilaAutonomica2::RepartirSegunPerceptores(const Reparto& acciones) const {
    const PersonaFila titular = titularPerceptores();
    const std::function<void()>& accion = titular == Persona::Declarante ? acciones.declarante
                                          : titular == Persona::Conyuge  ? acciones.conyuge
                                                                         : acciones.compartida;
    // An empty std::function throws when called, so a class left without an action has to be
    // skipped here.
    if (accion) accion();
}

void FilaAutonomica2::RepartirMitades(Moneda importe, const std::function<Moneda&(TotalPersona&)>& campo) const {
    EstadoCalculo& e = estado();
    const Moneda mitad = Redondear2(importe.d() / 2);
    // The three actions follow the member order of Reparto: declarant, spouse, shared. They
    // capture locals by reference, which holds because they run before this call returns. Each one
    // sets its field, so a later row replaces the amount of an earlier one.
    RepartirSegunPerceptores({[&] { campo(e.TotalesPersona[1]) = importe; },
                              [&] { campo(e.TotalesPersona[2]) = importe; },
                              [&] {
                                  campo(e.TotalesPersona[1]) = mitad;
                                  campo(e.TotalesPersona[2]) = mitad;
                              }});
}

}  // namespace vex::calc::autonomicas
