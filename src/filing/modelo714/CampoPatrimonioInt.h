// CampoPatrimonio: one call of the page field generator of the modelo 714
// file, shared by its two sources: CampoPatrimonio.cpp (the entry, the
// ordinary lines, the placing steps every value goes through and the
// B-codes) and CodigosPatrimonio.cpp (the lines with a special code).
#pragma once

#include "filing/modelo714/Patrimonio714Int.h"

namespace vex::presentacion::patrimonio {

class CampoPatrimonio {
public:
    CampoPatrimonio(Fichero714& f, int pagina, int indice, QString& registro, bool& hayDatos)
        : f_(f), pagina_(pagina), indice_(indice), registro_(registro), datos_(hayDatos) {}

    // Works out the line's value and writes it. Throws on a failure.
    void generar();

private:
    // Ordinary lines.
    void literal();
    void importeCasilla();
    void texto();
    void textoPersona();
    void porcentaje();
    void decimal();
    void tresDecimales();
    void numero();

    // The placing steps; answer the value as written (before it was cut to
    // the field). `desdeCodigoB` starts at the B-code step.
    QString colocar(QString valor, bool desdeCodigoB = false);
    void colocarVacio() { colocar(QString()); }
    void preformar(QString& valor) const;
    bool aplicarCodigoB(QString& valor);
    void marcarDatos(QString& valor);
    QString formatear(const QString& valor) const;

    // Special codes.
    void especial();
    void fechaDigitos();             // E001
    void titularBuscado(bool conComparacion);  // E005, E006
    void textoIdentificacion();      // E007
    void elementoBuscado();          // E008
    void parentescoCasilla();        // E009
    void parteFecha();               // E013
    void indicadorBuscado();         // E014
    void importesResultado();        // E015
    void marcaIgualdad();            // E016
    void cuotaRenta();               // E017
    void letraResultado();           // E018
    void datosPersona();             // E020
    void textoPersonaIglesia();      // E021
    void cuentaDomiciliacion();      // E024
    void epigrafe();                 // E026
    void sumaCasillas();             // E027
    void identificacion();           // E029
    void diferencia();               // E030
    void paisResidencia();           // E031
    void textoResultado();           // E032
    void nifBuscado();               // E057
    void cuentaCasilla();            // E058
    void cuentaCompleta();           // E580
    void comunidadEstadoCivil();     // E023

    // What the codes share.
    LineaDiseno& linea() const;
    FormatoLinea letra() const { return linea().Formato; }
    Moneda casilla(int n) const;
    void ponerCasilla(int n, Moneda valor);
    Moneda c5() const { return casilla(linea().Casilla); }
    Moneda c9() const { return casilla(linea().Casilla2); }
    db::Recordset& tabla(int numero) const;
    db::Recordset& tablaLinea() const { return tabla(linea().Tabla); }
    // Column `columna` of the recordset's current row as text into `valor`;
    // false, with `valor` as it was, when there is no current row. A Null
    // is "", or a failure when `sinNulo`.
    bool leer(const db::Recordset& rs, const QString& columna, QString& valor, bool sinNulo = false) const;
    // Column 6 of person row `slot` (nothing read when it has no rows).
    bool leerPersona(int slot, QString& valor, bool sinNulo = false) const;
    bool buscar(const QVariantList& claves);
    QString etiquetaTitular(const QString& valor);
    QString textoImporte(Moneda importe) const;
    bool esNumerica() const;

    Fichero714& f_;
    int pagina_;
    int indice_;
    QString& registro_;
    bool& datos_;
    QString auxiliar_;
};

// A box as plain digits of its whole part ("216400").
QString CifrasCasilla(Moneda importe);
// The column read as a whole number: "" counts 0; anything else that is no
// number throws ErrorPaso.
qint64 EnteroDe(const QString& texto);

}  // namespace vex::presentacion::patrimonio
