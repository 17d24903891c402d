// The family sub-screens: the disability data of a child or ascendant
// (MasDatosGradoMin) and of the spouse (MasDatosGradoMinConyuge), the
// regional nursery expenses of a member (MasDatosUF_Guarderias) and the
// large-family data of the taxpayer (MasDatosFamiliaNum).
#include "screens/SubPantallaInt.h"

namespace vex::subpantallas {

namespace {

const QString kCedentes = QStringLiteral("Indique si le han cedido el derecho a la deducción el NIF del cendente/s:");
const QString kBeneficiario = QStringLiteral("Indique si cede la deducción el NIF del beneficiario");
const QString kMasDe1200 = QStringLiteral("El importe de la deducción no puede superar 1.200 euros.");
const QString kAnticipoMasDe1200 = QStringLiteral("El importe del abono anticipado no puede superar 1.200 euros.");

CampoSubPantalla campo(int indice, const char* titulo, const char* columna, const QString& formato, int padre,
                       const QString& lista = kSinLista) {
    return {indice, QString::fromUtf8(titulo), QString::fromLatin1(columna), formato, lista, padre};
}

// Start and end dates of a disability: each a date when given, the start not after the end.
void fechasDiscapacidad(const ModeloPantalla& m, LineasValidacion& l) {
    const QDate inicio = FechaCampo(m.texto(0));
    const QDate fin = FechaCampo(m.texto(1));
    if (!m.texto(0).trimmed().isEmpty() && !inicio.isValid()) l.fechaIncorrecta(QStringLiteral("Fecha inicio de discapacidad"), 0);
    if (!m.texto(1).trimmed().isEmpty() && !fin.isValid()) l.fechaIncorrecta(QStringLiteral("Fecha fin de discapacidad"), 1);
    if (inicio.isValid() && fin.isValid() && inicio > fin)
        l.agregar(QStringLiteral("La fecha inicio de discapacidad a de ser inferior a la fecha fin."), 0);
}

DefinicionSubPantalla gradoMin() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosGradoMin");
    d.titulo = QStringLiteral("Datos adicionales para el grado de minusvalía de los Hijos / Ascendientes");
    d.campos = {campo(0, "Fecha inicio", "FechaInicioDiscapacidad", kFmtFecha, 65),
                campo(1, "Fecha fin", "FechaFinDiscapacidad", kFmtFecha, 66),
                campo(2, "NIF 1", "Nif1Cedente", kFmtNif, 67),
                campo(3, "NIF 2", "Nif2Cedente", kFmtNif, 68),
                campo(4, "NIF 3", "Nif3Cedente", kFmtNif, 69),
                campo(5, "NIF del beneficiario", "NifBeneficiario", kFmtNif, 70),
                campo(6, "Importe deducción", "ImporteDeduccion", kFmtImporte, 71),
                campo(7, "Importe anticipado", "ImporteAnticipado", kFmtImporte, 72),
                campo(8, "Importe declarante", "ForzarDedDecla", kFmtImporte, 73),
                campo(9, "Importe cónyuge", "ForzarDedConyu", kFmtImporte, 74)};
    d.variantes.ayuda = true;
    d.variantes.nifConIntro = {2, 3, 4, 5};
    d.cotizaciones = true;
    d.disposicion = {d.nombre,
                     {grupo(d, QStringLiteral("Deducción por descendientes / ascendientes con discapacidad a cargo:"),
                            {0, 1, 6, 7}, 2),
                      grupo(d, kCedentes, {2, 3, 4}, 3), grupo(d, kBeneficiario, {5}),
                      grupo(d, QStringLiteral("Forzar deducción por descendientes con discapacidad a cargo:"), {8, 9}, 2)}, {}};
    // A child's disability cannot have been ceded by more than one person;
    // the forced amounts are a child's only.
    d.trasCopiar = [](ModeloPantalla& m, const ModeloPantalla& padre) {
        if (padre.texto(4) == QLatin1String("Hijo/a")) {
            for (int i : {3, 4}) {
                m.ponerTexto(i, QString());
                m.habilitar(i, false);
            }
        } else {
            m.habilitar(8, false);
            m.habilitar(9, false);
        }
    };
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        fechasDiscapacidad(m, l);
        if (ImporteCampo(m.texto(6)) > 1200) l.agregar(kMasDe1200, 6);
        if (ImporteCampo(m.texto(7)) > 1200) l.agregar(kAnticipoMasDe1200, 7);
        for (int i : {8, 9})
            if (m.texto(i).trimmed().isEmpty()) m.ponerTexto(i, QStringLiteral("0"));
    };
    return d;
}

DefinicionSubPantalla gradoMinConyuge(const QString& etiqueta) {
    // Opened from the spouse's row of the family unit ("Otros") or from the
    // declarant's disability on the taxpayer screen.
    const bool familia = etiqueta == QLatin1String("Otros");
    auto padre = [familia](int enFamilia, int enContribuyente) { return familia ? enFamilia : enContribuyente; };
    const QString siNo = QStringLiteral("LA2  ");
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosGradoMinConyuge");
    d.titulo = QStringLiteral("Datos adicionales para el grado de minusvalía del Cónyuge");
    d.campos = {campo(0, "Fecha inicio discapacidad", "FechaInicioDiscapacidad", kFmtFecha, padre(65, 91)),
                campo(1, "Fecha fin discapacidad", "FechaFinDiscapacidad", kFmtFecha, padre(66, 92)),
                campo(2, "Primer mes de vigencia", "MesInicioMatrimonio", kFmtMes, padre(76, 87)),
                campo(3, "Ultimo mes de vigencia", "MesFinalMatrimonio", kFmtMes, padre(77, 88)),
                campo(4, "Importe deducción", "ImporteDeduccion", kFmtImporte, padre(71, 89)),
                campo(5, "Importe anticipado", "ImporteAnticipado", kFmtImporte, padre(72, 90)),
                campo(6, "Aplica deducción", "AplicaDeduccion", siNo, padre(78, 86), kListaSiNo),
                campo(7, "Otro contribuyente tiene derecho respecto del cónyuge a la deducción", "AplicaDedConyu", siNo,
                      padre(81, 96), kListaSiNo)};
    d.variantes.ayuda = true;
    d.variantes.bajaAbreLista = true;
    d.cotizaciones = true;
    d.disposicion = {
        d.nombre,
        {grupo(d, QStringLiteral("Discapacidad del cónyuge"), {0, 1}, 2),
         grupo(d, QStringLiteral("Informar si el matrimonio ha estado vigente sólo una parte del ejercicio: "
                                 "(sólo informar si es del ejercicio)"),
               {2, 3}, 2),
         grupo(d, QStringLiteral("Deducción por cónyuge no separado legalmente con discapacidad"), {4, 5, 6, 7}, 2)}, {}};
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        // A date that is not a date is refused even when the deduction is not
        // applied: the parent's save could not store it.
        LineasValidacion fechas;
        const auto fecha = [&](const QString& nombre, int i) {
            l.fechaIncorrecta(nombre, i);
            fechas.fechaIncorrecta(nombre, i);
        };
        const QDate inicio = FechaCampo(m.texto(0));
        const QDate fin = FechaCampo(m.texto(1));
        if (m.texto(0).trimmed().isEmpty())
            l.agregar(QStringLiteral("Se ha de informar una fecha inicio de discapacidad."), 0);
        else if (!inicio.isValid())
            fecha(QStringLiteral("Fecha inicio de discapacidad"), 0);
        if (!m.texto(1).trimmed().isEmpty() && !fin.isValid()) fecha(QStringLiteral("Fecha fin de discapacidad"), 1);
        if (inicio.isValid() && fin.isValid() && inicio > fin)
            l.agregar(QStringLiteral("La fecha inicio de discapacidad a de ser inferior a la fecha fin."), 0);
        const int primero = EnteroCampo(m.texto(2));
        const int ultimo = EnteroCampo(m.texto(3));
        if (primero > 12) l.agregar(QStringLiteral("Mes inicio vigencia del matrimonio incorrecto."), 2);
        if (ultimo > 12) l.agregar(QStringLiteral("Mes final vigencia del matrimonio incorrecto."), 3);
        if (ultimo > 0 && ultimo < primero)
            l.agregar(QStringLiteral("El último mes de vigencia del matrimonio no puede ser anterior al primero."), 2);
        if (ImporteCampo(m.texto(4)) > 1200) l.agregar(kMasDe1200, 4);
        if (ImporteCampo(m.texto(5)) > 1200) l.agregar(kAnticipoMasDe1200, 5);
        if (primero > 0 && ultimo == 0)
            l.agregar(QStringLiteral("Si ha informado el primer mes de vigencia también debe informar el último mes"), 3);
        if (primero == 0 && ultimo > 0)
            l.agregar(QStringLiteral("Si ha informado mes de finalización también debe informar el primer mes de vigencia"),
                      2);
        if (m.texto(6).trimmed() == QLatin1String("No")) l = fechas;
    };
    return d;
}

DefinicionSubPantalla guarderias() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosUF_Guarderias");
    d.titulo = QStringLiteral("Gastos en guarderías");
    d.campos = {campo(0, "NIF", "NIF1", kFmtNif, 83), campo(1, "Importe del gasto", "Gastos1", kFmtImporte, 43)};
    d.variantes.nifConIntro = {0};
    d.disposicion = {d.nombre, {grupo(d, QStringLiteral("Guardería"), {0, 1})}, {}};
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        const bool nif = !m.texto(0).trimmed().isEmpty();
        const bool importe = ImporteCampo(m.texto(1)) != 0;
        if (nif && !importe) l.agregar(QStringLiteral("Se ha de informar el Importe del gasto."), 1);
        if (!nif && importe) l.agregar(QStringLiteral("Se ha de informar el NIF."), 0);
    };
    return d;
}

DefinicionSubPantalla familiaNumerosa() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosFamiliaNum");
    d.titulo = QStringLiteral("Datos adicionales para Familia Numerosa");
    d.campos = {campo(0, "Número", "NumeroFamiliaNumerosa", QStringLiteral("A30  "), 70),
                campo(1, "Fecha inicio", "FechaInicioFamiliaNumerosa", kFmtFecha, 71),
                campo(2, "Fecha caducidad", "FechaCaducidadFamiliaNumerosa", kFmtFecha, 72),
                campo(3, "Número ascendientes", "NumeroAscendientes", kFmtMes, 73),
                campo(4, "NIF 1", "Nif1Cedente", kFmtNif, 74),
                campo(5, "NIF 2", "Nif2Cedente", kFmtNif, 75),
                campo(6, "NIF 3", "Nif3Cedente", kFmtNif, 76),
                campo(7, "NIF del beneficiario", "NifBeneficiario", kFmtNif, 77),
                campo(8, "Importe deducción", "ImporteDeduccion", kFmtImporte, 78),
                campo(9, "Importe anticipado", "ImporteAnticipado", kFmtImporte, 79),
                campo(10, "Importe declarante", "ForzarDeclarante", kFmtImporte, 81),
                campo(11, "Importe cónyuge", "ForzarConyuge", kFmtImporte, 82),
                campo(12, "Importe por los hijos que exceden de familia numerosa", "ExcesoHijosFamiliaNumerosa",
                      kFmtImporte, 85),
                campo(13, "Anticipado declarante", "ForzarDeclaranteAnticipado", kFmtImporte, 93),
                campo(14, "Anticipado cónyuge", "ForzarConyugeAnticipado", kFmtImporte, 94),
                campo(15, "Número hijos exceden familia numerosa", "HijosExcedenFam", kFmtMes, 44)};
    d.variantes.ayuda = true;
    d.variantes.nifConIntro = {4, 5, 6, 7};
    d.cotizaciones = true;
    d.disposicion = {d.nombre,
                     {grupo(d, QStringLiteral("Familia numerosa"), {0, 1, 2, 3}, 2), grupo(d, kCedentes, {4, 5, 6}, 3),
                      grupo(d, kBeneficiario, {7}),
                      grupo(d, QStringLiteral("Deducción por familia numerosa"), {8, 9, 12, 15}, 2),
                      grupo(d, QStringLiteral("Forzar deducción"), {10, 11, 13, 14}, 2)}, {}};
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        const bool numero = !m.texto(0).trimmed().isEmpty();
        if (!numero) l.agregar(QStringLiteral("Se ha de informar el Número de Familia Numerosa."), 0);
        const QDate inicio = FechaCampo(m.texto(1));
        const QDate caducidad = FechaCampo(m.texto(2));
        if (!m.texto(1).trimmed().isEmpty()) {
            if (!inicio.isValid()) l.fechaIncorrecta(QStringLiteral("Fecha inicio de Familia Numerosa"), 1);
            // A title issued in 2023 still counts for the year.
            else if (inicio.year() != 2023 && inicio.year() != 2024)
                l.agregar(QStringLiteral("El año de la Fecha de inicio debe ser 2024"), 1);
        }
        if (!m.texto(2).trimmed().isEmpty()) {
            if (!caducidad.isValid()) l.fechaIncorrecta(QStringLiteral("Fecha caducidad de Familia Numerosa"), 2);
            else if (caducidad.year() != 2024) l.agregar(QStringLiteral("El año de la Fecha de caducidad debe ser 2024"), 2);
        }
        if (inicio.isValid() && caducidad.isValid() && inicio > caducidad)
            l.agregar(QStringLiteral("La fecha inicio de Familia Numerosa debe ser inferior a la fecha caducidad."), 1);
        if (EnteroCampo(m.texto(3)) == 0 && numero)
            l.agregar(QStringLiteral("Se ha de informar el Número de ascendientes (generalmente son 2) "), 3);
    };
    return d;
}

}  // namespace

std::optional<DefinicionSubPantalla> familia(const QString& nombre, const QString& etiqueta) {
    if (nombre == QLatin1String("MasDatosGradoMin")) return gradoMin();
    if (nombre == QLatin1String("MasDatosGradoMinConyuge")) return gradoMinConyuge(etiqueta);
    if (nombre == QLatin1String("MasDatosUF_Guarderias")) return guarderias();
    if (nombre == QLatin1String("MasDatosFamiliaNum")) return familiaNumerosa();
    return std::nullopt;
}

}  // namespace vex::subpantallas
