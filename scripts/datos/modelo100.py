#!/usr/bin/env python3
"""Writes the layout and the XML skeleton of the modelo 100 document into
datos/2025/, from the tax agency's files and this program's mapping table:

  100_Mat       one section per page ("[Página n]") with one layout line per
                value, and a last section "[Casillas sin elemento]" with the
                boxes whose amounts the document cannot file yet
  Renta25.XML   the element templates the writer cuts by name, each holding
                one placeholder per value

Sources, all in datos/fuentes/ (their sha256 are checked first):

  Renta2024.xsd                      the agency's schema (the checked copy,
                                     scripts/datos/esquema_renta.py)
  diccionarioXSD_2024.properties     the agency's dictionaries: the path, type,
  diccionarioDlgXSD_2024.properties  form box and caption of every element
  modelo100-casillas.csv             which element each layout line fills, and
                                     from what (see its header)
  modelo100-sin-elemento.csv         amounts of a return that have no element yet

Element names, their order and nesting come only from the schema, form boxes
only from the dictionaries: a row naming a path the schema lacks, or a form box
the dictionary does not give for its path, stops the script.

    scripts/datos/modelo100.py              writes both files
    scripts/datos/modelo100.py --comprobar  exits 1 when the files in the
                                            repository differ from what the
                                            sources give
"""
import csv
import hashlib
import os
import re
import sys
import xml.etree.ElementTree as ET

from generados import comprobando, escribir_o_comprobar

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.normpath(os.path.join(AQUI, "..", ".."))
FUENTES = os.path.join(RAIZ, "datos", "fuentes")
SALIDA = os.path.join(RAIZ, "datos", "2025")

# The published files (Sede electrónica de la Agencia Tributaria, "Diseños de
# registro", DR_100_199/archivos_24/), with the sums of the versions used.
SEDE = "https://sede.agenciatributaria.gob.es/static_files/Sede/Disenyo_registro/DR_100_199/archivos_24/"
ESQUEMA = ("Renta2024.xsd", "c1455998d00eb886ab7c2c9278d534e37d95661d2d45438ff2b7d3b1fab4e353",
           "1e6c7a84167de06acc574c1e4965312365c455fbd126e2c2d5ca767be4f5cb12")
DICCIONARIOS = [
    ("diccionarioXSD_2024.properties", "0e190a5b1fe95047785832797ff15d5070441e37d49e4062d20ca95b65e37884"),
    ("diccionarioDlgXSD_2024.properties", "9c9e64543f26ef2b21e13de41ed9c6f8f591264ea39962a3ec974cde79411be6"),
]
TABLA = "modelo100-casillas.csv"
SIN_ELEMENTO = "modelo100-sin-elemento.csv"
DISENO = "100_Mat"
ESQUELETO = "Renta25.XML"

PAGINAS = 190
XS = "{http://www.w3.org/2001/XMLSchema}"
CRLF = "\r\n"


class Fallo(Exception):
    pass


# ---------------------------------------------------------------- sources

def leer_fuente(nombre, suma):
    ruta = os.path.join(FUENTES, nombre)
    with open(ruta, "rb") as f:
        datos = f.read()
    real = hashlib.sha256(datos).hexdigest()
    if real != suma:
        raise Fallo(f"{ruta}: sha256 {real}, no el esperado ({suma})")
    return datos


class Nodo:
    """An element or an attribute of the schema, with its children in document order."""

    def __init__(self, nombre, ruta, atributo=False):
        self.nombre = nombre
        self.ruta = ruta
        self.atributo = atributo
        self.hijos = []      # elements, in the schema's order
        self.atributos = []  # attributes
        self.simple = True   # holds a value, not other elements
        self.varios = False  # the schema lets it appear more than once
        self.maximo = 1      # how many times at most (None: unbounded)

    def profundidad(self):
        return self.ruta.count("/")


def leer_esquema(datos):
    raiz = ET.fromstring(datos)
    complejos = {c.get("name"): c for c in raiz.findall(XS + "complexType")}
    rutas = {}

    def recorrer(definicion, nodo):
        for hijo in definicion:
            etiqueta = hijo.tag.replace(XS, "")
            if etiqueta == "element":
                n = Nodo(hijo.get("name"), nodo.ruta + "/" + hijo.get("name"))
                n.varios = hijo.get("maxOccurs", "1") != "1"
                n.maximo = None if hijo.get("maxOccurs") == "unbounded" else int(hijo.get("maxOccurs", "1"))
                nodo.hijos.append(n)
                nodo.simple = False
                rutas[n.ruta] = n
                tipo = hijo.get("type")
                recorrer(complejos[tipo] if tipo in complejos else hijo, n)
            elif etiqueta == "attribute":
                a = Nodo(hijo.get("name"), nodo.ruta + "/@" + hijo.get("name"), atributo=True)
                nodo.atributos.append(a)
                rutas[a.ruta] = a
            elif etiqueta == "extension" and hijo.get("base") in complejos:
                recorrer(complejos[hijo.get("base")], nodo)
                recorrer(hijo, nodo)
            elif etiqueta not in ("annotation", "restriction", "simpleType"):
                recorrer(hijo, nodo)

    elemento = raiz.find(XS + "element")
    declaracion = Nodo(elemento.get("name"), "")
    recorrer(elemento, declaracion)
    return declaracion, rutas


def leer_diccionarios(textos):
    """path -> (form box, caption); the box is "" where the agency gives none."""
    patron = re.compile(r"^[^=]+=\[([^\]]*)\]\[[^\]]*\]\[([^\]]*)\](?:\{[^}]*\})?\[(.*)\]\s*$")
    casillas = {}
    for texto in textos:
        for linea in texto.decode("iso-8859-1").splitlines():
            m = patron.match(linea)
            if not m:
                continue
            casilla = m.group(2).strip()
            casilla = "" if casilla in ("", "###") else casilla
            casillas.setdefault(m.group(1), (casilla, m.group(3).strip()))
    return casillas


def leer_csv(nombre):
    ruta = os.path.join(FUENTES, nombre)
    with open(ruta, encoding="utf-8", newline="") as f:
        lineas = [l for l in f if not l.startswith("#")]
    filas = list(csv.DictReader(lineas))
    for numero, fila in enumerate(filas, start=1):
        fila["_donde"] = f"{nombre}, fila {numero}"
    return filas


# ---------------------------------------------------------------- templates

class Plantilla:
    """An element of the skeleton that the writer cuts by its name and places on
    `paginas` (in `slots` when the writer fixes them). A wrapper (`envoltura`)
    is no element of the schema: it holds a run of children of `ruta`, from
    `desde` to `hasta`, and the writer takes its own tags away; `abierto` names
    a child whose start tag it leaves open, with the children of that child
    from `abierto_desde` to `abierto_hasta` (the writer closes it on another
    page). The writer takes "<W>" + CR LF + 3 tabs off a wrapper whose
    `sangria` is 3, and "<W>" + CR LF off one whose `sangria` is 0."""

    def __init__(self, nombre, ruta, paginas, slots=None, envoltura=False, desde=None, hasta=None, sangria=3,
                 abierto=None, abierto_desde=None, abierto_hasta=None, apertura=None):
        self.nombre = nombre
        self.ruta = ruta
        self.paginas = paginas
        self.slots = slots
        self.envoltura = envoltura
        self.desde, self.hasta = desde, hasta
        self.sangria = sangria
        self.abierto, self.abierto_desde, self.abierto_hasta = abierto, abierto_desde, abierto_hasta
        self.apertura = apertura  # the start tag the writer looks for, when it names an attribute


# The names, pages and slots the writer hard-wires (filing/modelo100/).
TOMA = "/DatosEconomicos/TomaDatosAmpliada"
RES = "/DatosEconomicos/Resultados"
PLANTILLAS = [
    Plantilla("Aux", "/Aux", {0}),
    Plantilla("Declarante", "/DatosIdentificativos/Declarante", {1}),
    Plantilla("Conyuge", "/DatosIdentificativos/Conyuge", {2}, apertura='<Conyuge NORESIDENTE="#1110#">'),
    Plantilla("Hijo", "/DatosIdentificativos/Hijos/Hijo", {3}, slots=set(range(1, 12))),
    Plantilla("Ascendiente", "/DatosIdentificativos/Ascendientes/Ascendiente", {4}, slots=set(range(1, 5))),
    Plantilla("AsignacionTributaria", "/AsignacionTributaria", {5}),
    Plantilla("Representante", "/Representante", {6}),
    Plantilla("OtraDeclaracion", "/OtraDeclaracion", {7}),
    Plantilla("RendimientoTrabajo", TOMA + "/RdtoTrabajo/RendimientoTrabajo", {9}, slots=set(range(2, 10))),
    Plantilla("TotalesTrabajo", TOMA + "/RdtoTrabajo", {9}, slots={10}, envoltura=True,
              desde="RTADatosAdicionales", sangria=0),
    Plantilla("RdtoCapitalMobiliarioAhorro", TOMA + "/RdtoCapitalMobiliario/RdtoCapitalMobiliarioAhorro", {10}),
    Plantilla("RdtoCapitalMobiliarioDT4", TOMA + "/RdtoCapitalMobiliario/RdtoCapitalMobiliarioDT4", {11}),
    Plantilla("RdtoCapitalMobiliarioGeneral", TOMA + "/RdtoCapitalMobiliario/RdtoCapitalMobiliarioGeneral", {12}),
    Plantilla("Inmueble", TOMA + "/Inmuebles/Inmueble", {13}, slots={1}),
    Plantilla("ActividadEstDirecta", TOMA + "/RegEstimaDirecta/ActividadEstDirecta", {14}, slots={1}),
    Plantilla("ActividadEstObj", TOMA + "/RegEstimaObj/ActividadEstObj", {15}, slots={1}),
    Plantilla("ActividadAgr", TOMA + "/RegEstimaObjAgricola/ActividadAgr", {16}, slots={1}),
    Plantilla("ENTIDADAR", TOMA + "/RegimenesEspeciales/REAtRentas/ENTIDADAR", {17}, slots={1}),
    Plantilla("ENTIDADAIE", TOMA + "/RegimenesEspeciales/REAgrupInteresEconomico/ENTIDADAIE", {18}, slots={1}),
    Plantilla("ENTIDADTFI", TOMA + "/RegimenesEspeciales/RETrFiscalInter/ENTIDADTFI", {19}, slots={1}),
    Plantilla("REDerechosImagen", TOMA + "/RegimenesEspeciales/REDerechosImagen", {20}),
    Plantilla("REInstituInversionColectiva", TOMA + "/RegimenesEspeciales/REInstituInversionColectiva", {21}),
    Plantilla("GPPremios", TOMA + "/GPPremios", {22}),
    Plantilla("DT9", TOMA + "/DT9", {23}),
    Plantilla("Fondo", TOMA + "/GPFondos/Fondo", {24}, slots={1}),
    Plantilla("EntidadAccion", TOMA + "/GPAcciones/EntidadAccion", {25}, slots={1}),
    Plantilla("EntidadDerecho", TOMA + "/GPDerechos/EntidadDerecho", {26}, slots={1}),
    Plantilla("ElementoCriptomoneda", TOMA + "/GPOtrosCriptomonedas/ElementoCriptomoneda", {27}, slots={1}),
    Plantilla("ElementoInmueble", TOMA + "/GPOtrosInmuebles/ElementoInmueble", {28}, slots={1}),
    Plantilla("ElementoPatrimonial", TOMA + "/GPOtrosElementos/ElementoPatrimonial", {29}, slots={1}),
    Plantilla("GPOtrasGanancias", TOMA + "/GPOtrasGanancias", {30}),
    Plantilla("GPOtrasGananciasEjerAnt", TOMA + "/GPOtrasGananciasEjerAnt", {31}),
    Plantilla("GPReinversion", TOMA + "/GPReinversion", {32}),
    Plantilla("G4RE", TOMA + "/GCambioResidenciaExt/G4RE", {33}, slots={1}),
    Plantilla("RedBaseImponible", TOMA + "/RedBaseImponible", {61}),
    Plantilla("DatosAdicionales", TOMA + "/DatosAdicionales", {63}),
    Plantilla("Gravamenes", TOMA + "/CalculoImpuesto/Gravamenes", {64}),
    Plantilla("CuotaAutoliquidacion", TOMA + "/CalculoImpuesto/CuotaAutoliquidacion", {65}),
    Plantilla("CuotaDiferencial", TOMA + "/CalculoImpuesto/CuotaDiferencial", {67}),
    Plantilla("CotizacionesTIT", TOMA + "/CalculoImpuesto/CotizacionesTIT", {68}),
    Plantilla("CotizacionesConyuge", TOMA + "/CalculoImpuesto/CotizacionesConyuge", {68}),
    Plantilla("AnexoA", TOMA + "/AnexoA", {75}),
    Plantilla("Resultados1", RES, {140}, envoltura=True, desde="RdtoTrabajoRes", hasta="CalculoImpuestoRes",
              abierto="CalculoImpuestoRes", abierto_desde="GravamenesRes", abierto_hasta="DeducMaterRes"),
    Plantilla("DeducDescendienteDiscRes", RES + "/CalculoImpuestoRes/DeducDescendienteDiscRes", {141}, slots={1}),
    Plantilla("DeducAscendienteDiscRes", RES + "/CalculoImpuestoRes/DeducAscendienteDiscRes", {142}, slots={1}),
    Plantilla("DeducConyugeDiscRes", RES + "/CalculoImpuestoRes/DeducConyugeDiscRes", {143}, slots={1}),
    Plantilla("DeducFamiliaNumerosaRes", RES + "/CalculoImpuestoRes/DeducFamiliaNumerosaRes", {144}),
    Plantilla("RestoRes", RES + "/CalculoImpuestoRes", {145}, envoltura=True, desde="DeducMonoparentalRes"),
    Plantilla("Resto84", RES, {146}, envoltura=True, desde="IrpfCCAARes", hasta="CompensacionConyugesRes"),
    Plantilla("AnexoARes", RES + "/AnexoARes", {147}),
] + [
    Plantilla(nombre, RES + "/DeduccionAutonomicaRes/" + nombre, {pagina})
    for pagina, nombre in enumerate(["AndaluciaRes", "AragonRes", "AsturiasRes", "IBalearesRes", "CanariasRes",
                                     "CantabriaRes", "CastillaLaManchaRes", "CastillaYLeonRes", "CatalunyaRes",
                                     "ExtremaduraRes", "GaliciaRes", "MadridRes", "MurciaRes", "LaRiojaRes",
                                     "CValencianaRes"], start=148)
] + [
    Plantilla("DatosAdicionalesAnexoB", RES + "/DatosAdicionalesAnexoB", {163}),
    Plantilla("SaldosNegGyPGeneralRes", RES + "/AnexoCRes/SaldosNegGyPGeneralRes", {169}, slots={1}),
    Plantilla("SaldosNegGyPAhorroRes", RES + "/AnexoCRes/SaldosNegGyPAhorroRes", {171}, slots={1}),
    Plantilla("RdtosCMNegativosRes", RES + "/AnexoCRes/RdtosCMNegativosRes", {173}, slots={1}),
    Plantilla("ExcesosSistemasPrevisionSocialRTRes", RES + "/AnexoCRes/ExcesosSistemasPrevisionSocialRTRes", {174}, slots={1}),
    Plantilla("ExcesoSegurosColectivosDependenciaRes", RES + "/AnexoCRes/ExcesoSegurosColectivosDependenciaRes", {178},
              slots={1}),
    Plantilla("BaseLiqNegRes", RES + "/AnexoCRes/BaseLiqNegRes", {186}, slots={1}),
    Plantilla("GanPerCuartas", RES + "/AnexoCRes/GanPerCuartas", {188}, slots={1}),
    Plantilla("IngresoDevolucionRes", RES + "/IngresoDevolucionRes", {189}),
    Plantilla("DatosIngresoDevolucion", "/DatosIngresoDevolucion", {190}),
]


def hijos_de(rutas, plantilla):
    """The children of `ruta` that a wrapper holds, as (node, open?) pairs."""
    padre = rutas[plantilla.ruta] if plantilla.ruta else None
    nombres = [h.nombre for h in padre.hijos]
    for nombre in (plantilla.desde, plantilla.hasta, plantilla.abierto):
        if nombre and nombre not in nombres:
            raise Fallo(f"plantilla {plantilla.nombre}: {plantilla.ruta} no tiene el hijo {nombre}")
    i = nombres.index(plantilla.desde) if plantilla.desde else 0
    j = nombres.index(plantilla.hasta) if plantilla.hasta else len(nombres) - 1
    return padre.hijos[i:j + 1]


def cubre(rutas, plantilla, ruta):
    """Whether the element or attribute `ruta` lies in what the template holds."""
    if not plantilla.envoltura:
        return ruta == plantilla.ruta or ruta.startswith(plantilla.ruta + "/")
    dentro = [h.ruta for h in hijos_de(rutas, plantilla) if h.nombre != plantilla.abierto]
    if plantilla.abierto:
        abierto = rutas[plantilla.ruta + "/" + plantilla.abierto]
        nombres = [h.nombre for h in abierto.hijos]
        i, j = nombres.index(plantilla.abierto_desde), nombres.index(plantilla.abierto_hasta)
        dentro += [h.ruta for h in abierto.hijos[i:j + 1]]
    return any(ruta == d or ruta.startswith(d + "/") for d in dentro)


# ---------------------------------------------------------------- the table

COLUMNAS = ["elemento", "casilla_aeat", "pagina", "slot", "repetir", "tabla", "especial", "letra", "casilla", "campo",
            "maxima", "casilla2", "salida", "comparar", "longitud", "codigob", "etiqueta", "marca", "definicion"]
LETRAS = {"A", "N", "D", "Z", "%", "P", "P1", "T", "I", "X", "F"}
ESPECIAL = re.compile(r"^(E\d{3}|Fech|C\+-|bbbb|0000)$")
MARCADOR_ESCRITOR = re.compile(r"^#[A-Za-z0-9_]+#$")


OCURRENCIA = re.compile(r"\[(\d+)\]")


class Linea:
    """One mapped value: the element it fills and the layout line that fills it.
    `ruta` is the element's path in the schema; `instancia` the same with the
    occurrence of each repeated group it lies in beyond the first
    (".../RAportacion[2]/IPPMINIF")."""

    def __init__(self, fila):
        self.fila = fila
        self.donde = fila["_donde"]
        self.instancia = fila["elemento"].strip().replace("[1]", "")
        self.ruta = OCURRENCIA.sub("", self.instancia)
        self.pagina = entero(fila, "pagina")
        self.especial = fila["especial"].strip()
        self.letra = fila["letra"].strip()

    def escritor(self):
        """A placeholder the writer, or a special code of another line, fills
        itself ("#IDIOMA#"): no layout line of its own."""
        return bool(MARCADOR_ESCRITOR.match(self.especial))

    def visita(self):
        """A line that only makes its page visited."""
        return self.letra == "F" and not self.especial

    def nombre(self):
        """The element's (or attribute's) own name."""
        return self.ruta.rsplit("/", 1)[1].lstrip("@")

    def etiqueta(self):
        """Layout column 16: the table's, the element's own name when it gives
        none, nothing for "-" and on a line that only visits its page."""
        etiqueta = self.fila["etiqueta"].strip()
        if etiqueta == "-" or self.visita():
            return ""
        return etiqueta or self.nombre()

    def marcador(self):
        """The placeholder the writer replaces for this line (its element's content)."""
        if self.escritor():
            return self.especial
        f = self.fila
        etiqueta = self.etiqueta()
        campo = f["campo"].strip().replace(" ", "")
        if self.especial == "E061":
            # E061 names the placeholder after the column it reads, and after the
            # box number for the selectors that read no column.
            selector = entero(f, "casilla")
            if campo:
                etiqueta = campo
            elif selector not in (1, 2, 3, 4, 5) and etiqueta != "INDTOT":
                etiqueta = ""
        return "#" + (etiqueta or "%04d" % entero(f, "casilla")) + "#"


def entero(fila, columna, comodin=None):
    texto = fila[columna].strip()
    if texto == "*" and comodin is not None:
        return comodin
    if texto == "":
        return 0
    if not re.fullmatch(r"\d+", texto):
        raise Fallo(f"{fila['_donde']}: la columna {columna} ha de ser un número ({texto!r})")
    return int(texto)


def pares_repeticion(fila):
    """The (slot, key box) pairs of a repeated row, "2:2119 3:2120"."""
    texto = fila["repetir"].strip()
    if not texto:
        return []
    pares = []
    for par in texto.split():
        m = re.fullmatch(r"(\d+):(\d+)", par)
        if not m:
            raise Fallo(f"{fila['_donde']}: repetición mal escrita ({par!r})")
        pares.append((int(m.group(1)), int(m.group(2))))
    return pares


def comprobar_linea(l, rutas, diccionario):
    f = l.fila
    if set(COLUMNAS) - set(f):
        raise Fallo(f"{l.donde}: faltan columnas ({', '.join(sorted(set(COLUMNAS) - set(f)))})")
    if l.ruta not in rutas:
        raise Fallo(f"{l.donde}: el esquema no tiene el elemento {l.ruta}")
    for m in OCURRENCIA.finditer(l.instancia):
        grupo = rutas[OCURRENCIA.sub("", l.instancia[:m.start()])]
        if grupo.simple or not grupo.varios or (grupo.maximo is not None and int(m.group(1)) > grupo.maximo):
            raise Fallo(f"{l.donde}: el esquema no repite {grupo.ruta} {m.group(1)} veces")
        if not f["etiqueta"].strip():
            raise Fallo(f"{l.donde}: los elementos de la vez {m.group(1)} de {grupo.nombre} han de tener etiqueta propia")
    casilla_aeat = f["casilla_aeat"].strip()
    esperada = diccionario.get(l.ruta, ("", ""))[0]
    if casilla_aeat != esperada:
        raise Fallo(f"{l.donde}: el diccionario da a {l.ruta} la casilla {esperada or '(ninguna)'}, no {casilla_aeat!r}")
    if not 0 <= l.pagina <= PAGINAS:
        raise Fallo(f"{l.donde}: página {l.pagina} fuera del diseño")
    if not f["definicion"].strip():
        raise Fallo(f"{l.donde}: falta la definición del valor")
    if l.escritor():
        return
    if l.letra not in LETRAS:
        raise Fallo(f"{l.donde}: letra de formato desconocida ({l.letra!r})")
    if l.especial and not ESPECIAL.match(l.especial):
        raise Fallo(f"{l.donde}: código especial desconocido ({l.especial!r})")
    codigo_b = f["codigob"].strip()
    # E074 takes column 14 as the number of the box that keeps its zero, E080
    # as the boxes it adds with their signs ("1626-12-108"), E082 as those
    # whose sum caps its box ("84-85-1230-498").
    forma = {"E074": r"\d+", "E080": r"\d+([+-]\d+)+", "E082": r"\d+([+-]\d+)+"}.get(l.especial, r"B0[0-3]\d")
    if codigo_b and not re.fullmatch(forma, codigo_b):
        raise Fallo(f"{l.donde}: código B mal escrito ({codigo_b!r})")
    if l.pagina < 1:
        raise Fallo(f"{l.donde}: una línea del diseño ha de estar en una página de 1 a {PAGINAS}")
    comodines = [c for c in ("slot", "casilla", "casilla2") if f[c].strip() == "*"]
    if bool(comodines) != bool(pares_repeticion(f)):
        raise Fallo(f"{l.donde}: una fila repetida ha de tomar su posición o su casilla de la repetición")
    for c in ("slot", "tabla", "casilla", "maxima", "casilla2", "longitud"):
        entero(f, c, comodin=1)


def plantilla_de(l, rutas):
    if l.visita():
        return None
    candidatas = [p for p in PLANTILLAS if l.pagina in p.paginas and cubre(rutas, p, l.ruta)]
    if len(candidatas) != 1:
        raise Fallo(f"{l.donde}: la página {l.pagina} no pone ningún elemento que contenga {l.ruta}")
    p = candidatas[0]
    slots = [s for s, _ in pares_repeticion(l.fila)] or [entero(l.fila, "slot")]
    if l.pagina and p.slots is not None and not set(slots) <= p.slots:
        raise Fallo(f"{l.donde}: el elemento {p.nombre} va en las posiciones {sorted(p.slots)} de su página")
    return p


# ---------------------------------------------------------------- writing

def texto_plantilla(p, rutas, marcadores):
    """The template `p` with the mapped elements of `marcadores` (instance
    path -> placeholder), in the schema's order, one element or tag per line;
    a repeated group once for each occurrence mapped, in order."""
    lineas = []

    def tiene(instancia):
        return any(m == instancia or m.startswith(instancia + "/") for m in marcadores)

    def instancias(padre, nodo):
        """The instance paths of `nodo` under the instance path `padre`."""
        base = padre + "/" + nodo.nombre
        if nodo.simple or not nodo.varios:
            return [base]
        veces = {1} if tiene(base) else set()
        for m in marcadores:
            o = re.match(re.escape(base) + r"\[(\d+)\](/|$)", m)
            if o:
                veces.add(int(o.group(1)))
        return [base if n == 1 else f"{base}[{n}]" for n in sorted(veces)]

    def apertura(nodo, instancia):
        atributos = "".join(f' {a.nombre}="{marcadores[instancia + "/@" + a.nombre]}"' for a in nodo.atributos
                            if instancia + "/@" + a.nombre in marcadores)
        return f"<{nodo.nombre}{atributos}>"

    def escribir(nodo, instancia):
        tabs = "\t" * nodo.profundidad()
        if instancia in marcadores:
            for m in marcadores[instancia].split(" "):
                lineas.append(f"{tabs}{apertura(nodo, instancia)}{m}</{nodo.nombre}>")
            return
        hijos = [(h, i) for h in nodo.hijos for i in instancias(instancia, h) if tiene(i)]
        if not hijos:
            lineas.append(f"{tabs}{apertura(nodo, instancia)}</{nodo.nombre}>")
            return
        lineas.append(tabs + apertura(nodo, instancia))
        for h, i in hijos:
            escribir(h, i)
        lineas.append(f"{tabs}</{nodo.nombre}>")

    if not p.envoltura:
        escribir(rutas[p.ruta], p.ruta)
        return CRLF.join(lineas)
    for h in hijos_de(rutas, p):
        if h.nombre == p.abierto:
            abierto = rutas[h.ruta]
            lineas.append("\t" * abierto.profundidad() + f"<{abierto.nombre}>")
            nombres = [x.nombre for x in abierto.hijos]
            for x in abierto.hijos[nombres.index(p.abierto_desde):nombres.index(p.abierto_hasta) + 1]:
                if tiene(x.ruta):
                    escribir(x, x.ruta)
        elif tiene(h.ruta):
            escribir(h, h.ruta)
    if not lineas:
        return ""
    primera = lineas[0]
    hijos = len(primera) - len(primera.lstrip("\t"))
    if p.sangria == 3:
        # "<W>" + CR LF + 3 tabs go: the first line keeps its own depth.
        if hijos < 3:
            raise Fallo(f"plantilla {p.nombre}: sus elementos están a menos de 3 tabuladores")
        return CRLF.join([f"\t\t\t<{p.nombre}>"] + lineas + [f"\t\t\t</{p.nombre}>"])
    return f"<{p.nombre}>{CRLF}" + CRLF.join(lineas + [f"</{p.nombre}>"])


def extraer(texto, nombre, atributo=""):
    """The writer's cut of an element out of the skeleton (first start tag,
    first end tag, the tabs before the start tag)."""
    inicio = f"<{nombre}>" if not atributo else f"<{nombre} {atributo}>"
    i, j = texto.find(inicio), texto.find(f"</{nombre}>")
    if i < 0 or j < 0:
        return ""
    k = i
    while k > 0 and texto[k - 1] == "\t":
        k -= 1
    return texto[k:j + len(nombre) + 3]


def columnas_linea(l, slot, clave):
    f = l.fila

    def numero(c):
        n = entero(f, c, comodin=clave)
        return str(n) if n else ""

    columnas = [str(slot), "", numero("tabla"), l.especial, l.letra, numero("casilla"), f["campo"].strip(),
                numero("maxima"), "", numero("casilla2"), f["salida"].strip(), f["comparar"].strip(), "",
                numero("longitud"), f["codigob"].strip(), "", l.etiqueta(), f["marca"].strip()]
    for c in columnas:
        if ";" in c or "\n" in c:
            raise Fallo(f"{l.donde}: un valor del diseño no puede llevar ';' ni saltos de línea")
    return columnas


def lineas_pagina(lineas):
    """The layout lines of one page, in the table's order; a run of rows with
    the same repetition is written once for each of its (slot, key box) pairs."""
    salida = []
    i = 0
    while i < len(lineas):
        pares = pares_repeticion(lineas[i].fila)
        j = i + 1
        if pares:
            while j < len(lineas) and lineas[j].fila["repetir"].strip() == lineas[i].fila["repetir"].strip():
                j += 1
        for slot, clave in pares or [(None, None)]:
            for l in lineas[i:j]:
                s = slot if slot is not None and l.fila["slot"].strip() == "*" else entero(l.fila, "slot")
                salida.append(l.nombre() + "=" + ";".join(columnas_linea(l, s, clave)))
        i = j
    return salida


def cabecera(comentario):
    nombre, suma, publicado = ESQUEMA
    texto = [
        "Modelo 100, ejercicio 2024: hecho por scripts/datos/modelo100.py; no se edita a mano.",
        f"Fuentes (datos/fuentes/), de la Agencia Tributaria, {SEDE}:",
        f"  {nombre}: copia comprobada, sha256 {suma} (publicado: sha256 {publicado})",
    ]
    texto += [f"  {n}: sha256 {s}" for n, s in DICCIONARIOS]
    texto += [f"y las tablas {TABLA} y {SIN_ELEMENTO} de este programa."]
    return [comentario + t for t in texto]


def generar():
    esquema = leer_fuente(ESQUEMA[0], ESQUEMA[1])
    diccionario = leer_diccionarios([leer_fuente(n, s) for n, s in DICCIONARIOS])
    _, rutas = leer_esquema(esquema)
    lineas = [Linea(f) for f in leer_csv(TABLA)]

    # Each element takes one placeholder, in the template of its page.
    marcadores = {}
    for l in lineas:
        comprobar_linea(l, rutas, diccionario)
        p = plantilla_de(l, rutas)
        if p is None:
            continue
        m = l.marcador()
        anterior = marcadores.setdefault(p.nombre, {}).setdefault(l.instancia, m)
        if anterior != m:
            # An element the schema repeats takes one placeholder per row, in
            # the table's order; any other holds one value.
            if not rutas[l.ruta].varios or m in anterior.split(" "):
                raise Fallo(f"{l.donde}: {l.instancia} tendría dos marcadores ({anterior} y {m})")
            marcadores[p.nombre][l.instancia] = anterior + " " + m

    plantillas = []
    for p in PLANTILLAS:
        if p.nombre not in marcadores and not p.abierto:
            continue
        texto = texto_plantilla(p, rutas, marcadores.get(p.nombre, {}))
        if p.apertura and p.apertura not in texto.split(CRLF, 1)[0]:
            raise Fallo(f"plantilla {p.nombre}: el escritor la busca por {p.apertura}")
        plantillas.append((p, texto))
    esqueleto = CRLF.join(["<!--"] + cabecera("  ") + ["-->"] + [t for _, t in plantillas]) + CRLF
    for p, texto in plantillas:
        atributo = p.apertura[len(p.nombre) + 2:-1] if p.apertura else ""
        if extraer(esqueleto, p.nombre, atributo) != texto:
            raise Fallo(f"plantilla {p.nombre}: el escritor no la cortaría entera del esqueleto")

    diseno = [";" + t for t in cabecera(" ")] + [""]
    por_pagina = {}
    for l in lineas:
        if not l.escritor():
            por_pagina.setdefault(l.pagina, []).append(l)
    for pagina in sorted(por_pagina):
        diseno += [f"[Página {pagina}]"] + lineas_pagina(por_pagina[pagina]) + [""]
    diseno += ["[Casillas sin elemento]"]
    vistas = set()
    for f in leer_csv(SIN_ELEMENTO):
        casilla, concepto = entero(f, "casilla"), f["concepto"].strip()
        if not casilla or not concepto or not f["definicion"].strip() or casilla in vistas:
            raise Fallo(f"{f['_donde']}: fila incompleta o casilla repetida")
        vistas.add(casilla)
        diseno.append(f"{casilla}={concepto}")
    return {
        DISENO: (CRLF.join(diseno) + CRLF).encode("cp1252"),
        ESQUELETO: esqueleto.encode("cp1252"),
    }


def main():
    comprobar = comprobando("modelo100.py")
    try:
        ficheros = {os.path.join(SALIDA, nombre): datos for nombre, datos in generar().items()}
    except Fallo as e:
        sys.exit(f"modelo100.py: {e}")
    escribir_o_comprobar(ficheros, comprobar, "modelo100.py", RAIZ)
    if not comprobar:
        for ruta, datos in ficheros.items():
            print(f"{os.path.relpath(ruta, RAIZ)}: sha256 {hashlib.sha256(datos).hexdigest()}")


if __name__ == "__main__":
    main()
