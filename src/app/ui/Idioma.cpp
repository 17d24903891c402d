#include "app/ui/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace vex {

namespace {

// Texts of Qt's own dialogs that Qt's Spanish translations lack.
struct TextoQt {
    const char* contexto;
    const char* original;
    const char* espanol;
};
const TextoQt kTextosQt[] = {
    // The kind of an entry in the file dialogs' list.
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    // The options of the print dialog.
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un guion. "
     "Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "Desactivada"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernación por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernación por el lado corto"},
};

// Qt's Spanish translations, and what they lack from the table above.
class TraduccionQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* original, const char* desambiguacion, int n) const override {
        const QString t = QTranslator::translate(contexto, original, desambiguacion, n);
        if (!t.isEmpty() || !contexto || !original) return t;
        for (const TextoQt& k : kTextosQt)
            if (std::strcmp(k.contexto, contexto) == 0 && std::strcmp(k.original, original) == 0)
                return QString::fromUtf8(k.espanol);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

QTranslator* InstalarIdioma(QCoreApplication& app) {
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(espanol);
    auto* traductor = new TraduccionQt(&app);
    // Without Qt's own translations the table still answers for its texts.
    [[maybe_unused]] const bool traduccionesDeQt = traductor->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"),
                                                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!QCoreApplication::installTranslator(traductor)) {
        delete traductor;
        return nullptr;
    }
    return traductor;
}

}  // namespace vex
