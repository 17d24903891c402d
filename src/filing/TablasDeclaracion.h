// TablasDeclaracion: the table recordsets that the writers of the
// presentation files read, by slot number (layout column 2 holds such a
// number). They are opened for one generation run; slot 19 is the regional
// table of the code being written (each community's table is opened once in
// the run, the first time a code of it is written). Every slot is a table recordset positioned
// with seek() on its index, and keeps whether its last search failed
// (Recordset::noEncontrado()).
#pragma once

#include "calc/common/BasesCalculo.h"
#include "db/BaseDatos.h"

#include <array>
#include <optional>

namespace vex::presentacion {

namespace slot {
inline constexpr int Contribuyentes = 0;           // general database; the writers mark the return listed
inline constexpr int ConyugeMiembros = 1;          // MiembrosUF by (Codigo, Parentesco), index CodigoPar
inline constexpr int Miembros = 2;                 // MiembrosUF by (Codigo, Contador)
inline constexpr int CapitalInmobiliario = 3;
inline constexpr int CapitalMobiliario = 4;
inline constexpr int TransparenciaFiscal = 5;
inline constexpr int ActividadesDirectas = 6;
inline constexpr int ActividadesModulos = 7;       // Actividades Estimacion Objetiva
inline constexpr int ActividadesAgrarias = 8;
inline constexpr int GananciasPatrimoniales = 9;
inline constexpr int DeduccionesCuota = 10;
inline constexpr int DatosPatrimoniales = 11;
inline constexpr int ReduccionesBase = 12;
inline constexpr int ImportesPendientes = 13;
inline constexpr int RendimientosTrabajo = 14;
// 15 to 18 and 21 are never opened: the stored returns are read through
// results/LecturaResultados.h.
inline constexpr int Autonomicas = 19;             // Autonomicas + the code's community
inline constexpr int LegalRenta = 20;              // reference database
inline constexpr int Numero = 22;
}  // namespace slot

class TablasDeclaracion {
public:
    explicit TablasDeclaracion(const calc::BasesCalculo& bases) : bases_(bases) {}

    // Opens every slot but 19 (in the order 0, 1, 2, 14, 3 to 13, 20). A failure is reported under "Rutina Abrir Tablas "; a lock may be
    // retried. False when a slot could not be opened (the others are closed).
    bool abrir();
    // Puts slot 19 on the regional table of community `comunidad` (1 to 20);
    // false for another number or when it cannot be opened (reported).
    bool abrirAutonomicas(int comunidad);
    // Slot 19 closed; its table stays open for the next code of the community.
    void cerrarAutonomicas();
    void cerrar();

    bool abierta(int numero) const;
    // The table slot `numero` is opened on ("Autonomicas" for the regional
    // table of slot 19); "" for an empty slot.
    static QString Tabla(int numero);
    // The databases the slots are opened on.
    const calc::BasesCalculo& bases() const { return bases_; }
    // The recordset of an open slot; a slot that is not open throws db::ErrorBD.
    db::Recordset& operator[](int numero);

private:
    calc::BasesCalculo bases_;
    std::array<std::optional<db::Recordset>, slot::Numero> slots_;
    // The regional tables opened in the run, by community, while not in slot 19.
    std::array<std::optional<db::Recordset>, 21> autonomicas_;
    int comunidad_ = 0;  // whose table slot 19 holds
};

// A person's surnames and name as a row of Contribuyentes or MiembrosUF
// holds them, one blank between ("Mora Leo"): how the reasons name a person.
QString NombreFila(const db::Recordset& rs);
// Whose a NIF is, as a reason says it: `quien` ("del cónyuge") followed by the
// person's NombreFila when it is not empty ("del cónyuge «Sanz Eva»").
QString QuienConNombre(const QString& quien, const QString& nombre);

}  // namespace vex::presentacion
