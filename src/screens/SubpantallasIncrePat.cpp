// The detail sub-screens of the capital-gains screen: the acquisition and
// transmission values, the amounts still to collect, the merger operation
// and the public aid of the row.
#include "datamodel/ListasValores.h"
#include "platform/Escritorio.h"
#include "records/FormatoCampo.h"
#include "screens/InmobiliarioInt.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantallaInt.h"

#include <memory>

namespace vex::subpantallas {

namespace {

CampoSubPantalla importeGP(int indice, const char* titulo, const char* columna, int padre) {
    return {indice, QString::fromUtf8(titulo), QString::fromUtf8(columna), kFmtImporte, kSinLista, padre};
}

DefinicionSubPantalla adquisicion() {
    DefinicionSubPantalla d = deImportes("MasDatosGP_Adqui", "Valor de adquisición", TotalPantalla::ValorAdquisicion,
                                      {importeGP(0, "Importe de la adquisición", "ImporteAdqViv", 69),
                                       importeGP(1, "Gastos de la adquisición", "GastosAdqViv", 70),
                                       importeGP(2, "Amortizaciones", "AmortizaAdqViv", 71)});
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        if (ImporteCampo(m.texto(0)) + ImporteCampo(m.texto(1)) - ImporteCampo(m.texto(2)) < 0)
            l.agregar(QStringLiteral("El cálculo del valor de adquisición ha de ser un importe positivo."), 0);
    };
    return d;
}

DefinicionSubPantalla transmision() {
    DefinicionSubPantalla d = deImportes("MasDatosGP_Trans", "Valor de transmisión", TotalPantalla::ValorTransmision,
                                      {importeGP(0, "Importe de la transmisión", "ImporteTransmisionViv", 72),
                                       importeGP(1, "Gastos de la transmisión", "GastosTransmisionViv", 73)});
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        if (ImporteCampo(m.texto(0)) - ImporteCampo(m.texto(1)) < 0)
            l.agregar(QStringLiteral("El cálculo del valor de transmisión ha de ser un importe positivo."), 0);
    };
    return d;
}

DefinicionSubPantalla pendientesCobro() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosGP_Pendientes");
    d.titulo = QStringLiteral("Importes pendientes de cobro");
    std::vector<FilaTablaDispuesta> filas;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        d.campos.push_back({i, QStringLiteral("Año del plazo ") + n, QStringLiteral("AñoCobrar") + n,
                            QStringLiteral("n04  "), kSinLista, 51 + i});
        filas.push_back({QStringLiteral("Plazo %1º").arg(i + 1), {i, i + 4}});
    }
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        d.campos.push_back({i + 4, QStringLiteral("Importe a cobrar del plazo ") + n, QStringLiteral("ImporteCobrar") + n,
                            kFmtImporte, kSinLista, 55 + i});
    }
    d.campos.push_back(importeGP(8, "Resto importe", "RestoImporteCobrar", 59));
    filas.push_back({QStringLiteral("Resto importe"), {-1, 8}});
    d.total = TotalPantalla::PendienteCobro;
    d.disposicion = {d.nombre, {tabla(d, d.titulo, {QStringLiteral("Año"), QStringLiteral("Importe a cobrar")}, filas)}, {}};
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        for (int i = 0; i < 4; ++i) {
            const int ano = EnteroCampo(m.texto(i));
            if (ano > 0 && ano < 2025)
                l.agregar(QStringLiteral("El año %1 informado ha de ser mayor que 2024").arg(i + 1), i);
        }
        for (int i = 0; i < 4; ++i)
            if (EnteroCampo(m.texto(i)) == 0 && ImporteCampo(m.texto(i + 4)) > 0)
                l.agregar(QStringLiteral("Se ha de informar el año del importe a cobrar %1").arg(i + 1), i);
    };
    return d;
}

// The merger sub-screen's element types enable their own fields: shares
// (4, 5), real estate (6, 7, and the cadastre's site), other elements (8).
void elementoFusion(ModeloPantalla& m) {
    const QString codigo = codigoLista(m, 3);
    const QChar c = codigo.isEmpty() ? QChar() : codigo.at(0);
    const auto poner = [&](int i, bool habilitado, bool vaciar) {
        m.habilitar(i, habilitado);
        if (!habilitado && vaciar) m.ponerTexto(i, QString());
    };
    const bool acciones = c == u'1', inmueble = c == u'2', otros = !acciones && !inmueble;
    poner(4, acciones, true);
    poner(5, acciones, true);
    poner(6, inmueble, false);
    poner(7, inmueble, true);
    poner(8, otros, true);
}

DefinicionSubPantalla fusion() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosGP_Fusion");
    d.titulo = QStringLiteral("Operaciones de fusión, escisión, canje de valores y aportaciones no dinerarias");
    const auto lista = [](const char* cabecera, const char* nombre) {
        return QString::fromLatin1(cabecera) + ListaValores(QString::fromLatin1(nombre));
    };
    const QString a40 = QStringLiteral("A40  ");
    d.campos = {
        {0, QStringLiteral("TIPO DE OPERACIÓN"), QStringLiteral("TipoOperacionFusion"), QStringLiteral("LA1  "),
         lista("****05", "TipoFusion"), 74},
        {1, QStringLiteral("NIF"), QStringLiteral("NifAdqFusion"), kFmtNif, kSinLista, 75},
        {2, QStringLiteral("Denominación social"), QStringLiteral("NombreEntidadFusion"), a40, kSinLista, 76},
        {3, QStringLiteral("Tipo de elemento patrimonial transmitido"), QStringLiteral("TipoElementoFusion"),
         QStringLiteral("LA1  "), lista("****03", "ElementoFusion"), 77},
        {4, QStringLiteral("NIF"), QStringLiteral("NifAccionFusion"), kFmtNif, kSinLista, 78},
        {5, QStringLiteral("Denominación social"), QStringLiteral("NombreAccionFusion"), a40, kSinLista, 79},
        {6, QStringLiteral("Situación del inmueble"), QStringLiteral("SituacionClaveFusion"), QStringLiteral("LA1  "),
         lista("****06", "SITUACIONCLAVE"), 80},
        {7, QStringLiteral("Referencia catastral"), QStringLiteral("BRefCatastralFusion"), QStringLiteral("A20  "),
         kSinLista, 81},
        {8, QStringLiteral("Descripción"), QStringLiteral("OtrosDescFusion"), a40, kSinLista, 82},
        {9, QStringLiteral("Valor de adquisición del elemento"), QStringLiteral("ValAdqFusion"), kFmtImporte, kSinLista, 83},
        {10, QStringLiteral("Fecha de adquisición"), QStringLiteral("FechaAdqFusion"), kFmtFecha, kSinLista, 84},
        {11, QStringLiteral("Valor de Mercado del elemento"), QStringLiteral("ValorTransFusion"), kFmtImporte, kSinLista, 85},
        {12, QStringLiteral("Fecha de operación"), QStringLiteral("FechaOpeFusion"), kFmtFecha, kSinLista, 86},
    };
    d.disposicion = {d.nombre,
                     {grupo(d, QStringLiteral("Operación"), {0}),
                      grupo(d, QStringLiteral("Entidad cuyas acciones o participaciones se adquieren"), {1, 2}, 2),
                      grupo(d, QStringLiteral("Elemento patrimonial transmitido"), {3}),
                      grupo(d, QStringLiteral("- Acciones o participaciones"), {4, 5}, 2),
                      grupo(d, QStringLiteral("- Bienes inmuebles"), {6, 7}, 2),
                      grupo(d, QStringLiteral("- Otros elementos patrimoniales"), {8}),
                      grupo(d, QStringLiteral("Fechas y valores del elemento patrimonial transmitido"), {9, 10, 11, 12}, 2)},
                     {}};
    d.variantes.bajaAbreLista = true;
    d.variantes.introListaSimple = true;
    // The element type is copied before its fields, which then take their
    // stored values back even where they are disabled.
    d.cambiosAlCopiar = true;
    d.alCambiar = [](ModeloPantalla& m, int indice) {
        if (indice == 3) elementoFusion(m);
    };
    ImagenSubPantalla catastro;
    catastro.nombre = QStringLiteral("ImRegula");
    catastro.texto = QStringLiteral("Catastro");
    catastro.ayuda = QStringLiteral(" Sede electrónica del Catastro ");
    catastro.junto = 7;
    catastro.visible = [](const ModeloPantalla& m) { return codigoLista(m, 3).startsWith(u'2'); };
    catastro.pulsar = [] { AbrirEnlace(EnlaceCatastro()); };
    d.imagenes.push_back(std::move(catastro));
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        for (auto [campo, mensaje] : {std::pair{10, "La fecha de adquisición no es correcta."},
                                      {12, "La fecha de operación no es correcta."}}) {
            if (m.texto(campo).trimmed().isEmpty() || FechaCampo(m.texto(campo)).isValid()) continue;
            m.marcarError(campo, true);
            l.agregar(QString::fromUtf8(mensaje), campo);
        }
    };
    return d;
}

// The aids by the screen's field they are opened for.
const char* nombreAyuda(int campo) {
    switch (campo) {
    case 6: return "Ayudas al Patrimonio Histórico";
    case 11: return "Subvenciones por adquisición de vivienda";
    case 45: return "Subvenciones vivienda protección oficial";
    case 48: return "Otras ayudas públicas";
    case 61: return "Ayudas a jóvenes agricultores";
    default: return "Tipo";
    }
}

// AsignarValores: the total is at least what is applied; in 2024 what is
// pending is the rest of it.
void asignarValores(ModeloPantalla& m) {
    if (m.texto(1).trimmed().isEmpty()) m.ponerTexto(1, QStringLiteral("0"));
    if (ImporteCampo(m.texto(1)) <= 0) m.ponerTexto(1, FormatearCampo(kFmtImporte, m.texto(2), ModoFormato::Mostrar));
    if (m.texto(2).trimmed().isEmpty()) m.ponerTexto(2, QStringLiteral("0"));
    if (EnteroCampo(m.texto(0)) == 2024) {
        const double resto = ImporteCampo(m.texto(1)) - ImporteCampo(m.texto(2));
        m.ponerTexto(3, textoImporte(Moneda(resto < 0 ? 0 : resto)));
    }
}

std::optional<DefinicionSubPantalla> subvenciones(const QString& etiqueta) {
    bool ok = false;
    const int servido = etiqueta.toInt(&ok);
    if (!ok || servido <= 0) return std::nullopt;
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosGP_Subvenciones");
    d.titulo = QStringLiteral("Subvenciones / Ayudas");
    d.campos = {{0, QStringLiteral("Año ayuda publica"), QStringLiteral("AñoAyudaPublica"), QStringLiteral("n04  "),
                 kSinLista, 63},
                importeGP(1, "Importe total ayuda", "ImporteTotalAyuda", 64),
                importeGP(2, "Importe aplicar", "ImporteAplicar", servido),
                importeGP(3, "Importe pendiente ayuda", "ImportePendienteAyuda", 65)};
    d.disposicion = {d.nombre, {grupo(d, QString::fromUtf8(nombreAyuda(servido)), {0, 1, 2, 3})}, {}};
    d.variantes.conLista = false;
    d.variantes.calculadoraSolo = {1, 2};
    // AsignarValores writes the fields whose change calls it.
    auto asignando = std::make_shared<bool>(false);
    const auto asignar = [asignando](ModeloPantalla& m) {
        if (*asignando) return;
        *asignando = true;
        asignarValores(m);
        *asignando = false;
    };
    d.trasCopiar = [asignar](ModeloPantalla& m, const ModeloPantalla&) {
        if (EnteroCampo(m.texto(0)) == 0) m.ponerTexto(0, QStringLiteral("2024"));
        asignar(m);
    };
    // The total or the amount applied worked out once it is typed and left
    // (or given): the field being typed keeps what is typed, where the first
    // key of the amount applied became the total and a total emptied to be
    // typed again was filled under the caret.
    d.alCambiar = [asignar](ModeloPantalla& m, int indice) {
        if ((indice == 1 || indice == 2) && m.campoConFoco() != indice) asignar(m);
    };
    d.alSalir = [asignar](ModeloPantalla& m, int indice) {
        if (indice == 1 || indice == 2) asignar(m);
    };
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        for (int i : {1, 2, 3})
            if (m.texto(i).trimmed().isEmpty()) m.ponerTexto(i, QStringLiteral("0"));
        const int ano = EnteroCampo(m.texto(0));
        if (ano != 0 && (ano <= 2020 || ano >= 2025))
            l.agregar(QStringLiteral("El año de la ayuda tiene que ser 2024, 2023, 2022 ó 2021"), 0);
        if (ano == 0) l.agregar(QStringLiteral("Se ha de informar el año de la ayuda."), 0);
        const double total = ImporteCampo(m.texto(1)), aplicar = ImporteCampo(m.texto(2)),
                     pendiente = ImporteCampo(m.texto(3));
        if (total - aplicar < 0) l.agregar(QStringLiteral("El importe Aplicar no puede de ser mayor que el Total."), 2);
        if (total < aplicar + pendiente)
            l.agregar(QStringLiteral("La suma del importe Aplicar y el Pendiente no puede de ser mayor que el Total."), 1);
        // An aid without amounts is no aid: it passes, without a year.
        if (total == 0 && aplicar == 0 && pendiente == 0) {
            l.descartar();
            m.ponerTexto(0, QStringLiteral("0"));
        }
    };
    return d;
}

}  // namespace

std::optional<DefinicionSubPantalla> increPat(const QString& nombre, const QString& etiqueta) {
    if (nombre == QLatin1String("MasDatosGP_Adqui")) return adquisicion();
    if (nombre == QLatin1String("MasDatosGP_Trans")) return transmision();
    if (nombre == QLatin1String("MasDatosGP_Pendientes")) return pendientesCobro();
    if (nombre == QLatin1String("MasDatosGP_Fusion")) return fusion();
    if (nombre == QLatin1String("MasDatosGP_Subvenciones")) return subvenciones(etiqueta);
    return std::nullopt;
}

}  // namespace vex::subpantallas
