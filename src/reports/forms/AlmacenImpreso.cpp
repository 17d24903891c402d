#include "reports/forms/AlmacenImpreso.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "platform/ServicioMensajes.h"
#include "reports/forms/FormulasImpreso.h"
#include "reports/forms/ImpresoInt.h"

#include <map>

namespace vex::impresos {

namespace {

const QString kCargar = QStringLiteral("CargarImpreso%()");

bool siNo(const QVariant& v) {
    if (v.userType() == QMetaType::QString) return v.toString() == QStringLiteral("Sí");
    return v.toLongLong() != 0;
}

QVariant valor(const db::FilaLeida& f, const char* columna) { return f.valor(f.posicion(QLatin1String(columna))); }

// The stored value of a box, by sheet and box number.
struct Guardado {
    double numero = 0;
    QString texto;
};
using Guardados = std::map<std::pair<int, int>, Guardado>;

Guardados leerGuardados(db::BaseDatos& aplicacion, const Impreso& im) {
    Guardados g;
    const auto filas = db::leerFilas(
        aplicacion,
        QStringLiteral("SELECT \"Hoja\", \"IndexCampo\", \"ValorNume\", \"ValorAlfa\" FROM \"Liquidaciones\" "
                       "WHERE \"Codigo\" = ? AND \"Modelo\" = ? AND \"Tipo\" = ? ORDER BY \"Hoja\", \"IndexCampo\""),
        {im.claveContribuyente(), im.claveModelo(), im.tipo});
    for (const db::FilaLeida& f : filas) {
        const std::pair<int, int> clave{static_cast<int>(f.valor(0).toLongLong()), static_cast<int>(f.valor(1).toLongLong())};
        g.try_emplace(clave, Guardado{f.valor(2).toDouble(), f.valor(3).toString()});
    }
    return g;
}

// The layout's own type, or the common "1" when it has no rows.
QString tipoDiseno(db::BaseDatos& legal, const Impreso& im) {
    const QVariant hay = legal.valorEscalar(
        QStringLiteral("SELECT 1 FROM \"Posiciones\" WHERE \"Modelo\" = ? AND \"Tipo\" = ? AND \"Hoja\" = 1 AND "
                       "\"TabCampo\" = 0"),
        {im.claveModelo(), im.tipo});
    return hay.isValid() ? im.tipo : QStringLiteral("1");
}

void vaciar(Impreso& im) {
    im.hojas.clear();
    im.formulas.clear();
    im.ayudas.clear();
    im.escala.clear();
}

// One layout row into its box; a row outside the form's bounds places nothing.
void colocarFila(Impreso& im, const db::FilaLeida& f, const Guardados& guardados, bool hayValores) {
    const int hoja = static_cast<int>(valor(f, "Hoja").toLongLong());
    const int tab = static_cast<int>(valor(f, "TabCampo").toLongLong());
    const int indice = static_cast<int>(valor(f, "IndexCampo").toLongLong());
    if (hoja < 1 || hoja > MaxHojas || tab < 0 || tab > MaxTab || indice < 0 || indice > MaxIndice) return;
    if (im.numeroHojas() < hoja) im.hojas.resize(static_cast<std::size_t>(hoja));
    HojaImpreso& h = *im.hoja(hoja);
    CasillaImpreso& c = h.casillas[static_cast<std::size_t>(tab)];
    c = CasillaImpreso{};
    c.tipo = valor(f, "TipoCampo").toString();
    c.numCar = static_cast<int>(valor(f, "NumCar").toLongLong());
    c.accesible = siNo(valor(f, "Accesible"));
    c.x = static_cast<int>(valor(f, "PCurrX").toLongLong());
    c.y = static_cast<int>(valor(f, "PCurrY").toLongLong());
    c.ancho = static_cast<int>(valor(f, "PAncho").toLongLong());
    c.alto = static_cast<int>(valor(f, "PAlto").toLongLong());
    c.indice = indice;
    const QString calculo = valor(f, "Calculo").toString();
    if (!calculo.isEmpty() && im.formulas.size() < MaxTextos) {
        c.formula = static_cast<int>(im.formulas.size());
        im.formulas << calculo;
    }
    const QString ayuda = valor(f, "Ayuda").toString();
    if (!Recortar(ayuda).isEmpty() && im.ayudas.size() < MaxTextos) {
        c.ayuda = static_cast<int>(im.ayudas.size());
        im.ayudas << ayuda;
    }
    h.tabDeIndice[static_cast<std::size_t>(indice)] = tab;

    const auto g = hayValores ? guardados.find({hoja, indice}) : guardados.end();
    if (g != guardados.end()) {
        c.numero = g->second.numero;
        c.texto = g->second.texto;
    } else {
        ValorInicialCasilla(im, c);
    }
}

}  // namespace

bool ModeloAdmitido(const QString& modelo) {
    return modelo == QLatin1String("102") || modelo == QLatin1String("105") || modelo == QLatin1String("108") ||
           modelo == QLatin1String("184");
}

bool TipoAdmitido(const QString& modelo, const QString& tipo) {
    if (tipo.size() != 1) return false;
    if (modelo == QLatin1String("102")) {
        const calc::PersonaFila p = calc::PersonaFila::deLetra(tipo);
        return p == calc::Persona::Declarante || p == calc::Persona::Conyuge || p.digito() >= 1;
    }
    const QChar t = tipo.at(0);
    return t >= u'1' && t <= u'4';
}

bool CargarPersonas(const calc::BasesCalculo& bases, Impreso& im) {
    bool existe = false;
    conReintento(kVentanaImpresos, kCargar, QStringLiteral("Contribuyentes"), [&] {
        const auto filas = db::leerFilas(*bases.general, QStringLiteral("SELECT * FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                                         {im.codigo});
        existe = !filas.empty();
        im.personas.contribuyente = existe ? filas.front() : db::FilaLeida();
        im.personas.titular.clear();
        if (!existe || !im.tipoEsTitular() || im.titular() == calc::Persona::Declarante) return;
        const auto miembros = db::leerFilas(
            *bases.aplicacion,
            QStringLiteral("SELECT \"Nif\", \"Apellido1\", \"Apellido2\", \"Nombre\", \"ImprimeRenta\", \"Parentesco\" "
                           "FROM \"MiembrosUF\" WHERE \"Codigo\" = ? ORDER BY \"Contador\""),
            {im.codigo});
        for (const db::FilaLeida& m : miembros) {
            const QString parentesco = SinBlancosIniciales(TextoColumna(m, QStringLiteral("Parentesco")));
            const bool esTitular = im.titular() == calc::Persona::Conyuge
                                       ? parentesco.startsWith(u'C')
                                       : parentesco.startsWith(u'H') &&
                                             LetraDeValor(TextoColumna(m, QStringLiteral("ImprimeRenta"))) == im.tipo.right(1);
            if (esTitular) im.personas.titular.push_back(m);
        }
    });
    return existe;
}

bool CargarImpreso(const calc::BasesCalculo& bases, Impreso& im) {
    vaciar(im);
    std::vector<db::FilaLeida> filas;
    Guardados guardados;
    if (!conReintento(kVentanaImpresos, kCargar, QStringLiteral("Posiciones"), [&] {
            const QString tipo = tipoDiseno(*bases.legal, im);
            filas = db::leerFilas(*bases.legal,
                                  QStringLiteral("SELECT * FROM \"Posiciones\" WHERE \"Modelo\" = ? AND \"Tipo\" = ? "
                                                 "ORDER BY \"Modelo\", \"Tipo\", \"Hoja\", \"TabCampo\""),
                                  {im.claveModelo(), tipo});
            guardados = leerGuardados(*bases.aplicacion, im);
        }))
        return false;
    if (filas.empty()) {
        avisar(QStringLiteral("No hay posiciones para el modelo ") + im.claveModelo(), QStringLiteral("Información"));
        return false;
    }
    // A sheet looks its boxes up when values are stored for it or a later sheet.
    const int ultimaGuardada = guardados.empty() ? 0 : guardados.rbegin()->first.first;
    for (const db::FilaLeida& f : filas) {
        const int hoja = static_cast<int>(valor(f, "Hoja").toLongLong());
        colocarFila(im, f, guardados, hoja <= ultimaGuardada);
    }
    return EscalaGraCargar(*bases.legal, im.claveModelo(), im.escala);
}

bool GrabarImpreso(db::BaseDatos& aplicacion, const Impreso& im) {
    const QVariantList clave{im.claveContribuyente(), im.claveModelo(), im.tipo};
    return conReintento(kVentanaImpresos, QStringLiteral("OpAceptar()"), QStringLiteral("Liquidaciones"), [&] {
        db::Transaccion transaccion(aplicacion, db::Transaccion::Toma::Escritura);
        aplicacion.ejecutar(QStringLiteral("DELETE FROM \"Liquidaciones\" WHERE \"Codigo\" = ? AND \"Modelo\" = ? "
                                           "AND \"Tipo\" = ?"),
                            clave);
        for (int h = 1; h <= im.numeroHojas(); ++h) {
            const HojaImpreso& hoja = *im.hoja(h);
            for (int t = 0; t < hoja.numeroCasillas(); ++t) {
                const CasillaImpreso& c = hoja.casillas[static_cast<std::size_t>(t)];
                aplicacion.ejecutar(
                    QStringLiteral("INSERT INTO \"Liquidaciones\" (\"Codigo\", \"Modelo\", \"Tipo\", \"Hoja\", "
                                   "\"IndexCampo\", \"TipoCampo\", \"ValorNume\", \"ValorAlfa\") "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {clave[0], clave[1], clave[2], h, c.indice, c.tipo, c.numero, c.texto});
            }
        }
        transaccion.confirmar();
    });
}

bool EliminarImpreso(db::BaseDatos& aplicacion, const Impreso& im) {
    return conReintento(kVentanaImpresos, QStringLiteral("OpEliminar()"), QStringLiteral("Liquidaciones"), [&] {
        aplicacion.ejecutar(
            QStringLiteral("DELETE FROM \"Liquidaciones\" WHERE \"Codigo\" = ? AND \"Modelo\" = ? AND \"Tipo\" = ?"),
            {im.claveContribuyente(), im.claveModelo(), im.tipo});
    });
}

bool EscalaGraCargar(db::BaseDatos& legal, const QString& claveModelo, std::vector<TramoEscala>& escala) {
    escala.clear();
    return conReintento(kRutinasImpreso, QStringLiteral("EscalaGraCargar()"), QStringLiteral("Escalas"), [&] {
        escala.clear();
        const auto filas = db::leerFilas(legal,
                                         QStringLiteral("SELECT \"Base\", \"Cuota\", \"Porcentaje\" FROM \"Escalas\" "
                                                        "WHERE \"Modelo\" = ? ORDER BY \"Indice\""),
                                         {claveModelo});
        for (const db::FilaLeida& f : filas)
            escala.push_back({f.valor(0).value<Moneda>(), f.valor(1).value<Moneda>(), f.valor(2).value<Moneda>()});
    });
}

}  // namespace vex::impresos
