// The regional-deductions screen (DedAuto): the frame of the taxpayer's
// community, the La Rioja municipality list, the NIF check and the
// Valencian months.
#include "screens/DeduccionesAutonomicas.h"
#include "screens/PantallaCategoriaInt.h"

namespace vex {

namespace {

constexpr int kNif = 90;
constexpr int kMunicipioRioja = 152;

const char* const kMarcos[] = {
    nullptr,
    " A N D A L U C I A ",
    " A R A G O N ",
    " P R I N C I P A D O   DE  A S T U R I A S ",
    " I L L E S   B A L E A R S ",
    " C A N A R I A S ",
    " C A N T A B R I A ",
    " C A S T I L L A   -   L A   M A N C H A ",
    " C A S T I L L A   y   L E Ó N ",
    " C A T A L U N Y A ",
    " E X T R E M A D U R A ",
    " G A L I C I A ",
    " M A D R I D ",
    " R E G I O N   DE  M U R C I A ",
    " N A V A R R A ",
    " P A I S   V A S C O ",
    " L A   R I O J A ",
    " C O M U N I T A T   V A L E N C I A N A ",
    " C I U D A D   DE   C E U T A ",
    " C I U D A D   DE   M E L I L L A ",
};

class GanchosDedAuto final : public GanchosCategoria {
public:
    GanchosDedAuto(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        const int n = contexto().comunidad.toInt();
        agregarImagen(QStringLiteral("ImBrw"), QStringLiteral("..."), QStringLiteral(" Ctrl+L  Lista de Municipios "),
                      {kMunicipioRioja}, true);
        if (n == 17)
            agregarImagen(QStringLiteral("ImSel1"), QStringLiteral("Más"), QStringLiteral(" Meses de cotizaciones "),
                          {SesionMesesValencia::kMeses});
        const QString marco = TituloMarcoAutonomia(n);
        if (!marco.isEmpty()) agregarRotulo(marco, true);
        if (!marco.isEmpty() && !AutonomiaConDeducciones(n)) agregarRotulo(kSinDeduccionesAutonomicas, false);
        if (n == 2 || n == 4) agregarRotulo(kNotaForzar, false);
    }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        if (indice == kMunicipioRioja && esControlL(p)) return {true, municipios(m)};
        if (!esIntroSolo(p)) return {};
        // Then Enter moves on as in any field.
        if (indice == kNif) validarNifCampo(m, indice);
        if (indice == SesionMesesValencia::kMeses) return {false, meses()};
        return {};
    }

    PeticionPantalla pulsarImagen(ModeloPantalla& m, const QString& nombre) override {
        if (nombre == QLatin1String("ImBrw") && imagenVisible(nombre)) return municipios(m);
        if (nombre == QLatin1String("ImSel1")) return meses();
        return {};
    }

private:
    static PeticionPantalla municipios(const ModeloPantalla& m) {
        return PeticionPantalla::listaSeleccion(TipoListaSeleccion::MunicipioRioja, QStringLiteral("DEDAUTO"),
                                                m.texto(kMunicipioRioja));
    }
    static PeticionPantalla meses() {
        return PeticionPantalla::subPantalla(QStringLiteral("MesesCotizacionesValencia"), SesionMesesValencia::kMeses);
    }
};

}  // namespace

QString TituloMarcoAutonomia(int comunidad) {
    if (comunidad < 1 || comunidad > 19) return {};
    return QString::fromUtf8(kMarcos[comunidad]);
}

bool AutonomiaConDeducciones(int comunidad) {
    return comunidad >= 1 && comunidad <= 17 && comunidad != 14 && comunidad != 15;
}

void SesionMesesValencia::activar() {
    for (int mes = 1; mes <= 12; ++mes) marcar(mes, EnteroCampo(padre_.texto(kPrimerMes + mes - 1)) > 0);
}

void SesionMesesValencia::aceptar() {
    int cuantos = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        padre_.ponerTexto(kPrimerMes + mes - 1, marcado(mes) ? QStringLiteral("1") : QStringLiteral("0"));
        if (marcado(mes)) ++cuantos;
    }
    padre_.ponerTexto(kMeses, QString::number(cuantos));
    // The months reach the table only with the row's next save.
    padre_.marcarSinGrabar();
}

std::unique_ptr<GanchosCategoria> ganchosDedAuto(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosDedAuto>(contexto, filas);
}

}  // namespace vex
