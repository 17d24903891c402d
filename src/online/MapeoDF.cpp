// The mapping run: passes, dispatch, scratch rows, list lines, look-ups and
// the split of person names.
#include "online/MapeoInt.h"

#include "base/FormatoEs.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ListasValores.h"
#include "datamodel/ValoresNuevos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"

#include <optional>

namespace vex::datosfiscales {

// ---------------------------------------------------------------------------
// Scratch tables

void pasoMapeo(const QString& detalle, const std::function<void()>& paso) {
    if (!conReintento(kVentana, QStringLiteral("DF_Presentar()"), detalle, paso)) throw MapeoInterrumpido();
}

namespace {

// The key of a list value: what stands before its first "-" ("1" of
// "1-Intereses ..."), or the whole text when it has none ("Hijo/a").
QString claveLista(const QString& valor) {
    const qsizetype g = valor.indexOf(u'-');
    return g > 0 ? valor.left(g) : valor;
}

// Column -> the stored values of its value list, for the fields of an entry screen.
QHash<QString, QStringList> listasDePantalla(const QString& pantalla) {
    QHash<QString, QStringList> listas;
    const PantallaCatalogo* p = pantalla.isEmpty() ? nullptr : pantallaCatalogo(pantalla);
    if (!p) return listas;
    for (const EntradaCatalogo& e : p->entradas) {
        const QString col = e.columna.toLower();
        if (e.nombreLista.isEmpty() || col.isEmpty() || listas.contains(col)) continue;
        const QStringList partes = ListaValores(e.nombreLista).split(u'|');
        QStringList almacenados;
        for (qsizetype i = 1; i < partes.size(); i += 2) almacenados << partes.at(i);
        listas.insert(col, almacenados);
    }
    return listas;
}

}  // namespace

void TablaDF::abrir(db::BaseDatos& bd, const QString& tabla, const QString& pantalla) {
    bd_ = &bd;
    nombre_ = tabla;
    pantalla_ = pantalla;
    tipos_.clear();
    for (const db::ColumnaInfo& c : bd.columnas(tabla)) tipos_.insert(c.nombre.toLower(), c.tipo);
    QString primario = QStringLiteral("Principal");
    for (const db::IndiceInfo& i : bd.indices(tabla))
        if (i.primario) primario = i.nombre;
    rs_ = db::Recordset::abrirTabla(bd, tabla, primario);
    listas_ = listasDePantalla(tabla == QLatin1String("Contribuyentes") ? QStringLiteral("EntradaDatos") : pantalla);
}

void TablaDF::nueva(const QString& codigo) {
    pasoMapeo(nombre_, [&] { rs_.agregarNuevo(); });
    poner(QStringLiteral("Codigo"), codigo);
    // The screen's first values go in as the record engine gives them.
    pasoMapeo(nombre_, [&] {
        for (const ValorNuevo& v : IniValoresRegNuevo(pantalla_, rs_.columnas())) rs_.establecer(v.columna, v.valor);
    });
}

bool TablaDF::editar(const QVariantList& claves) {
    bool hallado = false;
    pasoMapeo(nombre_, [&] {
        hallado = rs_.seek(QStringLiteral("="), claves);
        if (hallado) rs_.editar();
    });
    return hallado;
}

void TablaDF::poner(const QString& columna, const QVariant& valor) {
    const QString col = columna.toLower();
    if (!tipos_.contains(col)) return;
    QVariant v = valor;
    if (const auto l = listas_.constFind(col); l != listas_.constEnd() && valor.typeId() == QMetaType::QString) {
        const QString clave = claveLista(valor.toString());
        for (const QString& almacenado : *l)
            if (claveLista(almacenado) == clave) {
                v = almacenado;
                break;
            }
    }
    pasoMapeo(nombre_, [&] { rs_.establecer(columna, v); });
}

void TablaDF::ponerFecha(const QString& columna, const QString& aaaammdd) {
    const QDate d = FechaDF(aaaammdd);
    if (d.isValid()) poner(columna, d);
}

void TablaDF::sumar(const QString& columna, Moneda m) {
    if (!tiene(columna)) return;
    const Moneda antes = importe(columna);
    Moneda suma;
    try {
        suma = antes + m;
    } catch (const FueraDeRango&) {
        throw ImporteDesmedido{QStringLiteral("%1 más %2 en %3")
                                   .arg(formatearImporte(antes, 2), formatearImporte(m, 2),
                                        CampoEnGrupoDePantalla(nombre_, columna))};
    }
    poner(columna, QVariant::fromValue(suma));
}

Moneda TablaDF::importe(const QString& columna) const {
    Moneda m;
    if (tiene(columna)) pasoMapeo(nombre_, [&] { m = rs_.esNulo(columna) ? Moneda() : rs_.moneda(columna); });
    return m;
}

QString TablaDF::texto(const QString& columna) const {
    QString t;
    if (tiene(columna)) pasoMapeo(nombre_, [&] { t = rs_.esNulo(columna) ? QString() : rs_.texto(columna); });
    return t;
}

void TablaDF::iniCampos() {
    pasoMapeo(nombre_, [&] {
        for (const QString& col : rs_.columnas()) {
            if (col.startsWith(QLatin1String("S_"), Qt::CaseInsensitive) || !rs_.esNulo(col)) continue;
            const QString tipo = rs_.tipoColumna(col);
            if (tipo == QLatin1String("CURRENCY"))
                rs_.establecer(col, QVariant::fromValue(Moneda()));
            else if (tipo == QLatin1String("BYTE") || tipo == QLatin1String("SHORT") || tipo == QLatin1String("LONG") ||
                     tipo == QLatin1String("SINGLE") || tipo == QLatin1String("DOUBLE") || tipo == QLatin1String("YESNO"))
                rs_.establecer(col, 0);
            else if (tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO"))
                rs_.establecer(col, QString());
            // The counter is the database's; dates and the rest stay empty.
        }
    });
}

qint64 TablaDF::guardar() {
    qint64 contador = 0;
    pasoMapeo(nombre_, [&] {
        const bool nuevo = rs_.edicion() == db::Recordset::Edicion::Agregando;
        const qint64 editado = nuevo ? 0 : rs_.entero(QStringLiteral("Contador"));
        rs_.enTransaccion([&] { rs_.actualizar(); });
        contador = nuevo ? bd_->ultimoContador() : editado;
    });
    return contador;
}

void TablaDF::descartar() {
    if (rs_.abierto()) rs_.cancelarEdicion();
}

void ponerDiscapacidad(TablaDF& t, const QString& clave) {
    int grado = 0;
    if (clave == QLatin1String("1") || clave == QLatin1String("2")) grado = 33;
    else if (clave == QLatin1String("3")) grado = 65;
    t.poner(QStringLiteral("AyudaTercerasPersonas"), clave == QLatin1String("2") ? QStringLiteral("Sí") : QStringLiteral("No"));
    t.poner(QStringLiteral("Discapacidad"), QVariant::fromValue(Moneda(grado)));
}

QString claveIglesia(const QString& clave) {
    if (clave == QLatin1String("10")) return QStringLiteral("1-Colabora con Iglesia");
    if (clave == QLatin1String("01")) return QStringLiteral("2-Otros fines sociales");
    if (clave == QLatin1String("11")) return QStringLiteral("3-Colabora con ambas");
    return QStringLiteral("0-No colabora");
}

void ponerSexo(TablaDF& t, const QString& columna, const QString& clave) {
    if (clave == QLatin1String("M")) t.poner(columna, QStringLiteral("M-Mujer"));
    else if (clave == QLatin1String("H")) t.poner(columna, QStringLiteral("H-Hombre"));
}

QString claveSituacion(const QString& clave) {
    if (clave == QLatin1String("1")) return QStringLiteral("1-Inmueble con ref.catastral en España excepto P.Vasco o Navarra");
    if (clave == QLatin1String("2")) return QStringLiteral("2-Inmueble con ref.catastral en País Vasco");
    if (clave == QLatin1String("3")) return QStringLiteral("3-Inmueble con ref.catastral en Navarra");
    return QStringLiteral("4-Inmueble sin referencia catastral");
}

// ---------------------------------------------------------------------------
// The run

Mapeo::Mapeo(const BasesMapeo& bases, const ValoresImportacion& valores, const CargaDF& carga, ResultadoMapeo& r)
    : bases_(bases), v_(valores), carga_(carga), r_(r) {}

bool Mapeo::ejecutar() {
    r_ = ResultadoMapeo();
    // The NIFs known before any record: a taxpayer already registered
    // brings no identification record of its own.
    nif_ = {Recortar(v_.nifDeclarante), Recortar(v_.nifConyuge)};
    // Each scratch copy is written in one transaction: committing every row
    // on its own would wait for the disk several times per record.
    std::optional<db::Transaccion> aplicacion, general;
    bool completo = true;
    try {
        pasoMapeo(bases_.aplicacionDF.ruta(), [&] { aplicacion.emplace(bases_.aplicacionDF, db::Transaccion::Toma::Escritura); });
        pasoMapeo(bases_.generalDF.ruta(), [&] { general.emplace(bases_.generalDF, db::Transaccion::Toma::Escritura); });
        abrirTablas();
        pasada(true);
        pasada(false);
    } catch (const MapeoInterrumpido&) {
        completo = false;
    }
    for (TablaDF& t : tablas_) t.descartar();
    // What was mapped until a failure stays, as without the transactions;
    // rows the copies did not keep must not be transferred as if they had.
    const auto confirmar = [](std::optional<db::Transaccion>& t, db::BaseDatos& bd) {
        if (!t) return true;
        const bool abierta = bd.enTransaccion();
        try {
            pasoMapeo(bd.ruta(), [&] { t->confirmar(); });
        } catch (const MapeoInterrumpido&) {
            return false;
        }
        return abierta;
    };
    const bool aplicacionGuardada = confirmar(aplicacion, bases_.aplicacionDF);
    const bool generalGuardada = confirmar(general, bases_.generalDF);
    if (!aplicacionGuardada || !generalGuardada || !aplicacion || !general) {
        r_.lineas.clear();
        r_.tablas.clear();
        completo = false;
    }
    r_.avisoConyugeNoCasado = v_.hayConyuge && conyuge_ == 0;
    return completo;
}

void Mapeo::abrirTablas() {
    for (std::size_t i = 0; i < tablas_.size(); ++i) {
        const QString nombre = QString::fromUtf8(kFicherosTraspaso[i].tabla);
        db::BaseDatos& bd = static_cast<int>(i) == tabla_df::Contribuyentes ? bases_.generalDF : bases_.aplicacionDF;
        pasoMapeo(nombre, [&] { tablas_[i].abrir(bd, nombre, QString::fromUtf8(kFicherosTraspaso[i].pantalla)); });
    }
}

void Mapeo::pasada(bool claseTres) {
    if (!claseTres && v_.hayConyuge) {
        // The spouse the user registered, when the agency's data brought
        // none in the first pass.
        bool hay = false;
        pasoMapeo(QStringLiteral("MiembrosUF"), [&] {
            hay = bases_.aplicacionDF
                      .valorEscalar(QStringLiteral("SELECT count(*) FROM \"MiembrosUF\" WHERE \"Codigo\" = ? AND "
                                                   "\"Parentesco\" = ?"),
                                    {v_.codigo, QStringLiteral("Cónyuge")})
                      .toLongLong() > 0;
        });
        if (!hay) copiaConyuge_ = copiarConyugeDeAplicacion();
    }
    for (const RegistroDF& r : carga_.registros) {
        // A line without a type is no record (the list no longer ends there).
        if (r.tipo.isEmpty()) continue;
        const bool deTres = r.clase() == u'3';
        if (deTres != claseTres || (!deTres && r.clase() != u'2' && r.clase() != u'1')) continue;
        const int indice = NumeroFichero(r.tipo);
        if (indice == kTipoDesconocido || indice == kTipoSinTabla) continue;
        registro_ = &r;
        linea_ = r.linea;
        descripcion_ = r.descripcion;
        mapearEntero(r, indice);
    }
    registro_ = nullptr;
}

// A record is mapped whole or not at all: one whose line was cut short
// inside a field it reads, or that leads to an amount the program cannot
// hold, leaves no pending row, no list line and no mark on the run, and is
// named to the user. (The types read their fields before they save a row.)
void Mapeo::mapearEntero(const RegistroDF& r, int indice) {
    const auto empleos = empleos_;
    const qint64 empleoActual = empleoActual_, primerC = primerC_, conyuge = conyuge_, copiaConyuge = copiaConyuge_;
    const auto nif = nif_;
    // The list lines are many; the rest of the result is small.
    const std::size_t lineas = r_.lineas.size();
    std::vector<LineaDF> hechas = std::move(r_.lineas);
    const ResultadoMapeo antes = r_;
    r_.lineas = std::move(hechas);
    const auto dejarFuera = [&](const QString& motivo) {
        for (TablaDF& t : tablas_) t.descartar();
        empleos_ = empleos;
        empleoActual_ = empleoActual;
        primerC_ = primerC;
        conyuge_ = conyuge;
        copiaConyuge_ = copiaConyuge;
        nif_ = nif;
        hechas = std::move(r_.lineas);
        hechas.resize(lineas);
        r_ = antes;
        r_.lineas = std::move(hechas);
        r_.noImportados << avisoLinea(r.persona, r.numeroLinea,
                                      QStringLiteral("el registro %1 %2; no se ha importado.").arg(r.clave(), motivo));
    };
    const QString desmedido = QStringLiteral("lleva a un importe mayor que los que el programa puede guardar");
    try {
        mapear(r, indice);
    } catch (const RegistroCortado& c) {
        dejarFuera(QStringLiteral("está cortado: la línea acaba en la posición %1, dentro del campo %2-%3")
                       .arg(r.linea.size())
                       .arg(c.p)
                       .arg(c.q));
    } catch (const ImporteDesmedido& d) {
        dejarFuera(desmedido + QStringLiteral(": ") + d.que);
    } catch (const FueraDeRango&) {
        dejarFuera(desmedido);
    }
}

void Mapeo::mapear(const RegistroDF& r, int indice) {
    const QString& t = r.tipo;
    const auto es = [&t](std::initializer_list<const char*> tipos) { return enLista(t, tipos); };
    if (t == QLatin1String("TI")) return titular();
    if (t == QLatin1String("DOM")) return domicilio();
    if (t == QLatin1String("DG")) return estadoCivil();
    if (t == QLatin1String("DI")) return discapacidadTitular();
    if (t == QLatin1String("FA")) return familiaNumerosa();
    if (t == QLatin1String("FN")) return familiaNumerosaFN();
    if (t == QLatin1String("DE")) return descendiente();
    if (t == QLatin1String("AS")) return ascendiente();
    if (t == QLatin1String("DM")) return maternidad();
    if (t == QLatin1String("ZDM")) return guarderia();
    if (t == QLatin1String("COD")) return abonosAnticipados();
    if (es({"RTA", "RTD"})) return trabajo(t == QLatin1String("RTA"));
    if (t == QLatin1String("ERT")) return erte();
    if (t == QLatin1String("PP")) return planPensiones();
    if (es({"EAB", "EAE"})) return atribucion(t == QLatin1String("EAB"));
    if (es({"FIE", "FIC"})) return fondos(t == QLatin1String("FIE"));
    if (t == QLatin1String("CC")) return lenguaCatalana();
    if (es({"PDB", "PDC", "PDD", "PDE", "PDF", "PDG", "PDH", "PDI", "PDJ", "PDK"})) return pendientes();

    // Every other type fills one row of its table.
    TablaDF& tabla = this->tabla(indice);
    tabla.nueva(v_.codigo);
    QString categoria;
    if (!generica(t, tabla, categoria)) {
        tabla.descartar();
        return;
    }
    tabla.iniCampos();
    tabla.guardar();
    lineaLista(indice, categoria, descripcion_);
}

bool Mapeo::generica(const QString& tipo, TablaDF& t, QString& categoria) {
    if (tipo == QLatin1String("UR")) {
        categoria = QStringLiteral("Información catastral de inmuebles");
        inmueble(t);
        return true;
    }
    if (tipo == QLatin1String("ZTI")) {
        categoria = QStringLiteral("Titulares (Herederos) de inmuebles urbanos");
        herederos(t);
        return true;
    }
    if (tipo == QLatin1String("DN") || tipo == QLatin1String("PHD")) {
        categoria = tipo == QLatin1String("DN") ? QStringLiteral("Donaciones y aportaciones")
                                                : QStringLiteral("Préstamos y créditos");
        deduccion(tipo == QLatin1String("DN"), t);
        return true;
    }
    if (tipo == QLatin1String("FID")) {
        categoria = QStringLiteral("Fondos de inversión (Transmisión D.T.9ª)");
        fondoDT9(t);
        return true;
    }
    static const QStringList mobiliarios = {QStringLiteral("CB"),  QStringLiteral("LT"),  QStringLiteral("RI"),
                                            QStringLiteral("SG"),  QStringLiteral("REA"), QStringLiteral("REG"),
                                            QStringLiteral("TV")};
    if (mobiliarios.contains(tipo)) return mobiliario(tipo, t, categoria);
    return ganancia(tipo, t, categoria);
}

void Mapeo::lineaLista(int indice, const QString& categoria, const QString& descripcion) {
    const QString tabla = QString::fromUtf8(kFicherosTraspaso[static_cast<std::size_t>(indice)].tabla);
    if (!r_.tablas.contains(tabla, Qt::CaseInsensitive)) r_.tablas << tabla;
    r_.lineas.push_back({registro_ ? registro_->persona : PersonaDF::Declarante, categoria, descripcion});
}

void Mapeo::comprobarCampo(int p, int q) const {
    if (linea_.size() >= p && linea_.size() < q) throw RegistroCortado{p, q};
}

QString Mapeo::fecha(int p, int q) const {
    comprobarCampo(p, q);
    return txt(p, q);
}

Moneda Mapeo::importe(int p, int q) const {
    comprobarCampo(p, q);
    return AeatNum(pos(p, q), true, registro_->clave());
}
Moneda Mapeo::importeDe(const QString& linea, int p, int q) const {
    return AeatNum(posiciones(linea, p, q), true, registro_->clave());
}
Moneda Mapeo::entero(int p, int q) const {
    comprobarCampo(p, q);
    return AeatNum(pos(p, q), false, registro_->clave());
}

int numeroPequeno(const QString& texto) {
    int n = 0;
    for (const QChar c : QStringLiteral("0") + Recortar(texto)) {
        if (c < u'0' || c > u'9' || n > 99999) break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

int Mapeo::pequeno(int p, int q) const { return numeroPequeno(txt(p, q)); }

// ---------------------------------------------------------------------------
// Copies and look-ups

qint64 Mapeo::copiarConyugeDeAplicacion() {
    std::vector<db::FilaLeida> filas;
    pasoMapeo(QStringLiteral("MiembrosUF"), [&] {
        filas = db::leerFilas(bases_.aplicacion,
                              QStringLiteral("SELECT * FROM \"MiembrosUF\" WHERE \"Codigo\" = ? AND \"Parentesco\" = ? "
                                             "ORDER BY \"Contador\""),
                              {v_.codigo, QStringLiteral("Cónyuge")});
    });
    if (filas.empty()) return 0;
    const db::FilaLeida& f = filas.front();
    TablaDF& t = tabla(tabla_df::Miembros);
    pasoMapeo(t.nombre(), [&] { t.conjunto().agregarNuevo(); });
    // Every column that holds a value, but the row's own counter.
    for (int i = 0; i < f.numeroColumnas(); ++i) {
        const QVariant valor = f.valor(i);
        if (f.nombre(i).compare(QLatin1String("Contador"), Qt::CaseInsensitive) == 0 || !valor.isValid() ||
            valor.isNull())
            continue;
        t.poner(f.nombre(i), valor);
    }
    t.poner(QStringLiteral("AEAT"), 1);
    t.poner(QStringLiteral("Calcular"), QStringLiteral("Sí"));
    t.iniCampos();
    const qint64 contador = t.guardar();
    if (!r_.tablas.contains(t.nombre(), Qt::CaseInsensitive)) r_.tablas << t.nombre();
    return contador;
}

// The Contador of the code's first scratch row of `tabla` whose `columnas`
// (read after the Contador) satisfy `coincide`; 0 when none.
qint64 Mapeo::primeraFila(const QString& tabla, const QString& columnas,
                          const std::function<bool(const db::FilaLeida&)>& coincide) {
    qint64 hallada = 0;
    pasoMapeo(tabla, [&] {
        hallada = 0;
        const std::vector<db::FilaLeida> filas = db::leerFilas(
            bases_.aplicacionDF,
            QStringLiteral("SELECT \"Contador\", %1 FROM %2 WHERE \"Codigo\" = ? ORDER BY \"Contador\"")
                .arg(columnas, db::BaseDatos::citar(tabla)),
            {v_.codigo});
        for (const db::FilaLeida& f : filas)
            if (coincide(f)) {
                hallada = f.valor(0).toLongLong();
                return;
            }
    });
    return hallada;
}

// BuscarHijo: the member whose surnames and name, joined, are `clave` (a
// quote in them is compared like any other character).
qint64 Mapeo::buscarHijo(const QString& clave) {
    return primeraFila(QStringLiteral("MiembrosUF"), QStringLiteral("\"Apellido1\", \"Apellido2\", \"Nombre\""),
                       [&clave](const db::FilaLeida& f) {
                           return (Recortar(f.valor(1).toString()) + Recortar(f.valor(2).toString()) +
                                   Recortar(f.valor(3).toString()))
                                      .toUpper() == clave;
                       });
}

// BuscarInmoAtri: the property attributed by the entity of that NIF.
qint64 Mapeo::buscarInmoAtri(const QString& nif) {
    return primeraFila(QStringLiteral("Capital Inmobiliario"), QStringLiteral("\"NifAtribucion\""),
                       [&nif](const db::FilaLeida& f) { return f.valor(1).toString().toUpper() == nif; });
}

// BuscarNumHijosConMaternidad: the children aged 0 to 3 in 2024 still
// without the maternity advance.
std::vector<qint64> Mapeo::hijosSinAnticipoMaternidad() {
    std::vector<qint64> hijos;
    pasoMapeo(QStringLiteral("MiembrosUF"), [&] {
        hijos.clear();
        const std::vector<db::FilaLeida> filas = db::leerFilas(
            bases_.aplicacionDF,
            QStringLiteral("SELECT \"FechaNacimiento\", \"AnticipoMaternidad\", \"Contador\" FROM \"MiembrosUF\" "
                           "WHERE \"Codigo\" = ? ORDER BY \"Contador\""),
            {v_.codigo});
        for (const db::FilaLeida& f : filas) {
            const QDate nacimiento = f.fecha(0);
            const QVariant anticipo = f.valor(1);
            const bool sinAnticipo = !anticipo.isValid() || anticipo.isNull() || anticipo.value<Moneda>().esCero();
            if (nacimiento.isValid() && 2024 - nacimiento.year() >= 0 && 2024 - nacimiento.year() <= 3 && sinAnticipo)
                hijos.push_back(f.valor(2).toLongLong());
        }
    });
    return hijos;
}

// ---------------------------------------------------------------------------
// Names

NombreSeparado SepararApellidosNombre(const QString& completo) {
    NombreSeparado n;
    QString t = Recortar(completo).toUpper();
    if (t.isEmpty()) return n;
    for (const char* b : {"    ", "   ", "  "}) t.replace(QLatin1String(b), QStringLiteral(" "));
    // The particles go with the word that follows them.
    const std::pair<const char*, const char*> unir[] = {
        {" DE LOS ", ".DE.LOS."}, {"DE LOS ", "DE.LOS."}, {" DE LA ", ".DE.LA."}, {"DE LA ", "DE.LA."},
        {" DE ", ".DE."},         {" DEL ", ".DEL."},     {"DEL ", "DEL."},
    };
    for (const auto& [de, a] : unir) t.replace(QLatin1String(de), QLatin1String(a));

    QString apellidos = t;
    const qsizetype coma = t.indexOf(u',');
    const bool conComa = coma >= 0;
    if (conComa) {
        n.nombre = t.mid(coma + 1);
        apellidos = t.left(coma);
    }
    const QStringList palabras = apellidos.split(u' ');
    n.apellido1 = palabras.value(0);
    if (palabras.size() == 2 && !conComa) {
        n.nombre = palabras.at(1);
    } else {
        n.apellido2 = palabras.value(1);
        if (!conComa)
            for (qsizetype i = 2; i < palabras.size(); ++i) n.nombre += u' ' + palabras.at(i);
    }
    const std::pair<const char*, const char*> separar[] = {
        {".DE.LOS.", " DE LOS "}, {"DE.LOS.", "DE LOS "}, {".DE.LA.", " DE LA "}, {"DE.LA.", "DE LA "},
        {".DE.", " DE "},         {"DE.", "DE "},         {".DEL.", " DEL "},     {"DEL.", "DEL "},
    };
    for (QString* a : {&n.apellido1, &n.apellido2})
        for (const auto& [de, b] : separar) a->replace(QLatin1String(de), QLatin1String(b));
    n.nombre.replace(u'.', u' ');
    return n;
}

NombreSeparado Ajustar(const NombreSeparado& n) {
    return {Recortar(n.apellido1.left(20)), Recortar(n.apellido2.left(20)), Recortar(n.nombre.left(15))};
}

bool DF_Presentar(const BasesMapeo& bases, const ValoresImportacion& valores, const CargaDF& carga,
                  ResultadoMapeo* resultado) {
    Mapeo m(bases, valores, carga, *resultado);
    return m.ejecutar();
}

}  // namespace vex::datosfiscales
