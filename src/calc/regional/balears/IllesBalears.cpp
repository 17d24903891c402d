#include "calc/regional/balears/IllesBalears.h"

#include <algorithm>
#include <initializer_list>

namespace vex::calc::autonomicas {

namespace {

using Importes = DeduccionesIllesBalears;

// The first letters of the two holders as stored, "." for a blank one: "D."
// the declarant alone, "DC" or "CD" both, ".." nobody.
QString textoTitulares(const FilaAutonomica& f) {
    auto letra = [&](const char* columna) {
        const QString l = f.texto(QString::fromLatin1(columna)).left(1);
        return l.trimmed().isEmpty() ? QStringLiteral(".") : l;
    };
    return letra("Perceptor1") + letra("Perceptor2");
}

// The holder of a row of one person ("D", "C", a member's digit); empty for a
// row of both spouses or of nobody.
QString titularUnico(const FilaAutonomica& f) {
    QString t = textoTitulares(f);
    if (t == QLatin1String("DC") || t == QLatin1String("CD")) return {};
    return t.remove(QLatin1Char('.'));
}

bool solteroOViudo(const ContextoContribuyente& k) {
    return k.EstadoCivilDeclarante == QLatin1String("S") || k.EstadoCivilDeclarante == QLatin1String("V");
}
bool parejaDeHecho(const ContextoContribuyente& k) { return k.EstadoCivilDeclarante == QLatin1String("P"); }
bool periodoCorto(const ContextoContribuyente& k) { return k.PeriodoBaleares != 0; }

// The kind of person of a care row, 1 to 4, from the first character of its
// list value; 0 for a blank one.
int clasePersona(const FilaAutonomica& f, const char* columna) {
    const QString l = f.texto(QString::fromLatin1(columna)).left(1);
    if (l.size() == 1 && l[0] >= QLatin1Char('1') && l[0] <= QLatin1Char('4')) return l[0].digitValue();
    return 0;
}

// Extra-curricular languages: the per-child cap (box 764) and the children
// counted for one parent (2513), both (2512) or a registered partner.
void idiomas(FilaAutonomica& f, const Importes& b) {
    const ContextoContribuyente& k = f.contribuyente();
    const Moneda n = f.importe(QStringLiteral("NumeroHijosIdiomasBaleares"));
    const bool pareja = parejaDeHecho(k);
    if (k.ConyugeVivo == 0 && !pareja) {
        f.sumar(2513, n);
        f.poner(2514, 2);
        f.poner(764, b.maximaIdiomasHijo);
    } else {
        const QString t = pareja ? QStringLiteral("..") : textoTitulares(f);
        if (t == QLatin1String("..") || t == QLatin1String("DC") || t == QLatin1String("CD")) {
            if (pareja) {
                f.sumar(2513, n);
                f.poner(764, b.maximaIdiomasHijoMitad);
                f.poner(2514, 1);
            } else {
                f.sumar(2512, n);
                f.poner(764, b.maximaIdiomasHijo);
                if (!f.esConjunta() || k.CompensacionConyugesCalculo != 0) f.poner(764, b.maximaIdiomasHijoMitad);
            }
        } else {
            f.poner(764, b.maximaIdiomasUnTitular);
            f.sumar(2513, n);
        }
    }
    if (pareja) {
        f.poner(2514, 1);
        f.poner(764, b.maximaIdiomasHijoMitad);
    }
    f.sumarCompartido(2511, f.importe(QStringLiteral("IdiomasBaleares")));
    f.sumar(711, n);
}

// Dwelling improvement: the total and two detail lines; a third row replaces
// the second line.
void mejoraVivienda(FilaAutonomica& f) {
    const Moneda r = f.compartido(f.importe(QStringLiteral("MejoraViviendaBaleares")));
    f.sumar(765, r);
    f.sumar(3424, r);
    const bool sinReferencia = f.texto(QStringLiteral("ReferenciaCatBaleares")).trimmed().isEmpty();
    const bool primera = f.c(3419) == 0;
    f.poner(primera ? 3419 : 3423, r);
    if (sinReferencia) f.poner(primera ? 3418 : 3422, 1);
    else f.ponerContador(primera ? 3417 : 3421);
}

// Rent of the dwelling: box 1679 marks the slot as entitled (2522 by a large
// family, 2523 by a psychic disability or an age over the limit). The age
// over the limit counts only for a row without dwelling interest
// (`intereses`, the amount the interest steps of the row left).
void alquilerVivienda(FilaAutonomica& f, const Importes& b, Moneda intereses) {
    const ContextoContribuyente& k = f.contribuyente();
    const QString p = f.persona();
    auto marcar = [&] { f.poner(1679, 1); };
    if (periodoCorto(k)) {
        auto pasa = [&](int edad, int discapacidad) {
            return edad < b.edadJoven || discapacidad >= b.discapacidadPeriodoCorto;
        };
        const bool declarante = pasa(k.EdadDeclarante, k.DiscapacidadDeclarante);
        const bool conyuge = pasa(k.EdadConyuge, k.DiscapacidadConyuge);
        if ((p.isEmpty() && (declarante || (k.ConyugeVivo != 0 && conyuge))) ||
            (p == QLatin1String("D") && declarante) || (p == QLatin1String("C") && conyuge))
            marcar();
    } else {
        auto prueba = [&](int edad, int discapacidad, bool conDiscapacidad, bool conMinimo) {
            if ((conDiscapacidad && discapacidad >= b.discapacidad) || edad < b.edadJoven ||
                (conMinimo && f.c(1725) > 0))
                marcar();
            if (edad > b.edadMayor && intereses == 0) {
                f.poner(2523, 1);
                marcar();
            }
        };
        if (p.isEmpty() && k.ConyugeVivo != 0) {
            prueba(k.EdadDeclarante, k.DiscapacidadDeclarante, true, true);
            prueba(k.EdadConyuge, k.DiscapacidadConyuge, true, false);
        } else if (p.isEmpty()) {
            prueba(k.EdadDeclarante, k.DiscapacidadDeclarante, false, true);
        } else if (p == QLatin1String("D")) {
            prueba(k.EdadDeclarante, k.DiscapacidadDeclarante, true, true);
        } else if (p == QLatin1String("C")) {
            prueba(k.EdadConyuge, k.DiscapacidadConyuge, true, true);
        }
    }
    if (k.CategoriaFamiliaNumerosaCalculo > 0) {
        marcar();
        f.poner(2522, 1);
    }
    if (f.positivo(QStringLiteral("MinusvalidoBalearesPsiquico"))) {
        marcar();
        f.poner(2523, 1);
    }
    const Moneda paso = f.compartido(f.importe(QStringLiteral("AlquilerViviendaBaleares")));
    if (f.c(1679) != 1) {
        f.RegistrarArrendador(paso);
    } else {
        f.sumar(1863, paso);
        f.RegistrarAlquiler(paso);
    }
}

// Children born or adopted in the year, from the order of the first one:
// each child adds its amount by order and counts 1 in the box of its order.
struct Hijos {
    const char* numero;
    const char* orden;
    int primeraCasilla;  // count of the first order; the next orders every two boxes
    int marca;           // 1 a shared row, 2 a single holder
    int total;
    int numerosa;
    bool nacimientos;    // births read box 3350 and halve a shared whole row
};

void hijos(FilaAutonomica& f, const Importes& b, const Hijos& h) {
    const ContextoContribuyente& k = f.contribuyente();
    QString titular = titularUnico(f);
    if (titular.isEmpty()) titular = QStringLiteral("DC");
    if (solteroOViudo(k)) titular = QStringLiteral("D");
    if (h.nacimientos && f.c(3350) == 1) titular = QStringLiteral("DC");
    const bool compartida = titular.size() > 1;

    int orden = static_cast<int>(f.importe(QString::fromLatin1(h.orden)).d());
    double porContar = f.importe(QString::fromLatin1(h.numero)).d();
    const Moneda porHijo[] = {b.nacimiento1, b.nacimiento2, b.nacimiento3, b.nacimientoMas};
    Moneda total;
    while (porContar > 0) {
        const int grupo = orden <= 1 ? 0 : std::min(orden, 4) - 1;  // 0 first, 1 second, 2 third, 3 later
        f.sumar(h.primeraCasilla + 2 * grupo, 1);
        total += porHijo[grupo];
        ++orden;
        porContar -= 1;
    }
    f.poner(h.marca, compartida ? 1 : 2);
    if (h.nacimientos) {
        if (parejaDeHecho(k)) f.poner(h.marca, 1);
        if (f.c(3350) == 1 && f.coeficiente() == 1) total = Moneda(total / 2.0);
    }
    f.poner(h.total, Redondear2(total * f.coeficiente()));
    if (k.CategoriaFamiliaNumerosaCalculo > 0) f.poner(h.numerosa, 1);
}

// Care of persons over 65 or with a disability: the joint slot keeps each
// holder's amount by kind of person for the final stage.
void cuidadoMayores(FilaAutonomica& f) {
    const ContextoContribuyente& k = f.contribuyente();
    const Moneda gasto = f.importe(QStringLiteral("GastoMayores65Baleares"));
    if (periodoCorto(k)) {
        f.sumarCompartido(3405, gasto);
        f.ponerContador(3406);
        return;
    }
    const int clase = clasePersona(f, "PerceptorMayores65Baleares");
    if (f.persona().isEmpty()) f.RepartirPorClase(QLatin1Char('O'), gasto, {}, clase);
    const Moneda paso = f.compartido(gasto);
    switch (clase) {
    case 2:
        f.sumar(3399, paso);
        f.ponerContador(3400);
        break;
    case 3:
        f.sumar(3401, paso);
        f.ponerContador(3404);
        break;
    case 4:
        f.sumar(3402, paso);
        f.ponerContador(3404);
        if (titularUnico(f).isEmpty()) f.poner(3403, 2);
        if (solteroOViudo(k)) f.poner(3403, 1);
        break;
    default:
        f.sumar(3398, paso);
        f.ponerContador(3400);
        break;
    }
}

// Care of persons with a degenerative disease, by kind of person.
void cuidadoEnfermedad(FilaAutonomica& f) {
    const Moneda gasto = f.importe(QStringLiteral("GastoELABaleares"));
    const int clase = clasePersona(f, "PerceptorELABaleares");
    if (f.persona().isEmpty()) f.RepartirPorClase(QLatin1Char('R'), gasto, {}, clase);
    int marca = titularUnico(f).isEmpty() ? 2 : 1;
    if (solteroOViudo(f.contribuyente())) marca = 1;
    const Moneda paso = f.compartido(gasto);
    if (clase == 2 || clase == 3) {
        f.sumar(3414, paso);
        f.poner(3415, marca);
    } else if (clase == 4) {
        f.sumar(3412, paso);
        f.poner(3413, marca);
    } else {
        f.sumar(3411, paso);
    }
}

// The fields of a row of Autonomicas04, in this order.
void filaIllesBalears(FilaAutonomica& f) {
    const Importes& b = f.importes().illesBalears;
    const ContextoContribuyente& k = f.contribuyente();
    const bool corto = periodoCorto(k);
    auto F = [&](const char* columna) { return f.importe(QString::fromLatin1(columna)); };

    f.sumarCompartido(720, F("DonacionesLenguaCatalanaBaleares"));
    f.sumarCompartido(719, F("DonacionesDeportivasBaleares"));
    f.sumarCompartido(1443, F("DonacionesMecenazgoBaleares"));
    f.sumarCompartido(1477, F("DonacionesInvestigacionBaleares"));
    if (F("IdiomasBaleares") > 0) idiomas(f, b);
    if (F("MejoraViviendaBaleares") > 0) mejoraVivienda(f);
    if (const Moneda personas = F("MinusvalidoBaleares"); personas > 0)
        f.poner(1478, f.compartido(personas, b.importeDiscapacidad.d()));
    if (const Moneda personas = F("MinusvalidoBalearesPsiquico"); personas > 0) {
        f.sumar(1126, Redondear2(b.importeDiscapacidadPsiquica * personas));
        if (f.esConjunta()) {
            f.poner(2521, personas);
        } else {
            f.poner(2519, personas);
            if (f.slot() > 0 && f.estado().esConjunta(f.slot() - 1)) f.poner(2521, personas);
        }
    }
    if (const Moneda hijos = F("NumeroHijosEstudiosBaleares"); hijos > 0) {
        f.sumarCompartido(1582, hijos);
        f.sumarCompartido(2524, hijos);
        f.poner(2525, 1);
    }
    f.sumarCompartido(1583, F("ImporteSeguroArrendamientoBaleares"));
    f.sumarCompartido(1071, F("Donaciones3SectorBaleares"));
    f.sumarCompartido(1461, F("SubvencionesEmergenciasBaleares"));

    // Dwelling-loan interest: what it leaves in `intereses` decides the rent
    // test of the older tenants below.
    const Moneda actual = F("InteresesEjerActualBaleares");
    const Moneda anterior = F("InteresesEjerAnteriorBaleares");
    Moneda intereses = anterior + actual;
    if (intereses > 0) {
        intereses = f.compartido(actual);
        const Moneda interesesAnterior = f.compartido(anterior);
        f.sumar(3187, intereses);
        f.sumar(3188, interesesAnterior);
        if (f.persona().isEmpty()) f.RepartirPorClase(QLatin1Char('A'), intereses, interesesAnterior);
    }

    if (const Moneda acogidos = F("DescendientesAcogidosBaleares"); acogidos > 0) {
        f.sumarCompartido(1072, acogidos);
        f.sumar(1070, F("NumDiasDescendientesBaleares"));
        const QString t = textoTitulares(f);
        if (t == QLatin1String("D.") || t == QLatin1String("C.")) f.poner(2531, 1);
    }
    if (const Moneda alquiler = F("AlquilerTrasladoBaleares"); alquiler > 0) {
        f.sumarCompartido(1584, alquiler);
        f.ponerContador(1581);
        if (!f.texto(QStringLiteral("NifPaisResidencia")).trimmed().isEmpty()) {
            f.poner(1580, 1);
            f.ponerContador(2528);
        }
    }
    if (const Moneda acciones = F("AccionesNuevasBaleares"); acciones > 0) {
        const Moneda paso = f.compartido(acciones);
        f.sumar(1862, paso);
        f.ParInversion(2295, paso);
    }
    if (F("AlquilerViviendaBaleares") > 0) alquilerVivienda(f, b, intereses);
    f.sumarCompartido(3013, F("AbonoAnticipadoBaleares"));
    if (F("HijosNacidosEjercicioBaleares") > 0)
        hijos(f, b, {"HijosNacidosEjercicioBaleares", "OrdenHijosBaleares", 3261, 3268, 3012, 3269, true});
    if (F("HijosAdoptadosEjercicioBaleares") > 0 && !corto)
        hijos(f, b, {"HijosAdoptadosEjercicioBaleares", "OrdenAdoptadossBaleares", 3271, 3278, 3014, 3279, false});
    if (const Moneda alquiler = F("ImporteOtrosArrendamientoBaleares"); alquiler > 0 && !corto) {
        f.sumarCompartido(3395, alquiler);
        if (f.si(QStringLiteral("ArrendamientoAdmBaleares"))) f.poner(3396, 1);
    }
    if (F("GastoMayores65Baleares") > 0) cuidadoMayores(f);
    if (f.si(QStringLiteral("AutoEmpleoBaleares")) && !corto) {
        f.poner(3407, 1);
        f.sumar(3408, b.importeAutoempleo);
    }
    if (const Moneda gasto = F("DificilOcupacionBaleares"); gasto > 0 && !corto) f.sumarCompartido(3409, gasto);
    if (F("GastoELABaleares") > 0 && !corto) cuidadoEnfermedad(f);
}

}  // namespace

Comunidad IllesBalears() { return Comunidad(4).conFila(&filaIllesBalears); }

}  // namespace vex::calc::autonomicas
