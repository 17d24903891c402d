// Idioma: the program speaks Spanish whatever the machine's locale: Qt's own
// dialogs and buttons through Qt's Spanish translations, and the dates and
// numbers that Qt itself writes through the Spanish locale.
#pragma once

class QCoreApplication;
class QTranslator;

namespace vex {

// Sets the Spanish locale as the default and installs Qt's Spanish
// translations ("qtbase_es" of the system's Qt) into `app`. Answers the
// translator installed (a child of `app`), or nullptr when the system has no
// Spanish translations of Qt (the dialogs then keep Qt's English).
QTranslator* InstalarIdioma(QCoreApplication& app);

}  // namespace vex
