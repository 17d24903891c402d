// The modelo 100 documents the tests write with the real writer: a taxpayer
// in the register, stored returns whose boxes the test chooses, and a small
// layout and skeleton of the test's own in the program folder. The base
// skeleton and layout (an employee: identification, work income, the
// liquid base and a few results) follow the agency's 2024 schema in names,
// order and nesting, so that the document they give is one the schema
// accepts; tests add the pages and elements they are about.
#pragma once

#include "base/Textos.h"
#include "filing/DeclaracionesPrueba.h"
#include "filing/TextoXML.h"

#include <QFile>

#include <map>
#include <utility>
#include <vector>

namespace vex::prueba {

// A layout line by its columns (DisenoImpreso.h); slot 1 unless said.
struct Linea100 {
    int slot = 1;
    int tabla = 0;
    QString codigo = {};   // column 3, a special code
    QString letra = {};    // column 4
    int casilla = 0;  // column 5
    QString campo = {};    // column 6
    int maxima = 0;   // column 7
    int casilla2 = 0; // column 9
    QString salida = {};   // column 10
    QString comparar = {}; // column 11
    int longitud = 0; // column 13
    QString codigoB = {};  // column 14
    QString etiqueta = {}; // column 16
    QString marca = {};    // column 17

    QString texto() const {
        const auto n = [](int v) { return v ? QString::number(v) : QString(); };
        return QStringList{QString::number(slot), QString(), n(tabla), codigo, letra, n(casilla), campo, n(maxima),
                           QString(), n(casilla2), salida, comparar, QString(), n(longitud), codigoB, QString(),
                           etiqueta, marca}
            .join(u';');
    }
};

// Pages of a layout and their lines.
using Diseno100 = std::map<int, std::vector<Linea100>>;

// An amount line: box `casilla` into the element `etiqueta` (or "#nnnn#").
inline Linea100 importe100(int casilla, const QString& etiqueta = {}, int slot = 1) {
    Linea100 l;
    l.slot = slot;
    l.letra = QStringLiteral("N");
    l.casilla = casilla;
    l.longitud = 13;
    l.etiqueta = etiqueta;
    return l;
}

// A line that only makes its page visited (letter "F" writes nothing).
inline Linea100 visita100() {
    Linea100 l;
    l.letra = QStringLiteral("F");
    return l;
}

inline QByteArray textoDiseno(const Diseno100& paginas) {
    QString t;
    for (const auto& [pagina, lineas] : paginas) {
        t += QStringLiteral("[Página %1]\r\n").arg(pagina);
        int i = 0;
        for (const Linea100& l : lineas) t += QStringLiteral("l%1=").arg(++i) + l.texto() + QStringLiteral("\r\n");
        t += QStringLiteral("\r\n");
    }
    return TextoAAnsi(t);
}

// The employee's document, element by element as the agency's schema
// nests them (Renta2024.xsd): tipo_DatosAux, Declarante of
// tipo_DatosIdentificativos, RendimientoTrabajo and TPDIN of tipo_RdtoTrabajo,
// BaseLiquidableRes/BLGGRAV, CalculoImpuestoRes (GravamenesRes/CINTEST,
// CuotaDiferencialRes/CDIF, RESULTADO).
inline const char kEsqueletoEmpleado[] =
    "\t<Aux>\r\n\t\t<Idioma>#IDIOMA#</Idioma>\r\n\t\t<VERSION>#VERSION#</VERSION>\r\n"
    "\t\t<NIF_EEDD>#EMPRESA#</NIF_EEDD>\r\n\t</Aux>\r\n"
    "\t\t<Declarante>\r\n\t\t\t<DPNIF_D>#DPNIF_D#</DPNIF_D>\r\n\t\t\t<DP_APENOM_D>#DP_APENOM_D#</DP_APENOM_D>\r\n"
    "\t\t\t<ECIVIL>#ECIVIL#</ECIVIL>\r\n\t\t\t<DPFNAC_D>#DPFNAC_D#</DPFNAC_D>\r\n\t\t\t<SEXO_D>#SEXO_D#</SEXO_D>\r\n"
    "\t\t</Declarante>\r\n"
    "\t\t\t\t<RendimientoTrabajo>\r\n\t\t\t\t\t<IDII>#Ingresos#</IDII>\r\n\t\t\t\t</RendimientoTrabajo>\r\n"
    "\t\t\t<TotalesTrabajo>\r\n\t\t\t\t<TPDIN>#TPDIN#</TPDIN>\r\n\t\t\t</TotalesTrabajo>\r\n"
    "\t\t\t<Resultados1>\r\n\t\t\t<BaseLiquidableRes>\r\n\t\t\t\t<BLGGRAV>#0032#</BLGGRAV>\r\n"
    "\t\t\t</BaseLiquidableRes>\r\n\t\t\t<CalculoImpuestoRes>\r\n\t\t\t\t<GravamenesRes>\r\n"
    "\t\t\t\t\t<CINTEST>#0043#</CINTEST>\r\n\t\t\t\t</GravamenesRes>\r\n\t\t\t</Resultados1>\r\n"
    "\t\t\t<RestoRes>\r\n\t\t\t\t<CuotaDiferencialRes>\r\n\t\t\t\t\t<CDIF>#0011#</CDIF>\r\n"
    "\t\t\t\t</CuotaDiferencialRes>\r\n\t\t\t\t<RESULTADO>#RESULTADO#</RESULTADO>\r\n\t\t\t</RestoRes>\r\n";

// The box that holds the Contador of the employee's work row, in these tests.
inline constexpr int kCasillaFilaTrabajo = 20;

// The employee's layout: page 1 the identification (every field of the
// Declarante element in slot 1), page 9 the work income (E061 opens the
// group and takes the payer's row), pages 63, 140, 145, 189 and 190 the
// frame's groups and the results.
inline Diseno100 disenoEmpleado() {
    Linea100 nif{.letra = QStringLiteral("A"), .campo = QStringLiteral("Nif"), .longitud = 9,
                 .etiqueta = QStringLiteral("DPNIF_D")};
    Linea100 nombre{.letra = QStringLiteral("A"), .campo = QStringLiteral("ApeNombre"), .longitud = 80,
                    .etiqueta = QStringLiteral("DP_APENOM_D")};
    Linea100 estado{.codigo = QStringLiteral("E023"), .letra = QStringLiteral("A"), .campo = QStringLiteral("EstadoCivil"),
                    .longitud = 1, .codigoB = QStringLiteral("B001"), .etiqueta = QStringLiteral("ECIVIL")};
    Linea100 nacimiento{.codigo = QStringLiteral("E021"), .letra = QStringLiteral("X"),
                        .campo = QStringLiteral("FechaNacimiento"), .etiqueta = QStringLiteral("DPFNAC_D")};
    Linea100 sexo{.codigo = QStringLiteral("E029"), .letra = QStringLiteral("A"), .campo = QStringLiteral("Sexo"),
                  .salida = QStringLiteral("X"), .longitud = 1, .etiqueta = QStringLiteral("SEXO_D")};
    Linea100 pagador{.slot = 2, .tabla = 14, .codigo = QStringLiteral("E061"), .letra = QStringLiteral("N"), .casilla = 1,
                     .campo = QStringLiteral("Ingresos"), .casilla2 = kCasillaFilaTrabajo, .longitud = 13};
    return {{1, {nif, nombre, estado, nacimiento, sexo}},
            {9, {pagador, importe100(3, QStringLiteral("TPDIN"), 10)}},
            {63, {visita100()}},
            {140, {importe100(32), importe100(43)}},
            {145, {importe100(11), importe100(98, QStringLiteral("RESULTADO"))}},
            {189, {visita100()}},
            {190, {visita100()}}};
}

// Rows as column and value.
using ColumnasPrueba = std::vector<std::pair<QString, QVariant>>;

struct Documento100 : Declaraciones {
    Documento100() {
        esqueleto(QString());
        diseno(disenoEmpleado());
    }

    // The skeleton: the employee's elements and `mas`.
    void esqueleto(const QString& mas) {
        carpeta.escribir(QStringLiteral("programa/2025/Renta25.XML"), TextoAAnsi(QString::fromLatin1(kEsqueletoEmpleado) + mas));
    }
    void diseno(const Diseno100& paginas) { carpeta.escribir(QStringLiteral("programa/2025/100_Mat"), textoDiseno(paginas)); }
    // The employee's layout with `paginas` in place of its own.
    void disenoCon(const Diseno100& paginas) {
        Diseno100 d = disenoEmpleado();
        for (const auto& [pagina, lineas] : paginas) d[pagina] = lineas;
        diseno(d);
    }

    // Inserts a row; answers its Contador.
    static qint64 fila(db::BaseDatos& bd, const QString& tabla, const ColumnasPrueba& columnas) {
        QStringList nombres, marcas;
        QVariantList valores;
        for (const auto& [c, v] : columnas) {
            nombres << db::BaseDatos::citar(c);
            marcas << QStringLiteral("?");
            valores << v;
        }
        bd.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(db::BaseDatos::citar(tabla), nombres.join(u','), marcas.join(u',')),
                    valores);
        return bd.ultimoContador();
    }

    // E1, Ana García López, single, of community 07, employed with 30000.
    qint64 empleado(const ColumnasPrueba& mas = {}) {
        ColumnasPrueba c = {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                            {QStringLiteral("Nif"), QStringLiteral("00000000T")},
                            {QStringLiteral("Apellido1"), QStringLiteral("García")},
                            {QStringLiteral("Apellido2"), QStringLiteral("López")},
                            {QStringLiteral("Nombre"), QStringLiteral("Ana")},
                            {QStringLiteral("Sexo"), QStringLiteral("M-Mujer")},
                            {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                            {QStringLiteral("EstadoCivil"), QStringLiteral("S-Soltero")},
                            {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                            {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")},
                            {QStringLiteral("EstadoDeclaracionIRPF"), QStringLiteral("0-Sin Listar")}};
        for (const auto& m : mas) {
            bool cambiada = false;
            for (auto& x : c)
                if (x.first == m.first) x.second = m.second, cambiada = true;
            if (!cambiada) c.push_back(m);
        }
        fila(general, QStringLiteral("Contribuyentes"), c);
        return fila(aplicacion, QStringLiteral("Rendimientos Trabajo"),
                    {{QStringLiteral("Codigo"), QStringLiteral("E1")}, {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                     {QStringLiteral("Ingresos"), cantidad(30000)}, {QStringLiteral("Calcular"), QStringLiteral("Sí")}});
    }

    // The boxes of an employee's return: due, the work row, the gross
    // salary (3), the liquid base (32), the state quota (43), the
    // differential quota (11) and the result (98).
    static Casillas casillasEmpleado(qint64 filaTrabajo) {
        return {{199, Moneda(1)},          {135, Moneda(1)},        {kCasillaFilaTrabajo, Moneda(filaTrabajo)},
                {3, Moneda(30000)},        {32, Moneda(25500)},     {43, Moneda(2830.5)},
                {11, Moneda(-420.75)},     {98, Moneda(-420.75)}};
    }

    // A stored return: its boxes by block ("Cantidad", "Cantidad2"...) and
    // its other columns ("NifHijo1"...).
    void resultado(const QString& persona, const std::map<QString, Casillas>& bloques,
                   const ColumnasPrueba& textos = {}) {
        ColumnasPrueba c = {{QStringLiteral("ClaveRenta"), QStringLiteral("E1")}, {QStringLiteral("Persona"), persona}};
        for (const auto& [nombre, casillas] : bloques) c.emplace_back(nombre, bloque(3801, casillas));
        c.insert(c.end(), textos.begin(), textos.end());
        fila(temporal, QStringLiteral("Resultados"), c);
    }

    // An auxiliary-sheet line of page `pagina` of the return of `persona`.
    void hoja(const QString& persona, int pagina, int linea, const Casillas& casillas) {
        ColumnasPrueba c = {{QStringLiteral("ClaveRenta"), QStringLiteral("E1")},
                            {QStringLiteral("Persona"), persona},
                            {QStringLiteral("Campo1"), pagina},
                            {QStringLiteral("Campo2"), linea}};
        int n = 0;
        for (const auto& [casilla, valor] : casillas) {
            ++n;
            c.emplace_back(QStringLiteral("Casilla%1").arg(n), casilla);
            c.emplace_back(QStringLiteral("Cantidad%1").arg(n), QVariant::fromValue(valor));
        }
        fila(temporal, QStringLiteral("OtrosResultados"), c);
    }

    // The spouse of E1 in the family unit.
    void conyuge(const QString& nif) {
        fila(aplicacion, QStringLiteral("MiembrosUF"),
             {{QStringLiteral("Codigo"), QStringLiteral("E1")}, {QStringLiteral("Parentesco"), QStringLiteral("Cónyuge")},
              {QStringLiteral("Nif"), nif}, {QStringLiteral("Calcular"), QStringLiteral("Sí")},
              {QStringLiteral("Nombre"), QStringLiteral("Luis")}, {QStringLiteral("Sexo"), QStringLiteral("H-Hombre")}});
    }

    struct Salida {
        presentacion::ResultadoGeneracion r;
        QByteArray bytes;  // the file as written
        QString xml;       // ... as text
    };

    // Runs the generation of E1's modelo 100 with the real writer; the
    // first file listed is read back.
    Salida generar(const calc::ResultadoCodigo& codigo) {
        presentacion::OpcionesGeneracion o = opciones();
        o.escritores = presentacion::Escritores{};
        o.soloModelo = presentacion::Modelo::Renta100;
        Salida s;
        s.r = GenerarFicheros({&general, &aplicacion, &temporal, &legal}, {codigo}, o);
        if (!s.r.ficheros.vacia()) {
            QFile f(salida + s.r.ficheros.lista().front().nombreBase + QStringLiteral(".xml"));
            if (f.open(QIODevice::ReadOnly)) s.bytes = f.readAll();
            s.xml = AnsiATexto(s.bytes);
        }
        return s;
    }

    static calc::ResultadoCodigo calculo(const QString& claseX = {}) { return calculado(QStringLiteral("E1"), claseX); }

    QString estadoDeclaracion() {
        return general.valorEscalar(QStringLiteral("SELECT \"EstadoDeclaracionIRPF\" FROM \"Contribuyentes\" WHERE "
                                                     "\"Codigo\" = 'E1'"))
            .toString();
    }
};

// The content of the first element `etiqueta` of a document ("" when absent).
inline QString valor100(const QString& xml, const QString& etiqueta) { return presentacion::LeerValorXML(xml, etiqueta); }

}  // namespace vex::prueba
