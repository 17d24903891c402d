#include "app/full/TomaDatosCarpeta.h"

#include <QDate>
#include <QMap>
#include <QTextStream>

namespace vex {

namespace {

// The options "--nombre valor"; false when one is unknown or lacks its value.
bool leerOpciones(const QStringList& args, const QStringList& nombres, QMap<QString, QString>& valores) {
    for (int i = 0; i < args.size(); i += 2) {
        if (!nombres.contains(args.at(i)) || i + 1 >= args.size()) return false;
        valores.insert(args.at(i), args.at(i + 1));
    }
    return true;
}

// A whole number of an option; false when it is none.
bool leerEntero(const QString& texto, int* valor) {
    bool ok = false;
    *valor = texto.trimmed().toInt(&ok);
    return ok;
}

int uso(QTextStream& err) {
    err << "uso: vexcli tomadatos --pantallas LISTA [--autonomia N] [--copias N] --salida FICHERO.pdf\n"
           "     (LISTA: los apartados separados por comas, 0 Contribuyentes ... 14 Importes Pendientes)\n";
    return 2;
}

}  // namespace

int LeerPedidoTomaDatos(const QStringList& args, PedidoTomaDatos& pedido, QTextStream& err) {
    QMap<QString, QString> o;
    if (!leerOpciones(args,
                      {QStringLiteral("--pantallas"), QStringLiteral("--autonomia"), QStringLiteral("--copias"),
                       QStringLiteral("--salida")},
                      o) ||
        !o.contains(QStringLiteral("--pantallas")) || o.value(QStringLiteral("--salida")).isEmpty())
        return uso(err);
    tomadatos::PeticionTomaDatos& p = pedido.peticion;
    for (const QString& t : o.value(QStringLiteral("--pantallas")).split(u',', Qt::SkipEmptyParts)) {
        int casilla = -1;
        if (!leerEntero(t, &casilla) || casilla < 0 || casilla >= tomadatos::kCasillas) return uso(err);
        p.casillas.push_back(casilla);
    }
    if (o.contains(QStringLiteral("--autonomia")) && !leerEntero(o.value(QStringLiteral("--autonomia")), &p.comunidad))
        return uso(err);
    // As many copies as the window's field takes; 0 prints one, as there.
    if (const QString copias = o.value(QStringLiteral("--copias"), QStringLiteral("1"));
        !leerEntero(copias, &p.copias) || p.copias < 0 || p.copias > tomadatos::kMaximoCopias) {
        err << QStringLiteral("El número de copias «%1» no es válido: ha de ser un número entero de 0 a %2.")
                   .arg(copias)
                   .arg(tomadatos::kMaximoCopias)
            << '\n';
        return 2;
    }
    pedido.salida = o.value(QStringLiteral("--salida"));
    return 0;
}

int TomaDatosCarpeta(const PedidoTomaDatos& pedido, QTextStream& out, QTextStream& err) {
    QString error;
    if (!tomadatos::GrabarTomaDatos(pedido.peticion, pedido.salida, QDate::currentDate(), &error)) {
        err << error << '\n';
        return 1;
    }
    out << pedido.salida << '\n';
    return 0;
}

}  // namespace vex
