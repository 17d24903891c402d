// CarpetaSinVentanas: a data folder opened for an order of vexcli as the
// start-up opens it (GEN25.MDB and VEX25.MDB of the folder, the reference
// database of the program's "2025/" read only, QDVTemp25.Mdb of the private
// temporary folder with its result tables), closed again when the order
// ends, whatever way it ends.
#pragma once

#include "calc/common/ContextoCalculo.h"
#include "platform/ServicioMensajes.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace vex {

// Passes every question on to the service in force and keeps the texts, so
// that a failure without windows can still say what went wrong. Installed
// while it lives.
class RegistroMensajes : public ServicioMensajes {
public:
    RegistroMensajes();
    ~RegistroMensajes() override;
    RegistroMensajes(const RegistroMensajes&) = delete;
    RegistroMensajes& operator=(const RegistroMensajes&) = delete;

    QStringList textos;  // each text once, in the order shown

    Respuesta mensaje(const QString& texto, Botones b, Icono i, const QString& titulo, int porDefecto) override;
    QString pedirTexto(const QString& t, const QString& e, const QString& i, bool* ok) override;
    QString elegirCarpeta(const QString& t, const QString& i) override;
    QString elegirFicheroAbrir(const QString& t, const QString& c, const QString& f) override;
    QString elegirFicheroGuardar(const QString& t, const QString& r, const QString& f) override;
    bool abrirEnEscritorio(const QString& u) override;
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override;

private:
    void anotar(const QString& t);
    ServicioMensajes& previo_;
};

class CarpetaSinVentanas {
public:
    CarpetaSinVentanas() = default;
    ~CarpetaSinVentanas();  // closes every database
    CarpetaSinVentanas(const CarpetaSinVentanas&) = delete;
    CarpetaSinVentanas& operator=(const CarpetaSinVentanas&) = delete;

    // False after writing the reason (and what the messages said) to `err`.
    bool abrir(const QString& carpetaDatos, QTextStream& err);
    const QString& carpeta() const { return carpeta_; }  // absolute, ending in "/"
    calc::BasesCalculo bases() const;
    const RegistroMensajes& registro() const { return registro_; }

private:
    RegistroMensajes registro_;
    QString carpeta_;
};

// Writes `motivo` and each line of `detalle` to `err`; answers 1, the exit
// status of a failed order.
int FalloOrden(QTextStream& err, const QString& motivo, const QStringList& detalle = {});

}  // namespace vex
