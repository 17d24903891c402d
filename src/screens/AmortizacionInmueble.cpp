#include "screens/AmortizacionInmueble.h"

#include "base/FormatoEs.h"
#include "datamodel/ListasValores.h"
#include "records/FormatoCampo.h"
#include "screens/Amortizacion.h"
#include "screens/InmobiliarioInt.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantallaInt.h"

namespace vex {

namespace {

using inmobiliario::kComprobado;
using inmobiliario::kDias;
using inmobiliario::kPorcentajeUsufructo;
using inmobiliario::kTipo;
using inmobiliario::kTipoAdquisicion;
using subpantallas::kSinLista;

const QString kAmbas = QStringLiteral("Ambas");
const QString kUsufructuario = QStringLiteral("Usufructuario");
const QString kCero = QStringLiteral("0");
const QString kCeroComa = QStringLiteral("0,00");

// Where a block's values stand: in the window (the first set) and on the
// real-estate screen. -1 where the block has none (the building has no
// identification of its own; its rental days are the property's).
struct Valores {
    int situacion, referencia, direccion, renta, usufructo;
    int tipoAdquisicion, fechaAdquisicion, fechaTransmision, dias;
    int catastral, construccion, adquisicion, gastos, anteriores, mejoras;
    int base, normal, especial;
    int mejora;  // the first of the ten improvement details (date, NIF, amount x 3, rest)
};

struct BloqueVentana {
    BloqueAmortizacion bloque;
    const char* nombre;  // the column of the window
    Valores aqui, padre;
};

const BloqueVentana kBloques[] = {
    {BloqueAmortizacion::Inmueble, "Inmueble",
     {-1, -1, -1, -1, -1, 0, 1, 2, -1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 25},
     {-1, -1, -1, -1, -1, 94, 95, 96, -1, 12, 15, 11, 98, 99, 100, 135, 102, 103, 115}},
    {BloqueAmortizacion::Accesorio1, "Accesorio 1º",
     {46, 47, 48, 101, 102, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 35},
     {139, 141, 142, 195, 196, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 136, 101, 114, 125}},
    {BloqueAmortizacion::Accesorio2, "Accesorio 2º",
     {49, 50, 51, 103, 104, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65},
     {143, 144, 145, 197, 198, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159}},
    {BloqueAmortizacion::Accesorio3, "Accesorio 3º",
     {75, 76, 77, 105, 106, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91},
     {169, 170, 171, 199, 200, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185}},
};

// The value list of a line of the window.
enum class ListaLinea { Ninguna, Situacion, Adquisicion };

// The lines of the window: caption, the member of Valores, format, value list.
struct LineaAmortizacion {
    const char* titulo;
    int Valores::*campo;
    const char* formato;
    ListaLinea lista;
};
const LineaAmortizacion kLineasAmortizacion[] = {
    // An accessory's situation is chosen from the list the real-estate
    // screen keeps it by, as the import brings it: a text typed there would
    // be none of the list and stored as nothing.
    {"Situación", &Valores::situacion, "LA1  ", ListaLinea::Situacion},
    {"Referencia catastral", &Valores::referencia, "A20  ", ListaLinea::Ninguna},
    {"Dirección", &Valores::direccion, "A75  ", ListaLinea::Ninguna},
    {"% Renta", &Valores::renta, "D0202", ListaLinea::Ninguna},
    {"% Usufructo", &Valores::usufructo, "D0202", ListaLinea::Ninguna},
    {"Tipo de adquisición", &Valores::tipoAdquisicion, "LA2  ", ListaLinea::Adquisicion},
    {"Fecha de adquisición", &Valores::fechaAdquisicion, "F10  ", ListaLinea::Ninguna},
    {"Fecha de transmisión", &Valores::fechaTransmision, "F10  ", ListaLinea::Ninguna},
    {"Días de arrendamiento", &Valores::dias, "n03  ", ListaLinea::Ninguna},
    {"Valor catastral", &Valores::catastral, "D1102", ListaLinea::Ninguna},
    {"Valor catastral de la construcción", &Valores::construccion, "D1102", ListaLinea::Ninguna},
    {"Importe de adquisición", &Valores::adquisicion, "D1102", ListaLinea::Ninguna},
    {"Gastos y tributos de adquisición", &Valores::gastos, "D1102", ListaLinea::Ninguna},
    {"Mejoras de ejercicios anteriores", &Valores::anteriores, "D1102", ListaLinea::Ninguna},
    {"Importe de las mejoras realizadas en 2024", &Valores::mejoras, "D1102", ListaLinea::Ninguna},
    {"Base de amortización", &Valores::base, "D1102", ListaLinea::Ninguna},
    {"Amortización", &Valores::normal, "D1102", ListaLinea::Ninguna},
    {"Amortización en casos especiales", &Valores::especial, "D1102", ListaLinea::Ninguna},
};

QString listaDe(ListaLinea l) {
    switch (l) {
    case ListaLinea::Situacion: return QStringLiteral("****06") + ListaValores(QStringLiteral("SITUACIONCLAVE"));
    case ListaLinea::Adquisicion: return QStringLiteral("****03Onerosa|O-Onerosa|Lucrativa|L-Lucrativa|Ambas|A-Ambas");
    case ListaLinea::Ninguna: break;
    }
    return kSinLista;
}

// The ten improvement details of a block, as the improvements window has them.
const char* const kDetalleMejora[] = {"FechaMejora1Amor", "NIFMejora1Amor",   "ImporteMejora1Amor",
                                      "FechaMejora2Amor", "NIFMejora2Amor",   "ImporteMejora2Amor",
                                      "FechaMejora3Amor", "NIFMejora3Amor",   "ImporteMejora3Amor",
                                      "ImporteMejoraRestoAmor"};
const char* const kFormatoMejora[] = {"F10  ", "A09  ", "D1102", "F10  ", "A09  ", "D1102",
                                      "F10  ", "A09  ", "D1102", "D1102"};

double importeEn(const ModeloPantalla& m, int i) { return ImporteCampo(m.texto(i)); }
bool presente(const ModeloPantalla& m, int i) { return !m.texto(i).trimmed().isEmpty(); }

// A date that is there but is none; or there, valid and not of the year.
void fechaDelEjercicio(const ModeloPantalla& m, LineasValidacion& l, int campo, const QString& nombre,
                       const QString& mensajeAno) {
    if (!presente(m, campo)) return;
    const QDate f = FechaCampo(m.texto(campo));
    if (!f.isValid()) l.fechaIncorrecta(nombre, campo);
    else if (f.year() != 2024) l.agregar(mensajeAno + QStringLiteral("2024"), campo);
}

// An acquisition needs both its date and its amount.
void validarAdquisicion(const ModeloPantalla& m, LineasValidacion& l, int fecha, int importeCampo, const QString& nombreFecha,
                 const QString& sinImporte, const QString& sinFecha) {
    if (presente(m, fecha)) {
        if (!FechaCampo(m.texto(fecha)).isValid()) l.fechaIncorrecta(nombreFecha, fecha);
        else if (importeEn(m, importeCampo) == 0) l.agregar(sinImporte, importeCampo);
    } else if (importeEn(m, importeCampo) > 0) {
        l.agregar(sinFecha, fecha);
    }
}

void reglasAmortizacion(const ModeloPantalla& m, LineasValidacion& l, double diasInmueble) {
    if (importeEn(m, 3) > 0 && importeEn(m, 4) == 0)
        l.agregar(QStringLiteral("Debe informar el valor catastral de la construcción."), 4);
    const bool primeroPropio = m.texto(12).trimmed() != kAmbas && importeEn(m, 102) == 0;
    if (primeroPropio)
        validarAdquisicion(m, l, 1, 5, QStringLiteral("Fecha adquisición del inmueble."),
                    QStringLiteral("Se ha de informar el importe de adquisición."),
                    QStringLiteral("Se ha de informar la fecha de adquisición."));
    fechaDelEjercicio(m, l, 2, QStringLiteral("Fecha transmisión del inmueble."),
                      QStringLiteral("La fecha de transmisión ha de ser del ejercicio "));
    for (int k = 1; k <= 3; ++k) {
        const Valores& v = kBloques[k].aqui;
        const QString n = QString::number(k);
        const bool aplica = k == 1   ? primeroPropio && importeEn(m, v.catastral) > 0
                            : k == 2 ? m.texto(v.tipoAdquisicion).trimmed() != kAmbas && importeEn(m, v.usufructo) == 0
                                     : true;
        if (aplica)
            validarAdquisicion(m, l, v.fechaAdquisicion, v.adquisicion, QStringLiteral("Fecha adquisición del inmueble accesorio %1.").arg(n),
                        k == 1 ? QStringLiteral("Se ha de informar el importe de adquisición del inmueble accesorio 1 si "
                                                "hay fecha de adquisición informada.")
                               : QStringLiteral("Se ha de informar el importe de adquisición del inmueble accesorio %1.").arg(n),
                        QStringLiteral("Se ha de informar la fecha de adquisición del inmueble accesorio %1.").arg(n));
        fechaDelEjercicio(m, l, v.fechaTransmision, QStringLiteral("Fecha transmisión del inmueble accesorio %1.").arg(n),
                          QStringLiteral("La fecha de transmisión %1 ha de ser del ejercicio ").arg(n));
        if (importeEn(m, v.dias) > diasInmueble)
            l.agregar(QStringLiteral("Los días de arrendamiento del inmueble accesorio %1 no pueden superar a los del "
                                     "inmueble arrendado.")
                          .arg(n),
                      v.dias);
    }
}

void reglasMejoras(const ModeloPantalla& m, LineasValidacion& l) {
    const QString anoMejora = QStringLiteral("La mejora ha de ser del ejercicio ");
    fechaDelEjercicio(m, l, 0, QStringLiteral("Fecha de la realización de la mejora (1)"), anoMejora);
    if (!presente(m, 0) && importeEn(m, 2) > 0)
        l.agregar(QStringLiteral("Es obligatorio informar la fecha de la mejora."), 0);
    fechaDelEjercicio(m, l, 3, QStringLiteral("Fecha de la realización de la mejora (2)"), anoMejora);
    if (presente(m, 6) && !FechaCampo(m.texto(6)).isValid())
        l.fechaIncorrecta(QStringLiteral("Fecha de la realización de la mejora (3)"), 6);
}

// Every value of a block, with the window's field and the screen's.
template <class F>
void porCampo(const BloqueVentana& b, F f) {
    for (const LineaAmortizacion& l : kLineasAmortizacion)
        if (b.aqui.*l.campo >= 0) f(b.aqui.*l.campo, b.padre.*l.campo);
    for (int i = 0; i < 10; ++i) f(b.aqui.mejora + i, b.padre.mejora + i);
}

}  // namespace

DefinicionSubPantalla DefinicionAmortizacion() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosInm_Amortizacion");
    d.titulo = QStringLiteral("Amortización de inmuebles");
    std::vector<FilaTablaDispuesta> filas;
    for (const LineaAmortizacion& l : kLineasAmortizacion) {
        FilaTablaDispuesta fila{QString::fromUtf8(l.titulo), {}};
        for (const BloqueVentana& b : kBloques) {
            const int i = b.aqui.*l.campo;
            fila.celdas.push_back(i);
            if (i < 0) continue;
            d.campos.push_back({i, fila.titulo + QStringLiteral(" - ") + QString::fromUtf8(b.nombre), QString(),
                                QString::fromLatin1(l.formato), listaDe(l.lista),
                                b.padre.*l.campo});
        }
        filas.push_back(std::move(fila));
    }
    for (const BloqueVentana& b : kBloques)
        for (int k = 0; k < 10; ++k)
            d.campos.push_back({b.aqui.mejora + k, QString::fromLatin1(kDetalleMejora[k]), QString::fromLatin1(kDetalleMejora[k]),
                                QString::fromLatin1(kFormatoMejora[k]), kSinLista, b.padre.mejora + k});
    std::sort(d.campos.begin(), d.campos.end(), [](const CampoSubPantalla& a, const CampoSubPantalla& b) {
        return a.indice < b.indice;
    });
    QStringList columnas;
    for (const BloqueVentana& b : kBloques) columnas << QString::fromUtf8(b.nombre);
    d.disposicion = {d.nombre, {subpantallas::tabla(d, d.titulo, columnas, std::move(filas))}, {}};
    d.variantes.bajaEsIntro = true;
    return d;
}

std::optional<DefinicionSubPantalla> DefinicionMejorasAmortizacion(const QString& etiqueta) {
    int bloque = -1;
    if (etiqueta == QLatin1String("I")) bloque = 0;
    else if (etiqueta.size() == 2 && etiqueta.at(0) == u'A' && etiqueta.at(1) >= u'1' && etiqueta.at(1) <= u'3')
        bloque = etiqueta.at(1).digitValue();
    if (bloque < 0) return std::nullopt;
    const BloqueVentana& b = kBloques[bloque];
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosInm_AmortizacionM");
    d.titulo = bloque == 0 ? QStringLiteral("Mejoras realizadas en el inmueble")
                           : QStringLiteral("Mejoras realizadas en el inmueble accesorio %1").arg(bloque);
    const char* const titulos[] = {"Fecha de la mejora 1", "NIF de la mejora 1", "Importe de la mejora 1",
                                   "Fecha de la mejora 2", "NIF de la mejora 2", "Importe de la mejora 2",
                                   "Fecha de la mejora 3", "NIF de la mejora 3", "Importe de la mejora 3",
                                   "Resto importes"};
    for (int k = 0; k < 10; ++k)
        d.campos.push_back({k, QString::fromUtf8(titulos[k]), QString::fromLatin1(kDetalleMejora[k]),
                            QString::fromLatin1(kFormatoMejora[k]), kSinLista, b.aqui.mejora + k});
    d.disposicion = {d.nombre,
                     {subpantallas::tabla(d, QStringLiteral("Mejoras de 2024"),
                            {QStringLiteral("Fecha "), QStringLiteral("NIF"), QStringLiteral("Importe")},
                            {{QStringLiteral("Mejora 1"), {0, 1, 2}},
                             {QStringLiteral("Mejora 2"), {3, 4, 5}},
                             {QStringLiteral("Mejora 3"), {6, 7, 8}},
                             {QStringLiteral("Resto importes ......"), {-1, -1, 9}}})},
                     {}};
    d.variantes.nifConIntro = {1, 4, 7};
    // The amortisation window marks the row when it is accepted itself.
    d.variantes.marcaPadre = false;
    d.validar = reglasMejoras;
    const int total = b.aqui.mejoras;
    d.trasAceptar = [total](const ModeloPantalla& sub, ModeloPantalla& padre) {
        Moneda suma;
        for (int i : {2, 5, 8, 9}) suma += Moneda(importeEn(sub, i));
        padre.ponerTexto(total, textoImporte(suma));
    };
    return d;
}

SesionAmortizacion::SesionAmortizacion(ModeloPantalla& padre, Buscador buscador, QString codigo)
    : SesionSubPantalla(DefinicionAmortizacion(), padre), buscador_(std::move(buscador)), codigo_(std::move(codigo)) {}

void SesionAmortizacion::activar() {
    if (activada()) return;
    SesionSubPantalla::activar();  // every value of the row in, as the screen shows it
    ModeloPantalla& m = modelo();
    const ModeloPantalla& p = padre();
    diasInmueble_ = ImporteCampo(p.texto(kDias));
    if (edificioEnUsufructo()) {
        // Held in usufruct: only the special amortisation of the building counts.
        for (int i : {6, 7, 8, 9, 10}) m.ponerTexto(i, kCero);
        for (int i = 3; i <= 10; ++i) m.habilitar(i, false);
        m.pedirFoco(11);
    }
    if (ImporteCampo(m.texto(4)) < 0) m.ponerTexto(4, kCero);
    // The bases and normal amounts are worked out, never typed: a figure
    // typed there would be lost at the next recomputation. An amount of
    // the adviser's own goes into the special amortisation.
    for (const BloqueVentana& b : kBloques)
        for (int i : {b.aqui.base, b.aqui.normal}) m.habilitar(i, false);
    for (int k = 1; k <= 3; ++k) {
        const Valores& v = kBloques[k].aqui;
        if (ImporteCampo(m.texto(v.usufructo)) <= 0) continue;
        for (const LineaAmortizacion& l : kLineasAmortizacion)
            if (const int i = v.*l.campo; i >= v.tipoAdquisicion && i <= v.normal) m.habilitar(i, false);
    }
}

void SesionAmortizacion::intro(int indice) {
    ModeloPantalla& m = modelo();
    const auto ceroSiVacio = [&](int i) {
        if (m.texto(i).trimmed().isEmpty()) m.ponerTexto(i, kCero);
    };
    if (indice >= 0 && indice <= 8) {
        if (indice >= 3) ceroSiVacio(indice);
        // In usufruct the building's values are not its own: a normal amount
        // worked out from them would clear its special one.
        if (!edificioEnUsufructo()) recalcularInmueble();
        return;
    }
    // A special amount typed stands in for the normal one; emptied, the
    // normal one is worked out again.
    if (indice == 11) {
        ceroSiVacio(11);
        if (importeEn(m, 11) > 0) m.ponerTexto(10, kCeroComa);
        else if (!edificioEnUsufructo()) recalcularInmueble();
        return;
    }
    for (int k = 1; k <= 3; ++k) {
        const Valores& v = kBloques[k].aqui;
        // A usufruct share typed, as one imported, decides whether the
        // accessory is amortised as owned.
        if ((indice >= v.dias && indice <= v.mejoras) || indice == v.usufructo || indice == v.especial) {
            ceroSiVacio(indice);
            recalcularAccesorio(k);
            return;
        }
    }
}

void SesionAmortizacion::salir(int indice) {
    SesionSubPantalla::salir(indice);
    calcularAlSalir(indice);
}

bool SesionAmortizacion::calcularAlSalir(int indice) {
    ModeloPantalla& m = modelo();
    return !m.cambiadoEnFoco(indice) || m.reaccionar(indice, [this, indice] { intro(indice); });
}

bool SesionAmortizacion::edificioEnUsufructo() {
    const ModeloPantalla& p = padre();
    // The window's acquisition type is its copy of the screen's.
    return modelo().texto(0) == kAmbas || p.texto(inmobiliario::kTitular) == kUsufructuario ||
           ImporteCampo(p.texto(kPorcentajeUsufructo)) > 0;
}

// The block's base and amount into its fields; false when the row has no
// type yet (nothing is computed). A type that is not let zeroes every block.
bool SesionAmortizacion::calcularBloque(int k) {
    ModeloPantalla& m = modelo();
    if (padre().texto(kTipo).size() <= 1) return false;
    if (!TipoAmortizable(codigoLista(padre(), kTipo).left(2))) {
        for (const BloqueVentana& b : kBloques) {
            m.ponerTexto(b.aqui.base, kCeroComa);
            m.ponerTexto(b.aqui.normal, kCeroComa);
        }
        return true;
    }
    const BloqueVentana& b = kBloques[k];
    const Valores& v = b.aqui;
    DatosAmortizacion d;
    d.adquisicion = Moneda(importeEn(m, v.adquisicion));
    d.gastos = Moneda(importeEn(m, v.gastos));
    d.mejorasAnteriores = Moneda(importeEn(m, v.anteriores));
    d.mejorasEjercicio = Moneda(importeEn(m, v.mejoras));
    d.catastral = Moneda(importeEn(m, v.catastral));
    d.construccion = Moneda(importeEn(m, v.construccion));
    if (k == 0) {
        d.comprobado = Moneda(ImporteCampo(padre().texto(kComprobado)));
        d.dias = static_cast<int>(diasInmueble_);
        d.fechaMejora1 = FechaCampo(m.texto(v.mejora));
        d.mejora1 = importeEn(m, v.mejora + 2);
        d.fechaMejora2 = FechaCampo(m.texto(v.mejora + 3));
        d.mejora2 = importeEn(m, v.mejora + 5);
    } else {
        d.dias = static_cast<int>(importeEn(m, v.dias));
        d.omitido = importeEn(m, v.especial) > 0 || (k == 1 && importeEn(m, v.usufructo) > 0);
    }
    // A base or an amount the fields cannot hold refuses the value that led to it.
    const ResultadoAmortizacion r = CalcularAmortizacion(b.bloque, d);
    m.ponerTexto(v.base, textoImporte(m.importeQueCabe(v.base, r.base)));
    m.ponerTexto(v.normal, textoImporte(m.importeQueCabe(v.normal, r.normal)));
    return true;
}

// The normal and the special amortisation of a block exclude each other:
// a special amount the adviser typed stands, and the normal one is then 0;
// a figure worked out never clears what was typed.
void SesionAmortizacion::recalcularInmueble() {
    ModeloPantalla& m = modelo();
    if (!calcularBloque(0)) {
        // No type: the base and the amount only show formatted.
        for (int i : {9, 10}) m.ponerTexto(i, textoImporte(Moneda(importeEn(m, i))));
    }
    if (importeEn(m, 11) > 0) m.ponerTexto(10, kCeroComa);
}

// An accessory is not amortised as owned with a special amount, nor
// accessory 1 held in usufruct; an accessory held in usufruct shows no base.
void SesionAmortizacion::recalcularAccesorio(int k) {
    ModeloPantalla& m = modelo();
    const Valores& v = kBloques[k].aqui;
    const bool usufructo = importeEn(m, v.usufructo) > 0;
    // Without a type nothing is computed: the amount shows 0.
    if (!calcularBloque(k)) m.ponerTexto(v.normal, kCeroComa);
    m.ponerTexto(v.base, usufructo ? kCeroComa : textoImporte(Moneda(importeEn(m, v.base))));
}

void SesionAmortizacion::cambio(int indice) {
    // The building's acquisition type chosen: shared with a usufructuary
    // ("Ambas") or held by one, the building keeps only its special amount.
    // The special amounts are the window's as typed (the row gets them only
    // on "&Aceptar"), and the focus goes on where the user sends it.
    if (indice != 0 || !activada()) return;
    ModeloPantalla& m = modelo();
    const bool propio = m.texto(0) != kAmbas && padre().texto(inmobiliario::kTitular) != kUsufructuario;
    if (!propio) {
        m.ponerTexto(1, QString());
        m.ponerTexto(2, QString());
        for (int i : {6, 7, 8, 9}) m.ponerTexto(i, kCero);
        m.ponerTexto(10, kCero);
    }
    for (int i = 1; i <= 8; ++i) m.habilitar(i, propio);
}

void SesionAmortizacion::importarAccesorio(int k) {
    if (k < 1 || k > 3 || !buscador_) return;
    const QString respuesta = buscador_({QStringLiteral("InmobiliarioAc"), codigo_, {}, {}, {}});
    if (respuesta.isEmpty()) return;
    // Values of another row that give an amount out of range leave the block as it was.
    AccionEnRango({&modelo()}, [&] { importar(k, respuesta); });
}

void SesionAmortizacion::importar(int k, const QString& respuesta) {
    QStringList partes = respuesta.split(u'|');
    while (partes.size() < 8) partes << QString();
    ModeloPantalla& m = modelo();
    const Valores& v = kBloques[k].aqui;
    const int identificacion[] = {v.situacion, v.referencia, v.direccion, v.renta, v.usufructo};
    for (int p = 0; p < 5; ++p) m.ponerTexto(identificacion[p], partes.at(p));
    const bool usufructo = ImporteCampo(partes.at(4)) > 0;
    if (usufructo) partes[5] = kCero;
    for (int i = v.catastral; i <= v.mejoras; ++i) m.habilitar(i, !usufructo);
    if (!usufructo)
        for (int i : {v.fechaAdquisicion, v.fechaTransmision, v.dias}) m.habilitar(i, true);
    m.ponerTexto(v.adquisicion, textoImporte(Moneda(ImporteCampo(partes.at(5)))));
    m.ponerTexto(v.catastral, textoImporte(Moneda(ImporteCampo(partes.at(6)))));
    m.ponerTexto(v.construccion, textoImporte(Moneda(ImporteCampo(partes.at(7)))));
    recalcularAccesorio(k);
    m.pedirFoco(v.tipoAdquisicion);
}

QString SesionAmortizacion::etiquetaMejoras(int bloque) {
    if (bloque == 0) {
        const CampoPantalla* c = modelo().campo(8);
        return c && c->habilitado ? QStringLiteral("I") : QString();
    }
    return bloque >= 1 && bloque <= 3 ? QStringLiteral("A%1").arg(bloque) : QString();
}

void SesionAmortizacion::trasMejoras(int bloque) {
    if (bloque == 0) recalcularInmueble();
    else if (bloque >= 1 && bloque <= 3) recalcularAccesorio(bloque);
}

void SesionAmortizacion::mejorasEnRango(int bloque, const std::function<void()>& abrir) {
    AccionEnRango({&modelo()}, [&] {
        abrir();
        trasMejoras(bloque);
    });
}

bool SesionAmortizacion::aceptar() {
    ModeloPantalla& m = modelo();
    ModeloPantalla& p = padre();
    // The value being typed is left first, its block worked out as Enter does.
    if (const int foco = m.campoConFoco(); foco >= 0) {
        m.salirCampo(foco);
        if (!calcularAlSalir(foco)) return false;
    }
    if (p.texto(inmobiliario::kTitular) != kUsufructuario) {
        LineasValidacion lineas;
        reglasAmortizacion(m, lineas, diasInmueble_);
        if (!lineas.mostrar(m)) return false;
    }
    // A sum the screen cannot hold leaves the screen as it was.
    return AccionEnRango({&m, &p}, [this] { devolverAlPadre(); });
}

void SesionAmortizacion::devolverAlPadre() {
    ModeloPantalla& m = modelo();
    ModeloPantalla& p = padre();
    if (p.texto(inmobiliario::kTitular) != kUsufructuario) {
        for (int k = 1; k <= 3; ++k) {
            // An accessory with nothing to amortise is no accessory of the row.
            const Valores& v = kBloques[k].aqui;
            if (importeEn(m, v.construccion) != 0 || importeEn(m, v.normal) != 0 || importeEn(m, v.especial) != 0) continue;
            if (k == 2)
                for (int i : {v.renta, v.usufructo}) m.ponerTexto(i, kCero);
            for (int i : {v.situacion, v.referencia, v.direccion}) m.ponerTexto(i, QString());
        }
        for (const BloqueVentana& b : kBloques) porCampo(b, [&](int aqui, int alla) { p.ponerTexto(alla, m.texto(aqui)); });
    } else {
        // Held in usufruct: the special amounts and the accessories' identification only.
        p.ponerTexto(kTipoAdquisicion, m.texto(0));
        for (const BloqueVentana& b : kBloques) {
            for (int Valores::*c : {&Valores::especial, &Valores::situacion, &Valores::referencia, &Valores::direccion,
                                    &Valores::renta, &Valores::usufructo})
                if (b.aqui.*c >= 0) p.ponerTexto(b.padre.*c, m.texto(b.aqui.*c));
            p.ponerTexto(b.padre.normal, kCero);
        }
    }
    p.ganchos().total(p, TotalPantalla::Amortizacion);
    p.marcarSinGrabar();
}

}  // namespace vex
