/*
 * Supplies the starting values for a newly created row, chosen by the name of the entry screen.
 * The data sits in constant arrays, one per screen, and an index array ties each screen name to
 * its array and row count. A lookup scans that index, then turns the matching rows into Qt values
 * in array order, so the order written here is the order the caller receives. The second overload
 * runs the first and drops the columns a given table does not have. Nothing here touches the
 * database or keeps state between calls; each call builds a fresh vector.
 */
#include "datamodel/ValoresNuevos.h"

namespace vex {

namespace {

// One default as plain constant data, so the tables need no Qt objects until a lookup converts
// them. The pointers refer to string literals and own nothing.
struct FilaValorNuevo {
    // Read as UTF-8 when converted, because a name may hold a non-ASCII letter, as
    // "PequeñaEmpresa" does.
    const char* columna;
    const char* texto;  // nullptr: the value is the number
    // Read only when texto is null; rows with a text carry 0.0 here as filler.
    double numero;
    // Copied to the result as it stands. Neither lookup filters on it, so choosing by community is
    // left to the column list or to the caller.
    int comunidad;
};

// Joins a screen name to its array. The count has to travel with the pointer, since the array's
// length is lost once it is held as a pointer.
struct GrupoValoresNuevos {
    const char* pantalla;
    const FilaValorNuevo* filas;
    int numFilas;
};

// Digits in quotes are texts: "TributaPatrimonio" yields the string "0", not the number 0. Every
// group, this one included, sets "Calcular" to "Sí".
static const FilaValorNuevo kNuevosMiembrosUF[] = {
    {"Parentesco", "Hijo/a", 0.0, 0},
    {"Perceptor", ".", 0.0, 0},
    {"OtrasFiliaciones", ".", 0.0, 0},
    {"ImprimeRenta", ".", 0.0, 0},
    {"ImprimePatrimonio", "Sí", 0.0, 0},
    {"FraccionaPago", "0-No fracciona", 0.0, 0},
    {"Iglesia", "0-No colabora", 0.0, 0},
    {"TipoVia", "CALLE", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
    {"Solicitud", ".", 0.0, 0},
    {"HojaRectificacion", "No", 0.0, 0},
    {"DomiciliaPago", "Sí", 0.0, 0},
    {"Domicilia2Pago", "Sí", 0.0, 0},
    {"AyudaTercerasPersonas", "No", 0.0, 0},
    {"CambioDomicilio", "No", 0.0, 0},
    {"PresentaPatrimonio", "No", 0.0, 0},
    {"MinusvaliaPsiquica", "No", 0.0, 0},
    {"Nacionalidad", "0-No consta", 0.0, 0},
    {"TributaPatrimonio", "0", 0.0, 0},
    {"NormativaEstatal", "No", 0.0, 0},
    {"PermanenteNIF", "No", 0.0, 0},
    {"AplicaDedConyugeDiscapa", "Sí", 0.0, 0},
    {"ResidenteUE", "No", 0.0, 0},
    {"ConyugeDisOtroDeduccion", "No", 0.0, 0},
    {"ConyugeNoContribuyente", "No", 0.0, 0},
    {"RiesgoDespoblamiento", "No", 0.0, 0},
};
static const FilaValorNuevo kNuevosTrabajo[] = {
    {"Perceptor", "D", 0.0, 0},
    {"ClasesPasivas", "1", 0.0, 0},
    {"DesplazaTrabajo", "No", 0.0, 0},
    {"MovilidadGeografica", "No", 0.0, 0},
    {"ProlongacionLaboral", "No", 0.0, 0},
    {"DerechosAutor", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
// The long "SituacionClave" label is written out again in the IncrePat and DedCuota arrays.
// Nothing shares the literal, so a change of wording has to be made in each place.
static const FilaValorNuevo kNuevosInmobiliario[] = {
    {"Perceptor1", ".", 0.0, 0},
    {"Perceptor2", ".", 0.0, 0},
    {"TipoInmueble", "LA-Local / Vivienda arrendada sin reducción", 0.0, 0},
    {"Titular", "P", 0.0, 0},
    {"CatastroRevisado", "No", 0.0, 0},
    {"InmuebleAccesorio", "No", 0.0, 0},
    {"CalculaPatrimonio", "Sí", 0.0, 0},
    {"CalculaRenta", "Sí", 0.0, 0},
    {"Reduccion", "No", 0.0, 0},
    {"SituacionClave", "1-Inmueble ref.catastral en España excepto P.Vasco o Navarra", 0.0, 0},
    {"TipoAdquisicionAmor", "O-Onerosa", 0.0, 0},
    {"TipoAdquisicion1Acce", "O-Onerosa", 0.0, 0},
    {"DosInmuebles1Acce", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
// The trailing space in "E " reaches the caller, as the conversion trims nothing.
static const FilaValorNuevo kNuevosMobiliario[] = {
    {"Perceptor1", ".", 0.0, 0},
    {"Perceptor2", ".", 0.0, 0},
    {"TipoEntidad", ".", 0.0, 0},
    {"ClaseActivoRenta", "1", 0.0, 0},
    {"ClaseActivoPatrimonio", "E ", 0.0, 0},
    {"Titular", "P", 0.0, 0},
    {"DerechosAutor", "No", 0.0, 0},
    {"NifOtroPais", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
// "InicioActividad" starts as "0" here but as "No" in the Directa and Agrarias arrays, so the rows
// cannot be copied from one group to another unchanged.
static const FilaValorNuevo kNuevosModulos[] = {
    {"Perceptor", "D", 0.0, 0},
    {"InicioActividad", "0", 0.0, 0},
    {"Reduccion", "No", 0.0, 0},
    {"ReduccionLorca", "No", 0.0, 0},
    {"CriterioCobrosPagos", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
    {"IndicadorDANA", "0", 0.0, 0},
};
static const FilaValorNuevo kNuevosDirecta[] = {
    {"Perceptor", "D", 0.0, 0},
    {"TipoActividad", "A03", 0.0, 0},
    {"Modalidad", "N", 0.0, 0},
    {"Reduccion", "No", 0.0, 0},
    {"RedGeneral", "No", 0.0, 0},
    {"CriterioCobrosPagos", "No", 0.0, 0},
    {"InicioActividad", "No", 0.0, 0},
    {"DerechosAutor", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
// The only group that mixes both kinds of value: the P..._Indice rows have a null text and so come
// out as doubles, for example "P5_Indice" as 0.2, while "ClaveActividad" comes out as the string
// "1".
static const FilaValorNuevo kNuevosAgrarias[] = {
    {"Perceptor", "D", 0.0, 0},
    {"ClaveActividad", "1", 0.0, 0},
    {"CriterioCobrosPagos", "No", 0.0, 0},
    {"ActividadForestal", "No", 0.0, 0},
    {"ActividadEcologica", "No", 0.0, 0},
    {"AgricultoresJovenes", "No", 0.0, 0},
    {"PequeñaEmpresa", "Sí", 0.0, 0},
    {"Reduccion", "No", 0.0, 0},
    {"InicioActividad", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
    {"P1_Indice", nullptr, 0.13, 0},
    {"P2_IndicePropias", nullptr, 0.13, 0},
    {"P2_IndiceArrendadas", nullptr, 0.13, 0},
    {"P3_Indice", nullptr, 0.13, 0},
    {"P4_Indice", nullptr, 0.13, 0},
    {"P5_Indice", nullptr, 0.2, 0},
    {"P6_IndicePropias", nullptr, 0.26, 0},
    {"P6_IndiceArrendadas", nullptr, 0.26, 0},
    {"P7_Indice", nullptr, 0.26, 0},
    {"P8_Indice", nullptr, 0.26, 0},
    {"P9_IndicePropias", nullptr, 0.32, 0},
    {"P9_IndiceArrendadas", nullptr, 0.32, 0},
    {"P10_Indice", nullptr, 0.32, 0},
    {"P11_Indice", nullptr, 0.32, 0},
    {"P12_IndicePropias", nullptr, 0.37, 0},
    {"P12_IndiceArrendadas", nullptr, 0.37, 0},
    {"P13_IndicePropias", nullptr, 0.42, 0},
    {"P13_IndiceArrendadas", nullptr, 0.42, 0},
    {"P14_Indice", nullptr, 0.42, 0},
    {"P15_Indice", nullptr, 0.56, 0},
    {"P16_Indice", nullptr, 0.37, 0},
};
static const FilaValorNuevo kNuevosOtrosDatos[] = {
    {"Apartado", "C1", 0.0, 0},
    {"Perceptor1", ".", 0.0, 0},
    {"Perceptor2", ".", 0.0, 0},
    {"Clave", "U", 0.0, 0},
    {"ClaseVitalicias", "T", 0.0, 0},
    {"ValorUtilizado", "V -Valor catastral", 0.0, 0},
    {"Titular", "P", 0.0, 0},
    {"NifOtroPais", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
// The only group with community codes other than 0. "Perceptor1", "Perceptor2" and "Calcular" keep
// 0 because they are not tied to one community. A new regional column needs its code here, or the
// caller will take it as valid for every community.
static const FilaValorNuevo kNuevosDedAuto[] = {
    {"Perceptor1", ".", 0.0, 0},
    {"Perceptor2", ".", 0.0, 0},
    {"ContribuyenteViudoCatalunya", "No", 0.0, 9},
    {"PartoMultipleGalicia", "No", 0.0, 11},
    {"PartoMultipleMadrid", "No", 0.0, 12},
    {"PartoMultipleRioja", "No", 0.0, 16},
    {"MunicipioPequenoGalicia", "No", 0.0, 11},
    {"NacimientoMultipleValencia", "No", 0.0, 17},
    {"TrasladoIslasCanarias", "No", 0.0, 5},
    {"AplicaMonoParentalCanarias", "No", 0.0, 5},
    {"PrimeraVezSinLucroCanarias", "Sí", 0.0, 5},
    {"PartoMultipleAsturias", "No", 0.0, 3},
    {"DesempleadosCanarias", ".", 0.0, 5},
    {"Aplica2oMasHijosValencia", "Sí", 0.0, 17},
    {"ViviendaProtegidaAndalucia", "No", 0.0, 1},
    {"HijosNacidosMinusvalidosLeon", "No", 0.0, 8},
    {"Municipio5000Leon", "No", 0.0, 8},
    {"BonoNacimientoHijosLeon", "No", 0.0, 8},
    {"EmpleadaHogarLeon", "No", 0.0, 8},
    {"PartoMultipleEjerAnteriorLeon", "No", 0.0, 8},
    {"ConyugeDiscapacitadoAndalucia", "No", 0.0, 1},
    {"AplicaMonoParentalValencia", "No", 0.0, 17},
    {"AplicaConciliTrabaValencia", "No", 0.0, 17},
    {"AplicaMonoParentalAndalucia", "No", 0.0, 1},
    {"IngresosReducidosMadrid", "No", 0.0, 12},
    {"InternetIncrementadoRioja", "No", 0.0, 16},
    {"AplicaMonoparentalCantabria", "No", 0.0, 6},
    {"InicioActividadAsturias", "No", 0.0, 3},
    {"MasDeUnPagadorCatalunya", "No", 0.0, 9},
    {"AplicaMonoparentalMancha", "No", 0.0, 7},
    {"ViveMuni3000HabiExtremadura", "No", 0.0, 10},
    {"MonoparentalMurcia", "No", 0.0, 13},
    {"Calcular", "Sí", 0.0, 0},
};
static const FilaValorNuevo kNuevosReducciones[] = {
    {"Perceptor", "D", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
// "SituacionClave" starts as "." while "SituacionClaveFusion" starts with a full label; the two
// columns are set independently.
static const FilaValorNuevo kNuevosIncrePat[] = {
    {"Perceptor1", ".", 0.0, 0},
    {"Perceptor2", ".", 0.0, 0},
    {"Clase", "1", 0.0, 0},
    {"ActualizaValor", "Sí", 0.0, 0},
    {"AtribucionRentas", "No", 0.0, 0},
    {"AplicaPerdidas", "Sí", 0.0, 0},
    {"NoReduccion", "No", 0.0, 0},
    {"SituacionClave", ".", 0.0, 0},
    {"ImputacionTemporal", "No", 0.0, 0},
    {"Exencion50", "No", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
    {"TipoPremio", "1-Obtenidos sin fines publicitarios", 0.0, 0},
    {"TipoOperacion", "O-Onerosa", 0.0, 0},
    {"TipoOperacionFusion", "1-Fusión", 0.0, 0},
    {"TipoElementoFusion", "1-Acciones o participaciones", 0.0, 0},
    {"SituacionClaveFusion", "1-Inmueble ref.catastral en España excepto P.Vasco o Navarra", 0.0, 0},
};
static const FilaValorNuevo kNuevosTransFis[] = {
    {"Perceptor", "D", 0.0, 0},
    {"PeriodoImpositivo", "0", 0.0, 0},
    {"ClaveDividendos", ".", 0.0, 0},
    {"TipoEntidad", "1", 0.0, 0},
    {"ClaseActivoPatrimonio", ".", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
static const FilaValorNuevo kNuevosPendientes[] = {
    {"Perceptor1", "D", 0.0, 0},
    {"TipoComplementaria", ".", 0.0, 0},
    {"ClausulaSueloGeneral", "No", 0.0, 0},
    {"ClausulaSueloAutonomica", "No", 0.0, 0},
    {"ObligadoDeclarar", "Sí", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};
// Some columns take a bare key ("E" for "ClaseDeduccion") and others the whole label
// ("1-Turismos"). The text is handed over exactly as written, so a new row must use the form its
// column stores.
static const FilaValorNuevo kNuevosDedCuota[] = {
    {"Perceptor1", ".", 0.0, 0},
    {"Perceptor2", ".", 0.0, 0},
    {"ClaseDeduccion", "E", 0.0, 0},
    {"TipoInversion", ".", 0.0, 0},
    {"ContribuyenteMinusvalido", "No", 0.0, 0},
    {"ParadoCatalunya", "No", 0.0, 0},
    {"ValorRevisado", "No", 0.0, 0},
    {"CompensacionVivienda", "Sí", 0.0, 0},
    {"AplicaViviendaValencia", "Sí", 0.0, 0},
    {"CuentaExtranjera", "No", 0.0, 0},
    {"HijosMunicipiosPequenosAragon", ".", 0.0, 0},
    // The raised rate for donations to one entity in the two years before
    // (art. 19.2 Ley 49/2002) rests on facts of those years that
    // only the adviser knows: a new row claims it only when he says so.
    {"DonacionesEjerAnterior", "No", 0.0, 0},
    {"TipoBaseGeneral", "T-Trabajo", 0.0, 0},
    {"TipoBaseAhorro", "M-Mobiliario", 0.0, 0},
    {"TipoTributacion", ".", 0.0, 0},
    {"MismosConyugesConjunta", "Sí", 0.0, 0},
    {"CategoriaVehiculo", "1-Turismos", 0.0, 0},
    {"TipoVehiculo", "1-Vehículos eléctricos", 0.0, 0},
    {"SituacionClaveRecarga", "1-Inmueble ref.catastral en España excepto P.Vasco o Navarra", 0.0, 0},
    {"Calcular", "Sí", 0.0, 0},
};

// The row counts come from sizeof on the arrays themselves, so adding a default needs no change
// here: kNuevosReducciones has two rows and gives 2. A new array has no effect until it is listed
// here, and its screen name must differ from the others, since the search stops at the first
// match.
static const GrupoValoresNuevos kGrupos[] = {
    {"MiembrosUF", kNuevosMiembrosUF, sizeof(kNuevosMiembrosUF) / sizeof(kNuevosMiembrosUF[0])},
    {"Trabajo", kNuevosTrabajo, sizeof(kNuevosTrabajo) / sizeof(kNuevosTrabajo[0])},
    {"Inmobiliario", kNuevosInmobiliario, sizeof(kNuevosInmobiliario) / sizeof(kNuevosInmobiliario[0])},
    {"Mobiliario", kNuevosMobiliario, sizeof(kNuevosMobiliario) / sizeof(kNuevosMobiliario[0])},
    {"Modulos", kNuevosModulos, sizeof(kNuevosModulos) / sizeof(kNuevosModulos[0])},
    {"Directa", kNuevosDirecta, sizeof(kNuevosDirecta) / sizeof(kNuevosDirecta[0])},
    {"Agrarias", kNuevosAgrarias, sizeof(kNuevosAgrarias) / sizeof(kNuevosAgrarias[0])},
    {"OtrosDatos", kNuevosOtrosDatos, sizeof(kNuevosOtrosDatos) / sizeof(kNuevosOtrosDatos[0])},
    {"DedAuto", kNuevosDedAuto, sizeof(kNuevosDedAuto) / sizeof(kNuevosDedAuto[0])},
    {"Reducciones", kNuevosReducciones, sizeof(kNuevosReducciones) / sizeof(kNuevosReducciones[0])},
    {"IncrePat", kNuevosIncrePat, sizeof(kNuevosIncrePat) / sizeof(kNuevosIncrePat[0])},
    {"TransFis", kNuevosTransFis, sizeof(kNuevosTransFis) / sizeof(kNuevosTransFis[0])},
    {"Pendientes", kNuevosPendientes, sizeof(kNuevosPendientes) / sizeof(kNuevosPendientes[0])},
    {"DedCuota", kNuevosDedCuota, sizeof(kNuevosDedCuota) / sizeof(kNuevosDedCuota[0])},
};

}  // namespace

// Walks the groups in turn and converts the one that matches. An unknown or empty name falls
// through the loop and returns an empty vector, not an error.
std::vector<ValorNuevo> IniValoresRegNuevo(const QString& pantalla) {
    std::vector<ValorNuevo> r;
    for (const GrupoValoresNuevos& g : kGrupos) {
        // The comparison is case-sensitive: "trabajo" does not find "Trabajo".
        if (pantalla != QLatin1String(g.pantalla)) continue;
        r.reserve(g.numFilas);
        for (int i = 0; i < g.numFilas; ++i) {
            const FilaValorNuevo& f = g.filas[i];
            // The test is on the pointer, not on the content, so an empty text would still count
            // as a text. Both branches are wrapped in QVariant because QString and double share no
            // common type for the conditional.
            r.push_back({QString::fromUtf8(f.columna),
                         f.texto ? QVariant(QString::fromUtf8(f.texto)) : QVariant(f.numero),
                         f.comunidad});
        }
        break;
    }
    return r;
}

// Filters by column name alone and ignores the community code. For "DedAuto" with a table holding
// Perceptor1, DesempleadosCanarias and Calcular, three values remain, with codes 0, 5 and 0. An
// empty column list leaves nothing.
std::vector<ValorNuevo> IniValoresRegNuevo(const QString& pantalla, const QStringList& columnasTabla) {
    std::vector<ValorNuevo> r = IniValoresRegNuevo(pantalla);
    // Removing in place keeps the survivors in their original order, which the callers' assignment
    // order depends on.
    std::erase_if(r, [&](const ValorNuevo& v) { return !columnasTabla.contains(v.columna, Qt::CaseInsensitive); });
    return r;
}

}  // namespace vex
