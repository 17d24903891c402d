// The sections of the modelo 100 document: for every page of a range, in
// one block, whether its group is written at all, the element templates cut
// from the skeleton into their slots, the opening and closing tags of the
// enclosing groups, every layout line handed to the page fields, and the
// page visited again for every auxiliary-sheet line of its kind.
#include "filing/TextoXML.h"
#include "filing/modelo100/Modelo100Int.h"

#include <array>

namespace vex::presentacion::m100 {

namespace {

const QString kCrLf = QString::fromLatin1(FinLinea);
const QString k3 = QStringLiteral("\t\t\t");
const QString k4 = QStringLiteral("\t\t\t\t");

// The pages repeated once per auxiliary-sheet line: the box that counts
// the lines and whether each line loaded moves the index of the group's
// items on.
struct Repeticion {
    int pagina;
    int casillaCuenta;
    bool indice;
};
constexpr Repeticion kRepeticiones[] = {
    {9, 79, true},      {10, 196, true},    {11, 1642, true},   {12, 197, true},    {13, 1104, true},
    {14, 1102, true},   {15, 900, true},    {16, 901, true},    {17, 1115, true},   {18, 1137, true},
    {24, 1114, true},   {25, 1921, true},   {26, 2128, true},   {27, 3081, true},   {28, 1194, true},
    {29, 3126, true},   {30, 732, false},   {31, 2324, false},  {32, 1003, false},  {33, 1333, true},
    {141, 2058, true},  {142, 2059, true},  {143, 2325, true},  {169, 2320, true},  {171, 2321, true},
    {173, 2322, true},  {174, 2182, true},  {178, 2199, true},  {179, 2214, true},  {181, 2231, true},
    {183, 2249, true},  {185, 2264, true},  {186, 2323, true},  {187, 3227, true},  {188, 2876, true},
};

const Repeticion* repeticion(int pagina) {
    for (const Repeticion& r : kRepeticiones)
        if (r.pagina == pagina) return &r;
    return nullptr;
}

// The properties page holds at most this many sheet lines.
constexpr int kMaximoInmuebles = 90;
constexpr int kPaginaInmuebles = 13;
// Pages below this one restore the companion returns after a sheet line.
constexpr int kPrimeraPaginaTardia = 78;

// The pages of one element with no group of their own that are skipped
// when every key box is 0 (or, on page 61, none is above 0).
struct PaginaSimple {
    int pagina;
    std::initializer_list<int> claves;
    const char* plantilla;
    bool regimenesEspeciales;  // opens the special regimes (pages 20, 21)
};
const PaginaSimple kPaginasSimples[] = {
    {20, {500}, "REDerechosImagen", true},
    {21, {661}, "REInstituInversionColectiva", true},
    {22, {794, 798, 667}, "GPPremios", false},
    {23, {1815}, "DT9", false},
    {30, {1591}, "GPOtrasGanancias", false},
    {31, {1065, 1067}, "GPOtrasGananciasEjerAnt", false},
    {32, {1001}, "GPReinversion", false},
    {34, {565}, "RegimenEspecial", false},
};

// The pages of a group of repeated items: its key box, opening and closing
// tags (the closer's slot) and the item's template.
struct PaginaGrupo {
    int pagina;
    int clave;
    const char* grupo;
    int slotCierre;
    const char* plantilla;
};
const PaginaGrupo kPaginasGrupo[] = {
    {13, 2331, "Inmuebles", 199, "Inmueble"},
    {24, 1976, "GPFondos", 199, "Fondo"},
    {25, 1880, "GPAcciones", 199, "EntidadAccion"},
    {26, 2087, "GPDerechos", 199, "EntidadDerecho"},
    {27, 3040, "GPOtrosCriptomonedas", 199, "ElementoCriptomoneda"},
    {28, 1009, "GPOtrosInmuebles", 199, "ElementoInmueble"},
    {29, 3097, "GPOtrosElementos", 199, "ElementoPatrimonial"},
    {33, 1305, "GCambioResidenciaExt", 99, "G4RE"},
};

// The activity pages: key box, holder box, group, item, and the holder
// values of the blocks of the declarant, the spouse, and the members 1 and 2.
struct PaginaActividad {
    int pagina;
    int clave;
    int casillaTitular;
    const char* grupo;
    const char* plantilla;
    int titulares[4];
};
const PaginaActividad kActividades[] = {
    {14, 260, 260, "RegEstimaDirecta", "ActividadEstDirecta", {1, 2, 3, 4}},
    {15, 991, 517, "RegEstimaObj", "ActividadEstObj", {1, 2, 3, 4}},
    {16, 990, 905, "RegEstimaObjAgricola", "ActividadAgr", {1, 2, 3, 4}},
    {17, 359, 762, "REAtRentas", "ENTIDADAR", {2, 3, 4, 5}},
};

// The index of a block's holder in PaginaActividad::titulares; -1 for the
// joint return, the other members and a block named after no return.
int indiceTitular(const std::optional<calc::TitularDeclaracion>& t) {
    if (!t || t->conjunta()) return -1;
    if (*t == calc::Persona::Declarante) return 0;
    if (*t == calc::Persona::Conyuge) return 1;
    return t->digito() == 1 ? 2 : t->digito() == 2 ? 3 : -1;
}

// The regional deduction of each community: the page of the liquidation
// and of the results annex, the template, and when each is written.
struct PaginaAutonomica {
    int comunidad;
    int pagina;
    const char* plantilla;
    bool (*escrita)(const std::vector<Moneda>&);
    int paginaAnexo;
    bool (*escritaAnexo)(const std::vector<Moneda>&);
};

bool algunaNoCero(const std::vector<Moneda>& c, std::initializer_list<int> cajas) {
    for (int n : cajas)
        if (!casilla(c, n).esCero()) return true;
    return false;
}

#define VEX_CAJAS(...) [](const std::vector<Moneda>& c) { return algunaNoCero(c, {__VA_ARGS__}); }
const PaginaAutonomica kAutonomicas[] = {
    {1, 116, "Andalucia", VEX_CAJAS(434), 148, VEX_CAJAS(434)},
    {2, 117, "Aragon", VEX_CAJAS(1527), 149, VEX_CAJAS(1527)},
    {3, 118, "Asturias", VEX_CAJAS(443, 2914), 150, VEX_CAJAS(443, 2914)},
    // The birth deduction and its advance are filed even when they cancel out.
    {4, 119, "IBaleares", VEX_CAJAS(1479, 2511), 151, VEX_CAJAS(1479, 3012, 3013)},
    {5, 120, "Canarias", VEX_CAJAS(1174), 152, VEX_CAJAS(1174)},
    {6, 121, "Cantabria", VEX_CAJAS(1597), 153, VEX_CAJAS(1597)},
    {7, 122, "CastillaLaMancha", VEX_CAJAS(152), 154, VEX_CAJAS(152)},
    {8, 123, "CastillaYLeon",
     [](const std::vector<Moneda>& c) {
         Moneda suma;
         for (int n : {1481, 1783, 1800, 1440, 153, 1872, 1788}) suma += casilla(c, n);
         return !suma.esCero() || casilla(c, 3341) > 0;
     },
     155, VEX_CAJAS(1481, 1783, 1788, 1800)},
    {9, 124, "Catalunya", VEX_CAJAS(1145), 156, VEX_CAJAS(1145)},
    {10, 125, "Extremadura", VEX_CAJAS(1111), 157, VEX_CAJAS(1111)},
    {11, 126, "Galicia", VEX_CAJAS(1241), 158, VEX_CAJAS(1241)},
    {12, 127, "Madrid", VEX_CAJAS(1487), 159, VEX_CAJAS(1487)},
    {13, 128, "Murcia", VEX_CAJAS(1490), 160, VEX_CAJAS(1490)},
    {16, 129, "LaRioja", VEX_CAJAS(1448), 161, VEX_CAJAS(1448)},
    {17, 130, "CValenciana", VEX_CAJAS(1491), 162, VEX_CAJAS(1491, 2975)},
};
#undef VEX_CAJAS

// The pages of annex C of the results: key box, template, and whether the
// item lies in the line's own slot (else at 1 + index).
struct PaginaAnexoC {
    int pagina;
    int clave;
    const char* plantilla;
    bool slotPropio;
};
const PaginaAnexoC kAnexoC[] = {
    {165, 1152, "ExencionNuevasEmpresasRes", true},
    {167, 1236, "ExencionRentasVitaliciasRes", true},
    {169, 2144, "SaldosNegGyPGeneralRes", false},
    {171, 2157, "SaldosNegGyPAhorroRes", false},
    {173, 2170, "RdtosCMNegativosRes", false},
    {174, 2183, "ExcesosSistemasPrevisionSocialRTRes", false},
    {178, 2200, "ExcesoSegurosColectivosDependenciaRes", false},
    {179, 2215, "ExcesosSistemasPrevisionSocialPersonasDiscPropiasRes", false},
    {181, 2232, "ExcesosSistemasPrevisionSocialPersonasDiscParientesRes", false},
    {183, 2250, "ExcesosPatrimProtegidosRes", false},
    {185, 2265, "ExcesosDeportistasRes", false},
    {186, 2282, "BaseLiqNegRes", false},
    {187, 3223, "ExcesosEficienciaEnergeticaRes", false},
    {188, 2877, "GanPerCuartas", false},
};
// The order in which the annex's group opens on its first page written.
constexpr int kOrdenAnexoC[] = {165, 167, 169, 171, 173, 174, 175, 176, 177, 178, 179, 181, 183, 185, 186, 187, 188};
constexpr int kPaginaCierreAnexoC = 189;

// The second element of pages 165 and 167, and the box that adds it.
struct SegundaExencion {
    int pagina;
    int clave;
    const char* plantilla;
    const char* nombre;
};
constexpr SegundaExencion kSegundasExenciones[] = {
    {165, 2756, "ExencionNuevasEmpresasRes1", "ExencionNuevasEmpresasRes"},
    {167, 2762, "ExencionRentasVitaliciasRes1", "ExencionRentasVitaliciasRes"},
};

// The pages of one element always placed in the line's slot, whose page
// is used once a field of it is written.
struct PaginaFija {
    int pagina;
    const char* plantilla;
};
constexpr PaginaFija kPaginasFijas[] = {
    {64, "Gravamenes"}, {65, "CuotaAutoliquidacion"}, {66, "Retenciones"},           {67, "CuotaDiferencial"},
    {75, "AnexoA"},     {147, "AnexoARes"},           {163, "DatosAdicionalesAnexoB"},
};

class Secciones {
public:
    Secciones(Documento& d, Bloque& b) : d_(d), b_(b), s_(d.secciones) {}

    void generar(int primera, int ultima) {
        for (int j = primera; j <= ultima; ++j) {
            if (j == 1) indicarTributacion();
            // The spouse's identification: none of a member, nor of a
            // registered partner, who is no spouse.
            if (j == 2 && (d_.valores.HayConyuge == 0 || d_.esMiembro() || d_.valores.ParejaDeHecho)) continue;
            if (indice_ == 0) leerCuentas();
            if (j == kPaginaInmuebles && d_.esConjunta()) d_.inmuebleDeLaConjunta(b_.casillas);
            for (int k = 0;; ++k) {
                if (d_.diseno.linea(j, k).Linea == 0 || d_.fallo) break;
                const bool saltada = prePaso(j, k);
                GenerarPaginaXML(d_, b_, j, k);
                if (saltada) break;
            }
            if (d_.fallo) return;
            if (hojaCargada_) restaurarCasillas(j);
            hojaCargada_ = false;
            postPaso(j);
        }
    }

private:
    Moneda c(int n) const { return casilla(b_.casillas, n); }
    QString& slot(int pagina, int s) { return s_.slot(pagina, b_.numero, s); }
    bool vacio(int pagina, int s) const { return s_.vacio(pagina, b_.numero, s); }
    void marcar(int pagina) { s_.marcar(pagina, b_.numero); }
    // A fixed text placed in its slot while that is empty, marking its page.
    void poner(int pagina, int s, const QString& texto, bool marca = true) {
        s_.poner(pagina, b_.numero, s, texto);
        if (marca) marcar(pagina);
    }
    // The text `hacer` makes, into slot `s` of page `pagina` while that is
    // empty: every line of a page comes here, and the text is made for the first.
    template <class Hacer>
    void ponerHecho(int pagina, int s, Hacer&& hacer) {
        if (vacio(pagina, s)) slot(pagina, s) = hacer();
    }
    // An element template into slot `s` of page `pagina`.
    void colocar(int pagina, int s, const QString& plantilla, bool marca) {
        ponerHecho(pagina, s, [&] { return d_.plantilla(plantilla); });
        if (marca) marcar(pagina);
    }
    // The template without its own tags (its content is spliced into the group).
    QString sinEnvoltura(const QString& nombre) const {
        QString t = d_.plantilla(nombre);
        t.remove(u'<' + nombre + u'>' + kCrLf + k3);
        t.remove(QStringLiteral("</") + nombre + u'>');
        return t;
    }

    // The item of a repeated group lies at 1 + the index: the line's slot
    // is rewritten in the layout for the lines that follow.
    int slotRepetido(LineaDiseno& l) {
        if (l.Linea > 1) l.Linea = 1;
        l.Linea += indice_;
        return l.Linea;
    }
    // An item of a group into its slot, below the slot of the group's
    // closer: an item past it would be lost, so the document is refused.
    void colocarRepetido(int pagina, LineaDiseno& l, const QString& plantilla, int slotCierre = UltimoSlot + 1) {
        const int s = slotRepetido(l);
        if (s >= slotCierre)
            throw ErrorDocumento(
                QStringLiteral("La página %1 tiene más elementos de los que caben en el documento.").arg(pagina));
        colocar(pagina, s, plantilla, true);
    }

    void indicarTributacion() {
        const bool sinIndividual = !d_.valores.PendienteClaseX.isEmpty() || d_.tipoTributacion == 2 || c(1101) > 0;
        d_.indicarIndividual(sinIndividual ? QString() : QString::number(d_.tipoTributacion));
    }

    void leerCuentas() {
        for (const Repeticion& r : kRepeticiones) cuentas_[r.pagina] = static_cast<int>(c(r.casillaCuenta).raw() / Moneda::Escala);
    }

    // The page's own step before line `k` goes to the page fields; true
    // when the page is skipped after it.
    bool prePaso(int j, int k) {
        LineaDiseno& l = d_.linea(j, k);
        const int s = l.Linea;
        if (j >= 1 && j <= 4) {
            if (k == 0 && !d_.aperturaEconomicos.isEmpty()) {
                b_.numero = 1;
                s_.marcar(9, 1);
                s_.slot(9, 1, 0) = d_.aperturaEconomicos;
                d_.aperturaEconomicos.clear();
            }
            return false;
        }
        for (const PaginaSimple& p : kPaginasSimples) {
            if (p.pagina != j) continue;
            if (!algunaNoCero(b_.casillas, p.claves)) return true;
            if (p.regimenesEspeciales) abrirRegimenesEspeciales();
            colocar(j, s, QString::fromLatin1(p.plantilla), true);
            return false;
        }
        for (const PaginaFija& p : kPaginasFijas) {
            if (p.pagina != j) continue;
            colocar(j, s, QString::fromLatin1(p.plantilla), false);
            return false;
        }
        for (const PaginaGrupo& p : kPaginasGrupo) {
            if (p.pagina != j) continue;
            if (c(p.clave).esCero()) return true;
            if (vacio(j, 0)) {
                poner(j, 0, k3 + u'<' + QString::fromLatin1(p.grupo) + u'>');
                indice_ = 0;
                poner(j, p.slotCierre, k3 + QStringLiteral("</") + QString::fromLatin1(p.grupo) + u'>');
            }
            colocarRepetido(j, l, QString::fromLatin1(p.plantilla), p.slotCierre);
            return false;
        }
        for (const PaginaActividad& p : kActividades)
            if (p.pagina == j) return actividad(p, l);
        for (const PaginaAutonomica& p : kAutonomicas) {
            if (p.pagina == j) {
                const bool propia = d_.tributacion == calc::Modalidad::Conjunta && d_.comunidad == p.comunidad;
                return deduccionAutonomica(j, s, QString::fromLatin1(p.plantilla), propia || p.escrita(b_.casillas),
                                           QStringLiteral("DeduccionAutonomica"), 2);
            }
            if (p.paginaAnexo == j)
                return deduccionAutonomica(j, s, QString::fromLatin1(p.plantilla) + QStringLiteral("Res"),
                                           p.escritaAnexo(b_.casillas), QStringLiteral("DeduccionAutonomicaRes"), 3);
        }
        for (const PaginaAnexoC& p : kAnexoC)
            if (p.pagina == j) return anexoC(p, l);
        return paginaSuelta(j, l);
    }

    // The pages whose rule is their own.
    bool paginaSuelta(int j, LineaDiseno& l) {
        const int s = l.Linea;
        switch (j) {
        case 5:
        case 6:
        case 7: {
            static const char* const nombres[] = {"AsignacionTributaria", "Representante", "OtraDeclaracion"};
            b_.numero = 1;
            colocar(j, s, QString::fromLatin1(nombres[j - 5]), false);
            return false;
        }
        case 10:
        case 11:
        case 12: {
            static const char* const nombres[] = {"RdtoCapitalMobiliarioAhorro", "RdtoCapitalMobiliarioDT4",
                                                  "RdtoCapitalMobiliarioGeneral"};
            if (c(l.Casilla2).esCero()) return true;
            if (vacio(10, 0)) {
                poner(10, 0, k3 + QStringLiteral("<RdtoCapitalMobiliario>"));
                poner(12, 10, k3 + QStringLiteral("</RdtoCapitalMobiliario>"));
            }
            colocar(j, s, QString::fromLatin1(nombres[j - 10]), true);
            return false;
        }
        case 18:
        case 19: {
            const bool aie = j == 18;
            if (c(aie ? 631 : 1419).esCero()) return true;
            abrirRegimenesEspeciales();
            const QString grupo = aie ? QStringLiteral("REAgrupInteresEconomico") : QStringLiteral("RETrFiscalInter");
            if (vacio(j, 0)) {
                poner(j, 0, k4 + u'<' + grupo + u'>', false);
                poner(j, 99, k4 + QStringLiteral("</") + grupo + u'>');
            }
            colocarRepetido(j, l, aie ? QStringLiteral("ENTIDADAIE") : QStringLiteral("ENTIDADTFI"), 99);
            return false;
        }
        case 60: baseImponible(l); return false;
        case 61: {
            if (!(c(604) > 0 || c(1513) > 0 || c(1630) > 0 || c(1179) > 0 || c(757) > 0)) return true;
            colocar(j, s, QStringLiteral("RedBaseImponible"), true);
            if (!c(1180).esCero()) {
                QString& t = slot(j, s);
                t.replace(QStringLiteral("<RedPensionesCompensatoriasAlimentos2>"),
                          QStringLiteral("<RedPensionesCompensatoriasAlimentos>"));
                t.replace(QStringLiteral("</RedPensionesCompensatoriasAlimentos2>"),
                          QStringLiteral("</RedPensionesCompensatoriasAlimentos>"));
            }
            return false;
        }
        case 62:
            if (c(l.Casilla2) > 0) colocar(j, s, QStringLiteral("BaseLiquidable"), true);
            return false;
        case 63:
            colocar(j, s, QStringLiteral("DatosAdicionales"), true);
            poner(j, 5, k4 + QStringLiteral("<CalculoImpuesto>"));
            return false;
        case 68:
            // Joined by CR LF like every other line of the document, so that
            // the cleaning also sees an empty group among them.
            ponerHecho(j, s, [&] {
                return d_.plantilla(QStringLiteral("ObligacionDeclarar")) + kCrLf +
                       d_.plantilla(QStringLiteral("CotizacionesTIT")) + kCrLf +
                       d_.plantilla(QStringLiteral("CotizacionesConyuge"));
            });
            return false;
        case 140:
            ponerHecho(j, s, [&] { return sinEnvoltura(QStringLiteral("Resultados1")); });
            return false;
        case 141:
        case 142:
        case 143: {
            static const int claves[] = {2033, 2039, 2008};
            static const char* const nombres[] = {"DeducDescendienteDiscRes", "DeducAscendienteDiscRes",
                                                  "DeducConyugeDiscRes"};
            l.Linea += indice_;
            if (c(claves[j - 141]) > 0) colocar(j, l.Linea, QString::fromLatin1(nombres[j - 141]), false);
            return false;
        }
        case 144:
            if (c(2048) + c(2049) > 0) colocar(j, s, QStringLiteral("DeducFamiliaNumerosaRes"), false);
            return false;
        case 145:
            ponerHecho(j, s, [&] { return sinEnvoltura(QStringLiteral("RestoRes")); });
            poner(j, 5, k4 + QStringLiteral("</CalculoImpuestoRes>"));
            return false;
        case 146:
            ponerHecho(j, s, [&] { return sinEnvoltura(QStringLiteral("Resto84")); });
            return false;
        case 189:
            colocar(j, s, QStringLiteral("IngresoDevolucionRes"), true);
            poner(j, 2, QStringLiteral("\t\t</Resultados>"));
            poner(j, 3, QStringLiteral("\t</DatosEconomicos>"));
            return false;
        case 190: {
            // The root's closer is always written, with or without the
            // payment and refund data.
            poner(j, 2, QStringLiteral("</Declaracion>"));
            if (c(1101) <= 0 && c(562) > 0) return true;
            colocar(j, s, QStringLiteral("DatosIngresoDevolucion"), false);
            return false;
        }
        default: return false;
        }
    }

    // The group of the special regimes spans pages 17 to 21 and opens on
    // the first of them written.
    void abrirRegimenesEspeciales() {
        if (!vacio(17, 0)) return;
        poner(17, 0, k3 + QStringLiteral("<RegimenesEspeciales>") + kCrLf);
        poner(21, 99, k3 + QStringLiteral("</RegimenesEspeciales>"));
        indice_ = 0;
    }

    // Pages 14 to 17: on the joint return's blocks each activity goes to
    // the block of its holder.
    bool actividad(const PaginaActividad& p, LineaDiseno& l) {
        if (c(p.clave).esCero()) return true;
        if (!deEsteBloque(p)) return false;
        const int j = p.pagina;
        const QString grupo = QString::fromLatin1(p.grupo);
        if (vacio(j, 0)) {
            if (j == 17) {
                poner(j, 0, k3 + QStringLiteral("<RegimenesEspeciales>") + kCrLf + k4 + u'<' + grupo + u'>');
                indice_ = 0;
                poner(j, 99, k4 + QStringLiteral("</") + grupo + u'>');
                poner(21, 99, k3 + QStringLiteral("</RegimenesEspeciales>"));
            } else {
                poner(j, 0, k3 + u'<' + grupo + u'>');
                indice_ = 0;
                if (j == 14 && c(1629) > 0) poner(j, 98, k3 + QStringLiteral("<E1REQ_RED1>1</E1REQ_RED1>"));
                poner(j, 99, k3 + QStringLiteral("</") + grupo + u'>');
            }
        }
        colocarRepetido(j, l, QString::fromLatin1(p.plantilla), j == 14 && !vacio(j, 98) ? 98 : 99);
        return false;
    }

    bool deEsteBloque(const PaginaActividad& p) const {
        if (d_.bloqueConjunto || !d_.esConjunta()) return true;
        const int i = indiceTitular(b_.persona.declaracion());
        return i >= 0 && c(p.casillaTitular) == p.titulares[i];
    }

    bool deduccionAutonomica(int j, int s, const QString& plantilla, bool escrita, const QString& grupo, int slotCierre) {
        if (!escrita) return true;
        ponerHecho(j, s, [&] { return k3 + u'<' + grupo + u'>' + kCrLf + d_.plantilla(plantilla); });
        poner(j, slotCierre, k3 + QStringLiteral("</") + grupo + u'>');
        return false;
    }

    bool anexoC(const PaginaAnexoC& p, LineaDiseno& l) {
        const int j = p.pagina;
        if (c(p.clave).esCero()) return true;
        bool abierto = false;
        for (int previa : kOrdenAnexoC) {
            if (!vacio(previa, 0)) abierto = true;
            if (previa == j) break;
        }
        if (!abierto) {
            poner(j, 0, k3 + QStringLiteral("<AnexoCRes>"));
            poner(kPaginaCierreAnexoC, 0, k3 + QStringLiteral("</AnexoCRes>"));
            if (j >= 169) indice_ = 0;
        }
        if (!p.slotPropio) {
            colocarRepetido(j, l, QString::fromLatin1(p.plantilla));
            return false;
        }
        ponerHecho(j, l.Linea, [&] {
            QString elemento = d_.plantilla(QString::fromLatin1(p.plantilla));
            for (const SegundaExencion& e : kSegundasExenciones) {
                if (e.pagina != j || c(e.clave).esCero()) continue;
                QString segunda = d_.plantilla(QString::fromLatin1(e.plantilla));
                const QString nombre = QString::fromLatin1(e.nombre);
                segunda.replace(u'<' + QString::fromLatin1(e.plantilla) + u'>', u'<' + nombre + u'>');
                segunda.replace(QStringLiteral("</") + QString::fromLatin1(e.plantilla) + u'>',
                                QStringLiteral("</") + nombre + u'>');
                elemento += kCrLf + segunda;
            }
            return elemento;
        });
        marcar(j);
        return false;
    }

    // Page 60: the tax base's group, by the box the line names.
    void baseImponible(const LineaDiseno& l) {
        if (c(l.Casilla2).esCero()) return;
        const int j = 60;
        if (vacio(j, 0)) {
            poner(j, 0, k3 + QStringLiteral("<BaseImponible>"));
            poner(j, 10, k3 + QStringLiteral("</BaseImponible>"));
        }
        if (l.Casilla2 == 2144) {
            colocar(j, l.Linea, QStringLiteral("BaseImponibleGeneral"), true);
        } else if (l.Casilla2 == 2157 || l.Casilla2 == 2170) {
            if (vacio(j, 5)) {
                poner(j, 5, QStringLiteral("\t\t\t\t\t<BaseImponibleAhorro>"));
                poner(j, 9, QStringLiteral("\t\t\t\t\t</BaseImponibleAhorro>"));
            }
            colocar(j, l.Linea, l.Casilla2 == 2157 ? QStringLiteral("HSALDO41") : QStringLiteral("HSALDO51"), true);
        }
    }

    // After a sheet line, the boxes of the block's return come back from
    // the return's stored row.
    void restaurarCasillas(int j) {
        using resultados::BloqueFila;
        const bool temprana = j < kPrimeraPaginaTardia;
        const bool conConyuge = d_.valores.HayConyuge != 0;
        const int n = b_.numero;
        const auto cargar = [&](BloqueFila bloque) { b_.casillas = d_.fila.bloque(bloque); };
        if (d_.compensacion) {
            if (temprana && conConyuge && (d_.esDeclarante() || d_.esConyuge())) {
                if (n == 1) cargar(BloqueFila::Propio);
                if (n == 2) cargar(BloqueFila::Segundo);
            }
        } else {
            cargar(BloqueFila::Propio);
        }
        if (temprana && conConyuge && d_.esConjunta()) {
            if (j < 14 || j > 16) {
                if (n == 1) cargar(BloqueFila::Segundo);
                if (n == 2) cargar(BloqueFila::Tercero);
            }
            if (n == 3) cargar(BloqueFila::Miembro1);
            if (n == 4) cargar(BloqueFila::Miembro2);
        }
        if (temprana && d_.esConjunta()) {
            const std::optional<calc::TitularDeclaracion> t = b_.persona.declaracion();
            if (n == 3 || t == calc::TitularDeclaracion::miembro(1)) cargar(BloqueFila::Miembro1);
            if (n == 4 || t == calc::TitularDeclaracion::miembro(2)) cargar(BloqueFila::Miembro2);
        }
    }

    // A repeated page is visited again for its next sheet line.
    void postPaso(int& j) {
        if (const Repeticion* r = repeticion(j); r && cuentas_[j] >= 1) {
            if (j == kPaginaInmuebles && cuentas_[j] > kMaximoInmuebles && !inmueblesComprobados_)
                throw RechazoDocumento(QStringLiteral("La declaración tiene %1 inmuebles y el documento admite %2.")
                                         .arg(cuentas_[j])
                                         .arg(kMaximoInmuebles));
            if (j == kPaginaInmuebles) inmueblesComprobados_ = true;
            // The block's own lines; on the joint return's activity pages
            // the joint lines, taken by the block of their holder.
            std::optional<calc::TitularDeclaracion> clave = b_.persona.declaracion();
            std::optional<calc::TitularDeclaracion> titular;
            const bool actividades = j >= 14 && j <= 17;
            if (actividades && d_.esConjunta() && (j < 17 || !d_.bloqueConjunto)) {
                clave = calc::TitularDeclaracion();
                titular = b_.persona.declaracion();
            } else if (actividades) {
                titular = calc::TitularDeclaracion::declarante();
            }
            hojaCargada_ = CargarLineaHoja(d_.hojas, d_.valores.LetraEstadoCivil, j, b_.casillas, clave, titular);
            --cuentas_[r->pagina];
            if (r->indice) ++indice_;
        }
        if (j == 130 && c(2738) > 0) {
            QString& t = slot(130, 1);
            for (const char* e : {"HIJOVA6", "MESESVA6", "COTVA6", "DEDVA6"}) {
                const QString nuevo = QString::fromLatin1(e);
                t.replace(u'<' + nuevo + u'6' + u'>', u'<' + nuevo + u'>');
                t.replace(QStringLiteral("</") + nuevo + u'6' + u'>', QStringLiteral("</") + nuevo + u'>');
            }
        }
    }

    Documento& d_;
    Bloque& b_;
    SeccionesXML& s_;
    int indice_ = 0;
    bool hojaCargada_ = false;
    bool inmueblesComprobados_ = false;
    std::array<int, UltimaPaginaSecciones + 1> cuentas_{};  // by page
};

}  // namespace

void GenerarSeccionesXML(Documento& d, int primera, int ultima, Bloque& b) { Secciones(d, b).generar(primera, ultima); }

}  // namespace vex::presentacion::m100
