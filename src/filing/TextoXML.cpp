#include "filing/TextoXML.h"

namespace vex::presentacion {

namespace {

const QString kFinLinea = QString::fromLatin1(FinLinea);

QString etiquetaInicio(const QString& etiqueta, const QString& atributos) {
    return atributos.isEmpty() ? u'<' + etiqueta + u'>' : u'<' + etiqueta + u' ' + atributos + u'>';
}

QString etiquetaFin(const QString& etiqueta) { return QStringLiteral("</") + etiqueta + u'>'; }

// Where the element starts and where it ends (past its end tag); false when
// a tag is missing. The end tag is looked for after the start tag.
bool situarElemento(const QString& texto, const QString& inicio, const QString& fin, qsizetype& desde,
                    qsizetype& hasta) {
    desde = texto.indexOf(inicio);
    if (desde < 0) return false;
    const qsizetype f = texto.indexOf(fin, desde + inicio.size());
    if (f < 0) return false;
    hasta = f + fin.size();
    return true;
}

QString sinTabuladoresIniciales(const QString& linea) {
    qsizetype i = 0;
    while (i < linea.size() && linea.at(i) == u'\t') ++i;
    return linea.mid(i);
}

}  // namespace

QString ExtraerElementoXML(const QString& texto, const QString& etiqueta, const QString& atributos) {
    qsizetype desde = 0, hasta = 0;
    if (!situarElemento(texto, etiquetaInicio(etiqueta, atributos), etiquetaFin(etiqueta), desde, hasta)) return {};
    qsizetype tabs = desde;
    while (tabs > 0 && texto.at(tabs - 1) == u'\t') --tabs;
    return texto.mid(tabs, hasta - tabs);
}

QString LeerValorXML(const QString& texto, const QString& etiqueta, const QString& atributos) {
    const QString inicio = etiquetaInicio(etiqueta, atributos), fin = etiquetaFin(etiqueta);
    qsizetype desde = 0, hasta = 0;
    if (!situarElemento(texto, inicio, fin, desde, hasta)) return {};
    return texto.mid(desde, hasta - desde).remove(inicio).remove(fin);
}

QString QuitarElementoXML(const QString& texto, const QString& elemento, bool conSalto) {
    const qsizetype mas = elemento.indexOf(u'+');
    const QString etiqueta = mas < 0 ? elemento : elemento.left(mas);
    const QString atributos = mas < 0 ? QString() : elemento.mid(mas + 1);
    const QString cortado = ExtraerElementoXML(texto, etiqueta, atributos);
    if (cortado.isEmpty()) return texto;
    if (cortado == texto) return {};
    QString r = texto;
    return r.remove(conSalto ? cortado + kFinLinea : cortado);
}

QString QuitarElementoVacioXML(const QString& texto, const QString& etiqueta) {
    QString r = texto;
    return QuitarLineasVaciasXML(r.remove(u'<' + etiqueta + QStringLiteral("></") + etiqueta + u'>'));
}

QString QuitarLineasVaciasXML(const QString& texto) {
    if (texto.isEmpty()) return {};
    QString r;
    for (const QString& linea : texto.split(kFinLinea)) {
        QString contenido = linea;
        if (contenido.remove(u'\t').trimmed().isEmpty()) continue;
        r += linea + kFinLinea;
    }
    return r;
}

QString QuitarElementosVaciosXML(const QString& texto) {
    QString r = texto;
    for (;;) {
        QStringList lineas = r.split(kFinLinea);
        bool quitado = false;
        QString finEsperado;
        for (qsizetype i = 0; i + 1 < lineas.size(); ++i) {
            if (lineas[i].isEmpty() || lineas[i + 1].isEmpty()) continue;
            if (!sinTabuladoresIniciales(lineas[i]).startsWith(QLatin1String("</"))) {
                // A start-tag line: its end line is the line up to its first
                // blank, closed, with "</" for "<" (the tabs kept).
                const qsizetype blanco = lineas[i].indexOf(u' ');
                finEsperado = blanco < 0 ? lineas[i] : lineas[i].left(blanco) + u'>';
                finEsperado.replace(u'<', QStringLiteral("</"));
            }
            if (lineas[i + 1].compare(finEsperado, Qt::CaseInsensitive) == 0 &&
                sinTabuladoresIniciales(finEsperado) != QLatin1String("</modulo1>")) {
                lineas[i].clear();
                lineas[i + 1].clear();
                quitado = true;
            }
        }
        if (!quitado) return r;
        // The piece after the last line break goes with the pass.
        QString nuevo;
        for (qsizetype i = 0; i + 1 < lineas.size(); ++i)
            if (!lineas[i].isEmpty()) nuevo += lineas[i] + kFinLinea;
        r = nuevo;
    }
}

int DividirCadena(const QString& texto, QChar separador, QStringList& partes, int primero) {
    const QStringList trozos = texto.isEmpty() ? QStringList() : texto.split(separador);
    const int siguiente = primero + static_cast<int>(trozos.size());
    while (partes.size() > siguiente + 1) partes.removeLast();
    while (partes.size() < siguiente + 1) partes.append(QString());
    for (qsizetype i = 0; i < trozos.size(); ++i) partes[primero + i] = trozos[i];
    partes[siguiente].clear();
    return siguiente;
}

}  // namespace vex::presentacion
