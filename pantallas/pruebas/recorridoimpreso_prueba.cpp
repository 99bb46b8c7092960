// The whole application by clicks and keys alone, from the first click to
// the printout on the test printer: the position 604 slip printed, "Volver",
// the 971-point slip with children entered over what the first left and
// printed too. Runs from CTest with the private
// CUPS scheduler of the receipt window's printing tests (queue "prueba",
// default, writing each job to HABERES_SALIDA_IMPRESION).
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "ayudas.h"
#include "clicsencola.h"
#include "hojaimpresa.h"

using namespace ayudas;
using pantallas::advertencia;
using pantallas::ingreso;

namespace {

using hojaimpresa::correr;
using hojaimpresa::esperamaxima;
using hojaimpresa::trabajosterminados;

// The codes of the rows the receipt window shows, from the top.
QString filasmostradas(const Haberes* h) {
    QStringList codigos;
    for (int i = 0; i < haberes::filasrecibo; ++i) {
        const QByteArray nombre = QStringLiteral("cod_%1").arg(i).toUtf8();
        if (de(h, nombre.constData())->isVisibleTo(const_cast<Haberes*>(h)))
            codigos << texto(h, nombre.constData());
    }
    return codigos.join(' ');
}

// Selects the whole text of the box with the keyboard and types over it.
void sobreescribir(QWidget* caja, const QString& nuevo) {
    pulsar(caja);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), nuevo);
}

// Three quick clicks on a button, as the window system queues them while the
// program is busy with the first.
void tresclics(QWidget* boton) {
    clicsencola::encolar(boton, 3);
    QApplication::processEvents();
}

// Tab until the focus is on the control `nombre` of the active window; false
// if a whole round of the window does not reach it.
bool tabhasta(const char* nombre) {
    for (int i = 0; i < 80; ++i) {
        QWidget* foco = QApplication::focusWidget();
        if (foco && foco->objectName() == QLatin1String(nombre)) return true;
        tecla(Qt::Key_Tab);
    }
    return false;
}

}  // namespace

class PruebaRecorridoImpreso : public QObject {
    Q_OBJECT

    QString salida;
    QTemporaryDir carpeta;

    // "Imprimir" clicked three times in a row: the window comes back as it
    // was, nothing is reported, one job (not three) completes on the queue
    // "prueba" and its file is
    // one page holding the window's image in its print look: white where the
    // window is cyan, no yellow buttons, the receipt's dark lines and letters.
    void imprimir(Haberes* h, const QString& caso) {
        QFile::remove(salida);
        const int antes = trabajosterminados();
        tresclics(de(h, "Imprimir"));
        for (const char* c : {"Volver", "Imprimir", "Salir", "Text1"})
            QVERIFY2(seve(h, c), qPrintable(caso + ": después de imprimir no se ve " + c));
        QCOMPARE(h->palette().color(QPalette::Window), QColor(0x00FFFF));
        auto* aviso = h->findChild<QMessageBox*>("avisoimpresion");
        QVERIFY2(!aviso, qPrintable(caso + ": " + (aviso ? aviso->text() : QString())));
        QTRY_VERIFY2_WITH_TIMEOUT(trabajosterminados() > antes,
                                  qPrintable(caso + ": el trabajo no terminó en la cola"),
                                  esperamaxima);
        // Time for a second job to finish, if one was sent.
        QTest::qWait(2000);
        QVERIFY2(trabajosterminados() == antes + 1 && correr("lpstat", {"-o", "prueba"}).isEmpty(),
                 qPrintable(caso + ": más de un trabajo\n" +
                            correr("lpstat", {"-W", "all", "-o", "prueba"})));
        QVERIFY2(QFileInfo(salida).size() > 0, qPrintable(caso + ": no se escribió " + salida));
        const auto hoja = hojaimpresa::leer(salida, carpeta.filePath("pagina"), 60, 128);
        QVERIFY2(hoja.unapagina, qPrintable(caso + ": " + salida + "\n" + hoja.info));
        QVERIFY2(hoja.leida, qPrintable(caso + ": no se pudo leer la página de " + salida));
        QVERIFY2(hoja.cian == 0 && hoja.amarillo == 0 && hoja.oscuro > 2000,
                 qPrintable(QStringLiteral("%1: %2 puntos cian, %3 amarillos, %4 oscuros en la hoja")
                                .arg(caso).arg(hoja.cian).arg(hoja.amarillo).arg(hoja.oscuro)));
    }

private slots:
    void initTestCase() {
        callarplataforma();
        salida = qEnvironmentVariable("HABERES_SALIDA_IMPRESION");
        QVERIFY2(!salida.isEmpty() && !qEnvironmentVariable("CUPS_SERVER").isEmpty(),
                 "faltan CUPS_SERVER y HABERES_SALIDA_IMPRESION (se corre desde CTest)");
    }
    void cleanup() { delete ventanarecibo(); }
    void dosrecibosimpresos();
    void soloconelteclado();
};

void PruebaRecorridoImpreso::dosrecibosimpresos() {
    const ejemplos::ejemplo primero = ejemplos::cargo604();
    const ejemplos::ejemplo segundo = ejemplos::cargo750hijos();
    ingreso v;
    abrir(v);

    // The position 604 slip, from the first key: the name, "Cargo", code 604 and Enter,
    // band "Entre 5 y 7 años", zone "Desfavorable" by the arrow keys, the
    // incentive left ticked, IOSPER, pension contribution, ULDEP, "Calcular".
    QTest::keyClicks(QApplication::focusWidget(), "PEREZ JUAN");
    pulsar(&v, "cargo");
    auto* d = de<advertencia>(&v, "advertencia");
    QVERIFY(d->isVisible() && d->isActiveWindow());
    pulsar(d, "codcargo");
    QTest::keyClicks(QApplication::focusWidget(), "604");
    QCOMPARE(texto(d, "cargox"), QString(" ASESOR PEDAGOGICO"));
    tecla(Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(texto(&v, "cargoselect"), QString(" ASESOR PEDAGOGICO"));
    pulsar(&v, "Option4");
    pulsar(&v, "zona");
    for (int i = 0; i < 3; ++i) tecla(Qt::Key_Down);
    QCOMPARE(texto(&v, "zona"), QString::fromStdString(ejemplos::zona(2)));
    pulsar(&v, "Iosper");
    pulsar(&v, "APORTEJUB");
    pulsar(&v, "ULDEP");
    pulsar(&v, "Command1");

    Haberes* h = ventanarecibo();
    QVERIFY(h && h->isVisible());
    QCOMPARE(filasmostradas(h), QString::fromStdString(primero.filas));
    QCOMPARE(totales(h), totales(primero));
    QCOMPARE(texto(h, "docente"), QString("PEREZ JUAN"));
    imprimir(h, primero.nombre);
    if (QTest::currentTestFailed()) return;

    // "Volver", and the 971-point slip entered over what the first left: band "Menos de 1
    // año" (no seniority, as with no band), zone "Común" (no zone supplement),
    // ULDEP off, two children, spouse, code 750 typed again in the dialog.
    pulsar(h, "Volver");
    QVERIFY(!h->isVisible());
    QVERIFY(v.isActiveWindow());
    pulsar(&v, "Option1");
    pulsar(&v, "zona");
    for (int i = 0; i < 2; ++i) tecla(Qt::Key_Up);
    QCOMPARE(texto(&v, "zona"), QString::fromStdString(ejemplos::zona(0)));
    pulsar(&v, "ULDEP");
    pulsar(&v, "hijos");
    sobreescribir(de(&v, "cantidadhijos"), "2");
    pulsar(&v, "conyuge");
    pulsar(&v, "cargo");
    QVERIFY(d->isVisible());
    QCOMPARE(texto(d, "codcargo"), QString("604"));
    pulsar(d, "codcargo");
    QTest::keyClicks(QApplication::focusWidget(), "750");
    tecla(Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(texto(&v, "codcarval"), QString("750"));
    pulsar(&v, "Docente");
    tecla(Qt::Key_Return);

    QVERIFY(h->isVisible());
    QCOMPARE(filasmostradas(h), QString::fromStdString(segundo.filas));
    QCOMPARE(totales(h), totales(segundo));
    QCOMPARE(texto(h, "numcargo"), QString("750"));
    QCOMPARE(texto(h, "punbasicos"), QString("971"));
    imprimir(h, segundo.nombre);
}


// The position 604 slip from the keyboard alone: Tab to move, Space to set a
// toggle, the arrow keys in the seniority group and the zone list, Enter on
// the focused button; the
// explanation opened with F1 and closed with Esc; the printout; the sheet
// scrolled from its scroll bar; back with "Volver" and out with "Salir".
void PruebaRecorridoImpreso::soloconelteclado() {
    const ejemplos::ejemplo e = ejemplos::cargo604();
    ingreso v;
    abrir(v);
    QSignalSpy salir(&v, &ingreso::salir);
    QTest::keyClicks(QApplication::focusWidget(), "PEREZ JUAN");
    QVERIFY(tabhasta("cargo"));
    tecla(Qt::Key_Space);
    auto* d = de<advertencia>(&v, "advertencia");
    QVERIFY(QTest::qWaitForWindowActive(d));
    QVERIFY(tabhasta("codcargo"));
    QTest::keyClicks(QApplication::focusWidget(), "604");
    tecla(Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&v));
    // The seniority bands are one group: Tab enters it, the arrows move in it.
    QVERIFY(tabhasta("Option1"));
    for (int i = 0; i < 3; ++i) tecla(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Option4"));
    tecla(Qt::Key_Space);
    QVERIFY(marcado(&v, "Option4"));
    for (const char* toggle : {"Iosper", "APORTEJUB", "ULDEP"}) {
        QVERIFY2(tabhasta(toggle), toggle);
        tecla(Qt::Key_Space);
        QVERIFY2(marcado(&v, toggle), toggle);
    }
    QVERIFY(tabhasta("zona"));
    for (int i = 0; i < 3; ++i) tecla(Qt::Key_Down);
    QCOMPARE(texto(&v, "zona"), QString::fromStdString(ejemplos::zona(2)));
    tecla(Qt::Key_Return);

    Haberes* h = ventanarecibo();
    QVERIFY(h && h->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(h));
    QCOMPARE(totales(h), totales(e));
    tecla(Qt::Key_F1);
    QWidget* explicacion = QApplication::activeWindow();
    QVERIFY(explicacion && explicacion->objectName() == "comosecalculo");
    tecla(Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(h));

    QVERIFY(tabhasta("Imprimir"));
    QFile::remove(salida);
    const int antes = trabajosterminados();
    tecla(Qt::Key_Return);
    QVERIFY2(!h->findChild<QMessageBox*>("avisoimpresion") ||
                 !h->findChild<QMessageBox*>("avisoimpresion")->text().startsWith("No"),
             "la impresión falló");
    QTRY_VERIFY_WITH_TIMEOUT(trabajosterminados() > antes, esperamaxima);
    const QString impreso = correr("pdftotext", {"-layout", salida, "-"});
    QVERIFY2(impreso.contains("Liquido a pagar") && impreso.contains(QString::fromStdString(e.liquido)),
             qPrintable(impreso));
    // The paper names the scale the slip was computed with.
    QVERIFY2(impreso.contains("Escala de referencia"), qPrintable(impreso));

    QVERIFY(tabhasta("movedor"));
    tecla(Qt::Key_PageDown);
    QCOMPARE(de<QScrollBar>(h, "movedor")->value(), 500);
    QVERIFY(tabhasta("Volver"));
    tecla(Qt::Key_Return);
    QVERIFY(!h->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&v));
    QVERIFY(tabhasta("Command2"));
    tecla(Qt::Key_Return);
    QCOMPARE(salir.count(), 1);
}

QTEST_MAIN(PruebaRecorridoImpreso)
#include "recorridoimpreso_prueba.moc"
