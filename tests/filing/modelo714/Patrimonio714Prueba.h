// What the tests of the modelo 714 writer share: taxpayers and their rows on
// the databases of a run, small layouts written by the test, and a file
// being built on them (for the page fields and the asset lists alone).
#pragma once

#include "../DeclaracionesPrueba.h"

#include "base/Textos.h"
#include "filing/modelo714/Patrimonio714Int.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace vex::prueba {

// One layout line by the names of its columns (DisenoImpreso.h); `filas` is
// column 15, the rows a record of a list holds.
struct Linea714 {
    int linea = 1;
    int grupo = 0;
    int tabla = 0;
    const char* especial = "";
    const char* letra = "N";
    int casilla = 0;
    const char* campo = "";
    int maxima = 0;
    int repeticiones = 0;
    int casilla2 = 0;
    const char* salida = "";
    const char* comparar = "";
    int posicion = 0;
    int longitud = 0;
    const char* codigoB = "";
    int filas = 0;

    QString texto() const {
        const auto n = [](int v) { return v ? QString::number(v) : QString(); };
        return QStringList{n(linea), n(grupo), QString::number(tabla), QString::fromUtf8(especial), QString::fromUtf8(letra),
                           n(casilla), QString::fromUtf8(campo), n(maxima), n(repeticiones), QString::number(casilla2),
                           QString::fromUtf8(salida), QString::fromUtf8(comparar), n(posicion), n(longitud),
                           QString::fromUtf8(codigoB), n(filas), QString(), QString()}
            .join(u';');
    }
};
using Paginas714 = std::map<int, std::vector<Linea714>>;

// The limit of rows of each list, by list code, as the layout's section
// "[Límites de las listas]" gives it.
using Limites714 = std::vector<std::pair<const char*, int>>;
// The agency's limits (DR714_2024.xls, sheet 714-00, "LÍMITE DE INMUEBLES O
// ELEMENTOS POR APARTADO"), each under the list code of its section: A1 8,
// A2 102, B 60, C1 14, C2 60, D 12, E 72, F1 40, F2 12, G1 60, G2 78, G3 12,
// G4 12, H1 6, H2 6, I 21, J 21, K 24, L 36, M 12, N 6, O 6, P 6, Q 24, R 12,
// Deudas 11.
inline const Limites714 kLimitesDiseno = {
    {"F0", 8},   {"F5", 102}, {"F6", 60},  {"F7", 14},  {"F8", 60},  {"F9", 12},  {"F10", 72}, {"F11", 40}, {"F12", 12},
    {"F13", 60}, {"F14", 78}, {"F15", 12}, {"F16", 12}, {"F17", 6},  {"F28", 6},  {"F18", 21}, {"F19", 21}, {"F20", 24},
    {"F21", 36}, {"F22", 12}, {"F23", 6},  {"F24", 6},  {"F25", 6},  {"F30", 24}, {"F26", 12}, {"F27", 11}};

inline QByteArray textoDiseno(const Paginas714& paginas, const Limites714& limites = kLimitesDiseno) {
    QString t;
    for (const auto& [p, lineas] : paginas) {
        t += QStringLiteral("[Página %1]\r\n").arg(p);
        for (std::size_t i = 0; i < lineas.size(); ++i) t += QStringLiteral("l%1=").arg(i) + lineas[i].texto() + QStringLiteral("\r\n");
        t += QStringLiteral("\r\n");
    }
    t += QStringLiteral("[Límites de las listas]\r\n");
    for (const auto& [codigo, filas] : limites) t += QStringLiteral("%1=%2\r\n").arg(QString::fromLatin1(codigo)).arg(filas);
    return TextoAAnsi(t);
}

// The columns of a list group of `n` columns on text line `texto`, starting
// at `posicion`, holding `filas` rows a record: the first and the last carry
// the list code.
inline std::vector<Linea714> grupoLista(const char* codigo, int texto, int posicion, int filas, std::vector<Linea714> columnas) {
    int grupo = 2;
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        Linea714& c = columnas[i];
        c.linea = texto;
        c.grupo = grupo;
        c.repeticiones = 1;
        c.filas = filas;
        c.posicion = posicion;
        if (i == 0 || i + 1 == columnas.size()) c.comparar = codigo;
        if (QString::fromUtf8(c.letra) == u"A") c.maxima = c.longitud;
        grupo += c.maxima;
        posicion += c.longitud;
    }
    return columnas;
}

// The records of a file by their opening tag, in order.
struct RegistroPagina {
    int pagina;
    QString texto;
};
inline std::vector<RegistroPagina> registros(const QString& f) {
    static const int longitud[] = {0, 1100, 1500, 2000, 3100, 3100, 1600, 2100, 2200, 600, 500, 451};
    std::vector<RegistroPagina> r;
    for (qsizetype i = 328; i + 18 < f.size();) {
        const int pagina = f.mid(i + 5, 2).toInt();
        if (pagina < 1 || pagina > 11) break;
        r.push_back({pagina, f.mid(i, longitud[pagina])});
        i += longitud[pagina];
    }
    return r;
}

struct Patrimonio714 : Declaraciones {
    static qint64 fila(db::BaseDatos& bd, const QString& tabla, const std::map<QString, QVariant>& columnas) {
        return insertarFila(bd, tabla, ColumnasFila(columnas.begin(), columnas.end()));
    }
    // The taxpayer T1 in community 07, single, 12345678Z, with `mas`.
    void titular(std::map<QString, QVariant> mas = {}) {
        std::map<QString, QVariant> c = {{"Codigo", "T1"},
                                         {"Nif", "12345678Z"},
                                         {"Apellido1", "GARCIA"},
                                         {"Apellido2", "LOPEZ"},
                                         {"Nombre", "ANA"},
                                         {"Sexo", "M-Mujer"},
                                         {"ComunidadAutonoma", "07"},
                                         {"EstadoCivil", "S-Soltero"},
                                         {"RegimenEconomico", "."},
                                         {"CambioDomicilio", "No"}};
        for (auto& [k, v] : mas) c[k] = v;
        fila(general, QStringLiteral("Contribuyentes"), c);
    }
    qint64 familiar(std::map<QString, QVariant> columnas) {
        columnas.emplace("Codigo", "T1");
        columnas.emplace("Calcular", "Sí");
        return fila(aplicacion, QStringLiteral("MiembrosUF"), columnas);
    }
    qint64 dato(const char* tabla, std::map<QString, QVariant> columnas) {
        columnas.emplace("Codigo", "T1");
        columnas.emplace("Calcular", "Sí");
        return fila(aplicacion, QString::fromUtf8(tabla), columnas);
    }
    void diseno(const Paginas714& paginas, const Limites714& limites = kLimitesDiseno) {
        carpeta.escribir(QStringLiteral("programa/2025/714_pdf"), textoDiseno(paginas, limites));
    }
    presentacion::DisenoImpreso cargarDiseno(const Paginas714& paginas, const Limites714& limites = kLimitesDiseno) {
        diseno(paginas, limites);
        presentacion::DisenoImpreso d;
        QString error;
        EXPECT_TRUE(presentacion::CargarDisenoImpreso(programa + QStringLiteral("2025/714_pdf"), presentacion::PaginasDiseno714,
                                                      presentacion::Modelo::Patrimonio714, d, &error))
            << error.toStdString();
        return d;
    }
    // The real writer over T1's stored return `persona`, as the run calls it.
    presentacion::ResultadoGeneracion presentar(const QString& persona, const Casillas& casillas) {
        declaracion(QStringLiteral("T1"), persona, casillas);
        presentacion::OpcionesGeneracion o = opciones();
        o.escritores.fichero714 = presentacion::GenerarFichero714;
        o.soloModelo = presentacion::Modelo::Patrimonio714;
        return generar({calculado(QStringLiteral("T1"))}, o);
    }
    QByteArray fichero(const QString& nombre = QStringLiteral("12345678Z1.714")) const {
        return carpeta.leer(QStringLiteral("salida/") + nombre);
    }
};

// A modelo 714 file being built for T1's return `persona`, on the layout
// given: the page fields and the asset lists run on it alone.
struct Fichero714Prueba {
    presentacion::TablasDeclaracion tablas;
    std::vector<Moneda> casillas;
    presentacion::patrimonio::Fichero714 f;

    Fichero714Prueba(Patrimonio714& p, const QString& persona, const Casillas& c, const presentacion::DisenoImpreso& d)
        : tablas({&p.general, &p.aplicacion, &p.temporal, &p.legal}),
          casillas(3801),
          f{.tablas = tablas, .diseno = d, .personas = {}, .casillas = casillas, .fecha = QStringLiteral("30/06/2025"),
            .codigo = QStringLiteral("T1"), .titular = *calc::TitularDeCodigoPersona(persona), .fallo = false,
            .motivo = {}} {
        for (const auto& [n, v] : c) casillas[static_cast<std::size_t>(n)] = v;
        EXPECT_TRUE(tablas.abrir());
        QString motivo;
        EXPECT_TRUE(presentacion::patrimonio::AbrirPersonas(tablas, f.codigo, f.titular, casillas, f.personas, &motivo))
            << motivo.toStdString();
    }
    // Line `indice` of page `pagina` into a blank record of 30 characters.
    QString campo(int pagina, int indice) {
        QString registro(30, u' ');
        bool datos = false;
        presentacion::patrimonio::GenerarPagina714(f, pagina, indice, registro, datos);
        return registro;
    }
};

}  // namespace vex::prueba
