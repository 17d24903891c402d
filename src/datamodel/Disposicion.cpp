#include "datamodel/Disposicion.h"

#include "datamodel/Catalogo.h"
#include "datamodel/DisposicionInt.h"
#include "datamodel/FilaEnPantalla.h"

#include <algorithm>

namespace vex {

namespace {

const EntradaCatalogo* entradaDe(const PantallaCatalogo* p, int indice) {
    if (!p) return nullptr;
    for (const EntradaCatalogo& e : p->entradas)
        if (e.indice == indice) return &e;
    return nullptr;
}

std::vector<DisposicionPantalla> construirDisposiciones() {
    using namespace disposicion_datos;
    std::vector<DisposicionPantalla> r;
    r.reserve(kNumDisposiciones);
    for (int d = 0; d < kNumDisposiciones; ++d) {
        const PantallaDisposicion& datos = kDisposiciones[d];
        DisposicionPantalla p;
        p.nombre = QString::fromUtf8(datos.nombre);
        const PantallaCatalogo* catalogo = pantallaCatalogo(p.nombre);
        QString subtitulo;  // the sub-caption the next fields of the group stand under
        for (int i = 0; i < datos.numFilas; ++i) {
            const FilaDisposicion& f = datos.filas[i];
            const QString texto = QString::fromUtf8(f.texto);
            switch (f.tipo) {
            case 'G': {
                GrupoDispuesto g;
                g.titulo = texto;
                g.columnas = std::max<int>(1, f.n[0]);
                p.grupos.push_back(std::move(g));
                subtitulo.clear();
                break;
            }
            case 'T': {
                GrupoDispuesto g;
                g.titulo = texto;
                g.cabeceras = QString::fromUtf8(f.cabeceras).split(u'|');
                g.columnas = static_cast<int>(g.cabeceras.size());
                p.grupos.push_back(std::move(g));
                break;
            }
            case 'C': {
                if (p.grupos.empty()) break;
                QString titulo = texto;
                if (titulo.isEmpty()) {
                    const EntradaCatalogo* e = entradaDe(catalogo, f.n[0]);
                    if (e) titulo = e->titulo;
                }
                p.grupos.back().campos.push_back({f.n[0], titulo, subtitulo});
                break;
            }
            case 'L':
                if (p.grupos.empty()) break;
                p.grupos.back().cabeceras = QString::fromUtf8(f.cabeceras).split(u'|');
                p.grupos.back().tablaTras = p.grupos.back().campos.size();
                break;
            case 'F': {
                if (p.grupos.empty()) break;
                FilaTablaDispuesta fila;
                fila.titulo = texto;
                for (short c : f.n)
                    if (c >= -1) fila.celdas.push_back(c);
                p.grupos.back().filas.push_back(std::move(fila));
                break;
            }
            case 'N':
                if (!p.grupos.empty()) p.grupos.back().notas << texto;
                break;
            case 'E': subtitulo = texto; break;
            case 'S':
                for (int c = f.n[0]; c <= f.n[1]; ++c) p.deSubpantallas.push_back(c);
                break;
            default:
                break;
            }
        }
        r.push_back(std::move(p));
    }
    return r;
}

// The frames of the regional screen by community number.
const char* const kMarcos[] = {
    nullptr,
    " A N D A L U C I A ",
    " A R A G O N ",
    " P R I N C I P A D O   DE  A S T U R I A S ",
    " I L L E S   B A L E A R S ",
    " C A N A R I A S ",
    " C A N T A B R I A ",
    " C A S T I L L A   -   L A   M A N C H A ",
    " C A S T I L L A   y   L E Ó N ",
    " C A T A L U N Y A ",
    " E X T R E M A D U R A ",
    " G A L I C I A ",
    " M A D R I D ",
    " R E G I O N   DE  M U R C I A ",
    " N A V A R R A ",
    " P A I S   V A S C O ",
    " L A   R I O J A ",
    " C O M U N I T A T   V A L E N C I A N A ",
    " C I U D A D   DE   C E U T A ",
    " C I U D A D   DE   M E L I L L A ",
};

int dosDigitosFormato(const QString& formato, int desde) {
    bool ok = false;
    const int n = formato.mid(desde, 2).toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

std::vector<int> GrupoDispuesto::indices() const {
    std::vector<int> r;
    const std::size_t tras = std::min(tablaTras, campos.size());
    for (std::size_t k = 0; k < tras; ++k) r.push_back(campos[k].indice);
    for (const FilaTablaDispuesta& f : filas)
        for (int c : f.celdas)
            if (c >= 0) r.push_back(c);
    for (std::size_t k = tras; k < campos.size(); ++k) r.push_back(campos[k].indice);
    return r;
}

const DisposicionPantalla* disposicionPantalla(const QString& nombre) {
    static const std::vector<DisposicionPantalla> todas = construirDisposiciones();
    for (const DisposicionPantalla& d : todas)
        if (d.nombre == nombre) return &d;
    return nullptr;
}

QString AvisoCampo(const QString& pantalla, int indice) {
    using namespace disposicion_datos;
    for (int a = 0; a < kNumAvisos; ++a)
        if (kAvisos[a].indice == indice && pantalla == QLatin1String(kAvisos[a].pantalla))
            return QString::fromUtf8(kAvisos[a].texto);
    return {};
}

QString TituloDispuesto(const DisposicionPantalla& disposicion, int indice) {
    for (const GrupoDispuesto& g : disposicion.grupos) {
        for (const CampoDispuesto& c : g.campos) {
            if (c.indice != indice) continue;
            if (c.subtitulo.isEmpty()) return c.titulo;
            // "- Adquisición directa:" reads "Adquisición directa".
            QString sub = c.subtitulo.trimmed();
            if (sub.startsWith(QLatin1String("- "))) sub.remove(0, 2);
            if (sub.endsWith(u':')) sub.chop(1);
            return sub + QStringLiteral(" - ") + c.titulo;
        }
        for (const FilaTablaDispuesta& f : g.filas)
            for (size_t k = 0; k < f.celdas.size(); ++k)
                if (f.celdas[k] == indice) {
                    const QString columna = k < static_cast<size_t>(g.cabeceras.size())
                                                ? g.cabeceras.at(static_cast<qsizetype>(k))
                                                : QString();
                    // "Fecha certificado obras:" and "Anterior" read "Fecha certificado obras - Anterior".
                    QString linea = f.titulo.trimmed();
                    if (!columna.isEmpty() && linea.endsWith(u':')) linea.chop(1);
                    return columna.isEmpty() ? f.titulo : linea + QStringLiteral(" - ") + columna;
                }
    }
    return {};
}

QString TituloCampo(const QString& pantalla, int indice) {
    const DisposicionPantalla* d = disposicionPantalla(pantalla);
    QString titulo = d ? TituloDispuesto(*d, indice) : QString();
    if (titulo.trimmed().isEmpty())
        if (const EntradaCatalogo* e = entradaDe(pantallaCatalogo(pantalla), indice)) titulo = e->titulo;
    return titulo.trimmed();
}

QString GrupoCampo(const QString& pantalla, int indice) {
    const DisposicionPantalla* d = disposicionPantalla(pantalla);
    if (!d) return {};
    for (const GrupoDispuesto& g : d->grupos) {
        const std::vector<int> i = g.indices();
        if (std::find(i.begin(), i.end(), indice) != i.end()) return g.titulo.trimmed();
    }
    return {};
}

namespace {

// The screen that edits column `columna` of `tabla` and its field; nullptr
// when no screen does.
const PantallaCatalogo* pantallaDeColumna(const QString& tabla, const QString& columna, int* indice) {
    const bool autonomica = tabla.startsWith(QLatin1String("Autonomicas"));
    for (const PantallaCatalogo& p : catalogo()) {
        if (autonomica ? !p.tabla.startsWith(QLatin1String("Autonomicas")) : p.tabla != tabla) continue;
        for (const EntradaCatalogo& e : p.entradas) {
            if (e.columna != columna) continue;
            *indice = e.indice;
            return &p;
        }
    }
    return nullptr;
}

// A field the screen keeps out of sight for one of its sub-screens, as the
// sub-screen of a row of that `parentesco` shows it (another one's for a
// spouse's row), else as the sub-screen of any row does; nullptr for any
// other field.
const disposicion_datos::FilaCampoSubpantalla* campoDeSubpantalla(const QString& pantalla, int indice,
                                                                  const QString& parentesco = {}) {
    using namespace disposicion_datos;
    const FilaCampoSubpantalla* deCualquiera = nullptr;
    for (int k = 0; k < kNumCamposDeSubpantallas; ++k) {
        const FilaCampoSubpantalla& c = kCamposDeSubpantallas[k];
        if (c.indice != indice || pantalla != QLatin1String(c.pantalla)) continue;
        const QString suyo = QString::fromUtf8(c.parentesco);
        if (!suyo.isEmpty() && suyo == parentesco) return &c;
        if (suyo.isEmpty() && !deCualquiera) deCualquiera = &c;
    }
    return deCualquiera;
}

QString nombreEnSubpantalla(const disposicion_datos::FilaCampoSubpantalla& c) {
    const QString grupo = QString::fromUtf8(c.grupo), subpantalla = QString::fromUtf8(c.subpantalla);
    // A sub-screen of one group (or whose group is titled as itself) names none.
    if (grupo.isEmpty() || grupo == subpantalla)
        return QStringLiteral("«%1» de la pantalla «%2»").arg(QString::fromUtf8(c.titulo), subpantalla);
    return QStringLiteral("«%1» del grupo «%2» de la pantalla «%3»").arg(QString::fromUtf8(c.titulo), grupo, subpantalla);
}

// The caption of the field (the sub-screen's, for a field typed there), the
// column's name when it has none.
QString tituloDe(const PantallaCatalogo& p, int indice, const QString& columna) {
    QString titulo;
    if (const disposicion_datos::FilaCampoSubpantalla* c = campoDeSubpantalla(p.nombre, indice))
        titulo = QString::fromUtf8(c->titulo);
    else
        titulo = TituloCampo(p.nombre, indice);
    if (titulo.isEmpty()) titulo = columna;
    return titulo.trimmed();
}

// «caption» of the field, the column's name when it has none.
QString tituloEntre(const PantallaCatalogo& p, int indice, const QString& columna) {
    return QStringLiteral("«%1»").arg(tituloDe(p, indice, columna));
}

}  // namespace

QString TituloColumna(const QString& tabla, const QString& columna) {
    int indice = 0;
    const PantallaCatalogo* p = pantallaDeColumna(tabla, columna, &indice);
    return p ? tituloDe(*p, indice, columna) : columna;
}

QString CampoEnPantalla(const QString& tabla, const QString& columna) {
    int indice = 0;
    const PantallaCatalogo* p = pantallaDeColumna(tabla, columna, &indice);
    if (!p) return QStringLiteral("«%1»").arg(columna);
    return QStringLiteral("%1 de la pantalla «%2»").arg(tituloEntre(*p, indice, columna), p->titulo.trimmed());
}

QString CampoEnSubpantalla(const QString& pantalla, int indice) {
    const disposicion_datos::FilaCampoSubpantalla* c = campoDeSubpantalla(pantalla, indice);
    return c ? nombreEnSubpantalla(*c) : QString();
}

namespace {

QString campoEnGrupo(const QString& tabla, const QString& columna, const QString& parentesco) {
    int indice = 0;
    const PantallaCatalogo* p = pantallaDeColumna(tabla, columna, &indice);
    if (!p) return QStringLiteral("«%1»").arg(columna);
    // A sub-screen's field, and the screen that opens it.
    if (const disposicion_datos::FilaCampoSubpantalla* c = campoDeSubpantalla(p->nombre, indice, parentesco))
        return QStringLiteral("%1 de «%2»").arg(nombreEnSubpantalla(*c), p->titulo.trimmed());
    const QString grupo = GrupoCampo(p->nombre, indice);
    return QStringLiteral("%1%2 de la pantalla «%3»")
        .arg(tituloEntre(*p, indice, columna),
             grupo.isEmpty() ? QString() : QStringLiteral(" del grupo «%1»").arg(grupo), p->titulo.trimmed());
}

}  // namespace

QString CampoEnGrupoDePantalla(const QString& tabla, const QString& columna) { return campoEnGrupo(tabla, columna, {}); }

QString CampoEnGrupoDePantalla(const QString& tabla, const QString& columna, const LectorFilaGuardada& fila) {
    return campoEnGrupo(tabla, columna, fila.texto(QStringLiteral("Parentesco")).trimmed());
}

QStringList GruposPanelDeduccion(PanelDeduccion panel) {
    switch (panel) {
    case PanelDeduccion::Vivienda: return {QStringLiteral("Inversión vivienda habitual")};
    case PanelDeduccion::Empresariales:
        return {QStringLiteral("Inversiones empresariales del ejercicio"),
                QStringLiteral("Inversiones empresariales ejercicios anteriores")};
    case PanelDeduccion::Obras:
        return {QStringLiteral("Obras")};
    case PanelDeduccion::DobleImposicion: return {QStringLiteral("Doble imposición internacional")};
    case PanelDeduccion::ResidentesUE: return {QStringLiteral("Residentes en la Unión Europea")};
    case PanelDeduccion::ReservaCanarias: return {QStringLiteral("Reserva para Inversiones en Canarias")};
    case PanelDeduccion::Rehabilitacion: return {QStringLiteral("Rehabilitación / Ampliación de la vivienda habitual")};
    case PanelDeduccion::Vehiculos:
        return {QStringLiteral("Adquisición de vehículos enchufables y de pila de combustible")};
    case PanelDeduccion::PuntosRecarga: return {QStringLiteral("Instalación de puntos de recarga de vehículos eléctricos")};
    case PanelDeduccion::Ninguno: break;
    }
    return {};
}

const std::vector<PanelDeduccion>& PanelesDeduccion() {
    using P = PanelDeduccion;
    static const std::vector<P> todos = {P::Vivienda,     P::Empresariales,   P::Obras,
                                         P::DobleImposicion, P::ResidentesUE, P::ReservaCanarias,
                                         P::Rehabilitacion, P::Vehiculos,     P::PuntosRecarga};
    return todos;
}

QString TituloMarcoAutonomia(int comunidad) {
    if (comunidad < 1 || comunidad > 19) return {};
    return QString::fromUtf8(kMarcos[comunidad]);
}

int AnchoCaracteres(const EntradaCatalogo& e) { return AnchoCaracteres(e.formato, e.lista); }

int AnchoCaracteres(const QString& formato, const QString& lista) {
    const QChar letra = formato.isEmpty() ? QChar() : formato.at(0);
    int n = 10;
    if (letra == u'A') {
        n = dosDigitosFormato(formato, 1);
    } else if (letra == u'M') {
        n = 40;
    } else if (letra == u'F') {
        n = dosDigitosFormato(formato, 1);
    } else if (letra == u'n' || letra == u'N') {
        n = dosDigitosFormato(formato, 1);
        if (letra == u'N') n += (n - 1) / 3;  // thousands separators
    } else if (letra == u'D' || letra == u'S') {
        // Integer digits with their separators, the comma, the decimals and a sign.
        const int enteros = dosDigitosFormato(formato, 1);
        const int decimales = dosDigitosFormato(formato, 3);
        n = std::min(14, enteros + (enteros - 1) / 3 + 1 + decimales + 1);
    } else if (letra == u'L') {
        const QStringList partes = lista.mid(6).split(u'|');
        n = 0;
        for (qsizetype i = 0; i < partes.size(); i += 2) n = std::max<int>(n, static_cast<int>(partes.at(i).size()));
        n += 2;  // room for the drop-down's mark
    }
    return std::clamp(n, 3, 30);
}

}  // namespace vex
