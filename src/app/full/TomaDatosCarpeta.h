// TomaDatosCarpeta: the blank data-collection sheets written as PDF without
// windows (vexcli tomadatos), from the order's own options. They need no
// data folder.
#pragma once

#include "reports/TomaDatos.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace vex {

struct PedidoTomaDatos {
    tomadatos::PeticionTomaDatos peticion;
    QString salida;  // the PDF
};

// Reads "--pantallas LISTA [--autonomia N] [--copias N] --salida FICHERO"
// into `pedido`: 0, or 2 with the usage (or what is wrong with the copies)
// on `err`.
int LeerPedidoTomaDatos(const QStringList& args, PedidoTomaDatos& pedido, QTextStream& err);

// Writes the sheets of today's date: prints the path and answers 0;
// otherwise 1 with the reason on `err`.
int TomaDatosCarpeta(const PedidoTomaDatos& pedido, QTextStream& out, QTextStream& err);

}  // namespace vex
