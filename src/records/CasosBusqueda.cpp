// The browse cases. Computed fields are named with a lower-case "v"; a
// holder label is the stored holder from its third character on, and sorts
// by the stored value; a sum of amounts counts an empty amount as 0 and
// sorts by the same sum.
#include "records/CasosBusqueda.h"

namespace vex {

namespace {

using A = AlineacionColumna;
const QString kImporte = QStringLiteral("#,##0.00");
const QString kPorcentaje = QStringLiteral("#0.00");

QString suma(std::initializer_list<const char*> columnas) {
    QStringList partes;
    for (const char* c : columnas) partes << QStringLiteral("ifnull(%1,0)").arg(QString::fromLatin1(c));
    return QLatin1Char('(') + partes.join(QLatin1Char('+')) + QLatin1Char(')');
}
QString etiqueta(const char* columna) { return QStringLiteral("substr(%1,3)").arg(QString::fromLatin1(columna)); }

ColumnaBusqueda col(const char* campo, const char* titulo, int ancho, A alin = A::General, QString formato = {},
                    QString orden = {}) {
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), ancho, alin, std::move(formato), std::move(orden)};
}
ColumnaBusqueda imp(const char* campo, const char* titulo, int ancho, QString orden = {}) {
    return col(campo, titulo, ancho, A::Derecha, kImporte, std::move(orden));
}
ColumnaBusqueda pct(const char* campo, const char* titulo, int ancho) {
    return col(campo, titulo, ancho, A::Derecha, kPorcentaje);
}
ColumnaBusqueda titular(const char* campo, const char* titulo, int ancho, const char* origen) {
    return col(campo, titulo, ancho, A::General, {}, QString::fromLatin1(origen));
}
ColumnaBusqueda marcaAeat() {
    ColumnaBusqueda c = col("vA1", "AEAT", 500, A::Centro, {}, QStringLiteral("AEAT"));
    c.marca = true;
    return c;
}
ColumnaBusqueda calculo() { return col("Calcular", "Cálculo", 650, A::Centro); }

const QString kAeat = QStringLiteral("CASE WHEN AEAT = 1 THEN 'Sí' ELSE 'No' END AS vA1");

// A category case: the rows of one code in the category's table.
CasoBusqueda categoria(int carpeta, const char* clave, const char* tabla, const char* titulo, QString campos,
                       const char* orden, std::vector<ColumnaBusqueda> columnas, bool conAeat = true) {
    CasoBusqueda c;
    c.clave = QString::fromLatin1(clave);
    c.base = BaseBusqueda::Aplicacion;
    c.titulo = QString::fromUtf8(titulo);
    c.campos = QStringLiteral("Contador, Codigo, ") + campos + (conAeat ? QStringLiteral(", ") + kAeat : QString()) +
               QStringLiteral(", Calcular");
    c.tabla = QString::fromLatin1(tabla);
    c.filtro = QStringLiteral("Codigo = ?");
    c.parametros = {QStringLiteral("codigo")};
    c.orden = QString::fromLatin1(orden);
    if (conAeat) columnas.push_back(marcaAeat());
    columnas.push_back(calculo());
    c.columnas = std::move(columnas);
    c.carpeta = carpeta;
    return c;
}

CasoBusqueda contribuyentes(bool todos) {
    CasoBusqueda c;
    c.clave = todos ? QStringLiteral("EntradaDatosT") : QStringLiteral("EntradaDatos");
    c.base = BaseBusqueda::General;
    c.titulo = QStringLiteral("Búsqueda de Contribuyentes ") +
               (todos ? QStringLiteral("(Todos)") : QStringLiteral("(Sólo de la aplicación VEX)"));
    c.campos = QStringLiteral("Codigo, Nif, Apellido1, Apellido2, Nombre");
    if (todos)
        for (int i = 1; i <= 5; ++i)
            c.campos += QStringLiteral(", CASE WHEN Apl%1 = 1 THEN '×' ELSE '' END AS vA%1").arg(i);
    c.tabla = QStringLiteral("Contribuyentes");
    c.filtro = todos ? QStringLiteral("trim(Nombre) <> ''") : QStringLiteral("Apl2 = 1");
    c.orden = QStringLiteral("Apellido1");
    c.ordenConCodigo = QStringLiteral("Codigo");
    c.columnas = {col("Codigo", "Código", 1200), col("Nif", "Dni", 1200), col("Apellido1", "1r Apellido", 2400),
                  col("Apellido2", "2º Apellido", 2400), col("Nombre", "Nombre", 2200)};
    if (todos) {
        // The suite's other applications are named as on the taxpayer screen's check boxes.
        for (int i = 1; i <= 4; ++i) {
            ColumnaBusqueda m = col("", "", 400, A::Centro, {}, QStringLiteral("Apl%1").arg(i));
            m.titulo = i == 2 ? QStringLiteral("Vex") : QStringLiteral("Apl%1").arg(i);
            m.campo = QStringLiteral("vA%1").arg(i);
            m.marca = true;
            c.columnas.push_back(m);
        }
    }
    c.devuelve = ClaveBusqueda::PrimeraColumna;
    c.campoInicio = QStringLiteral("Codigo");
    return c;
}

CasoBusqueda inmuebles(bool accesorios) {
    CasoBusqueda c;
    c.clave = accesorios ? QStringLiteral("InmobiliarioAc") : QStringLiteral("InmobiliarioAcN");
    c.base = BaseBusqueda::Aplicacion;
    c.titulo = accesorios ? QStringLiteral("Búsqueda de Inmuebles accesorios")
                          : QStringLiteral("Búsqueda de Inmuebles vinculados");
    const QString direccion = QStringLiteral(
        "(trim(ifnull(Domicilio,'')) || ' ' || trim(ifnull(Municipio,'')) || ' ' || trim(ifnull(Provincia,'')))");
    c.campos = QStringLiteral("Contador, substr(TipoInmueble,4) AS vTI, ") + direccion +
               QStringLiteral(" AS vDIR, ReferenciaCatastral, substr(SituacionClave,3) AS vSC");
    if (accesorios)
        c.campos += QStringLiteral(", PorcentajeParticipacion, PorcentajeUsufructuario, ValorAdquisicion, "
                                   "ValorCatastral, ValorCatastralConstruccionAmor");
    c.tabla = QStringLiteral("Capital Inmobiliario");
    c.filtro = QStringLiteral("Codigo = ? AND letra_valor(TipoInmueble,2) IN ('VA','AF','RA','RB','LA','AI') AND ") +
               (accesorios ? QStringLiteral("ifnull(InmuebleAccesorio,'') = 'Sí'")
                           : QStringLiteral("ifnull(InmuebleAccesorio,'') <> 'Sí'"));
    c.parametros = {QStringLiteral("codigo")};
    c.orden = QStringLiteral("Contador, TipoInmueble");
    c.columnas = {col("vTI", "Tipo de inmueble", 4000, A::General, {}, QStringLiteral("TipoInmueble")),
                  col("vDIR", "Dirección del inmueble", 4000, A::General, {}, direccion),
                  col("ReferenciaCatastral", "Referencia Catastral", 2500),
                  col("vSC", "Situación del inmueble", accesorios ? 3400 : 5100, A::General, {},
                      QStringLiteral("SituacionClave"))};
    c.devuelve = accesorios ? ClaveBusqueda::Inmueble : ClaveBusqueda::Campo;
    c.campoClave = QStringLiteral("ReferenciaCatastral");
    return c;
}

std::vector<CasoBusqueda> construir() {
    std::vector<CasoBusqueda> v;
    v.push_back(contribuyentes(false));
    v.push_back(contribuyentes(true));
    {
        CasoBusqueda c;
        c.clave = QStringLiteral("Representantes");
        c.base = BaseBusqueda::Aplicacion;
        c.titulo = QStringLiteral("Búsqueda de Representantes");
        // A missing part leaves the whole name empty.
        const QString nombre = QStringLiteral("(Apellido1 || ' ' || Apellido2 || ' ' || Nombre)");
        c.campos = QStringLiteral("Nif, ") + nombre + QStringLiteral(" AS vNom");
        c.tabla = QStringLiteral("Representantes");
        c.orden = QStringLiteral("Nif");
        c.columnas = {col("Nif", "N.I.F.", 1300), col("vNom", "Apellidos y Nombre", 5000, A::General, {}, nombre)};
        c.campoClave = QStringLiteral("Nif");
        v.push_back(c);
    }
    {
        CasoBusqueda c;
        c.clave = QStringLiteral("Legal");
        c.base = BaseBusqueda::Legal;
        c.titulo = QStringLiteral("Búsqueda de Epígrafes");
        c.campos = QStringLiteral("Epigrafe, Descripcion");
        c.tabla = QStringLiteral("LegalRenta");
        c.filtro = QStringLiteral("Moneda = ? AND Registro = ? AND Tipo = ?");
        c.parametros = {QStringLiteral("moneda"), QStringLiteral("codigo"), QStringLiteral("tipo")};
        c.orden = QStringLiteral("Epigrafe");
        c.columnas = {col("Epigrafe", "Epígrafe", 1300), col("Descripcion", "Descripción", 5000)};
        c.campoClave = QStringLiteral("Epigrafe");
        c.campoInicio = QStringLiteral("Epigrafe");
        v.push_back(c);
    }
    v.push_back(inmuebles(false));
    v.push_back(inmuebles(true));

    v.push_back(categoria(0, "MiembrosUF", "MiembrosUF", "Búsqueda de Miembros de la Unidad Familiar",
                          QStringLiteral("Nif, Apellido1, Apellido2, Nombre, Parentesco, FechaNacimiento"),
                          "Parentesco, FechaNacimiento",
                          {col("Nif", "Dni", 1300), col("Apellido1", "1r Apellido", 2100),
                           col("Apellido2", "2º Apellido", 2100), col("Nombre", "Nombre", 1600),
                           col("Parentesco", "Parentesco", 1200), col("FechaNacimiento", "Fecha Nac.", 1200)}));
    {
        const QString gastos = suma({"SeguridadSocial", "CuotaSindical", "ColegiosProfesionales", "DefensaJuridica"});
        v.push_back(categoria(1, "Trabajo", "Rendimientos Trabajo", "Búsqueda de Rendimientos del Trabajo",
                              etiqueta("Perceptor") + QStringLiteral(" AS vPer, EntidadPagadora, Ingresos, Retencion, ") +
                                  gastos + QStringLiteral(" AS vGastos, ConceptoEspecie, Valoracion"),
                              "Perceptor",
                              {titular("vPer", "Titular", 1000, "Perceptor"), col("EntidadPagadora", "Entidad Pagadora", 2000),
                               imp("Ingresos", "Ingresos", 1400), imp("Retencion", "Retención", 1300),
                               imp("vGastos", "Gastos", 1200, gastos), col("ConceptoEspecie", "Concepto Especie", 2000),
                               imp("Valoracion", "Valoración", 1200)}));
    }
    v.push_back(categoria(2, "Inmobiliario", "Capital Inmobiliario", "Búsqueda de Inmuebles",
                          QStringLiteral("PorcentajeParticipacion, ") + etiqueta("Perceptor1") + QStringLiteral(" AS vPer1, ") +
                              etiqueta("Perceptor2") +
                              QStringLiteral(" AS vPer2, letra_valor(TipoInmueble,2) AS vTI, Domicilio, ReferenciaCatastral, "
                                             "ValorCatastral, IngresoIntegro, InmuebleAccesorio"),
                          "Contador",
                          {pct("PorcentajeParticipacion", "%Renta", 700), titular("vPer1", "1r.Titular", 1100, "Perceptor1"),
                           titular("vPer2", "2ºTitular", 1100, "Perceptor2"),
                           col("vTI", "Tipo", 500, A::General, {}, QStringLiteral("TipoInmueble")),
                           col("Domicilio", "Domicilio", 4000), col("ReferenciaCatastral", "Referencia Catastral", 2500),
                           imp("ValorCatastral", "Valor Catastral    ", 1500),
                           imp("IngresoIntegro", "Ingresos Íntegros  ", 1500),
                           col("InmuebleAccesorio", "Inm.Acc.", 800, A::Centro)}));
    v.push_back(categoria(3, "Mobiliario", "Capital Mobiliario", "Búsqueda de Mobiliario",
                          QStringLiteral("PorcentajeParticipacion, ") + etiqueta("Perceptor1") + QStringLiteral(" AS vPer1, ") +
                              etiqueta("Perceptor2") + QStringLiteral(" AS vPer2, Entidad, IngresosIntegros, Retencion"),
                          "TipoEntidad",
                          {pct("PorcentajeParticipacion", "%Renta", 700), titular("vPer1", "1r.Titular", 1100, "Perceptor1"),
                           titular("vPer2", "2ºTitular", 1100, "Perceptor2"), col("Entidad", "Entidad", 4000),
                           imp("IngresosIntegros", "Ingresos", 1400), imp("Retencion", "Retención", 1400)}));
    {
        const QString ingresos = suma({"IngresosExplotacion", "Autoconsumo", "TransmisionElementos", "IngresosFinancieros",
                                       "SubvencionesCorrientes", "SubvencionesCapital", "IVADevengado",
                                       "VariacionExistenciasIncremento", "OtrosIngresos"});
        const QString gastos = suma(
            {"ConsumosExplotacion", "VariacionExistenciasDisminucion", "OtrosConsumosExplotacion", "Sueldos",
             "SeguridadSocial", "SeguridadSocialTitular", "Indemnizaciones", "Dietas", "AportacionesPrevisionSocial",
             "OtrosGastosPersonal", "Manutencion", "Arrendamientos", "Reparacion", "SuministrosVarios", "Suministros",
             "ServiciosProfesionales", "PrimasSeguros", "OtrosServicios", "GastosFinancieros", "IVASoportado",
             "TributosDeducibles", "AmortizacionInmaterial", "AmortizacionMaterial", "Perdidas", "ConvenioColaboracion",
             "GastosActividades", "OtrosGastos", "Provisiones"});
        const QString retenciones = suma({"Retencion", "PagosFraccionados"});
        v.push_back(categoria(
            4, "Directa", "Actividades Directas", "Búsqueda de Actividades Directas",
            etiqueta("Modalidad") + QStringLiteral(" AS vMD, ") + etiqueta("TipoActividad") +
                QStringLiteral(" AS vTA, PorcentajeParticipacion, ") + etiqueta("Perceptor") +
                QStringLiteral(" AS vPer, Epigrafe, ") + ingresos + QStringLiteral(" AS vIng, ") + gastos +
                QStringLiteral(" AS vGas, ") + retenciones + QStringLiteral(" AS vRet"),
            "TipoActividad",
            {titular("vMD", "Régimen", 1200, "Modalidad"), titular("vTA", "Tipo", 1200, "TipoActividad"),
             pct("PorcentajeParticipacion", "%Renta", 700), titular("vPer", "Titular", 1100, "Perceptor"),
             col("Epigrafe", "Epígrafe", 900), imp("vIng", "Ingresos", 1400, ingresos), imp("vGas", "Gastos", 1400, gastos),
             imp("vRet", "Reten./Pag.Frac.", 1400, retenciones)}));
    }
    v.push_back(categoria(5, "Modulos", "Actividades Estimacion Objetiva", "Búsqueda de Módulos Empresariales",
                          QStringLiteral("PorcentajeParticipacion, ") + etiqueta("Perceptor") +
                              QStringLiteral(" AS vPer, Epigrafe, DescripcionActividad, Retencion, PagosFraccionados"),
                          "Epigrafe",
                          {pct("PorcentajeParticipacion", "%Part.", 700), titular("vPer", "Titular", 1100, "Perceptor"),
                           col("Epigrafe", "Epígrafe", 900), col("DescripcionActividad", "Descripción", 4300),
                           imp("Retencion", "Retención", 1400), imp("PagosFraccionados", "Pagos Frac.", 1400)}));
    v.push_back(categoria(6, "Agrarias", "Actividades Agrarias", "Búsqueda de Actividades Agrarias/Ganaderas",
                          QStringLiteral("PorcentajeParticipacion, ") + etiqueta("Perceptor") +
                              QStringLiteral(" AS vPer, DescripcionActividad, Retencion, PagosFraccionados"),
                          "DescripcionActividad",
                          {pct("PorcentajeParticipacion", "%Part", 700), titular("vPer", "Titular", 1100, "Perceptor"),
                           col("DescripcionActividad", "Descripción", 4500), imp("Retencion", "Retención", 1400),
                           imp("PagosFraccionados", "Pagos Frac.", 1400)}));
    v.push_back(categoria(7, "TransFis", "Transparencia Fiscal", "Búsqueda de A.T.E y U.T.E.",
                          QStringLiteral("PorcentajeParticipacion, ") + etiqueta("Perceptor") +
                              QStringLiteral(" AS vPer, PrimeraCesionaria, BaseImponible, Retencion"),
                          "PrimeraCesionaria",
                          {pct("PorcentajeParticipacion", "%Part.", 800), titular("vPer", "Titular", 1300, "Perceptor"),
                           col("PrimeraCesionaria", "Entidad", 4300), imp("BaseImponible", "Base Imp.", 1400),
                           imp("Retencion", "Retención", 1400)}));
    v.push_back(categoria(8, "IncrePat", "Ganancias Patrimoniales", "Búsqueda de Ganancias y Pérdidas",
                          etiqueta("Perceptor1") + QStringLiteral(" AS vP1, ") + etiqueta("Perceptor2") +
                              QStringLiteral(" AS vP2, Descripcion, ValorAdquisicion, ValorTransmision"),
                          "Descripcion",
                          {titular("vP1", "1r.Titular", 1100, "Perceptor1"), titular("vP2", "2ºTitular", 1100, "Perceptor2"),
                           col("Descripcion", "Descripción", 4200), imp("ValorAdquisicion", "Val.Adqui.", 1500),
                           imp("ValorTransmision", "Val.Trans.", 1500)}));
    v.push_back(categoria(
        9, "Reducciones", "Reducciones Base", "Búsqueda Reducciones de la Base",
        etiqueta("Perceptor") + QStringLiteral(
                                    " AS vP1, DescripcionEntidad, AportacionPersonal, AportacionPersonalEmpresa, "
                                    "AportacionPromotor, AportacionMinusvalido, AportacionPatrimonioProtegido, "
                                    "AportacionDeportistas, AportacionesConyuge, ImporteAnualidadHijos, ImporteAnualidadConyuge"),
        "DescripcionEntidad",
        {titular("vP1", "Titular", 1100, "Perceptor"), col("DescripcionEntidad", "Entidad", 3200),
         imp("AportacionPersonal", "Ap.Personal", 1000), imp("AportacionPersonalEmpresa", "Ap.Trabajador", 1200),
         imp("AportacionPromotor", "Empresario", 1000), imp("AportacionMinusvalido", "Minusválido", 1000),
         imp("AportacionPatrimonioProtegido", "P.Protegido", 1000), imp("AportacionDeportistas", "Deportistas", 1000),
         imp("AportacionesConyuge", "Cónyuge", 1000), imp("ImporteAnualidadHijos", "Anualidad hijos", 1200),
         imp("ImporteAnualidadConyuge", "An.ex-cónyuge", 1300)}));
    {
        const QString importe = suma({"ImporteGasto", "Intereses", "Capital"});
        v.push_back(categoria(10, "DedCuota", "Deducciones Cuota", "Búsqueda de Deducciones de la Cuota",
                              QStringLiteral("PorcentajeParticipacion, ") + etiqueta("Perceptor1") + QStringLiteral(" AS vP1, ") +
                                  etiqueta("Perceptor2") + QStringLiteral(" AS vP2, ") + etiqueta("ClaseDeduccion") +
                                  QStringLiteral(" AS vClase, Descripcion, ") + importe + QStringLiteral(" AS vIG"),
                              "letra_valor(ClaseDeduccion)",
                              {pct("PorcentajeParticipacion", "%Part.", 700), titular("vP1", "1r.Titular", 1100, "Perceptor1"),
                               titular("vP2", "2ºTitular", 1100, "Perceptor2"),
                               titular("vClase", "Clase", 2500, "ClaseDeduccion"), col("Descripcion", "Descripción", 3200),
                               imp("vIG", "Importe", 1400, importe)}));
    }
    v.push_back(categoria(11, "DedAuto", "", "Búsqueda de Deducciones Autonómicas",
                          etiqueta("Perceptor1") + QStringLiteral(" AS vP1, ") + etiqueta("Perceptor2") +
                              QStringLiteral(" AS vP2, Descripcion"),
                          "Descripcion",
                          {titular("vP1", "1r.Titular", 1200, "Perceptor1"), titular("vP2", "2ºTitular", 1200, "Perceptor2"),
                           col("Descripcion", "Descripción", 5000)}));
    v.push_back(categoria(12, "OtrosDatos", "Datos Patrimoniales", "Búsqueda de Datos Patrimoniales",
                          QStringLiteral("PorcentajeParticipacion, ") + etiqueta("Perceptor1") + QStringLiteral(" AS vP1, ") +
                              etiqueta("Perceptor2") + QStringLiteral(" AS vP2, Descripcion, ValorPatrimonial"),
                          "Descripcion",
                          {pct("PorcentajeParticipacion", "%Renta", 700), titular("vP1", "1r.Titular", 1100, "Perceptor1"),
                           titular("vP2", "2ºTitular", 1100, "Perceptor2"), col("Descripcion", "Descripción", 4500),
                           imp("ValorPatrimonial", "Valor Patrimonial", 2000)},
                          false));
    v.push_back(categoria(13, "Pendientes", "Importes Pendientes", "Búsqueda de Importes Ejercicios Anteriores",
                          QStringLiteral("Ejercicio, ") + etiqueta("Perceptor1") + QStringLiteral(" AS vP1, Descripcion"),
                          "Ejercicio",
                          {col("Ejercicio", "Ejercicio", 800), titular("vP1", "Titular", 1500, "Perceptor1"),
                           col("Descripcion", "Descripción", 5000)}));
    return v;
}

}  // namespace

const std::vector<CasoBusqueda>& casosBusqueda() {
    static const std::vector<CasoBusqueda> casos = construir();
    return casos;
}

const CasoBusqueda* casoBusqueda(const QString& clave) {
    for (const CasoBusqueda& c : casosBusqueda())
        if (c.clave == clave) return &c;
    return nullptr;
}

}  // namespace vex
