// Qt's own texts and dates in Spanish whatever the machine's locale (the
// tests run under the C locale).
#include "app/ui/Idioma.h"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace vex;

TEST(Idioma, DialogosYFechasEnEspanol) {
    const QLocale antes;
    QTranslator* t = InstalarIdioma(*qApp);
    // Dates Qt writes itself ("marzo" is March in Spanish).
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 15), QStringLiteral("d 'de' MMMM")), "15 de marzo");
    // The buttons of Qt's dialogs, when the system has Qt's Spanish translations.
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm";
    if (QFileInfo::exists(qm)) {
        ASSERT_NE(t, nullptr);
        QDialogButtonBox caja(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        EXPECT_EQ(caja.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
        EXPECT_EQ(caja.button(QDialogButtonBox::Yes)->text().remove('&'), "Sí");
    }
    if (t) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(antes);
}
