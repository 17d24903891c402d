#include "filing/ValorCampoImpreso.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "filing/TablasDeclaracion.h"
#include "filing/ValoresPresentacion.h"

#include <cmath>

namespace vex::presentacion {

namespace {

// The field types of layout column 11.
enum class Tipo {
    Clave = 1,            // keyed read of the row whose Contador the box holds
    Parentesco = 3,       // relationship code
    Fecha = 4,
    Discapacidad = 5,     // disability band
    PrimeraLetra = 6,
    Entero = 7,
    Titular = 8,          // holder letter
    Nombre = 9,
    OtroProgenitor = 10,
    ParentescoDiscapacidad = 11,
    // 12 to 21: the NIFs and amounts of the advance payments (box 2033).
    PrimerAnticipo = 12,
    AnticipoTitular = 20,
    AnticipoConyuges = 21,
    // 22 to 24: the ascendants with disability (box 2039).
    AscendienteMarca = 22,
    AscendienteValor = 23,
    AscendienteVacio = 24,
    MasDe8000 = 25,
    // 26 to 31: the marks of a child of the list (Hijo of the agency's design).
    HijoRentasMasDe8000 = 26,     // R8000DLG
    HijoDeclaracionPropia = 27,   // DEVOLDLG
    HijoRentasEnLaUnidad = 28,    // CONRENTAS
    HijoOtroProgenitorFallecido = 29,   // FALLOPDLG
    HijoDiscapacidadTrasFallecimiento = 30,  // DISPOFOPDLG
    HijoResidenteUE = 31,         // HMENUE
};

constexpr int kCasillaFilaPropia = 2008;    // 999: the taxpayer's own row
constexpr int kCasillaDescendientes = 2033;
constexpr int kCasillaAscendientes = 2039;
constexpr int kCasillaHijosUE = 1557;       // the return applies the deduction for a child in the Union

class Campo {
public:
    Campo(TablasDeclaracion& tablas, const LineaDiseno& linea, int pagina, std::vector<Moneda>& casillas,
          const ValoresCalculo& valores, const DocumentoCampos& documento)
        : tablas_(tablas), linea_(linea), pagina_(pagina), casillas_(casillas), valores_(valores), doc_(documento) {}

    QString valor() {
        filaPropia_ = linea_.Casilla == kCasillaFilaPropia && casilla(kCasillaFilaPropia) == 999;
        rs_ = &tablas_[filaPropia_ ? slot::Contribuyentes : linea_.Tabla];
        bool ok = false;
        const int tipo = linea_.ValorComparar.trimmed().toInt(&ok);
        if (!ok) return porDefecto();
        if (tipo >= static_cast<int>(Tipo::PrimerAnticipo) && tipo <= static_cast<int>(Tipo::AnticipoConyuges))
            return anticipo(tipo);
        switch (static_cast<Tipo>(tipo)) {
        case Tipo::Clave: return clave();
        case Tipo::Parentesco: return parentesco();
        case Tipo::ParentescoDiscapacidad: return parentescoDiscapacidad();
        case Tipo::Fecha: return fecha();
        case Tipo::Discapacidad: return bandaDiscapacidad();
        case Tipo::PrimeraLetra: {
            const QString c = LetraDeValor(columna());
            return c == u"." ? QString() : c;
        }
        case Tipo::Entero: {
            const qint64 n = std::llround(numero(linea_.Campo).d());
            return n > 0 ? QString::number(n) : QString();
        }
        case Tipo::Titular: return titular();
        case Tipo::Nombre: return linea_.Campo.isEmpty() ? apellidosYNombre() : columna().trimmed();
        case Tipo::OtroProgenitor:
            return columna().trimmed().isEmpty() && !texto(QStringLiteral("ApeNomOtroPadre")).trimmed().isEmpty()
                       ? QStringLiteral("1")
                       : QString();
        case Tipo::AscendienteMarca:
        case Tipo::AscendienteValor:
        case Tipo::AscendienteVacio: return ascendiente(static_cast<Tipo>(tipo));
        case Tipo::MasDe8000: return numero(linea_.Campo) > 8000 ? QStringLiteral("1") : QString();
        case Tipo::HijoRentasMasDe8000: return marca(marcasHijo().rentasMasDe8000);
        // The joint return holds the income of the unit's members: none of
        // them files one of his own beside it (art. 84.1 LIRPF).
        case Tipo::HijoDeclaracionPropia: {
            const calc::MarcasDescendiente m = marcasHijo();
            return marca(m.declaracionPropia && !(documentoConjunto() && m.deLaUnidad));
        }
        case Tipo::HijoRentasEnLaUnidad: {
            const calc::MarcasDescendiente m = marcasHijo();
            return marca(documentoConjunto() && m.deLaUnidad && m.conRentas);
        }
        case Tipo::HijoOtroProgenitorFallecido: return marca(muerteDelOtroProgenitor().isValid());
        case Tipo::HijoDiscapacidadTrasFallecimiento: return marca(discapacidadTrasLaMuerte());
        // "marque la casilla si el declarante ... va a aplicar la deducción
        // de la disposición adicional cuadragésima octava": the child's mark
        // goes with the return's, HIJOSUE.
        case Tipo::HijoResidenteUE: return marca(columna().trimmed() == u"Sí" && casilla(kCasillaHijosUE) == 1);
        default: return porDefecto();
        }
    }

private:
    Moneda casilla(int n) const {
        return n >= 0 && n < static_cast<int>(casillas_.size()) ? casillas_[static_cast<std::size_t>(n)] : Moneda();
    }
    QString texto(const QString& c) const { return TextoCampo(*rs_, c); }
    QString columna() const { return texto(linea_.Campo); }
    // A column as a number: an amount, or a text that reads as one; Null and
    // anything else 0.
    Moneda numero(const QString& c) const {
        const QVariant v = rs_->valor(c);
        if (!v.isValid() || v.isNull()) return {};
        if (v.userType() == qMetaTypeId<Moneda>()) return v.value<Moneda>();
        Moneda m;
        return leerMoneda(v.toString(), &m) ? m : Moneda();
    }
    bool documentoDelConyuge() const { return doc_.titular == calc::Persona::Conyuge; }
    bool documentoConjunto() const { return doc_.titular.conjunta(); }
    bool documentoDelDeclarante() const { return doc_.titular == calc::Persona::Declarante; }
    QString apellidosYNombre() const {
        return texto(QStringLiteral("Apellido1")).trimmed() + u' ' + texto(QStringLiteral("Apellido2")).trimmed() + u' ' +
               texto(QStringLiteral("Nombre")).trimmed();
    }

    QString porDefecto() const {
        return linea_.Campo == u"ApeNombre" ? apellidosYNombre() : columna().trimmed();
    }

    QString clave() {
        const QString& codigo = doc_.codigo;
        const bool hallada =
            filaPropia_ ? rs_->seek(QStringLiteral("="), {codigo})
                        : rs_->seek(QStringLiteral("="), {codigo, std::llround(casilla(linea_.Casilla).d())});
        if (!hallada) {
            if (linea_.Casilla >= 0 && linea_.Casilla < static_cast<int>(casillas_.size()))
                casillas_[static_cast<std::size_t>(linea_.Casilla)] = Moneda();
            return {};
        }
        if (pagina_ == 122)
            return texto(QStringLiteral("Nombre")).trimmed() + u' ' + texto(QStringLiteral("Apellido1")).trimmed().left(1);
        if (linea_.Campo == u"ApeNombre")
            return texto(QStringLiteral("Apellido1")) + u' ' + texto(QStringLiteral("Apellido2")) + u' ' +
                   texto(QStringLiteral("Nombre"));
        return columna();
    }

    static QString marca(bool si) { return si ? QStringLiteral("1") : QString(); }

    // The holder of the column: "." means the declarant when no spouse
    // takes part, nor one whose row is kept though she died before the
    // year, and no one otherwise.
    calc::PersonaFila titularColumna() const {
        const QString h = columna();
        const bool sinConyuge = !doc_.conyugeParticipa || conyugeFallecidoAntes();
        return sinConyuge && LetraDeValor(h) == u"." ? calc::PersonaFila::declarante() : calc::PersonaFila::deTexto(h);
    }
    // The spouse's row is kept with a date of death before the year: the
    // survivor's children live with one parent (art. 82.2 LIRPF: the unit
    // as it stands on 31 December).
    bool conyugeFallecidoAntes() const {
        return valores_.ConyugeRegistrado == -1 && valores_.HayConyuge == 0 && !valores_.FallecimientoConyuge.isValid();
    }
    calc::MarcasDescendiente marcasHijo() const {
        return valores_.marcasHijo(std::llround(numero(QStringLiteral("Contador")).d()));
    }
    calc::PersonaFila perceptor() const { return calc::PersonaFila::deTexto(texto(QStringLiteral("Perceptor"))); }
    // The declarant or the spouse, not a member nor nobody.
    static bool deUnConyuge(const calc::PersonaFila& p) {
        return p == calc::Persona::Declarante || p == calc::Persona::Conyuge;
    }
    Moneda convivencia() const { return numero(QStringLiteral("Convivencia")); }

    // The letter of the child's row by its «Filiación»: 'A' of both spouses,
    // 'B' (or 'C' in the spouse's document) of one living without the other
    // parent, 'D' (or 'E') of one living with him too.
    QChar vinculoPorFiliacion() const {
        const calc::PersonaFila h = titularColumna();
        const bool conyuge = documentoDelConyuge();
        const bool variosConvivientes = convivencia() > 1;
        QChar v = u'A';
        if (h == calc::Persona::Declarante) v = variosConvivientes ? (conyuge ? u'E' : u'D') : (conyuge ? u'C' : u'B');
        else if (h == calc::Persona::Conyuge) v = variosConvivientes ? (conyuge ? u'D' : u'E') : (conyuge ? u'B' : u'C');
        if (LetraDeValor(texto(QStringLiteral("OtrasFiliaciones"))) == u"3") v = u'D';
        return v;
    }

    // A child of both parents who are no married couple of the document on
    // its date of accrual: the child of a registered couple, and the
    // survivor's child when the other parent died in the year. The document's
    // filer lives with the child and with the other parent too: 'D', "Entre
    // otros: hijos ... de parejas de hecho, ... hijos del declarante cuando
    // haya fallecido el otro progenitor en el año" (the annotation of VINCUDLG
    // in the agency's design). The return of the parent who died is a married
    // one's on the day of the death.
    bool deAmbosSinMatrimonio() const {
        if (!deAmbos(columna())) return false;
        if (valores_.LetraEstadoCivil == EstadoCivil::ParejaDeHecho) return true;
        return muerteDelOtroProgenitor().isValid();
    }
    static bool deAmbos(const QString& filiacion) {
        const QString letra = LetraDeValor(filiacion).trimmed();
        return letra.isEmpty() || letra == u".";
    }
    // The death in the year of the other parent of a child of both spouses,
    // for the document of the one who survives him; invalid without one.
    QDate muerteDelOtroProgenitor() const {
        if (valores_.LetraEstadoCivil == EstadoCivil::ParejaDeHecho || !deAmbos(texto(QStringLiteral("Perceptor"))))
            return {};
        return documentoDelConyuge() ? valores_.FallecimientoDeclarante : valores_.FallecimientoConyuge;
    }
    // "Si el otro progenitor ha fallecido en 2024 y la discapacidad del
    // descendiente ha sido reconocida con posterioridad al fallecimiento".
    bool discapacidadTrasLaMuerte() const {
        const QDate muerte = muerteDelOtroProgenitor();
        if (!muerte.isValid() || numero(QStringLiteral("Discapacidad")) < 33) return false;
        const QDate inicio = rs_->fecha(QStringLiteral("FechaInicioDiscapacidad"));
        return inicio.isValid() && inicio > muerte;
    }

    QString parentesco() const { return QString(deAmbosSinMatrimonio() ? QChar(u'D') : vinculoPorFiliacion()); }

    QString parentescoDiscapacidad() const {
        const QString codigo(vinculoPorFiliacion());
        if (std::llround(numero(QStringLiteral("Discapacidad")).d()) < 1) return {};
        const Moneda n = convivencia();
        if (n > 0) return QString::number(std::llround(n.d()));
        return codigo == u"A" ? QStringLiteral("2") : QStringLiteral("1");
    }

    QString fecha() const {
        const QString t = columna().trimmed();
        if (t.isEmpty()) return {};
        const QDate d = rs_->fecha(linea_.Campo);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
    }

    // The person of the row as the rows name her: the taxpayer's own row
    // the declarant, a member row the spouse or its «Presentar renta» digit.
    calc::PersonaFila personaFila() const {
        if (filaPropia_ || linea_.Tabla == slot::Contribuyentes) return calc::PersonaFila::declarante();
        if (texto(QStringLiteral("Parentesco")).trimmed() == u"Cónyuge") return calc::PersonaFila::conyuge();
        const calc::PersonaFila digito = calc::PersonaFila::deTexto(texto(QStringLiteral("ImprimeRenta")));
        return digito.digito() > 0 ? digito : calc::PersonaFila();
    }

    // Compared as text, as the band has always been worked out; with the
    // help of others the person's fact, whichever of her places says so.
    QString bandaDiscapacidad() const {
        const QString t = columna().trimmed();
        if (t.size() <= 1 || t <= u"32") return QStringLiteral("0");
        if (t <= u"64")
            return valores_.ayudaTerceras(texto(QStringLiteral("AyudaTercerasPersonas")), personaFila())
                       ? QStringLiteral("2")
                       : QStringLiteral("1");
        if (t == u"99") return QStringLiteral("4");
        return QStringLiteral("3");
    }

    QString titular() const {
        const calc::PersonaFila h = titularColumna();
        const bool conyuge = documentoDelConyuge();
        if (h == calc::Persona::Declarante) return conyuge ? QStringLiteral("C") : QStringLiteral("D");
        if (h == calc::Persona::Conyuge) return conyuge ? QStringLiteral("D") : QStringLiteral("C");
        return {};
    }

    QString ascendiente(Tipo tipo) const {
        if (casilla(kCasillaAscendientes) <= 0) return {};
        if (tipo == Tipo::AscendienteMarca) return columna().trimmed().isEmpty() ? QString() : QStringLiteral("1");
        if (tipo == Tipo::AscendienteVacio) return {};
        const Moneda n = convivencia();
        if (linea_.Formato == FormatoLinea::Numero && n > 0) return TextoImporte(numero(linea_.Campo) / n);
        return columna().trimmed();
    }

    // Types 12 to 21: who received or ceded an advance payment.
    QString anticipo(int tipo) const {
        const bool compensacion = valores_.HayCompensacionConyuges == -1;
        if (casilla(kCasillaDescendientes) <= 0 && !(tipo == static_cast<int>(Tipo::AnticipoConyuges) && compensacion))
            return {};
        const QString b = texto(QStringLiteral("NifBeneficiario")).trimmed();
        const QString c = texto(QStringLiteral("Nif1Cedente")).trimmed();
        const QString& f = doc_.nifTitular;
        const QString& p = doc_.nifPareja;
        const QString& nc = valores_.NifCalculoConyuge;
        const auto si = [](bool condicion, const QString& valor = QStringLiteral("1")) { return condicion ? valor : QString(); };
        switch (tipo) {
        case 12: return c.isEmpty() ? si(!b.isEmpty() && (b == p || nc.isEmpty())) : si(c == f);
        case 13: return c.isEmpty() ? si(!b.isEmpty() && (b == p || nc.isEmpty()), b) : si(c == f, nc);
        case 14: return c.isEmpty() ? si(!b.isEmpty() && b == f) : si((c == p || nc.isEmpty()) && valores_.LetraEstadoCivil == EstadoCivil::Casado);
        case 15: return c.isEmpty() ? si(!b.isEmpty() && b == f, b) : si(c == p && !p.isEmpty(), valores_.NifCalculoDeclarante);
        case 16: return !b.isEmpty() ? si(b == f && !f.isEmpty()) : si(!c.isEmpty() && (c == p || p.isEmpty()));
        case 17: return !b.isEmpty() ? si(b == f, p.isEmpty() ? c : p) : si(!c.isEmpty() && (c == p || p.isEmpty()), c);
        case 18: return !b.isEmpty() ? si(b == p && !p.isEmpty()) : si(!c.isEmpty() && c == f);
        case 19: return !b.isEmpty() ? si(b == p && !p.isEmpty(), f) : si(!c.isEmpty() && c == f, c);
        case 20: return TextoImporte(anticipoTitular(b, c));
        default: return TextoImporte(anticipoConyuges(b, c, casilla(kCasillaDescendientes) <= 0));
        }
    }

    // Type 20: the filer's share of the advance payment.
    Moneda anticipoTitular(const QString& b, const QString& c) const {
        const Moneda a = numero(QStringLiteral("ImporteAnticipado"));
        if (a <= 0) return {};
        const QString& f = doc_.nifTitular;
        const QString& p = doc_.nifPareja;
        Moneda importe;
        int divisor = 2;
        if (c.isEmpty() && b.isEmpty()) importe = a;
        if (b.isEmpty() || b != f) {
            divisor = 2;
        } else {
            importe = a;
            divisor = 1;
        }
        if (!c.isEmpty()) {
            const EstadoCivil estado = valores_.LetraEstadoCivil;
            if (c == p || (p.isEmpty() && (estado == EstadoCivil::ParejaDeHecho || estado == EstadoCivil::Soltero ||
                                           estado == EstadoCivil::Divorciado))) {
                importe = a;
                divisor = 1;
            }
        }
        const Moneda n = convivencia();
        if (divisor != 1 && n > 0) importe = Moneda(importe / n);
        const calc::PersonaFila quien = perceptor();
        if (quien == calc::Persona::Conyuge && documentoConjunto()) importe = Moneda();
        if (!(deUnConyuge(quien) || valores_.HayConyuge == 0)) importe = Moneda(importe / divisor);
        return importe;
    }

    // Type 21: the share of an advance payment between the spouses; without
    // descendants in the annex (only the spouses' compensation) a declarant's
    // or spouse's row is not divided.
    Moneda anticipoConyuges(const QString& b, const QString& c, bool soloCompensacion) const {
        const Moneda a = numero(QStringLiteral("ImporteAnticipado"));
        if (valores_.HayConyuge != -1 || a <= 0) return {};
        const QString& f = doc_.nifTitular;
        const QString& p = doc_.nifPareja;
        const calc::PersonaFila quien = perceptor();
        Moneda importe;
        int divisor = 2;
        if (c.isEmpty() && b.isEmpty()) {
            const bool propio = (quien == calc::Persona::Declarante && documentoDelDeclarante()) ||
                                (quien == calc::Persona::Conyuge && documentoDelConyuge());
            divisor = propio ? 1 : 2;
            importe = propio ? Moneda() : a;
        }
        if (!b.isEmpty() && b == p &&
            (documentoDelDeclarante() || documentoConjunto() || valores_.HayCompensacionConyuges == -1)) {
            importe = a;
            divisor = 1;
        }
        if (!c.isEmpty() && c == f && (documentoDelConyuge() || documentoConjunto())) {
            importe = a;
            divisor = 1;
        }
        const Moneda n = convivencia();
        if (n > 0) importe = Moneda(importe / n);
        if (quien == calc::Persona::Declarante && documentoConjunto()) importe = Moneda();
        const bool sinDividir = soloCompensacion ? deUnConyuge(quien) : quien == calc::Persona::Conyuge;
        if (!sinDividir) importe = Moneda(importe / divisor);
        return importe;
    }

    TablasDeclaracion& tablas_;
    const LineaDiseno& linea_;
    int pagina_;
    std::vector<Moneda>& casillas_;
    const ValoresCalculo& valores_;
    const DocumentoCampos& doc_;
    db::Recordset* rs_ = nullptr;
    bool filaPropia_ = false;
};

}  // namespace

QString ValorCampoImpreso(TablasDeclaracion& tablas, const LineaDiseno& linea, int pagina, std::vector<Moneda>& casillas,
                          const ValoresCalculo& valores, const DocumentoCampos& documento) {
    return Campo(tablas, linea, pagina, casillas, valores, documento).valor();
}

}  // namespace vex::presentacion
