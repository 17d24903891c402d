// VentanaDatosFiscales: the import window of the tax agency's fiscal data
// (DatosFiscales, " .: Importación de Datos Fiscales"). On its first
// activation it downloads the persons' files through the browser companion,
// loads and maps them and lists one line per imported item; "&Traspasar"
// writes them into the taxpayer's tables, "Ver datos..." shows the raw
// files, "&Salir" leaves without writing anything.
//
// Nothing in the program calls algoSeleccionado yet: it is reached by its tests only.
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vex::db { class BaseDatos; }

namespace vex {

namespace datosfiscales {
class ImportacionDF;
struct ValoresImportacion;
}  // namespace datosfiscales

// What an import works with.
struct EntornoDatosFiscales {
    db::BaseDatos* general = nullptr;     // the user's databases
    db::BaseDatos* aplicacion = nullptr;
    QString carpetaPrograma;              // the companion's folder, ending in "/"
    QString carpetaPlantillas;            // the program's "2025/"
};

class VentanaDatosFiscales : public QDialog {
    Q_OBJECT
public:
    VentanaDatosFiscales(const datosfiscales::ValoresImportacion& valores, EntornoDatosFiscales entorno,
                         QWidget* padre = nullptr);
    ~VentanaDatosFiscales() override;

    // Form_Load: false (after telling the user why) when the scratch
    // databases could not be made; the window must then close.
    bool preparada() const { return preparada_; }
    // The run of the first activation: downloads, loads and maps. False when
    // the window closed instead (nothing to import, a download that failed).
    bool activar();
    // The operations of the three buttons.
    void traspasar();
    void verDatos();
    // True once "&Traspasar" wrote the rows.
    bool traspasado() const { return traspasado_; }

    QTreeWidget* lista() const { return lsDF_; }
    // AlgoSeleccionado: some line of the list is selected (nothing uses it).
    bool algoSeleccionado() const;
    QListWidget* tablas() const { return lsFichDF_; }
    QCheckBox* soloAeat() const { return chSoloAeat_; }
    QPushButton* boton(int i) const { return botones_[i]; }
    QLabel* mensaje() const { return lbMsg_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int resultado) override;

private:
    bool descargar();
    void mostrarMensaje(const QString& texto);
    void presentar();

    std::unique_ptr<datosfiscales::ValoresImportacion> valores_;
    EntornoDatosFiscales entorno_;
    std::unique_ptr<datosfiscales::ImportacionDF> importacion_;
    bool preparada_ = false;
    bool traspasado_ = false;
    QTreeWidget* lsDF_ = nullptr;
    QListWidget* lsFichDF_ = nullptr;
    QCheckBox* chSoloAeat_ = nullptr;
    QLabel* lbMsg_ = nullptr;
    QPushButton* botones_[3] = {};
};

// Opens the import window modally and runs it; true when rows were transferred.
bool AbrirDatosFiscales(const datosfiscales::ValoresImportacion& valores, const EntornoDatosFiscales& entorno,
                        QWidget* padre);

}  // namespace vex
