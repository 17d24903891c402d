// The schema: where each table lives, the declared type of its columns, its
// indexes, and that it holds every column the catalogue binds and the
// calculation, the save and the file writers name.
#include "datamodel/Catalogo.h"
#include "datamodel/Esquema.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace vex;

namespace {

QStringList nombresTablas(BaseEsquema base) {
    QStringList l;
    for (const TablaEsquema& t : tablasEsquema(base))
        l << t.nombre;
    return l;
}

}  // namespace

TEST(Esquema, CadaTablaEnSuBaseDeDatos) {
    EXPECT_EQ(nombresTablas(BaseEsquema::General), QStringList{QStringLiteral("Contribuyentes")});

    const QStringList aplicacion = nombresTablas(BaseEsquema::Aplicacion);
    for (const char* n : {"MiembrosUF", "Rendimientos Trabajo", "Capital Inmobiliario", "Capital Mobiliario",
                          "Actividades Directas", "Actividades Estimacion Objetiva", "Actividades Agrarias",
                          "Transparencia Fiscal", "Ganancias Patrimoniales", "Reducciones Base",
                          "Deducciones Cuota", "Datos Patrimoniales", "Importes Pendientes", "Representantes",
                          "Cotizaciones", "CodigosTraspasados", "ModelosPresentados", "Liquidaciones"})
        EXPECT_TRUE(aplicacion.contains(QString::fromUtf8(n))) << n;
    for (int c = 1; c <= 20; ++c)
        EXPECT_TRUE(aplicacion.contains(QStringLiteral("Autonomicas%1").arg(c, 2, 10, QLatin1Char('0')))) << c;
    EXPECT_EQ(aplicacion.size(), 13 + 20 + 5);

    EXPECT_EQ(nombresTablas(BaseEsquema::Legal),
              (QStringList{"LegalRenta", "Posiciones", "Escalas", "ListadosHTML"}));
    EXPECT_EQ(nombresTablas(BaseEsquema::Temporal),
              (QStringList{"Resultados", "OtrosResultados", "DupOtrosResultados", "ResultadosDeclaraciones",
                           "Resultados102"}));

    BaseEsquema b;
    ASSERT_TRUE(baseDeTabla(QStringLiteral("capital inmobiliario"), &b));
    EXPECT_EQ(b, BaseEsquema::Aplicacion);
    EXPECT_EQ(tablaEsquema(QStringLiteral("NoExiste")), nullptr);
}

TEST(Esquema, TiposDeclaradosDeLasColumnas) {
    struct Caso {
        const char* tabla;
        const char* columna;
        const char* tipo;
        int tamano;
    } casos[] = {
        // Catalogue format codes: A09 text of nine, M99 memo, F10 date, F05
        // day and month as text, n02 and D1102 amounts, LA list values as text.
        {"Contribuyentes", "Codigo", "TEXT", 9},
        {"Contribuyentes", "Apellido1", "TEXT", 20},
        {"Contribuyentes", "Notas", "MEMO", 0},
        {"Contribuyentes", "FechaNacimiento", "DATE", 0},
        {"Contribuyentes", "PeriodoImpositivo", "TEXT", 5},
        {"Contribuyentes", "Discapacidad", "CURRENCY", 0},
        {"Contribuyentes", "ImporteDeduccion", "CURRENCY", 0},
        {"Contribuyentes", "EstadoCivil", "TEXT", 255},
        {"Contribuyentes", "Apl2", "SHORT", 0},
        {"Contribuyentes", "Contador", "COUNTER", 0},
        // The heading of a module activity is text ("0", "6441", "65941").
        {"Actividades Estimacion Objetiva", "Epigrafe", "TEXT", 5},
        {"Actividades Estimacion Objetiva", "MunicipioHabitantes", "LONG", 0},
        {"Actividades Estimacion Objetiva", "UnidadesMod3", "CURRENCY", 0},
        {"Actividades Agrarias", "AEcologica", "TEXT", 2},
        {"Actividades Agrarias", "P13TArrendadasRegadio", "CURRENCY", 0},
        {"Capital Inmobiliario", "AEAT", "SHORT", 0},
        // Schema upgrade: text 15, currency; Asturias text 10; Madrid text 20.
        {"Importes Pendientes", "IndAConjJustificanteDec", "TEXT", 15},
        {"Importes Pendientes", "ConjAIndResADevolver", "CURRENCY", 0},
        {"Autonomicas03", "CategoriaFamiliaNumerosaAsturias", "TEXT", 10},
        {"Autonomicas12", "CCCotizacionMadrid", "TEXT", 20},
        {"Importes Pendientes", "ComplementariaC122", "TEXT", 2},
        // Contributions: amounts and month marks 0 or 1.
        {"Cotizaciones", "ImporteCon12", "CURRENCY", 0},
        {"Cotizaciones", "EjerActDec01", "SHORT", 0},
        // Result tables: box blocks as bytes, annex pairs short/currency.
        {"Resultados", "ClaveRenta", "TEXT", 9},
        {"Resultados", "Cantidad", "BLOB", 0},
        {"Resultados", "NifHijo2", "TEXT", 10},
        {"OtrosResultados", "Campo1", "BYTE", 0},
        {"OtrosResultados", "Casilla100", "SHORT", 0},
        {"OtrosResultados", "Cantidad100", "CURRENCY", 0},
        {"DupOtrosResultados", "Contador", "COUNTER", 0},
        {"ResultadosDeclaraciones", "Tributacion", "TEXT", 25},
        {"ResultadosDeclaraciones", "Importe5", "CURRENCY", 0},
        {"Resultados102", "CantidadH2", "BLOB", 0},
        // Forms and reference tables.
        {"Liquidaciones", "ValorNume", "DOUBLE", 0},
        {"Posiciones", "Accesible", "YESNO", 0},
        {"Escalas", "Porcentaje", "CURRENCY", 0},
        {"ListadosHTML", "Diseño", "MEMO", 0},
        {"LegalRenta", "Exceso", "CURRENCY", 0},
        {"ModelosPresentados", "Respuesta", "MEMO", 0},
    };
    for (const Caso& c : casos) {
        const TablaEsquema* t = tablaEsquema(QString::fromUtf8(c.tabla));
        ASSERT_NE(t, nullptr) << c.tabla;
        const ColumnaEsquema* col = t->columna(QString::fromUtf8(c.columna));
        ASSERT_NE(col, nullptr) << c.tabla << "." << c.columna;
        EXPECT_EQ(col->tipo, QString::fromLatin1(c.tipo)) << c.tabla << "." << c.columna;
        EXPECT_EQ(col->tamano, c.tamano) << c.tabla << "." << c.columna;
    }
    EXPECT_EQ(tablaEsquema(QStringLiteral("OtrosResultados"))->columnas.size(), 5u + 200u);
    EXPECT_EQ(tablaEsquema(QStringLiteral("ResultadosDeclaraciones"))->columnas.size(), 19u);
}

TEST(Esquema, ColumnasEIndicesBienFormados) {
    const QSet<QString> tipos = {"CURRENCY", "DATE", "TEXT", "MEMO", "BYTE", "SHORT", "LONG",
                                 "DOUBLE",   "SINGLE", "YESNO", "BLOB", "COUNTER"};
    for (BaseEsquema b : {BaseEsquema::General, BaseEsquema::Aplicacion, BaseEsquema::Legal, BaseEsquema::Temporal}) {
        for (const TablaEsquema& t : tablasEsquema(b)) {
            QSet<QString> vistas;
            int contadores = 0;
            for (const ColumnaEsquema& c : t.columnas) {
                EXPECT_TRUE(tipos.contains(c.tipo)) << qPrintable(t.nombre) << "." << qPrintable(c.nombre);
                if (c.tipo == QLatin1String("TEXT")) {
                    EXPECT_TRUE(c.tamano >= 1 && c.tamano <= 255) << qPrintable(t.nombre) << "." << qPrintable(c.nombre);
                }
                EXPECT_FALSE(vistas.contains(c.nombre.toLower())) << "repetida " << qPrintable(t.nombre) << "."
                                                                  << qPrintable(c.nombre);
                vistas.insert(c.nombre.toLower());
                if (c.tipo == QLatin1String("COUNTER")) {
                    ++contadores;
                    EXPECT_EQ(c.nombre, QStringLiteral("Contador")) << qPrintable(t.nombre);
                }
            }
            EXPECT_LE(contadores, 1) << qPrintable(t.nombre);
            for (const IndiceEsquema& i : t.indices)
                for (const QString& c : i.columnas)
                    EXPECT_NE(t.columna(c), nullptr) << qPrintable(t.nombre) << " " << qPrintable(i.nombre) << " "
                                                      << qPrintable(c);
        }
    }
}

TEST(Esquema, IndicesPorLosQueSeBusca) {
    struct Caso {
        const char* tabla;
        const char* indice;
        QStringList columnas;
    } casos[] = {
        {"Contribuyentes", "Principal", {"Codigo"}},
        {"MiembrosUF", "Principal", {"Codigo", "Contador"}},
        {"MiembrosUF", "CodigoPar", {"Codigo", "Parentesco"}},
        {"MiembrosUF", "CódigoNif", {"Codigo", "Nif"}},  // the column is spelt "Nif"
        {"Actividades Estimacion Objetiva", "Principal", {"Codigo", "Contador"}},
        {"Autonomicas17", "Principal", {"Codigo", "Contador"}},
        {"Representantes", "Principal", {"NIF"}},
        {"Cotizaciones", "Principal", {"Codigo"}},
        {"CodigosTraspasados", "Principal", {"Codigo"}},
        {"Liquidaciones", "Principal", {"Codigo", "Modelo", "Tipo", "Hoja", "IndexCampo"}},
        {"LegalRenta", "Principal", {"Moneda", "Registro", "Tipo", "Epigrafe"}},
        {"Posiciones", "Principal", {"Modelo", "Tipo", "Hoja", "TabCampo"}},
        {"Resultados", "Principal", {"ClaveRenta", "Persona"}},
        {"OtrosResultados", "Principal", {"ClaveRenta", "Persona", "Campo1", "Campo2", "Contador"}},
        {"ResultadosDeclaraciones", "Principal", {"Codigo", "Contador"}},
    };
    for (const Caso& c : casos) {
        const TablaEsquema* t = tablaEsquema(QString::fromUtf8(c.tabla));
        ASSERT_NE(t, nullptr) << c.tabla;
        const IndiceEsquema* i = t->indice(QString::fromUtf8(c.indice));
        ASSERT_NE(i, nullptr) << c.tabla << " " << c.indice;
        EXPECT_EQ(i->columnas, c.columnas) << c.tabla << " " << c.indice;
    }
    // Every per-taxpayer table is keyed by code and row number.
    for (const TablaEsquema& t : tablasEsquema(BaseEsquema::Aplicacion)) {
        if (!t.columna(QStringLiteral("Contador")) || !t.columna(QStringLiteral("AEAT")))
            continue;
        ASSERT_NE(t.indice(QStringLiteral("Principal")), nullptr) << qPrintable(t.nombre);
        EXPECT_EQ(t.indice(QStringLiteral("Principal"))->columnas,
                  (QStringList{QStringLiteral("Codigo"), QStringLiteral("Contador")}))
            << qPrintable(t.nombre);
    }
}

TEST(Esquema, CadaCampoDelCatalogoTieneSuColumna) {
    int comprobadas = 0;
    for (const PantallaCatalogo& p : catalogo()) {
        if (p.tabla.isEmpty())
            continue;  // the code dialog has no table
        for (const EntradaCatalogo& e : p.entradas) {
            const QString col = e.columna.trimmed();
            bool soloDigitos = !col.isEmpty();
            for (QChar ch : col)
                soloDigitos = soloDigitos && ch.isDigit();
            if (col.isEmpty() || soloDigitos)
                continue;
            if (p.nombre == QLatin1String("DedAuto")) {
                for (int c = 1; c <= 20; ++c) {
                    if (e.comunidad != 0 && e.comunidad != c)
                        continue;
                    const QString tabla = QStringLiteral("Autonomicas%1").arg(c, 2, 10, QLatin1Char('0'));
                    EXPECT_NE(tablaEsquema(tabla)->columna(col), nullptr) << qPrintable(tabla) << "." << qPrintable(col);
                    ++comprobadas;
                }
                continue;
            }
            const TablaEsquema* t = tablaEsquema(p.tabla);
            ASSERT_NE(t, nullptr) << qPrintable(p.tabla);
            EXPECT_NE(t->columna(col), nullptr) << qPrintable(p.tabla) << "." << qPrintable(col);
            ++comprobadas;
        }
    }
    EXPECT_GT(comprobadas, 1000);
    // A community's table holds only the common columns and its own.
    EXPECT_EQ(tablaEsquema(QStringLiteral("Autonomicas02"))->columna(QStringLiteral("AlquilerAndalucia")), nullptr);
    EXPECT_EQ(tablaEsquema(QStringLiteral("Autonomicas14"))->columnas.size(), 9u);  // Codigo, Contador, six common, AEAT
}

// Columns that the calculation, the save, the defaults, the presentation and
// exchange files and the maintenance read or write by name.
TEST(Esquema, ColumnasQueNombranElCalculoYLosFicheros) {
    struct Caso {
        const char* tabla;
        QStringList columnas;
    } casos[] = {
        // Taxpayer queries, new-code defaults, carry-over and the writers.
        {"Contribuyentes",
         {"Codigo", "Apl1", "Apl2", "Apl3", "Apl4", "Apl5", "NIF", "Apellido1", "Apellido2", "Nombre", "Siglas",
          "RepresentanteSiglas", "HojaRectificacion", "Nacionalidad", "TributacionIRPF", "EstadoDeclaracionIRPF",
          "CambioDomicilio", "BorradorDeclarante", "BorradorConyuge", "FechaValidezNIF", "ComunidadAutonoma",
          "AEAT", "Solicitud", "CodigoProvincia", "PaisResidencia", "PaisResidenciaUE", "Fax", "AltoRiesgoAragon",
          "RepresentanteNif", "BancoIBAN2", "BancoCuenta2", "PaisRentaExtranjero", "HijosExcedenFamNum"}},
        // Spouse query and the presentation files.
        {"MiembrosUF",
         {"Codigo", "Contador", "Parentesco", "NIF", "Apellido1", "Apellido2", "Nombre", "FechaValidezNIF", "Sexo",
          "Calcular", "ImprimeRenta", "Solicitud", "ComunidadAutonoma", "BancoIBAN", "BancoCuenta",
          "GuarderiasMaternidad", "MesGuarderia01", "MesGuarderia12", "Infancia12", "AvisoHijoGuarderia",
          "NombreHijoGuarderia", "Nacionalidad", "HojaRectificacion"}},
        {"Rendimientos Trabajo",
         {"Perceptor", "PlanesPensionEmpresarial", "DecisionTrabajador", "EntidadPlanPension", "EntidadDecision",
          "ProlongacionLaboral"}},
        // Save of the real-estate screen, carry-over, habitual-dwelling query.
        {"Capital Inmobiliario",
         {"TipoInmueble", "ValorUtilizado", "ValorCatastral", "ValorAdquisicion", "ValorComprobado",
          "GastosReparacion", "GastosReparacionImporte1", "Pendiente2019", "Pendiente2022", "Aplicado2019",
          "Resto2020", "PendienteEjercicio", "DiasUsoInmueble", "ServiciosPersonalesNIF1", "GastosReparacionNIF5",
          "NIFMejora33Acce", "FechaMejora3Amor", "FechaMejora23Acce", "Direccion3Acce", "NifAtribucion",
          "IdentificacionNoResidente3", "DosInmuebles1Acce", "AEAT"}},
        {"Capital Mobiliario", {"ClaseActivoPatrimonio", "Saldo3112", "NifOtroPais", "TipoEntidad"}},
        // Save of the module screen (quantities, indices and flags).
        {"Actividades Estimacion Objetiva",
         {"Epigrafe", "NIF", "Perceptor", "DescripcionActividad", "DomicilioActividad", "PorcentajeParticipacion",
          "Reduccion", "Calcular", "Definicion1", "Definicion7", "NumeroUnidades7", "NetoModulo7", "NumDiasAct",
          "HorasConvenioMod1", "ANumPerAnoAnteriorMod2", "NumeroMesas", "Temporada", "Especial", "PequeñaDimension",
          "ImporteLorca", "InicioActividad", "IncentivosInversion", "IndicadorDANA", "AHorasConvenioAntMod1",
          "IncrePerAsa", "UnidadesMod22", "PlazasMod3", "Dias2Mod3", "KmMod4", "CapacidadMod5", "DiasMod7",
          "DiasTemporada", "UnSoloLocal", "CapacidadCarga", "NumPerAsalariadas", "Lorca", "AnoInicioAct",
          "MunicipioHabitantes", "NumVehiculosAfectos", "TractoCamiones"}},
        // Save of the agrarian screen.
        {"Actividades Agrarias",
         {"ClaveActividad", "ActividadEcologica", "PorCultivoEnergia", "ASOLOPAC", "AMediosProdAjenos",
          "AActPrioritaria", "APerAsalariado", "P1_Ingreso", "P2_IngresoPropias", "P2TPropiasRegadio",
          "P16ForestalEcologicas", "AmorTPropiasRega", "GasoilProducto16", "FertiliGanNoEcoPorcino",
          "PlasticosGanaderas", "InicioActividad"}},
        {"Ganancias Patrimoniales", {"Clase", "FechaAdquisicion", "PremiosExentos", "ActualizaValor", "AñosCobro"}},
        {"Datos Patrimoniales", {"Apartado", "ValorPatrimonial", "PorcentajeIndividual", "Matricula"}},
        {"Reducciones Base", {"NifEmpleador", "DescripcionEntidad", "IdentificacionNoResidente"}},
        {"Deducciones Cuota", {"ValorRevisado", "CompensacionVivienda", "CuentaExtranjera", "ClaveCanarias"}},
        {"Transparencia Fiscal", {"ClaveDividendos", "TipoEntidad"}},
        // Save of the pending-amounts screen, schema upgrade, liquidation.
        {"Importes Pendientes",
         {"Ejercicio", "Perceptor1", "ComplementariaC107", "ComplementariaC122", "IComplementariaPatrimonio",
          "ResAIngresar", "IndAConjResADevolverCon", "ConjAIndJustificante", "FechaCalculoDemora",
          "IngresoDevDemora", "FechaIngDevDemora", "InteresesDemoraEstatal", "JustificanteSustitutiva",
          "TipoComplementaria"}},
        {"Autonomicas05", {"Descripcion", "Perceptor1", "Perceptor2", "Calcular", "Nif", "NifPaisResidencia",
                           "RefCatastralEnergeticaCanarias", "RefCatastralPuestaCanarias"}},
        {"Autonomicas13", {"RefCatastralMurcia"}},
        {"Autonomicas17", {"RefCatastralValencia"}},
        {"Autonomicas03", {"PartoMultipleAsturias", "CategoriaFamiliaNumerosaAsturias"}},
        {"Cotizaciones", {"Codigo", "NifDeclarante", "NifConyuge", "MesesCompletosDec", "MesesCompletosCon",
                          "ImporteDec01", "ImporteCon12", "EjerActDec01", "EjerActCon12", "EjerActCompletosDec",
                          "EjerActCompletosCon"}},
        {"Representantes", {"NIF", "Apellido1", "Apellido2", "Nombre", "Telefono"}},
        {"CodigosTraspasados", {"Codigo", "DiaHora"}},
        {"ModelosPresentados", {"Codigo", "Modelo", "Tipo", "Contador", "Respuesta"}},
        {"LegalRenta", {"Moneda", "Registro", "Tipo", "Epigrafe", "Descripcion", "Descrip1l", "Descrip7l",
                        "Precio1", "Precio7", "Exceso"}},
        {"ListadosHTML", {"Apli", "Titulo", "Orden", "SubTit", "Diseño", "Marca", "Select", "Listas"}},
    };
    for (const Caso& c : casos) {
        const TablaEsquema* t = tablaEsquema(QString::fromUtf8(c.tabla));
        ASSERT_NE(t, nullptr) << c.tabla;
        for (const QString& col : c.columnas)
            EXPECT_NE(t->columna(col), nullptr) << c.tabla << "." << qPrintable(col);
    }
}

TEST(Esquema, GruposDeLaActualizacionDeLaBaseDeAplicacion) {
    const std::vector<GrupoActualizacion> grupos = gruposActualizacion();
    ASSERT_EQ(grupos.size(), 3u);
    EXPECT_EQ(grupos[0].tabla, QStringLiteral("Importes Pendientes"));
    EXPECT_EQ(grupos[0].columnas.size(), 19u);  // four results, five per direction and person
    EXPECT_EQ(grupos[0].columnas.front().nombre, QStringLiteral("ResAIngresar"));
    EXPECT_EQ(grupos[0].columnas.back().nombre, QStringLiteral("ConjAIndResADevolver"));
    EXPECT_EQ(grupos[1].columnaPrueba, QStringLiteral("CategoriaFamiliaNumerosaAsturias"));
    EXPECT_EQ(grupos[2].columnas.at(0).tamano, 20);
    // A database made from the template already has every column: the upgrade adds nothing.
    for (const GrupoActualizacion& g : grupos) {
        const TablaEsquema* t = tablaEsquema(g.tabla);
        ASSERT_NE(t, nullptr);
        EXPECT_NE(t->columna(g.columnaPrueba), nullptr);
        for (const ColumnaEsquema& c : g.columnas) {
            ASSERT_NE(t->columna(c.nombre), nullptr) << qPrintable(c.nombre);
            EXPECT_EQ(t->columna(c.nombre)->tipo, c.tipo) << qPrintable(c.nombre);
            EXPECT_EQ(t->columna(c.nombre)->tamano, c.tamano) << qPrintable(c.nombre);
        }
    }
}
