#include "datamodel/Catalogo.h"

#include "datamodel/CatalogoInt.h"
#include "datamodel/ListasValores.h"

namespace vex {

namespace {

std::vector<PantallaCatalogo> construir() {
    using namespace catalogo_datos;
    std::vector<PantallaCatalogo> pantallas;
    pantallas.reserve(kNumPantallas);
    for (int p = 0; p < kNumPantallas; ++p) {
        const PantallaDatos& d = kPantallas[p];
        PantallaCatalogo pc;
        pc.nombre = QString::fromUtf8(d.nombre);
        pc.tabla = QString::fromUtf8(d.tabla);
        pc.titulo = QString::fromUtf8(d.titulo);
        pc.entradas.reserve(d.numFilas);
        for (int i = 0; i < d.numFilas; ++i) {
            const FilaCatalogo& f = d.filas[i];
            EntradaCatalogo e;
            e.indice = f.indice;
            e.ayuda = f.ayuda;
            e.columna = QString::fromUtf8(f.columna);
            e.formato = QString::fromUtf8(f.formato);
            e.nombreLista = QString::fromUtf8(f.nombreLista);
            e.cabecera = QString::fromUtf8(f.cabecera);
            // The list part is built when the entry is applied: header + list text.
            e.lista = e.nombreLista.isEmpty() ? QStringLiteral("@") : e.cabecera + ListaValores(e.nombreLista);
            e.titulo = QString::fromUtf8(f.titulo);
            e.oculto = (f.marcas & kOculto) != 0;
            e.fuera = (f.marcas & kFuera) != 0;
            e.comunidad = f.comunidad;
            pc.entradas.push_back(std::move(e));
        }
        pantallas.push_back(std::move(pc));
    }
    return pantallas;
}

int dosDigitos(const QString& formato, int desde) {
    bool ok = false;
    const int n = formato.mid(desde, 2).toInt(&ok);
    return ok ? n : 0;
}

std::vector<DefinicionCampo> definiciones(const PantallaCatalogo& p) {
    std::vector<DefinicionCampo> r;
    r.reserve(p.entradas.size());
    for (const EntradaCatalogo& e : p.entradas)
        r.push_back(DefinirCampo(e.ayuda, e.indice, e.columna, e.formato, e.lista));
    return r;
}

}  // namespace

const std::vector<PantallaCatalogo>& catalogo() {
    static const std::vector<PantallaCatalogo> pantallas = construir();
    return pantallas;
}

const PantallaCatalogo* pantallaCatalogo(const QString& nombre) {
    for (const PantallaCatalogo& p : catalogo())
        if (p.nombre == nombre) return &p;
    return nullptr;
}

DefinicionCampo DefinirCampo(int ayuda, int indice, const QString& columna,
                             const QString& formato, const QString& lista) {
    DefinicionCampo d;
    d.indice = indice;
    d.ayuda = ayuda;
    d.columna = columna;
    d.tag = formato + lista;
    d.maxLength = -1;
    const QChar letra = formato.isEmpty() ? QChar() : formato.at(0);
    if (letra == u'A' || letra == u'N' || letra == u'n' || letra == u'F')
        d.maxLength = dosDigitos(formato, 1);
    else if (letra == u'D' || letra == u'S')  // integer and decimal digits plus the comma
        d.maxLength = dosDigitos(formato, 1) + dosDigitos(formato, 3) + 1;
    else if (letra == u'M' || letra == u'L')
        d.maxLength = 0;
    return d;
}

std::vector<DefinicionCampo> DefinirCamposEntrada(const QString& ventana) {
    if (ventana == QLatin1String("Inmobiliario") || ventana == QLatin1String("DedAuto"))
        return DefinirCamposEntrada2(ventana);
    const PantallaCatalogo* p = pantallaCatalogo(ventana);
    return p ? definiciones(*p) : std::vector<DefinicionCampo>{};
}

std::vector<DefinicionCampo> DefinirCamposEntrada2(const QString& ventana) {
    if (ventana != QLatin1String("Inmobiliario") && ventana != QLatin1String("DedAuto")) return {};
    const PantallaCatalogo* p = pantallaCatalogo(ventana);
    return p ? definiciones(*p) : std::vector<DefinicionCampo>{};
}

}  // namespace vex
