// "Imprimir" for real: against the private CUPS scheduler started by CTest
// (queue "prueba" writes a PDF file, queue "rechaza" refuses every job), and
// with no scheduler at all. Each case runs as its own CTest test with its own
// CUPS_SERVER and PRINTER.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "haberes.h"
#include "hojaimpresa.h"
#include "impresion.h"
#include "recibosdeprueba.h"

namespace {

using hojaimpresa::correr;
using hojaimpresa::esperamaxima;

template <typename T = QWidget>
T* control(QWidget* ventana, const QString& nombre) {
    T* c = ventana->findChild<T*>(nombre);
    if (!c) qFatal("no existe el control %s", qPrintable(nombre));
    return c;
}

QMessageBox* aviso(QWidget* ventana) { return ventana->findChild<QMessageBox*>("avisoimpresion"); }

}  // namespace

class PruebaImpresion : public QObject {
    Q_OBJECT

    QPointer<Haberes> ventana;
    QTemporaryDir carpeta;

    void mostrada() {
        ventana = new Haberes;
        ventana->ponerposicion("604", "3146", "0", "0", "0");
        ventana->mostrarrecibo(recibosdeprueba::decargo(8, {6, 7}));
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        QTest::keyClick(control(ventana, "movedor"), Qt::Key_Down);
    }

    void imprimir() { QTest::mouseClick(control(ventana, "Imprimir"), Qt::LeftButton); }

    // After "Imprimir" the window looks exactly as before it.
    void verificarrestaurada() {
        for (const char* c : {"Volver", "Imprimir", "Salir", "Text1"})
            QVERIFY2(control(ventana, c)->isVisible(), c);
        for (const char* c : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
            QVERIFY2(control(ventana, c)->isHidden(), c);
        QCOMPARE(ventana->palette().color(QPalette::Window), QColor(0x00FFFF));
        QCOMPARE(control(ventana, "sosten")->palette().color(QPalette::Window), QColor(0x00FFFF));
        QCOMPARE(control<QScrollBar>(ventana, "movedor")->value(), 100);
        QVERIFY(ventana->isVisible());
        QVERIFY(ventana->isEnabled());
        // Hiding the pressed button must not have passed the focus to a text
        // box, which would print (and stay) with its text selected.
        for (QLineEdit* caja : ventana->findChildren<QLineEdit*>())
            QVERIFY2(!(caja->hasFocus() && caja->hasSelectedText()), qPrintable(caja->objectName()));
    }

    // The printed image: one page holding the window's image in its print
    // look: white where the window is cyan, no yellow buttons, and the
    // receipt's dark lines and letters.
    void verificarpdf(const QString& ruta) {
        const QString imagenes = correr("pdfimages", {"-list", ruta});
        QVERIFY2(imagenes.count('\n') >= 3, qPrintable(ruta + ": sin imagen\n" + imagenes));
        const auto hoja = hojaimpresa::leer(ruta, carpeta.filePath("pagina"), 30, 80);
        QVERIFY2(hoja.unapagina, qPrintable(ruta + ":\n" + hoja.info));
        QVERIFY2(hoja.leida, qPrintable(ruta + ": no se pudo leer la página"));
        QVERIFY2(hoja.cian == 0 && hoja.amarillo == 0 && hoja.oscuro > 60,
                 qPrintable(QStringLiteral("%1: %2 puntos cian, %3 amarillos, %4 oscuros")
                                .arg(ruta).arg(hoja.cian).arg(hoja.amarillo).arg(hoja.oscuro)));
    }

    // The failure is told without blocking, and the same image is saved as a
    // PDF where the user says.
    void verificarfalla(const QString& motivo) {
        QMessageBox* mensaje = aviso(ventana);
        QVERIFY2(mensaje, "no se avisó la falla");
        QVERIFY(mensaje->isVisible());
        QCOMPARE(mensaje->windowModality(), Qt::NonModal);
        QVERIFY2(mensaje->text().contains(motivo), qPrintable(mensaje->text()));
        const QString ruta = carpeta.filePath("guardado.pdf");
        int preguntas = 0;
        impresion::pedirarchivopdf = [&](QWidget*) {
            ++preguntas;
            return ruta;
        };
        QTest::mouseClick(mensaje->findChild<QPushButton*>("guardarpdf"), Qt::LeftButton);
        QTRY_COMPARE(preguntas, 1);
        QVERIFY2(QFileInfo(ruta).size() > 0, qPrintable(ruta));
        verificarpdf(ruta);
    }

private slots:
    void cleanup() { delete ventana; }

    void imprimeEnLaCola() {
        const QString salida = qEnvironmentVariable("HABERES_SALIDA_IMPRESION");
        QVERIFY2(!salida.isEmpty(), "falta HABERES_SALIDA_IMPRESION (se corre desde CTest)");
        QFile::remove(salida);
        const int antes = hojaimpresa::trabajosterminados();
        mostrada();
        imprimir();
        verificarrestaurada();
        QVERIFY2(!aviso(ventana), qPrintable(aviso(ventana) ? aviso(ventana)->text() : QString()));
        QTRY_VERIFY_WITH_TIMEOUT(
            hojaimpresa::trabajosterminados() > antes,
            esperamaxima);
        QVERIFY2(QFileInfo(salida).size() > 0, qPrintable(salida));
        verificarpdf(salida);
    }

    void colaQueRechaza() {
        QCOMPARE(qEnvironmentVariable("PRINTER"), QStringLiteral("rechaza"));
        mostrada();
        imprimir();
        verificarrestaurada();
        verificarfalla(QStringLiteral(
            "La impresora «rechaza» rechazó el trabajo (la impresora no está aceptando trabajos)"));
    }

    void sinImpresora() {
        mostrada();
        imprimir();
        verificarrestaurada();
        verificarfalla(QStringLiteral("No hay una impresora predeterminada"));
        verificarrestaurada();
    }
};

QTEST_MAIN(PruebaImpresion)
#include "impresion_prueba.moc"
