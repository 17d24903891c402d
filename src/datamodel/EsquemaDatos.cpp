// The columns and tables of the schema that the field catalogue does not give.
#include "datamodel/EsquemaInt.h"

namespace vex::esquema_int {

namespace {

ColumnaEsquema texto(const QString& n, int tamano) { return {n, QStringLiteral("TEXT"), tamano, {}}; }
ColumnaEsquema importe(const QString& n) { return {n, QStringLiteral("CURRENCY"), 0, {}}; }
ColumnaEsquema tipo(const QString& n, const char* t) { return {n, QString::fromLatin1(t), 0, {}}; }

void importes(std::vector<ColumnaEsquema>& v, std::initializer_list<const char*> nombres) {
    for (const char* n : nombres)
        v.push_back(importe(QString::fromUtf8(n)));
}
void textos(std::vector<ColumnaEsquema>& v, int tamano, std::initializer_list<const char*> nombres) {
    for (const char* n : nombres)
        v.push_back(texto(QString::fromUtf8(n), tamano));
}
void enteros(std::vector<ColumnaEsquema>& v, std::initializer_list<const char*> nombres) {
    for (const char* n : nombres)
        v.push_back(tipo(QString::fromUtf8(n), "LONG"));
}
QString dosCifras(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

std::vector<ColumnaEsquema> extrasContribuyentes() {
    std::vector<ColumnaEsquema> v;
    for (int i = 1; i <= 5; ++i)
        v.push_back(tipo(QStringLiteral("Apl%1").arg(i), "SHORT"));  // 1 when application i uses the code
    // First values of a new code that no field of the taxpayer screen shows.
    textos(v, 5, {"Siglas", "RepresentanteSiglas"});
    textos(v, 2, {"HojaRectificacion"});
    textos(v, 255, {"Nacionalidad"});
    // The master listing shows it beside the telephones.
    textos(v, 15, {"Fax"});
    // Read by the presentation files and the fiscal-data import.
    textos(v, 2, {"CodigoProvincia"});
    textos(v, 50, {"PaisResidencia"});
    v.push_back(tipo(QStringLiteral("AEAT"), "SHORT"));
    return v;
}

std::vector<ColumnaEsquema> extrasPendientes() {
    std::vector<ColumnaEsquema> v;
    // Complementary-return check boxes written by the save ("Sí"/"No").
    for (int i = 107; i <= 122; ++i)
        v.push_back(texto(QStringLiteral("ComplementariaC%1").arg(i), 2));
    v.push_back(texto(QStringLiteral("IComplementariaPatrimonio"), 2));
    // Late-payment interest of an earlier return, read by the liquidation.
    v.push_back(tipo(QStringLiteral("FechaCalculoDemora"), "DATE"));
    textos(v, 2, {"IngresoDevDemora"});
    v.push_back(tipo(QStringLiteral("FechaIngDevDemora"), "DATE"));
    textos(v, 255, {"TipoComplementaria"});  // new-row default "."
    return v;
}

std::vector<ColumnaEsquema> extrasInmobiliario() {
    std::vector<ColumnaEsquema> v;
    textos(v, 1, {"ValorUtilizado"});
    importes(v, {"GastosReparacionImporte1"});
    textos(v, 2, {"DosInmuebles1Acce"});  // new-row default "No"
    return v;
}

// Columns that the new-row defaults set and no field of the screen binds.
std::vector<ColumnaEsquema> extrasMiembros() {
    std::vector<ColumnaEsquema> v;
    textos(v, 255, {"Solicitud", "Nacionalidad"});
    textos(v, 2, {"HojaRectificacion"});
    // Marks of a child added by the fiscal-data import from a nursery record.
    v.push_back(tipo(QStringLiteral("AvisoHijoGuarderia"), "SHORT"));
    textos(v, 50, {"NombreHijoGuarderia"});
    return v;
}

// Columns that the save of the agrarian screen derives for the presentation file.
std::vector<ColumnaEsquema> extrasAgrarias() {
    std::vector<ColumnaEsquema> v;
    textos(v, 2, {"AMediosProdAjenos", "APiensosTerceros", "AEcologica", "ACultivosRegadio",
                  "AActividadForestal", "AActPrioritaria"});
    importes(v, {"ASOLOPAC", "APerAsalariado"});
    for (const char* g : {"Amor", "Gasoil", "Fertili"}) {
        const QString p = QString::fromLatin1(g);
        for (const char* s : {"TPropiasRega", "TPropiasEco", "TPropiasNormal", "TArreRega", "TArreEco",
                              "TArreNormal", "GanNoEcoOtras", "GanEcoOtras", "GanEcoPorcino",
                              "GanNoEcoPorcino"})
            v.push_back(importe(p + QString::fromLatin1(s)));
    }
    v.push_back(importe(QStringLiteral("GasoilProducto16")));
    textos(v, 255, {"InicioActividad"});  // new-row default "No"
    for (int linea = 1; linea <= 16; ++linea) {
        const QString p = QStringLiteral("P%1").arg(linea);
        switch (linea) {
        case 1:
        case 3:
            for (const char* s : {"ExtensivaNormal", "ExtensivaIndice", "ExtensivaEcologicas",
                                  "IntensivaNormal", "IntensivaIndice", "IntensivaEcologicas"})
                v.push_back(importe(p + QString::fromLatin1(s)));
            break;
        case 2:
        case 6:
        case 9:
        case 12:
        case 13:
            for (const char* s : {"TPropiasNormal", "TPropiasInd", "TPropiasEcologicas", "TPropiasRegadio",
                                  "TArrendadasNormal", "TArrendadasInd", "TArrendadasEcologicas",
                                  "TArrendadasRegadio"})
                v.push_back(importe(p + QString::fromLatin1(s)));
            break;
        default:
            for (const char* s : {"ForestalNormal", "ForestalIndice", "ForestalEcologicas"})
                v.push_back(importe(p + QString::fromLatin1(s)));
        }
    }
    return v;
}

// Quantities, indices and flags that the save of the module screen derives.
std::vector<ColumnaEsquema> extrasModulos() {
    std::vector<ColumnaEsquema> v;
    importes(v, {"IHorasNorMod1", "IHoras60Mod1", "IHoras40Mod1", "IHorasConvenioMod1", "AHorasNorMod1",
                 "AHoras60Mod1", "AHoras40Mod1", "AHorasConvenioMod1", "AHorasAnoAnteriorMod1",
                 "AHorasConvenioAntMod1", "IHorasNorMod2", "IHoras60Mod2", "IHoras40Mod2",
                 "IHorasConvenioMod2", "AHorasNorMod2", "AHoras60Mod2", "AHoras40Mod2", "AHorasConvenioMod2",
                 "AHorasAnoAnteriorMod2", "UnidadesMod2", "UnidadesMod22", "UnidadesMod3", "DiasMod3",
                 "PlazasMod3", "Dias2Mod3", "HorasMod3", "ConsumosMod3", "UnidadesMod4", "DiasMod4",
                 "CapacidadMod4", "MesasMod4", "NumDiasMod4", "KmMod4", "UnidadesMod5", "DiasMod5",
                 "CapacidadMod5", "UnidadesMod6", "DiasMod6", "UnidadesMod7", "DiasMod7"});
    textos(v, 2, {"IncrePerAsa", "UnSoloLocal"});
    textos(v, 10, {"CapacidadCarga"});
    enteros(v, {"DiasTemporada", "NumPerAsalariadas", "Lorca", "AnoInicioAct", "MunicipioHabitantes",
                "NumVehiculosAfectos", "TractoCamiones"});
    return v;
}

TablaEsquema cotizaciones() {
    TablaEsquema t;
    t.nombre = QStringLiteral("Cotizaciones");
    t.columnas.push_back(texto(QStringLiteral("Codigo"), 9));
    t.columnas.push_back(tipo(QStringLiteral("Contador"), "COUNTER"));
    textos(t.columnas, 9, {"NifDeclarante", "NifConyuge"});
    textos(t.columnas, 2, {"MesesCompletosDec", "MesesCompletosCon", "EjerActCompletosDec", "EjerActCompletosCon"});
    for (const char* p : {"ImporteDec", "ImporteCon"})
        for (int m = 1; m <= 12; ++m)
            t.columnas.push_back(importe(QString::fromLatin1(p) + dosCifras(m)));
    for (const char* p : {"EjerActDec", "EjerActCon"})
        for (int m = 1; m <= 12; ++m)
            t.columnas.push_back(tipo(QString::fromLatin1(p) + dosCifras(m), "SHORT"));
    t.indices.push_back({QStringLiteral("Principal"), {QStringLiteral("Codigo")}, true, true});
    return t;
}

std::vector<TablaEsquema> fijasAplicacion() {
    std::vector<TablaEsquema> v;
    v.push_back(cotizaciones());
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("Representantes");
        t.columnas = {texto(QStringLiteral("NIF"), 9), texto(QStringLiteral("Apellido1"), 20),
                      texto(QStringLiteral("Apellido2"), 20), texto(QStringLiteral("Nombre"), 15),
                      texto(QStringLiteral("Telefono"), 15)};
        t.indices.push_back({QStringLiteral("Principal"), {QStringLiteral("NIF")}, true, true});
        v.push_back(std::move(t));
    }
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("CodigosTraspasados");
        t.columnas = {texto(QStringLiteral("Codigo"), 9), texto(QStringLiteral("DiaHora"), 100)};
        t.indices.push_back({QStringLiteral("Principal"), {QStringLiteral("Codigo")}, true, true});
        v.push_back(std::move(t));
    }
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("ModelosPresentados");
        t.columnas = {texto(QStringLiteral("Codigo"), 9), texto(QStringLiteral("Modelo"), 3),
                      texto(QStringLiteral("Tipo"), 2), tipo(QStringLiteral("Contador"), "COUNTER"),
                      tipo(QStringLiteral("Respuesta"), "MEMO")};
        t.indices.push_back({QStringLiteral("Principal"),
                             {QStringLiteral("Codigo"), QStringLiteral("Modelo"), QStringLiteral("Tipo"),
                              QStringLiteral("Contador")},
                             true, true});
        v.push_back(std::move(t));
    }
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("Liquidaciones");
        // `Codigo` is the form's taxpayer key: "E" and the code.
        t.columnas = {texto(QStringLiteral("Codigo"), 10), texto(QStringLiteral("Modelo"), 4),
                      texto(QStringLiteral("Tipo"), 1), tipo(QStringLiteral("Hoja"), "SHORT"),
                      tipo(QStringLiteral("IndexCampo"), "SHORT"), texto(QStringLiteral("TipoCampo"), 1),
                      tipo(QStringLiteral("ValorNume"), "DOUBLE"), texto(QStringLiteral("ValorAlfa"), 255)};
        t.indices.push_back({QStringLiteral("Principal"),
                             {QStringLiteral("Codigo"), QStringLiteral("Modelo"), QStringLiteral("Tipo"),
                              QStringLiteral("Hoja"), QStringLiteral("IndexCampo")},
                             false, false});
        v.push_back(std::move(t));
    }
    return v;
}

std::vector<TablaEsquema> fijasLegal() {
    std::vector<TablaEsquema> v;
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("LegalRenta");
        t.columnas = {texto(QStringLiteral("Moneda"), 1), texto(QStringLiteral("Registro"), 1),
                      texto(QStringLiteral("Tipo"), 1), texto(QStringLiteral("Epigrafe"), 5),
                      texto(QStringLiteral("Descripcion"), 255)};
        for (int i = 1; i <= 7; ++i)
            t.columnas.push_back(texto(QStringLiteral("Descrip%1l").arg(i), 50));
        for (int i = 1; i <= 7; ++i)
            t.columnas.push_back(importe(QStringLiteral("Precio%1").arg(i)));
        t.columnas.push_back(importe(QStringLiteral("Exceso")));
        t.indices.push_back({QStringLiteral("Principal"),
                             {QStringLiteral("Moneda"), QStringLiteral("Registro"), QStringLiteral("Tipo"),
                              QStringLiteral("Epigrafe")},
                             true, true});
        v.push_back(std::move(t));
    }
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("Posiciones");
        t.columnas = {texto(QStringLiteral("Modelo"), 4),     texto(QStringLiteral("Tipo"), 1),
                      tipo(QStringLiteral("Hoja"), "SHORT"),  tipo(QStringLiteral("TabCampo"), "SHORT"),
                      tipo(QStringLiteral("IndexCampo"), "SHORT"), texto(QStringLiteral("TipoCampo"), 1),
                      tipo(QStringLiteral("NumCar"), "SHORT"), tipo(QStringLiteral("Accesible"), "YESNO"),
                      tipo(QStringLiteral("PCurrX"), "LONG"), tipo(QStringLiteral("PCurrY"), "LONG"),
                      tipo(QStringLiteral("PAncho"), "LONG"), tipo(QStringLiteral("PAlto"), "LONG"),
                      tipo(QStringLiteral("Calculo"), "MEMO"), tipo(QStringLiteral("Ayuda"), "MEMO")};
        t.indices.push_back({QStringLiteral("Principal"),
                             {QStringLiteral("Modelo"), QStringLiteral("Tipo"), QStringLiteral("Hoja"),
                              QStringLiteral("TabCampo")},
                             true, true});
        v.push_back(std::move(t));
    }
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("Escalas");
        t.columnas = {texto(QStringLiteral("Modelo"), 4), tipo(QStringLiteral("Indice"), "SHORT"),
                      importe(QStringLiteral("Base")), importe(QStringLiteral("Cuota")),
                      importe(QStringLiteral("Porcentaje"))};
        v.push_back(std::move(t));
    }
    {
        TablaEsquema t;
        t.nombre = QStringLiteral("ListadosHTML");
        t.columnas = {texto(QStringLiteral("Apli"), 3),    texto(QStringLiteral("Titulo"), 10),
                      tipo(QStringLiteral("Orden"), "SHORT"), texto(QStringLiteral("SubTit"), 255),
                      tipo(QStringLiteral("Diseño"), "MEMO"), texto(QStringLiteral("Marca"), 50),
                      tipo(QStringLiteral("Select"), "MEMO"), tipo(QStringLiteral("Listas"), "MEMO")};
        v.push_back(std::move(t));
    }
    return v;
}

TablaEsquema resultados(const QString& nombre) {
    TablaEsquema t;
    t.nombre = nombre;
    // The box blocks are 3801 little-endian 64-bit amounts (x 10000).
    t.columnas = {texto(QStringLiteral("ClaveRenta"), 9),  texto(QStringLiteral("Persona"), 2),
                  tipo(QStringLiteral("Cantidad"), "BLOB"), tipo(QStringLiteral("Cantidad2"), "BLOB"),
                  tipo(QStringLiteral("Cantidad3"), "BLOB"), texto(QStringLiteral("NumHijo1"), 2),
                  texto(QStringLiteral("NifHijo1"), 10),    tipo(QStringLiteral("CantidadH1"), "BLOB"),
                  texto(QStringLiteral("NumHijo2"), 2),     texto(QStringLiteral("NifHijo2"), 10),
                  tipo(QStringLiteral("CantidadH2"), "BLOB")};
    t.indices.push_back(
        {QStringLiteral("Principal"), {QStringLiteral("ClaveRenta"), QStringLiteral("Persona")}, true, true});
    return t;
}

TablaEsquema otrosResultados(const QString& nombre) {
    TablaEsquema t;
    t.nombre = nombre;
    t.columnas = {texto(QStringLiteral("ClaveRenta"), 9), texto(QStringLiteral("Persona"), 2),
                  tipo(QStringLiteral("Campo1"), "BYTE"), tipo(QStringLiteral("Campo2"), "BYTE"),
                  tipo(QStringLiteral("Contador"), "COUNTER")};
    for (int j = 1; j <= 100; ++j) {
        t.columnas.push_back(tipo(QStringLiteral("Casilla%1").arg(j), "SHORT"));
        t.columnas.push_back(importe(QStringLiteral("Cantidad%1").arg(j)));
    }
    t.indices.push_back({QStringLiteral("Principal"),
                         {QStringLiteral("ClaveRenta"), QStringLiteral("Persona"), QStringLiteral("Campo1"),
                          QStringLiteral("Campo2"), QStringLiteral("Contador")},
                         true, true});
    return t;
}

TablaEsquema resultadosDeclaraciones() {
    TablaEsquema t;
    t.nombre = QStringLiteral("ResultadosDeclaraciones");
    t.columnas = {texto(QStringLiteral("Codigo"), 9),  tipo(QStringLiteral("Contador"), "COUNTER"),
                  texto(QStringLiteral("Nif"), 9),     texto(QStringLiteral("Nombre"), 50),
                  texto(QStringLiteral("Tributacion"), 25)};
    importes(t.columnas, {"Renta", "Plazo2", "Patrimonio", "CuotaIntegra"});
    for (int i = 1; i <= 5; ++i)
        t.columnas.push_back(texto(QStringLiteral("Alfa%1").arg(i), 50));
    for (int i = 1; i <= 5; ++i)
        t.columnas.push_back(importe(QStringLiteral("Importe%1").arg(i)));
    t.indices.push_back(
        {QStringLiteral("Principal"), {QStringLiteral("Codigo"), QStringLiteral("Contador")}, true, true});
    return t;
}

std::vector<TablaEsquema> fijasTemporal() {
    std::vector<TablaEsquema> v;
    v.push_back(resultados(QStringLiteral("Resultados")));
    v.push_back(otrosResultados(QStringLiteral("OtrosResultados")));
    v.push_back(otrosResultados(QStringLiteral("DupOtrosResultados")));
    v.push_back(resultadosDeclaraciones());
    v.push_back(resultados(nombreResultadosVersion()));
    return v;
}

}  // namespace

std::vector<ColumnaEsquema> extrasTabla(const QString& tabla) {
    if (tabla == QLatin1String("Contribuyentes"))
        return extrasContribuyentes();
    if (tabla == QLatin1String("Importes Pendientes"))
        return extrasPendientes();
    if (tabla == QLatin1String("MiembrosUF"))
        return extrasMiembros();
    if (tabla == QLatin1String("Rendimientos Trabajo"))
        return {texto(QStringLiteral("ProlongacionLaboral"), 2)};
    if (tabla == QLatin1String("Capital Mobiliario"))
        return {texto(QStringLiteral("TipoEntidad"), 255)};
    if (tabla == QLatin1String("Actividades Directas"))
        return {texto(QStringLiteral("Reduccion"), 2)};
    if (tabla == QLatin1String("Ganancias Patrimoniales"))
        return {texto(QStringLiteral("ActualizaValor"), 2), importe(QStringLiteral("PremiosExentos"))};
    if (tabla == QLatin1String("Transparencia Fiscal"))
        return {texto(QStringLiteral("ClaveDividendos"), 255), texto(QStringLiteral("TipoEntidad"), 255)};
    if (tabla == QLatin1String("Deducciones Cuota"))
        return {texto(QStringLiteral("ValorRevisado"), 2), texto(QStringLiteral("CompensacionVivienda"), 2),
                texto(QStringLiteral("CuentaExtranjera"), 2), texto(QStringLiteral("ClaveCanarias"), 50)};
    if (tabla == QLatin1String("Capital Inmobiliario"))
        return extrasInmobiliario();
    if (tabla == QLatin1String("Actividades Agrarias"))
        return extrasAgrarias();
    if (tabla == QLatin1String("Actividades Estimacion Objetiva"))
        return extrasModulos();
    if (tabla == QLatin1String("Autonomicas03"))
        return {texto(QStringLiteral("PartoMultipleAsturias"), 2)};  // new-row default "No"
    return {};
}

std::vector<ColumnaEsquema> columnasActualizacion(const QString& tabla) {
    if (tabla == QLatin1String("Autonomicas03"))
        return {texto(QStringLiteral("CategoriaFamiliaNumerosaAsturias"), 10)};
    if (tabla == QLatin1String("Autonomicas12"))
        return {texto(QStringLiteral("CCCotizacionMadrid"), 20)};
    if (tabla != QLatin1String("Importes Pendientes"))
        return {};
    std::vector<ColumnaEsquema> v;
    importes(v, {"ResAIngresar", "ResEfectivamenteIngresado", "DeudaPendiente", "ResADevolver"});
    for (const char* suf : {"Dec", "Con"}) {
        const QString s = QString::fromLatin1(suf);
        v.push_back(texto(QStringLiteral("IndAConjJustificante") + s, 15));
        v.push_back(importe(QStringLiteral("IndAConjResAIngresar") + s));
        v.push_back(importe(QStringLiteral("IndAConjResEfectivamenteIngresado") + s));
        v.push_back(importe(QStringLiteral("IndAConjDeudaPendiente") + s));
        v.push_back(importe(QStringLiteral("IndAConjResADevolver") + s));
    }
    v.push_back(texto(QStringLiteral("ConjAIndJustificante"), 15));
    importes(v, {"ConjAIndResAIngresar", "ConjAIndResEfectivamenteIngresado", "ConjAIndDeudaPendiente",
                 "ConjAIndResADevolver"});
    return v;
}

std::vector<TablaEsquema> tablasFijas(BaseEsquema base) {
    switch (base) {
    case BaseEsquema::Aplicacion: return fijasAplicacion();
    case BaseEsquema::Legal: return fijasLegal();
    case BaseEsquema::Temporal: return fijasTemporal();
    case BaseEsquema::General: break;
    }
    return {};
}

}  // namespace vex::esquema_int

namespace vex {

const QStringList& TablasCategoria() {
    static const QStringList l = {
        QStringLiteral("MiembrosUF"),
        QStringLiteral("Rendimientos Trabajo"),
        QStringLiteral("Capital Inmobiliario"),
        QStringLiteral("Capital Mobiliario"),
        QStringLiteral("Actividades Directas"),
        QStringLiteral("Actividades Estimacion Objetiva"),
        QStringLiteral("Actividades Agrarias"),
        QStringLiteral("Transparencia Fiscal"),
        QStringLiteral("Ganancias Patrimoniales"),
        QStringLiteral("Reducciones Base"),
        QStringLiteral("Deducciones Cuota"),
        QStringLiteral("Datos Patrimoniales"),
        QStringLiteral("Importes Pendientes"),
    };
    return l;
}

QString TablaAutonomica(int comunidad) {
    if (comunidad < 1 || comunidad > kComunidades) return {};
    return QStringLiteral("Autonomicas%1").arg(comunidad, 2, 10, QLatin1Char('0'));
}

}  // namespace vex
