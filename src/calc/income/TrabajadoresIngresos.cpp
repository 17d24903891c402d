#include "calc/income/TrabajadoresIngresos.h"

#include "calc/income/ActividadesAgrarias.h"
#include "calc/income/ActividadesDirectas.h"
#include "calc/income/ActividadesModulos.h"
#include "calc/income/FamiliaNumerosa.h"
#include "calc/income/MiembrosFamilia.h"
#include "calc/income/RendimientosTrabajo.h"
#include "calc/income/SituacionPersonal.h"
#include "calc/income/TransparenciaFiscal.h"
#include "calc/common/TablasConstantes.h"
#include "db/BaseDatos.h"

namespace vex::calc {

namespace {

class TrabajadoresIngresos : public TrabajadoresRenta {
public:
    explicit TrabajadoresIngresos(std::shared_ptr<DeduccionesFamiliaPersona> familia)
        : familia_(std::move(familia)) {}

    void CargarTablasConstantes(ContextoCalculo& ctx) override { calc::CargarTablasConstantes(ctx.estado.Constantes); }

    void CalculoPContribuyentes(ContextoCalculo& ctx, Modalidad& modalidad, Persona persona,
                                int anoNacimiento, int discapacidad, const QString& ayudaTercerasPersonas,
                                const QString& marcaCumpleanos, Comunidad comunidad, const QString& normativa,
                                const QString& caracterPatrimonio, const QString& minusvaliaPsiquica) override {
        DatosPersona d;
        d.persona = persona;
        d.anoNacimiento = anoNacimiento;
        d.discapacidad = discapacidad;
        d.ayudaTercerasPersonas = ayudaTercerasPersonas;
        d.marcaCumpleanos = marcaCumpleanos;
        d.comunidad = comunidad;
        d.normativaEstatal = normativa;
        d.caracterPatrimonio = caracterPatrimonio;
        d.minusvaliaPsiquica = minusvaliaPsiquica;
        // The taxation the reader settled counts before it is stored.
        QString tributacion = ctx.TributacionPendiente;
        if (tributacion.isEmpty() && ctx.RsContribuyentes && !ctx.RsContribuyentes->eof())
            tributacion = ctx.RsContribuyentes->texto(QStringLiteral("TributacionIRPF"));
        Fila contribuyente, conyuge;
        const FilasHogar filas = familia_ ? FilasDelHogar(ctx, contribuyente, conyuge) : FilasHogar{};
        const bool conjunta = ModalidadDeTributacion(tributacion) == Modalidad::Conjunta;
        calc::CalculoPContribuyentes(ctx.estado, modalidad, d, conjunta, familia_.get(), filas);
    }

    void CalculoMiembrosUnidadFamiliar(ContextoCalculo& ctx, const Fila& fila, int edad, const QString& titular,
                                       int digitoMiembro, int, EstadoCivil estadoCivil, int fallecido,
                                       const QString& codigo, Modalidad modalidad) override {
        calc::CalculoMiembrosUnidadFamiliar(ctx, fila, edad, titular, digitoMiembro, estadoCivil, fallecido, codigo,
                                            modalidad);
    }

    void LeerOtrosMiembrosUF(ContextoCalculo& ctx, const Fila& fila, Modalidad) override {
        calc::LeerOtrosMiembrosUF(ctx.estado, fila);
    }

    void CalculoRendimientosTrabajo(ContextoCalculo& ctx, int& slot, double coeficiente, const Fila& fila,
                                    int& detalleConjunta) override {
        calc::CalculoRendimientosTrabajo(ctx.estado, slot, coeficiente, fila, detalleConjunta);
    }

    void CalculoTransparenciaFiscal(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente) override {
        calc::CalculoTransparenciaFiscal(ctx.estado, fila, slot, coeficiente);
    }

    void CalculoActDirectas(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente,
                            Modalidad) override {
        calc::CalculoActDirectas(ctx, fila, slot, coeficiente);
    }

    void LeerActModulos(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad) override {
        calc::LeerActModulos(ctx, fila, codigo);
    }

    void SumarAgrarias(ContextoCalculo& ctx, const Fila& fila) override { calc::SumarMinoradoAgrario(ctx, fila); }
    void LeerAgrarias(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad) override {
        calc::LeerAgrarias(ctx, fila, codigo);
    }

private:
    std::shared_ptr<DeduccionesFamiliaPersona> familia_;
};

}  // namespace

std::shared_ptr<TrabajadoresRenta> crearTrabajadoresRenta(std::shared_ptr<DeduccionesFamiliaPersona> familia) {
    return std::make_shared<TrabajadoresIngresos>(std::move(familia));
}

}  // namespace vex::calc
