// The stored returns the tests of the presentation files work on: the four
// databases of a run, taxpayers in the register, `Resultados` rows whose
// boxes the test chooses, a program folder with a small layout of each
// model, and writers that record what they are asked and write a file named
// after the code and the return.
#pragma once

#include "calc/run/ResultadoCodigo.h"
#include "calc/common/CodigoPersona.h"
#include "db/BaseDatos.h"
#include "filing/Escritores.h"
#include "filing/FicherosPresentacion.h"
#include "filing/GenerarFicheros.h"
#include "filing/SesionImprimir.h"
#include "results/LecturaResultados.h"
#include "support/BloquesPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"

#include <map>
#include <vector>

namespace vex::prueba {

// A return as the calculation stores it.
using Casillas = std::map<int, Moneda>;

// An amount as the databases store it.
inline QVariant cantidad(double valor) { return QVariant::fromValue(Moneda(valor)); }

// A schema that takes any Declaracion: the small skeletons of the tests are
// not the agency's whole document, which the program's own schema checks.
inline const char kEsquemaAbierto[] =
    "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    "<xs:element name=\"Declaracion\"><xs:complexType><xs:sequence>"
    "<xs:any processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence>"
    "<xs:anyAttribute processContents=\"skip\"/></xs:complexType></xs:element>\n</xs:schema>\n";

// Boxes of a return whose modelo 100 is due (199 ordinary, 135 to be presented).
inline const Casillas kRentaDebida = {{199, Moneda(1)}, {135, Moneda(1)}};
// ... and whose modelo 714 is due too.
inline const Casillas kRentaYPatrimonio = {{199, Moneda(1)}, {135, Moneda(1)}, {136, Moneda(1)}};

// What a writer was asked.
struct Encargado {
    presentacion::Modelo modelo;
    QString codigo;
    QString persona;
    QString personaDeResultados;  // Persona of the stored row the writer was given
    Moneda casilla199;
    QString pendienteClaseX;
    QString fecha;
    int lineasPagina1 = 0;        // of the layout it was given
};

struct Declaraciones {
    CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    QString programa;  // program folder, ending in "/"
    QString salida;    // output folder, ending in "/"
    std::vector<Encargado> encargados;

    Declaraciones() {
        crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        programa = carpeta.ruta(QStringLiteral("programa/"));
        salida = carpeta.ruta(QStringLiteral("salida/"));
        carpeta.escribir(QStringLiteral("salida/.keep"), {});
        // One line on page 1 of each layout; the skeleton with its Aux, and
        // a schema that takes it.
        carpeta.escribir(QStringLiteral("programa/2025/100_Mat"), "[P\xe1gina 1]\r\na=1;;;;N;5;;13\r\n");
        carpeta.escribir(QStringLiteral("programa/2025/714_pdf"), "[P\xe1gina 1]\r\na=1;;;;N;5;;13\r\nb=2;;;;N;6;;13\r\n");
        carpeta.escribir(QStringLiteral("programa/2025/Renta25.XML"), "<Aux><A>#IDIOMA#</A></Aux>\r\n");
        carpeta.escribir(QStringLiteral("programa/2025/Renta2024.xsd"), kEsquemaAbierto);
    }

    // E1, an employee of community 07 with 30000 of income, for the real
    // run to calculate: an ordinary return to be presented, no wealth tax.
    void empleado() {
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"NIF\", \"FechaNacimiento\", "
                                        "\"ComunidadAutonoma\", \"TributacionIRPF\", \"Sexo\") VALUES ('E1', '00000000T', "
                                        "'1980-05-10', '07', 'I-Individual', 'H-Hombre')"));
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                           "\"Calcular\") VALUES ('E1', 'D-Declarante', ?, 'Sí')"),
                            {cantidad(30000)});
    }

    // The generation dialog's options over these databases, with the
    // recording writers; the validation window notes "folder|list" in
    // `validados`, or is left out when it is nullptr.
    presentacion::OpcionesImprimir opcionesDialogo(QStringList* validados) {
        presentacion::OpcionesImprimir o;
        o.bases = {&general, &aplicacion, &temporal, &legal};
        o.carpetaPrograma = programa;
        o.escritores = opciones().escritores;
        if (validados)
            o.validar = [validados](const QString& carpeta, const QString& lista) { *validados << carpeta + u'|' + lista; };
        return o;
    }

    // A taxpayer whose taxation (TributacionIRPF) is `tributacion`, Null by default.
    void contribuyente(const QString& codigo, const QString& comunidad = QStringLiteral("09"),
                       const QVariant& tributacion = {}) {
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"ComunidadAutonoma\", "
                                        "\"TributacionIRPF\", \"Sexo\") VALUES (?, ?, ?, 'H-Hombre')"),
                         {codigo, comunidad, tributacion});
    }
    void declaracion(const QString& codigo, const QString& persona, const Casillas& casillas) {
        temporal.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES (?, ?, ?)"),
                          {codigo, persona, bloque(3801, casillas)});
    }

    // A code as the calculation run answers for it.
    static calc::ResultadoCodigo calculado(const QString& codigo, const QString& pendienteClaseX = {}) {
        calc::ResultadoCodigo r;
        r.codigo = codigo;
        r.calculado = true;
        r.pendienteClaseX = pendienteClaseX;
        return r;
    }

    // A writer that records its call and writes "<code><person>..." + digit.
    presentacion::Escritor escritor(presentacion::Modelo modelo) {
        return [this, modelo](presentacion::EncargoFichero& e) {
            const QString persona = calc::CodigoPersona(e.titular);
            encargados.push_back({modelo, e.codigo, persona,
                                  calc::CodigoPersona(e.fila.titular()),
                                  e.casillas.at(199), e.valores.PendienteClaseX, e.fechaDeclaracion,
                                  static_cast<int>(e.diseno.pagina(1).size())});
            const QString nif = (e.codigo + persona.trimmed()).leftJustified(9, u'X');
            e.nombreBase = presentacion::NombreBaseFichero(nif, modelo, &e.motivo);
            return presentacion::GrabarFicheroEncargo(e, modelo, "x");
        };
    }

    presentacion::OpcionesGeneracion opciones() {
        presentacion::OpcionesGeneracion o;
        o.carpetaPrograma = programa;
        o.carpetaSalida = salida;
        o.fechaDeclaracion = QStringLiteral("30/06/2025");
        o.escritores = {escritor(presentacion::Modelo::Renta100), escritor(presentacion::Modelo::Patrimonio714)};
        return o;
    }

    presentacion::ResultadoGeneracion generar(const std::vector<calc::ResultadoCodigo>& codigos,
                                              const presentacion::OpcionesGeneracion& o) {
        return presentacion::GenerarFicheros({&general, &aplicacion, &temporal, &legal}, codigos, o);
    }
};

// The list of a run as "code,base name" pairs.
inline QStringList listados(const presentacion::FicherosGenerados& f) {
    QStringList r;
    for (const presentacion::FicheroGenerado& g : f.lista()) r << g.codigo + u',' + g.nombreBase;
    return r;
}

}  // namespace vex::prueba
