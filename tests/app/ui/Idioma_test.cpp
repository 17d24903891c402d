// Qt's own texts and dates in Spanish whatever the machine's locale (the
// tests run under the C locale).
#include "app/ui/Idioma.h"

#include "platform/ui/MensajesVentana.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest/QTest>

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

// What Qt's Spanish translations lack is Spanish too: the kind of a folder
// in the folder chooser ("Folder") and the page options of the print dialog.
TEST(Idioma, TextosQueLeFaltanAQt) {
    const QLocale antes;
    QTranslator* t = InstalarIdioma(*qApp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"), "Impresión a doble cara");
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Pages"), "Páginas");

    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    ASSERT_TRUE(QDir(raiz.path()).mkdir("Datos"));
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(raiz.filePath("Datos"))), "Carpeta");
    MensajesVentana mensajes;
    QString tipo;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* lista = d->findChild<QTreeView*>("treeView");
        ASSERT_NE(lista, nullptr);
        QAbstractItemModel* m = lista->model();
        if (QTest::qWaitFor([&] { return m->rowCount(lista->rootIndex()) > 0; }, 10000))
            tipo = m->index(0, 2, lista->rootIndex()).data().toString();
        d->reject();
    });
    mensajes.elegirCarpeta("Carpeta de datos", raiz.path());
    EXPECT_EQ(tipo, "Carpeta");

    QCoreApplication::removeTranslator(t);
    delete t;
    QLocale::setDefault(antes);
}
