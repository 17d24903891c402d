// Idioma: the program speaks Spanish whatever the machine's locale: Qt's own
// dialogs and buttons through Qt's Spanish translations, and the dates and
// numbers that Qt itself writes through the Spanish locale.
#pragma once

class QCoreApplication;
class QTranslator;

namespace vex {

// Sets the Spanish locale as the default and installs Qt's Spanish
// translations ("qtbase_es" of the system's Qt) into `app`, with the texts
// of Qt's own dialogs that they lack (the kind "Folder" of the file dialogs,
// the print dialog's pages and two-sided printing). Answers the translator
// installed (a child of `app`), or nullptr when it could not be installed;
// without the system's translations only the texts added here are Spanish.
QTranslator* InstalarIdioma(QCoreApplication& app);

}  // namespace vex
