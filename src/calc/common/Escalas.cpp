#include "calc/common/Escalas.h"

#include "calc/common/EstadoCalculo.h"

#include <cmath>
#include <iterator>

namespace vex::calc {

namespace {

struct Tramo {
    double base;
    double cuota;
    double tipo;
};

constexpr Tramo kEstatal[] = {
    {300000, 62950.75, 24.5}, {60000, 8950.75, 22.5}, {35200, 4362.75, 18.5}, {20200, 2112.75, 15},
    {12450, 1182.75, 12}, {0, 0, 9.5},
};

// Default regional scale; also that of Castilla-La Mancha and of the codes without a scale of their own.
constexpr Tramo kAutonomicaComun[] = {
    {60000, 8950.75, 22.5}, {35200, 4362.75, 18.5}, {20200, 2112.75, 15}, {12450, 1182.75, 12},
    {0, 0, 9.5},
};

// The scales of the communities that have one of their own.
constexpr Tramo kAutonomicaAndalucia[] = {
    {60000, 8910, 22.5}, {35200, 4322, 18.5}, {21100, 2207, 15}, {13000, 1235, 12},
    {0, 0, 9.5},
};
constexpr Tramo kAutonomicaAragon[] = {
    {130000, 25993.29, 25.5}, {90000, 15993.29, 25}, {80000, 13593.29, 24}, {60000, 8993.29, 23},
    {52500, 7455.79, 20.5}, {36960, 4580.89, 18.5}, {21210, 2218.39, 15}, {13072.5, 1241.89, 12},
    {0, 0, 9.5},
};
constexpr Tramo kAutonomicaAsturias[] = {
    {175000, 37109.32, 25.5}, {90000, 15859.32, 25}, {70000, 11359.32, 22.5}, {53407.2, 7791.86, 21.5},
    {33007.2, 4017.86, 18.5}, {17707.2, 1875.86, 14}, {12450, 1245, 12}, {0, 0, 10},
};
constexpr Tramo kAutonomicaIllesBalears[] = {
    {175000, 35077.5, 24.75}, {120000, 22015, 23.75}, {90000, 15190, 22.75}, {70000, 10840, 21.75},
    {48000, 6660, 19}, {30000, 3510, 17.5}, {18000, 1800, 14.25}, {10000, 900, 11.25},
    {0, 0, 9},
};
constexpr Tramo kAutonomicaCanarias[] = {
    {121200, 23715.15, 26}, {91350, 16252.65, 25}, {56382, 8035.17, 23.5}, {35185, 4113.73, 18.5},
    {19022, 1850.91, 14}, {13465, 1211.85, 11.5}, {0, 0, 9},
};
constexpr Tramo kAutonomicaCantabria[] = {
    {90000, 15258, 24.5}, {60000, 8508, 22.5}, {35200, 4044, 18}, {21000, 1985, 14.5},
    {13000, 1105, 11}, {0, 0, 8.5},
};
constexpr Tramo kAutonomicaCastillaLeon[] = {
    {53407.2, 7518.83, 21.5}, {35200, 4150.5, 18.5}, {20200, 2050.5, 14}, {12450, 1120.5, 12},
    {0, 0, 9},
};
constexpr Tramo kAutonomicaCataluna[] = {
    {175000, 36427.83, 25.5}, {120000, 22952.83, 24.5}, {90000, 15902.83, 23.5}, {53407.2, 8035.38, 21.5},
    {33007.2, 4200.18, 18.8}, {21000, 2399.1, 15}, {17707.2, 1938.11, 14}, {12450, 1307.25, 12},
    {0, 0, 10.5},
};
constexpr Tramo kAutonomicaExtremadura[] = {
    {120200, 23996, 25}, {99200, 18851, 24.5}, {80200, 14291, 24}, {60000, 9544, 23.5},
    {35200, 4336, 21}, {24200, 2411, 17.5}, {20200, 1771, 16}, {12450, 996, 10},
    {0, 0, 8},
};
constexpr Tramo kAutonomicaGalicia[] = {
    {60000, 8779.16, 22.5}, {35200, 4215.96, 18.4}, {21068.6, 2110.38, 14.9}, {12985.35, 1168.68, 11.65},
    {0, 0, 9},
};
constexpr Tramo kAutonomicaMadrid[] = {
    {57320.4, 7651.1, 20.5}, {35425.68, 3841.42, 17.4}, {19004.63, 1739.53, 12.8}, {13362.22, 1135.79, 10.7},
    {0, 0, 8.5},
};
constexpr Tramo kAutonomicaMurcia[] = {
    {60000, 8540.15, 22.5}, {34000, 3886.15, 17.9}, {20200, 2050.75, 13.3}, {12450, 1182.75, 11.2},
    {0, 0, 9.5},
};
constexpr Tramo kAutonomicaRioja[] = {
    {120000, 23141.9, 27}, {60000, 8441.9, 24.5}, {50000, 6541.9, 19}, {40000, 4711.9, 18.3},
    {35200, 3857.5, 17.8}, {20200, 1817.5, 13.6}, {12450, 996, 10.6}, {0, 0, 8},
};
constexpr Tramo kAutonomicaValencia[] = {
    {200000, 47700, 29.5}, {150000, 33450, 28.5}, {100000, 19700, 27.5}, {72000, 12280, 26.5},
    {62000, 9780, 25}, {52000, 7530, 22.5}, {42000, 5530, 20}, {32000, 3780, 17.5},
    {22000, 2280, 15}, {12000, 1080, 12}, {0, 0, 9},
};
// Wealth tax: the state scale, and those of the communities that set their own.
constexpr Tramo kPatrimonioComun[] = {
    {10695996.06, 183670.29, 0.035}, {5347998.03, 71362.33, 0.021}, {2673999.01, 25904.35, 0.017},
    {1336999.51, 8523.36, 0.013}, {668499.75, 2506.86, 0.009}, {334252.88, 835.63, 0.005},
    {167129.45, 334.26, 0.003}, {0, 0, 0.002},
};
constexpr Tramo kPatrimonioAsturias[] = {
    {10695996.06, 214705.4, 0.03}, {5347998.03, 82075.05, 0.0248}, {2673999.01, 29397.26, 0.0197},
    {1336999.51, 9609.67, 0.0148}, {668499.75, 2790.97, 0.0102}, {334252.88, 919.19, 0.0056},
    {167129.45, 367.68, 0.0033}, {0, 0, 0.0022},
};
constexpr Tramo kPatrimonioIllesBalears[] = {
    {10909915.99, 258832.84, 0.0345}, {5454958, 100639.06, 0.029}, {2727479, 36543.3, 0.0235},
    {1336739.51, 11649.06, 0.0179}, {681869.75, 3528.67, 0.0124}, {340937.04, 1176.23, 0.0069},
    {170472.04, 477.32, 0.0041}, {0, 0, 0.0028},
};
constexpr Tramo kPatrimonioCantabria[] = {
    {10695996.06, 222242.73, 0.0303}, {5347998.03, 86403.58, 0.0254}, {2673999.01, 31319.2, 0.0206},
    {1336999.51, 10328.31, 0.0157}, {668499.75, 3041.66, 0.0109}, {334252.88, 1002.75, 0.0061},
    {167129.45, 401.11, 0.0036}, {0, 0, 0.0024},
};
constexpr Tramo kPatrimonioCataluna[] = {
    {20000000, 448713.93, 0.0348}, {10695996.06, 192853.82, 0.0275}, {5347998.03, 74930.46, 0.02205},
    {2673999.01, 27199.58, 0.01785}, {1336999.75, 8949.54, 0.01365}, {668499.75, 2632.21, 0.00945},
    {334252.88, 877.41, 0.00525}, {167129.45, 350.97, 0.00315}, {0, 0, 0.0021},
};
// Extremadura: art. 15 of its Decreto Legislativo 1/2018 (the fifth threshold
// 1336999.51, as on the other scales of these brackets).
constexpr Tramo kPatrimonioExtremadura[] = {
    {10695996.06, 275505.45, 0.0375}, {5347998.03, 107043.51, 0.0315}, {2673999.01, 38856.53, 0.0255},
    {1336999.51, 12785.04, 0.0195}, {668499.75, 3760.3, 0.0135}, {334252.88, 1253.44, 0.0075},
    {167129.45, 501.39, 0.0045}, {0, 0, 0.003},
};
constexpr Tramo kPatrimonioMurcia[] = {
    {10695996.06, 220404.35, 0.03}, {5347998.03, 85634.8, 0.0252}, {2673999.01, 31085.22, 0.0204},
    {1336999.51, 10228.03, 0.0156}, {668499.75, 3008.23, 0.0108}, {334252.88, 1002.75, 0.006},
    {167129.45, 401.11, 0.0036}, {0, 0, 0.0024},
};
constexpr Tramo kPatrimonioValencia[] = {
    {10695996.06, 229061.43, 0.035}, {5347998.03, 88943.88, 0.0262}, {2673999.01, 32255.1, 0.0212},
    {1336999.51, 10595.71, 0.0162}, {668499.75, 3108.51, 0.0112}, {334252.88, 1036.18, 0.0062},
    {167129.45, 417.82, 0.0037}, {0, 0, 0.0025},
};

// Writes the rows from row 1 and, for the income-tax scales, a zero row after them.
template <std::size_t N>
void escribir(Lista<TramoEscala, 13>& destino, const Tramo (&origen)[N]) {
    int fila = 1;
    for (const Tramo& t : origen) destino[fila++] = {Moneda(t.base), Moneda(t.cuota), Moneda(t.tipo)};
    destino[fila] = TramoEscala{};
}

template <std::size_t N>
void escribir(Lista<TramoPatrimonio, 10>& destino, const Tramo (&origen)[N]) {
    int fila = 1;
    for (const Tramo& t : origen) destino[fila++] = {t.base, t.cuota, t.tipo};
}

void escribirAutonomica(Lista<TramoEscala, 13>& e, Comunidad comunidad) {
    switch (comunidad) {
    case Comunidad::Andalucia: escribir(e, kAutonomicaAndalucia); break;
    case Comunidad::Aragon: escribir(e, kAutonomicaAragon); break;
    case Comunidad::Asturias: escribir(e, kAutonomicaAsturias); break;
    case Comunidad::IllesBalears: escribir(e, kAutonomicaIllesBalears); break;
    case Comunidad::Canarias: escribir(e, kAutonomicaCanarias); break;
    case Comunidad::Cantabria: escribir(e, kAutonomicaCantabria); break;
    case Comunidad::CastillaLaMancha: escribir(e, kAutonomicaComun); break;
    case Comunidad::CastillaLeon: escribir(e, kAutonomicaCastillaLeon); break;
    case Comunidad::Cataluna: escribir(e, kAutonomicaCataluna); break;
    case Comunidad::Extremadura: escribir(e, kAutonomicaExtremadura); break;
    case Comunidad::Galicia: escribir(e, kAutonomicaGalicia); break;
    case Comunidad::Madrid: escribir(e, kAutonomicaMadrid); break;
    case Comunidad::Murcia: escribir(e, kAutonomicaMurcia); break;
    case Comunidad::Rioja: escribir(e, kAutonomicaRioja); break;
    case Comunidad::Valencia: escribir(e, kAutonomicaValencia); break;
    case Comunidad::NoResidente: escribir(e, kAutonomicaComun); break;
    default: break;  // Navarra, País Vasco, Ceuta, Melilla and any other code keep the default scale
    }
}

void escribirPatrimonio(Lista<TramoPatrimonio, 10>& p, Comunidad comunidad) {
    switch (comunidad) {
    case Comunidad::Asturias: escribir(p, kPatrimonioAsturias); break;
    case Comunidad::IllesBalears: escribir(p, kPatrimonioIllesBalears); break;
    case Comunidad::Cantabria: escribir(p, kPatrimonioCantabria); break;
    case Comunidad::Cataluna: escribir(p, kPatrimonioCataluna); break;
    case Comunidad::Extremadura: escribir(p, kPatrimonioExtremadura); break;
    case Comunidad::Murcia: escribir(p, kPatrimonioMurcia); break;
    case Comunidad::Valencia: escribir(p, kPatrimonioValencia); break;
    case Comunidad::Andalucia:
    case Comunidad::Galicia: escribir(p, kPatrimonioComun); break;
    default: break;  // any other code keeps the common scale
    }
}

}  // namespace

void CargarEscalas(Escalas& escalas, Comunidad comunidad, Comunidad comunidadPatrimonio) {
    escribir(escalas.EscalaEstatal, kEstatal);
    escribir(escalas.EscalaAutonomica, kAutonomicaComun);
    escribir(escalas.EscalaPatrimonio, kPatrimonioComun);
    escribirAutonomica(escalas.EscalaAutonomica, comunidad);
    escribirPatrimonio(escalas.EscalaPatrimonio, comunidadPatrimonio);
}

std::optional<TramoEscala> BuscarTramoEscala(const Escalas& escalas, const QString& clase, Moneda importe) {
    const auto& tabla = clase == QLatin1String("E") ? escalas.EscalaEstatal : escalas.EscalaAutonomica;
    for (int fila = 1; fila <= 11; ++fila)
        if (!(tabla[fila].Base > importe)) return tabla[fila];
    return std::nullopt;
}

void BuscarTramoEscala(const Escalas& escalas, EstadoCalculo& estado, const QString& clase, int slot,
                       Moneda importe, int casillaBase, int casillaCuota, int casillaTipo) {
    const auto tramo = BuscarTramoEscala(escalas, clase, importe);
    if (!tramo) return;
    estado.Casillas(casillaBase, slot) = tramo->Base;
    estado.Casillas(casillaCuota, slot) = tramo->Cuota;
    estado.Casillas(casillaTipo, slot) = tramo->Tipo;
}

Moneda CuotaTramo(const TramoEscala& tramo, Moneda importe) {
    return tramo.Cuota + Redondear2((importe - tramo.Base) * tramo.Tipo / 100.0);
}

Moneda TipoMedioEscala(const Escalas& escalas, const QString& clase, Moneda importe) {
    const auto tramo = BuscarTramoEscala(escalas, clase, importe);
    if (!tramo || !(importe > 0)) return Moneda();
    const Moneda cuota = CuotaTramo(*tramo, importe);
    const float medio = static_cast<float>(cuota.d()) / static_cast<float>(importe.d());
    return Moneda(std::trunc(static_cast<double>(medio * 10000.0f)) / 10000.0);
}

}  // namespace vex::calc
