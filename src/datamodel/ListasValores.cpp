#include "datamodel/ListasValores.h"

#include "datamodel/TiposInmueble.h"
#include "platform/ServicioMensajes.h"

#include <QHash>

namespace vex {

namespace {

struct Lista {
    const char* nombre;
    const char* texto;            // nullptr: built by `regla`
    QString (*regla)() = nullptr;
    LecturaLista lectura = LecturaLista::PorClave;
    const char* anteriores = nullptr;  // "|" between them
};

QString listaPerceptor() { return QStringLiteral(" |.|") + ListaValores(QStringLiteral("PERCEPTOR1")); }

// In the order in which the names are tested.
const Lista kListas[] = {
    {"SINO", "No|No|Sí|Sí", nullptr, LecturaLista::Entera},
    {"PERCEPTOR", nullptr, listaPerceptor},
    {"PERCEPTOR1", "Declarante|D-Declarante|Cónyuge|C-Cónyuge|Hijo 1|1-Hijo|Hijo 2|2-Hijo"},
    {"PERCEPTOR2", "Declarante|D-Declarante|Cónyuge|C-Cónyuge"},
    {"RENTAHIJO", " |.|Hijo 1|1-Hijo|Hijo 2|2-Hijo"},
    {"ESTADOCIVIL", "Soltero|S-Soltero|Casado|C-Casado|Viudo|V-Viudo|Divorciado|D-Divorciado|Pareja de hecho|P-Pareja de hecho"},
    {"TRIBUTACION", " |.|Conjunta|C-Conjunta|Individual|I-Individual", nullptr, LecturaLista::Tributacion},
    // A split payment of an earlier edition: the calculation takes its «1»
    // as the list's «2», the 60 % and 40 % of art. 62.2 RIRPF.
    {"PAGOFRAC", "No fracciona|0-No fracciona|Si fracciona|2-Si fracciona|Renuncia devolución|3-Renuncia devolución",
     nullptr, LecturaLista::PorClave, "1-Fracciona"},
    {"REGIMEN", " |.|Gananciales|G-Gananciales|Sep. Bienes|S-Sep. Bienes|Otros|O-Otros"},
    {"ESTADO", "Sin Listar|0-Sin Listar|Pendiente|1-Pendiente|Listada|2-Listada"},
    {"MODELO", " |.|Ordinaria|O-Ordinaria"},
    {"PARENTESCO", "Cónyuge|Cónyuge|Hijo/a|Hijo/a|Padre|Padre|Madre|Madre|Otros|Otros"},
    {"FILIACION", " |.|Declarante|D-Declarante|Cónyuge|C-Cónyuge"},
    {"OTRASFIL", " |.|Por razón de tutela o acogimiento|1-Por razón de tutela o acogimiento|Hijo incapacitado mayor de edad|2-Hijo incapacitado mayor de edad|Hijo sin mediar matrimonio(pareja de hecho)|3-Hijo sin mediar matrimonio(pareja de hecho)|Hijo primer declarante otras circuns.|4-Hijo primer declarante otras circuns."},
    {"IGLESIA", "No colabora|0-No colabora|Colabora con Iglesia|1-Colabora con Iglesia|Otros fines sociales|2-Otros fines sociales|Colabora con ambas|3-Colabora con ambas"},
    {"PASIVO", "No aplica|1-No aplica|Sí aplica|0-Sí aplica"},
    {"TIPOIN", nullptr, ListaTiposInmueble, LecturaLista::TipoInmueble},
    {"TITULARIN", "Propietario|P-Propietario|Nudo propietario|N-Nudo propietario|Usufructuario|U-Usufructuario|Multipropiedad|M-Multipropiedad|Arrendamiento|A-Arrendamiento|Otras|O-Otras"},
    {"TITULARMO", "Propietario|P-Propietario|Nudo propietario|N-Nudo propietario|Usufructuario|U-Usufructuario|Multipropiedad|M-Multipropiedad"},
    {"CLASEMO", "Intereses de cuentas y depósitos|1-Intereses de cuentas y depósitos|Dividendos y demás rdtos. por la partipación en fondos propios|F-Dividendos y demás rdtos. por la partipación en fondos propios|Transmisión o amortización de Letras del Tesoro|3-Transmisión o amortización de Letras del Tesoro|Transmisión o amortización de otros activos financieros|4-Transmisión o amortización de otros activos financieros|Seguros de vida o invalidez|8-Seguros de vida o invalidez|Otros rendimientos del capital mobiliario (B. Ahorro)|6-Otros rendimientos del capital mobiliario (B. Ahorro)|Rdtos. de valores de deuda subordinada o participaciones preferentes|G-Rdtos. de valores de deuda subordinada o participaciones preferentes|Rdtos. que instrumenten Planes de Ahorro a largo plazo|H-Rdtos. que instrumenten Planes de Ahorro a largo plazo|Rdtos. de arrendamiento de bienes muebles (B. General)|B-Rdtos. de arrendamiento de bienes muebles (B. General)|Rdtos. prestación asistencia técnica (B. General)|C-Rdtos. prestación asistencia técnica (B. General)|Rdtos. p. intelectual (contribuyente no es el autor) (B. General)|D-Rdtos. p. intelectual (contribuyente no es el autor) (B. General)|Rdtos. p. industrial no afecta a act. económica (B. General)|E-Rdtos. p. industrial no afecta a act. económica (B. General)|Otros rendimientos del capital mobiliario (B. General)|5-Otros rendimientos del capital mobiliario (B. General)|Intereses de activos financieros bonificados|A-Intereses de activos financieros bonificados|Rentas exentas (base general)|7-Rentas exentas (base general|Rentas exentas (base ahorro)|9-Rentas exentas (base ahorro)"},
    {"CLAVEMO", "E -CC.CC.,de ahorro,a plazo,...|E -CC.CC.,de ahorro,a plazo,...|F1-Deuda pública,oblig.,bonos (negociados)|F1-Deuda pública,oblig.,bonos (negociados)|F2-Cert.depósito,pagarés,oblig.,bonos (NO neg.)|F2-Cert.depósito,pagarés,oblig.,bonos (NO neg.)|G1-Acciones y part.,fondos inver.(negociados)|G1-Acciones y part.,fondos inver.(negociados)|G2-Acciones y part.,fondos ent. jurídicas (neg.)|G2-Acciones y part.,fondos ent. jurídicas (neg.)|G3-Acciones y part.,fondos inv. (NO neg.)|G3-Acciones y part.,fondos inv. (NO neg.)|G4-Acciones y part.,fondos ent. jur. (NO neg.)|G4-Acciones y part.,fondos ent. jur. (NO neg.)"},
    {"INICIOACT", "No inicio|0-No inicio|Primer año|1-Primer año|Segundo año|2-Segundo año"},
    {"MODALIDAD", "Normal|N-Normal|Simplificada|S-Simplificada"},
    {"TIPOACT", "A01-Arrendadores de bienes inmuebles|A01-A01-Arrendadores de bienes inmuebles|A02-Ganadería independiente|A02-A02-Ganadería independiente|A03-Resto actividades empresariales no incluidas en otros apartados|A03-A03-Resto actividades empresariales no incluidas en otros apartados|A04-Actividades profesionales de carácter artistico o deportivo|A04-A04-Actividades profesionales de carácter artistico o deportivo|A05-Resto de actividades profesionales|A05-A05-Resto de actividades profesionales|B01-Actividad agrícola|B01-B01-Actividad agrícola|B02-Actividad ganadera dependiente|B02-B02-Actividad ganadera dependiente|B03-Actividad forestal|B03-B03-Actividad forestal|B04-Producción de mejillón en batea|B04-B04-Producción de mejillón en batea|B05-Actividad pesquera, excepto bateas|B05-B05-Actividad pesquera, excepto bateas|B06-Otras actividades no sujetas al I.A.E|B06-B06-Otras actividades no sujetas al I.A.E"},
    {"CLAVEACT", "Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.|1-Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.|Actividad forestal susceptible de estar incluida en el R.E.A.G.P.|2-Actividad forestal susceptible de estar incluida en el R.E.A.G.P.|Ganadería independiente|3-Ganadería independiente|Servicios de cría,guarda y engorde de ganado|4-Servicios de cría,guarda y engorde de ganado|Otros servicios y actividades excluidas del R.E.A.G.P.|5-Otros servicios y actividades excluidas del R.E.A.G.P.|Otros trabajos actividad forestal excluidos del R.E.A.G.P.|6-Otros trabajos actividad forestal excluidos del R.E.A.G.P.|Cedente en las actividades agrícolas en régimen de aparcería|7-Cedente en las actividades agrícolas en régimen de aparcería|Cedente en las actividades forestales en régimen de aparcería|8-Cedente en las actividades forestales en régimen de aparcería|Transformación productos naturales|9-Transformación productos naturales"},
    {"CLASEPAT", "Acciones con cotización Ley 24/98|1-Acciones con cotización Ley 24/98|Bienes inmuebles|2-Bienes inmuebles|Fondos/Sociedades de inversión|3-Fondos/Sociedades de inversión|Transmisión derechos de suscripción|K-Transmisión derechos de suscripción|Subvenciones públicas adq. vivienda|4-Subvenciones públicas adq. vivienda|Bien inmueble afecto actividad|5-Bien inmueble afecto actividad|Licencia autotaxis|6-Licencia autotaxis|Bien act. agraria en E.O.|7-Bien act. agraria en E.O.|Otros bienes afectos actividades|8-Otros bienes afectos actividades|Otros derechos sobre inmuebles|B-Otros derechos sobre inmuebles|Acciones no neg. Directiva CEE|C-Acciones no neg. Directiva CEE|Acciones negociadas Directiva CEE|D-Acciones negociadas Directiva CEE|Otros elementos patrimoniales|E-Otros elementos patrimoniales|Cambio residencia fuera del territorio español|H-Cambio residencia fuera del territorio español|Cambio residencia fuera del territorio español intervivos|I-Cambio residencia fuera del territorio español intervivos|Diferimiento por reinversión (Bienes afectos)|F-Diferimiento por reinversión (Bienes afectos)|Régimen especial de fusiones|A-Régimen especial de fusiones|Régimen especial de fusiones de entidades no residentes|9-Régimen especial de fusiones de entidades no residentes|Monedas virtuales|V-Monedas virtuales", nullptr, LecturaLista::Entera},
    {"TIPOENTIDAD", "Sociedad Valores/Tenencia de bienes|1-Sociedad Valores/Tenencia de bienes|Sociedades de profesionales|2-Sociedades de profesionales|Artistas/Deportistas|3-Artistas/Deportistas|Otras Sociedades|4-Otras Sociedades|Profesionales NO aplicar límite|5-Profesionales NO aplicar límite"},
    {"CRITERIOINT", "1|1|2|2|3|3"},
    {"CLASEACT", " |.|Apartado G3 del patrimonio |G3-Apartado G3 del patrimonio|Apartado G4 del patrimonio|G4-Apartado G4 del patrimonio"},
    {"CLAVEODP", " |.|Rústicos|R-Rústicos|Urbanos|U-Urbanos"},
    {"CLASEVIT", "Temporales|T-Temporales|Vitalicias|V-Vitalicias"},
    {"CLASEDED", " |.|Alquiler vivienda habitual|Y-Alquiler vivienda habitual|Adquisición de vehículos eléctricos enchufables|F-Adquisición de vehículos eléctricos enchufables|Instalación de puntos de recarga de vehículos eléctricos|G-Instalación de puntos de recarga de vehículos eléctricos|Bienes Int. Cultural|A-Bienes Int. Cultural|Donaciones a fundaciones(10%)|B-Donaciones a fundaciones(10%)|Donaciones act. prioritarias de mecenazco|R-Donaciones act. prioritarias de mecenazco|Donaciones a entidades Ley 49/2002|D-Donaciones a entidades Ley 49/2002|Vivienda habitual|E-Vivienda habitual|Empresas de nueva/reciente creación|H-Empresas de nueva/reciente creación|Rehabilitación/Ampliación viv.habitual|W-Rehabilitación/Ampliación viv.habitual|Cuotas afiliación partidos politicos|P-Cuotas afiliación partidos politicos|Rdtos. Ceuta/Melilla (General)|L-Rdtos Ceuta/Melilla (General)|Rdtos. Ceuta/Melilla (Ahorro-Mobiliario)|S-Rdtos Ceuta/Melilla (Ahorro-Mobiliario)|Rdtos. Ceuta/Melilla (Ahorro-Ganancias Pat.)|C-Rdtos Ceuta/Melilla (Ahorro-Ganancias Pat.)|Inversión empresarial|M-Inversión empresarial|Inv. empresarial Canarias|N-Inv. empresarial Canarias|Reserva para Inversiones en Canarias|K-Reserva para Inversiones en Canarias|Doble imposición internacional|T-Doble imposición internacional|Cuota Impuesto No Residentes|U-Cuota Impuesto No Residentes|Deducción residentes en la Unión Europea|X-Deducción residentes en la Unión Europea|Retenciones art. 11 directiva 2003/48/CE|Z-Retenciones art. 11 directiva 2003/48/CE|Obras de mejora (reducción demanda de calefacción/refrigeración)|O-Obras de mejora (reducción demanda de calefacción/refrigeración)|Obras de mejora (consumo energia primaria no renovable)|Q-Obras de mejora (consumo energia primaria no renovable)|Obras de mejora (edificios de uso predominantemente residencial)|V-Obras de mejora (edificios de uso predominantemente residencial)|Venta de bienes corporales Illes Balears|I-Venta de bienes corporales Illes Balears", nullptr, LecturaLista::Entera},
    {"TIPOINV", " |.|Innovación Tecnológica|IT-Innovación Tecnológica|Producciones Cinematograficas|PC-Producciones Cinematograficas|Creación de empleo (art.37 LIS)|EM-Creación de empleo (art.37 LIS)|Creación de empleo discapacitados|ED-Creación de empleo discapacitados|Inversión en beneficios|IB-Inversión en beneficios|Inversiones territorios Africa Occidental|AO-Inversiones territorios Africa Occidental|Inversiones gastos de propaganda|GP-Inversiones gastos de propaganda|200 Aniversario Teatro Real|TR-200 Aniversario Teatro Real|VII Centenario U.Salamanca|US-VII Centenario U.Salamanca|II Centenario Museo del Prado|MP-II Centenario Museo del Prado|Inversión elementos nuevos inm.material|IN-Inversión elementos nuevos inm.material|Bienes corporales Canarias|BC-Bienes corporales Canarias|Activos Fijos Canarias|AF-Activos Fijos Canarias"},
    {"FAMILIAGAL", " |0|1ª Categoría|1-1ª Categoría|2ª Categoría|2-2ª Categoría|De honor|3-De honor"},
    {"FAMILIAVAL", " |0|1ª Categoría|1-1ª Categoría|2ª Categoría|2-2ª Categoría|De honor|3-De honor"},
    {"PERIODOTF", " |0|Ejer. siguiente|1-Ejer. siguiente|Ejer. cierre|2-Ejer. cierre"},
    {"OTROSDATOSPAT", "Otros bienes afectos actividad|C1-Otros bienes afectos actividad|Inmuebles afectos actividades|C2-Inmuebles afectos actividades|Bienes exentos afectos actividades|D - Bienes exentos afectos actividades|Acciones exentas negociadas|H1-Acciones exentas negociadas|Acciones exentas no negociadas|H2-Acciones exentas no negociadas|Seguros de vida|I -Seguros de vida|Rentas temporales o vitalicias|J -Rentas temporales o vitalicias|Joyas,vehículos ....|K -Joyas,vehículos ....|Objetos de arte y antigüedades|L -Objetos de arte y antigüedades|Concesiones administrativas|N -Concesiones administrativas|Propiedad intelectual o industrial|O -Propiedad intelectual o industrial|Opciones contractuales|P -Opciones contractuales|Monedas virtuales|VI-Monedas virtuales|Demás bienes de contenido económico|Q -Demás bienes de contenido económico|Deudas|DE-Deudas|Impuestos extranjero|IM-Impuestos extranjero|Bienes en el extranjero|BE-Bienes en el extranjero|Bienes en Ceuta/Melilla|BC-Bienes en Ceuta/Melilla|Bienes bonificados discapacidad|BO-Bienes bonificados discapacidad|Bienes bonificados forestales|BF-Bienes bonificados forestales|B.bonificados/deducc. act. reciente creación|BR-B.bonificados/deducc. act. reciente creación|Patrimonio exento con progresividad|PE-Patrimonio exento con progresividad|Resto deducciones de Galicia|DG-Resto deducciones de Galicia|Bonificación grandes fortunas|GF-Bonificación grandes fortunas"},
    {"SEXO", "Hombre|H-Hombre|Mujer|M-Mujer"},
    {"SEXO2", " | |Hombre|H-Hombre|Mujer|M-Mujer"},
    {"SOLICITUD", " |.|Declaración Individual|2-Declaración Individual"},
    {"CAMBIODOM", " |.|Cambio domicilio|C-Cambio domicilio|Primera declaración|P-Primera declaración"},
    {"CATEGORIAFN", " |.|General|G-General|Especial|E-Especial"},
    {"SITUACIONCLAVE", " |.|Inmueble ref.catastral en España excepto P.Vasco o Navarra|1-Inmueble ref.catastral en España excepto P.Vasco o Navarra|Inmueble con ref.catastral en País Vasco|2-Inmueble con ref.catastral en País Vasco|Inmueble con ref.catastral en Navarra|3-Inmueble con ref.catastral en Navarra|Inmueble sin referencia catastral|4-Inmueble sin referencia catastral|Inmueble situado en el extranjero|5-Inmueble situado en el extranjero"},
    {"TIPOPREMIO", "Obtenidos sin fines publicitarios|1-Obtenidos sin fines publicitarios|Obtenidos con fines publicitarios|2-Obtenidos con fines publicitarios"},
    {"HIJOSMUNI", " |.|Primer hijo|1-Primer hijo|Segundo hijo|2-Segundo hijo"},
    {"NACIONALIDAD", "No consta|0-No consta|Española|1-Española|Otra|2-Otra"},
    {"TRIBUTAPAT", " |0|Por obligación real|1-Por obligación real|Por obligación personal art. 5.Uno.a)|2-Por obligación personal art. 5.Uno.a)|Por obligación real regimen especial|4-Por obligación real regimen especial"},
    {"TIPOGASTOSUMINISTRO", " |0|General (15% del gasto)|1-General (15% del gasto)|Mujer / municipio rural (20% gasto)|2-Mujer / municipio rural (20% gasto)|Personas solas/menores (25% gasto)|3-Personas solas/menores (25% gasto)"},
    {"VALORUTILIZADO", "Valor catastral|V -Valor catastral|Valor comprobado|A -Valor comprobado|Valor de adquisición|P -Valor de adquisición|En construcción|C -En construcción|Derechos en multipropiedad|D -Derechos en multipropiedad|Valor de rescate|R -Valor de rescate|Valor de capitalización|VC-Valor de capitalización|Provisión matemática|PM-Provisión matemática"},
    {"CategoriaVehiculo", "1-Turismos|1-Turismos|2-Cuatriciclos ligeros|2-Cuatriciclos ligeros|3-Cuatriciclos pesados|3-Cuatriciclos pesados|4-Motocicletas|4-Motocicletas"},
    {"TipoVehiculo", "1-Vehículos eléctricos|1-Vehículos eléctricos|2-Vehículos eléctricos de autonomía extendida|2-Vehículos eléctricos de autonomía extendida|3-Vehículos híbridos enchufables|3-Vehículos híbridos enchufables|4-Vehículos eléctricos de células de combustible|4-Vehículos eléctricos de células de combustible|5-Vehículos eléctricos híbridos de células de combustible|5-Vehículos eléctricos híbridos de células de combustible"},
    {"TIPOADQUISICION", "Onerosa|O-Onerosa|Lucrativa|L-Lucrativa|Ambas|A-Ambas"},
    {"TIPOADQUISICIONP", "Onerosa|O-Onerosa|Lucrativa|L-Lucrativa"},
    {"TITULAROT", "Propietario|P-Propietario|Usufructuario|U-Usufructuario|Nudo propietario|N-Nudo propietario"},
    {"TIPOBASEGENERAL", "Trabajo|T-Trabajo|Otros rendimientos|O-Otros rendimientos"},
    {"TIPOBASEAHORRO", "Mobiliario|M-Mobiliario|Ganancias pat.|G-Ganancias pat."},
    {"MVIRTUALCONTRA", " | |Moneda curso legal|F|Otra moneda virtual|N|Otro activo virtual|O|Bienes o servicios|B"},
    {"SALUD", " | |Enfermedades crónicas/raras|1-Enfermedades crónicas/raras|Daño cerebral o enfermedad de alzhéimer|2-Daño cerebral o enfermedad de alzhéimer|Gastos vinculados con salud bucodental|3-Gastos vinculados con salud bucodental|Gastos relacionados patologias salud mental|4-Gastos relacionados patologias salud mental|Gastos de cristales graduados/lentes de contacto|5-Gastos de cristales graduados/lentes de contacto"},
    {"TipoFusion", "Fusión|1-Fusión|Escisión|2-Escisión|Canje de valores|3-Canje de valores|Aportación no dineraria (rama de actividad)|4-Aportación no dineraria (rama de actividad)|Aportación no dineraria (otros elementos pat.)|5-Aportación no dineraria (otros elementos pat.)"},
    {"ElementoFusion", "Acciones o participaciones|1-Acciones o participaciones|Bienes Inmuebles|2-Bienes Inmuebles|Otros elementos patrimoniales|3-Otros elementos patrimoniales"},
    {"INDICADORDANA", "0 - No aplica|0|1 - Actividad realizada exclusivamente en municipios afectados DANA|1|2 - Actividad realizada en municipios afectados DANA y en otros municipios|2"},
    {"PERCEPBALE", " | |Propio contribuyente|1-Propio contribuyente|Ascendiente|2-Ascendiente|Ascendiente discapacitado|3-Ascendiente discapacitado|Descendiente discapacitado|4-Descendiente discapacitado"},
    // Madrid's kinds of education expense (art. 11 DLeg 1/2010), stored as the
    // number the calculation reads; none chosen is 0.
    {"TIPOGASTOEDUCATIVO", " |0|Escolaridad|1|Enseñanza de idiomas|2|Adquisición de vestuario de uso exclusivo escolar|3|Escolaridad en el primer ciclo de Educación Infantil|4"},
};

// The lists by their name in upper case (the first of a name, as they are
// tested): the screens and the calculation ask for lists all along, and
// comparing every name upper-cased each time was most of the cost.
const QHash<QString, const Lista*>& listasPorNombre() {
    static const QHash<QString, const Lista*> porNombre = [] {
        QHash<QString, const Lista*> h;
        for (const Lista& l : kListas)
            if (const QString clave = QString::fromLatin1(l.nombre).toUpper(); !h.contains(clave)) h.insert(clave, &l);
        return h;
    }();
    return porNombre;
}

}  // namespace

QString ListaValores(const QString& nombre) {
    const QString buscado = nombre.toUpper();
    if (const Lista* l = listasPorNombre().value(buscado)) {
        if (!l->texto) return l->regla();
        return QString::fromUtf8(l->texto);
    }
    avisar(QStringLiteral("No se han encontrado los elementos de la lista ") + buscado,
           QStringLiteral("Información"));
    return {};
}

LecturaDeLista ComoSeLeeLista(const QString& nombre) {
    LecturaDeLista r;
    if (const Lista* l = listasPorNombre().value(nombre.toUpper())) {
        r.lectura = l->lectura;
        if (l->anteriores) r.anteriores = QString::fromUtf8(l->anteriores).split(u'|');
    }
    return r;
}

QStringList nombresListasValores() {
    QStringList r;
    for (const Lista& l : kListas) r << QString::fromLatin1(l.nombre);
    return r;
}

}  // namespace vex
