// The data-entry window driven as a user does: its state at start, its keys,
// the behaviours of its options and check boxes, the error dialog and the
// message for an entry that cannot be read.
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include "ayudas.h"

using namespace ayudas;
using pantallas::ingreso;

class PruebaIngreso : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { callarplataforma(); }
    void cleanup();
    void estadoinicial();
    void disenoentwips();
    void ordendefoco();
    void errorsincategoria();
    void teclasdeldialogodeerror_data();
    void teclasdeldialogodeerror();
    void enterpulsacalcular_data();
    void enterpulsacalcular();
    void enterenotroboton();
    void escapenohacenada();
    void categoriasdehoras();
    void casillasconcuenta_data();
    void casillasconcuenta();
    void antiguedad_data();
    void antiguedad();
    void sinbandanizona();
    void datonolegible();
    void datoimposible_data();
    void datoimposible();
    void ejemplosporcontroles_data();
    void ejemplosporcontroles();
    void salir();
    void volverdelrecibo();
};

// Qt Test calls cleanup after every test function and after every data row. The receipt window has
// no parent, so it would outlive the ingreso that opened it. Deleting it here stops one test's
// receipt from reaching the next test's checks that no receipt window exists, as in estadoinicial,
// errorsincategoria and escapenohacenada. When no receipt window was opened, this deletes a null
// pointer, which does nothing.
void PruebaIngreso::cleanup() {
    // The receipt window has no parent: a test that opened one closes it.
    delete ventanarecibo();
}

// A fresh window opens maximised, with the focus in Docente. No category or band is chosen.
// opincentivo is the only button already pressed, every check box is clear, antig is 0, and
// porcantig is empty and read-only.
void PruebaIngreso::estadoinicial() {
    ingreso v;
    abrir(v);
    QCOMPARE(v.windowTitle(), QString("Ingreso de datos"));
    QVERIFY(v.windowState() & Qt::WindowMaximized);
    QCOMPARE(QApplication::focusWidget(), de(&v, "Docente"));
    QCOMPARE(texto(&v, "Docente"), QString());
    for (const char* opcion : {"cargo", "horasmedio", "horassup", "Option1", "Option12"})
        QVERIFY2(!marcado(&v, opcion), opcion);
    QVERIFY(marcado(&v, "opincentivo"));
    for (const char* casilla : {"transporte", "inasist", "hijos", "hijosdisc", "conyuge", "Iosper",
                                "Osplad", "ULDEP", "APORTEJUB", "cajacomp", "Ley4035", "Seguro3011"})
        QVERIFY2(!marcado(&v, casilla), casilla);
    QCOMPARE(v.antig(), 0);
    QCOMPARE(texto(&v, "porcantig"), QString());
    QVERIFY(de<QLineEdit>(&v, "porcantig")->isReadOnly());
    auto* zona = de<QComboBox>(&v, "zona");
    // The zone box starts with no item chosen, yet shows the prompt text. sinbandanizona shows
    // that this state gives the same earnings as item 0.
    QCOMPARE(zona->currentIndex(), -1);
    QCOMPARE(zona->currentText(), QString("Ubicación Escuela"));
    // The zones of the scale in use, by name, in its order.
    QCOMPARE(zona->count(), static_cast<int>(ejemplos::escala().zonas.size()));
    for (int i = 0; i < zona->count(); ++i) QCOMPARE(zona->itemText(i), QString::fromStdString(ejemplos::zona(i)));
    // Each of these controls appears only after its hours option or its tick is chosen, as
    // categoriasdehoras and casillasconcuenta check.
    for (const char* oculto :
         {"numerohorasmed", "numerohorassup", "numhorascod06", "numhorasincen", "numhorascod113",
          "Label2", "Label3", "Label4", "Label6", "Label7", "cargoselect", "codcartit", "codcarval",
          "puntardiftit", "puntardifval", "cantkm", "mensajekm", "dinasist", "cantidadhijos",
          "cantidadhijosdisc"})
        QVERIFY2(!seve(&v, oculto), oculto);
    // These boxes already hold "0" while hidden, the same value they return to when their tick or
    // category is dropped.
    for (const char* caja : {"numerohorasmed", "numhorascod113", "cantkm", "dinasist", "cantidadhijos"})
        QCOMPARE(texto(&v, caja), QString("0"));
    QCOMPARE(texto(&v, "Text2"),
             QString("Este simulador es de sueldo, por lo tanto no tiene incentivo doble, se deberá "
                     "sumar aparte."));
    QCOMPARE(de(&v, "Command1")->toolTip(), QString("Genera el recibo"));
    // Each band's option tells its percent.
    for (std::size_t i = 0; i < ejemplos::escala().bandas.size(); ++i)
        QCOMPARE(de(&v, qPrintable(QStringLiteral("Option%1").arg(i + 1)))->toolTip(),
                 QString::fromStdString(haberes::escala::porciento(ejemplos::escala().bandas[i].antig)));
    QCOMPARE(de(&v, "cantidadhijos")->toolTip(), QString("¿Cuántos Hijos?"));
    QCOMPARE(de<QGroupBox>(&v, "Frame1")->title(), QString("Antigüedad"));
    QVERIFY(de<QPushButton>(&v, "opincentivo")->isCheckable());
    // No receipt window exists until Calcular produces a receipt.
    QVERIFY(!ventanarecibo());
}

// Twips become pixels at 15 per pixel; nothing moves when the window's size
// changes; colours are those of the design.
void PruebaIngreso::disenoentwips() {
    ingreso v;
    abrir(v);
    struct caso { const char* control; QRect lugar; };
    // Each trailing comment gives the design in twips, and dividing by 15 gives the rectangle. For
    // Command1, 7875/15 = 525, 3720/15 = 248, 2055/15 = 137 and 375/15 = 25. Option11 and
    // Seguro3011 are measured inside their frames, because geometry() is relative to the parent.
    const caso casos[] = {
        {"Command1", QRect(525, 248, 137, 25)},   // 7875, 3720, 2055 x 375
        {"Docente", QRect(175, 8, 204, 23)},      // 2625, 120, 3060 x 345
        {"Frame1", QRect(322, 240, 137, 256)},    // 4830, 3600, 2055 x 3840
        {"Option11", QRect(8, 188, 121, 17)},     // 120, 2820 in Frame1
        {"Seguro3011", QRect(8, 168, 129, 25)},   // 120, 2520 in Frame3
        {"zona", QRect(8, 288, 153, 21)},         // 120, 4320, 2295 x 315
    };
    for (const caso& c : casos) QCOMPARE(de(&v, c.control)->geometry(), c.lugar);
    // The window is shrunk to 300 x 200, far smaller than the controls need. The same rectangles
    // must still hold, so positions must not follow the window's size.
    v.showNormal();
    v.resize(300, 200);
    for (const caso& c : casos) QCOMPARE(de(&v, c.control)->geometry(), c.lugar);
    QCOMPARE(v.palette().color(QPalette::Window), QColor(0xC0, 0x40, 0x00));
    QCOMPARE(de(&v, "Label5")->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0xFF));
    QCOMPARE(de(&v, "Command2")->palette().color(QPalette::Button), QColor(0xFF, 0x80, 0xFF));
    QCOMPARE(de(&v, "Text2")->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
    // A box with no colour of its own keeps the ordinary background, not its frame's.
    QVERIFY(de(&v, "porcantig")->palette().color(QPalette::Base) != QColor(0xFF, 0xFF, 0xC0));
}

void PruebaIngreso::ordendefoco() {
    ingreso v;
    abrir(v);
    // An option group is one stop under Tab (the toolkit moves within it by
    // the arrow keys): Option2 to Option12 and the two hours options are
    // reached through Option1 and cargo while no option is chosen. In the
    // month control Tab goes from the month to the year, then on.
    const QStringList esperado = {
        "Option1", "Iosper", "Osplad", "ULDEP", "APORTEJUB", "cajacomp", "Ley4035", "Seguro3011",
        "Command1", "porcantig", "hijos", "conyuge", "zona", "Command2", "cargo", "inasist",
        "Picture1", "opincentivo", "hijosdisc", "Text2", "transporte", "elegirescala", "guardardatos",
        "abrirdatos", "periodo", "periodo", "Docente"};
    // The loop presses Tab 27 times, starting from Docente, which estadoinicial shows holds the
    // focus at start, and records each stop. periodo appears twice for its month and year
    // sections. porcantig is a stop even though it is read-only. The final Docente shows that the
    // cycle returns to its start after exactly 27 stops.
    QStringList visto;
    for (int i = 0; i < esperado.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visto << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visto, esperado);
}

void PruebaIngreso::errorsincategoria() {
    ingreso v;
    abrir(v);
    // The test reads recibos.cuantos as the number of receipts produced since the capturador was
    // made, and recibos.ultimo as the latest one.
    capturador recibos(v);
    pulsar(&v, "Command1");
    auto* dialogo = de<QDialog>(&v, "error");
    QVERIFY(dialogo->isVisible());
    QVERIFY(!dialogo->isModal());
    QCOMPARE(dialogo->windowTitle(), QString("Error de selección"));
    QCOMPARE(texto(dialogo, "Label1"), QString("seleccione cargo u horas de nivel medio o superior"));
    // A fixed size of 292 x 263 with equal minimum and maximum, and no minimise or maximise
    // buttons, leaves the dialog unresizable.
    QCOMPARE(dialogo->size(), QSize(292, 263));
    QCOMPARE(dialogo->minimumSize(), dialogo->maximumSize());
    const Qt::WindowFlags bordes = dialogo->windowFlags();
    QVERIFY(bordes & Qt::WindowCloseButtonHint);
    QVERIFY(!(bordes & Qt::WindowMinimizeButtonHint) && !(bordes & Qt::WindowMaximizeButtonHint));
    // The test accepts up to 8 pixels of combined horizontal and vertical offset from the centre
    // of the available screen area.
    const QPoint centro = dialogo->screen()->availableGeometry().center();
    QVERIFY2((dialogo->frameGeometry().center() - centro).manhattanLength() < 8,
             "centred on the screen");
    // The focus must be on Aceptar, because teclasdeldialogodeerror sends its keys to whatever
    // holds the focus.
    QCOMPARE(QApplication::focusWidget(), de(dialogo, "Aceptar"));
    QCOMPARE(recibos.cuantos, 0);
    QVERIFY(!ventanarecibo());
    // Non-modal: the data-entry window still takes entries.
    QTest::keyClicks(de(&v, "Docente"), "ROCA");
    QCOMPARE(texto(&v, "Docente"), QString("ROCA"));
    pulsar(dialogo, "Aceptar");
    QVERIFY(!dialogo->isVisible());
}

void PruebaIngreso::teclasdeldialogodeerror_data() {
    QTest::addColumn<int>("tecla");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter del teclado numérico") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void PruebaIngreso::teclasdeldialogodeerror() {
    QFETCH(int, tecla);
    ingreso v;
    abrir(v);
    pulsar(&v, "Command1");
    auto* dialogo = de<QDialog>(&v, "error");
    QVERIFY(dialogo->isActiveWindow());
    // This reaches Aceptar. Return, keypad Enter and Escape must each close the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
    QVERIFY(!dialogo->isVisible());
    // Opened again, it is the same dialog, with the focus back on "Aceptar".
    abrir(v);
    pulsar(&v, "Command1");
    QCOMPARE(v.findChildren<QDialog*>("error").size(), 1);
    QVERIFY(dialogo->isVisible());
    QCOMPARE(QApplication::focusWidget(), de(dialogo, "Aceptar"));
}

// The rows cover line edits, a read-only box, the Text2 text box, a combo box, check boxes and an
// option. None of them is a push button.
void PruebaIngreso::enterpulsacalcular_data() {
    QTest::addColumn<QString>("control");
    for (const char* c : {"Docente", "porcantig", "Text2", "zona", "Iosper", "Option3", "hijos"})
        QTest::newRow(c) << QString(c);
}

// Enter where the focus is not on a push button presses "Calcular": with no
// category that opens the error dialog.
void PruebaIngreso::enterpulsacalcular() {
    QFETCH(QString, control);
    ingreso v;
    abrir(v);
    QSignalSpy salida(&v, &ingreso::salir);
    QWidget* w = de(&v, control.toUtf8().constData());
    w->setFocus();
    QCOMPARE(QApplication::focusWidget(), w);
    // Return must open the error dialog and must not emit salir. The final check requires that the
    // key did not also tick the focused check box or option.
    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY2(v.findChild<QDialog*>("error") && v.findChild<QDialog*>("error")->isVisible(),
             qPrintable("Enter in " + control + " did not press Calcular"));
    QCOMPARE(salida.count(), 0);
    QVERIFY(!marcado(&v, "Iosper") && !marcado(&v, "Option3") && !marcado(&v, "hijos"));
}

// "Salir" with the focus takes its own Enter.
void PruebaIngreso::enterenotroboton() {
    ingreso v;
    abrir(v);
    QSignalSpy salida(&v, &ingreso::salir);
    de(&v, "Command2")->setFocus();
    QTest::keyClick(de(&v, "Command2"), Qt::Key_Return);
    QCOMPARE(salida.count(), 1);
    QVERIFY(!v.findChild<QDialog*>("error"));
}

void PruebaIngreso::escapenohacenada() {
    ingreso v;
    abrir(v);
    QSignalSpy salida(&v, &ingreso::salir);
    QTest::keyClicks(de(&v, "Docente"), "ROCA");
    pulsar(&v, "horasmedio");
    escribir(&v, "numerohorasmed", "12");
    // Escape in the hours box and in Docente must clear nothing, close nothing and emit nothing.
    QTest::keyClick(de(&v, "numerohorasmed"), Qt::Key_Escape);
    QTest::keyClick(de(&v, "Docente"), Qt::Key_Escape);
    QCOMPARE(texto(&v, "Docente"), QString("ROCA"));
    QCOMPARE(texto(&v, "numerohorasmed"), QString("12"));
    QVERIFY(marcado(&v, "horasmedio"));
    QVERIFY(v.isVisible());
    QCOMPARE(salida.count(), 0);
    QVERIFY(!v.findChild<QDialog*>("error"));
    QVERIFY(!ventanarecibo());
}

void PruebaIngreso::categoriasdehoras() {
    ingreso v;
    abrir(v);
    pulsar(&v, "horasmedio");
    for (const char* c : {"numerohorasmed", "Label3", "Label2", "Label7", "Label6", "numhorascod06",
                          "numhorasincen", "numhorascod113"})
        QVERIFY2(seve(&v, c), c);
    QVERIFY(!seve(&v, "numerohorassup") && !seve(&v, "Label4"));
    // These four values trace the switch of level. Changing to horassup resets and hides only
    // numerohorasmed. numhorascod06 keeps 25, numhorasincen keeps 3 and numhorascod113 keeps 4.
    escribir(&v, "numerohorasmed", "12");
    escribir(&v, "numhorascod06", "25");
    escribir(&v, "numhorasincen", "3");
    escribir(&v, "numhorascod113", "4");

    pulsar(&v, "horassup");
    QVERIFY(!seve(&v, "numerohorasmed") && !seve(&v, "Label3"));
    QCOMPARE(texto(&v, "numerohorasmed"), QString("0"));
    QVERIFY(seve(&v, "numerohorassup") && seve(&v, "Label4"));
    QCOMPARE(texto(&v, "numerohorassup"), QString("0"));
    QCOMPARE(texto(&v, "numhorascod06"), QString("25"));
    QCOMPARE(texto(&v, "numhorasincen"), QString("3"));
    QCOMPARE(texto(&v, "numhorascod113"), QString("4"));
    QVERIFY(marcado(&v, "horassup") && !marcado(&v, "horasmedio"));

    escribir(&v, "numerohorassup", "6");
    // Choosing cargo hides all five hour boxes and resets each to "0". It also shows the
    // advertencia position dialog.
    pulsar(&v, "cargo");
    for (const char* c : {"numerohorasmed", "numerohorassup", "numhorascod06", "numhorasincen",
                          "numhorascod113"}) {
        QVERIFY2(!seve(&v, c), c);
        QCOMPARE(texto(&v, c), QString("0"));
    }
    for (const char* c : {"Label2", "Label3", "Label4", "Label6", "Label7"}) QVERIFY2(!seve(&v, c), c);
    QVERIFY(de(&v, "advertencia")->isVisible());

    // An hours option hides the position dialog again, keeping it.
    pulsar(&v, "horasmedio");
    QVERIFY(!de(&v, "advertencia")->isVisible());
    QVERIFY(!seve(&v, "codcartit"));
}

void PruebaIngreso::casillasconcuenta_data() {
    QTest::addColumn<QString>("casilla");
    QTest::addColumn<QStringList>("muestra");
    // Each row names a tick and the controls it shows. The first control is the count box the test
    // writes into.
    QTest::newRow("hijos") << QString("hijos") << QStringList{"cantidadhijos"};
    QTest::newRow("hijosdisc") << QString("hijosdisc") << QStringList{"cantidadhijosdisc"};
    QTest::newRow("inasist") << QString("inasist") << QStringList{"dinasist"};
    QTest::newRow("transporte") << QString("transporte") << QStringList{"cantkm", "mensajekm"};
}

void PruebaIngreso::casillasconcuenta() {
    QFETCH(QString, casilla);
    QFETCH(QStringList, muestra);
    ingreso v;
    abrir(v);
    const QByteArray nombre = casilla.toUtf8();
    const QByteArray caja = muestra.first().toUtf8();
    pulsar(&v, nombre.constData());
    QVERIFY(marcado(&v, nombre.constData()));
    for (const QString& m : muestra) QVERIFY2(seve(&v, m.toUtf8().constData()), qPrintable(m));
    // The test writes 3, then clears the tick. Every shown control hides and the count returns to
    // "0". Ticking again shows the box still at "0", so the old 3 does not come back.
    escribir(&v, caja.constData(), "3");
    pulsar(&v, nombre.constData());
    for (const QString& m : muestra) QVERIFY2(!seve(&v, m.toUtf8().constData()), qPrintable(m));
    QCOMPARE(texto(&v, caja.constData()), QString("0"));
    pulsar(&v, nombre.constData());
    QVERIFY(seve(&v, caja.constData()));
    QCOMPARE(texto(&v, caja.constData()), QString("0"));
}

void PruebaIngreso::antiguedad_data() {
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<int>("antig");
    // There are twelve rows, from Option1 at 0 % to Option12 at 120 %. The percent text and antig
    // carry the same number.
    const struct { const char* opcion; const char* porcentaje; int antig; } bandas[] = {
        {"Option1", "0 %", 0},    {"Option2", "10 %", 10},   {"Option3", "15 %", 15},
        {"Option4", "30 %", 30},  {"Option5", "40 %", 40},   {"Option6", "50 %", 50},
        {"Option7", "60 %", 60},  {"Option8", "70 %", 70},   {"Option9", "80 %", 80},
        {"Option10", "100 %", 100}, {"Option11", "110 %", 110}, {"Option12", "120 %", 120}};
    for (const auto& b : bandas)
        QTest::newRow(b.opcion) << QString(b.opcion) << QString(b.porcentaje) << b.antig;
}

// Each band puts its percent in porcantig and antig; a band chosen before
// changes nothing of the next.
void PruebaIngreso::antiguedad() {
    QFETCH(QString, opcion);
    QFETCH(QString, porcentaje);
    QFETCH(int, antig);
    ingreso v;
    abrir(v);
    // The test first presses a different band: Option5, or Option6 when the row is Option5. This
    // proves that the row's band replaces the earlier one. For Option3, Option5 (40) is pressed,
    // then Option3 must give "15 %", an antig of 15, and Option5 cleared.
    pulsar(&v, opcion == "Option5" ? "Option6" : "Option5");
    pulsar(&v, opcion.toUtf8().constData());
    QCOMPARE(texto(&v, "porcantig"), porcentaje);
    QCOMPARE(int(v.antig()), antig);
    QVERIFY(marcado(&v, opcion.toUtf8().constData()));
    QVERIFY(!marcado(&v, opcion == "Option5" ? "Option6" : "Option5"));
}

// No band ever chosen counts as "Menos de 1 año"; an untouched zone box as
// "Común".
void PruebaIngreso::sinbandanizona() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    pulsar(&v, "horasmedio");
    escribir(&v, "numerohorasmed", "10");
    pulsar(&v, "Command1");
    // base is the earnings with no band and no zone chosen. Option1 must give the same, and so
    // must zone 0. Only zone 4 together with Option10 (100 %) must change it. cuantos is 4 because
    // each of the four Calcular presses produced a receipt.
    const std::string base = recibos.ultimo->thaberes;
    pulsar(&v, "Option1");
    pulsar(&v, "Command1");
    QCOMPARE(recibos.ultimo->thaberes, base);
    auto* zona = de<QComboBox>(&v, "zona");
    elegirenlista(zona, 0);
    QCOMPARE(zona->currentText(), QString::fromStdString(ejemplos::zona(0)));
    pulsar(&v, "Command1");
    QCOMPARE(recibos.ultimo->thaberes, base);
    elegirenlista(zona, 4);
    pulsar(&v, "Option10");
    pulsar(&v, "Command1");
    QCOMPARE(recibos.cuantos, 4);
    QVERIFY2(recibos.ultimo->thaberes != base, "zone and band left the earnings unchanged");
}

// An hours text that is not a number: a message names the entry, nothing is
// calculated, nothing is changed, and the receipt shown stays as it was.
void PruebaIngreso::datonolegible() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    pulsar(&v, "horasmedio");
    escribir(&v, "numerohorasmed", "12");
    pulsar(&v, "Command1");
    QCOMPARE(recibos.cuantos, 1);
    const std::string anterior = recibos.ultimo->thaberes;

    escribir(&v, "numerohorasmed", "doce");
    escribir(&v, "numhorascod06", "3");
    pulsar(&v, "Command1");
    // The unreadable "doce" stops the calculation, so the count stays at 1 and the last receipt is
    // the one from 12 hours.
    QCOMPARE(recibos.cuantos, 1);
    QCOMPARE(recibos.ultimo->thaberes, anterior);
    // The box is found by type alone, so the test relies on this window having made no other
    // QMessageBox. datoimposible finds the same box by the name avisodato.
    auto* aviso = v.findChild<QMessageBox*>();
    QVERIFY(aviso && aviso->isVisible());
    QVERIFY(!aviso->isModal());
    QCOMPARE(aviso->windowTitle(), QString("Dato no válido"));
    QVERIFY2(aviso->text().contains("Número de horas N. Medio"), qPrintable(aviso->text()));
    QCOMPARE(aviso->buttons().size(), 1);
    QCOMPARE(aviso->buttons().first()->text(), QString("Aceptar"));
    QCOMPARE(texto(&v, "numerohorasmed"), QString("doce"));
    QCOMPARE(texto(&v, "numhorascod06"), QString("3"));
    QVERIFY(marcado(&v, "horasmedio"));
    // The error dialog stays closed because a category is chosen. Only the hours text is at fault.
    QVERIFY(!v.findChild<QDialog*>("error"));

    // Corrected, it calculates again.
    escribir(&v, "numerohorasmed", "12");
    pulsar(&v, "Command1");
    QCOMPARE(recibos.cuantos, 2);
}

// An entry no month can have: the message names the entry and its range,
// nothing is calculated and the text typed stays.
void PruebaIngreso::datoimposible_data() {
    // mensaje is compared as a prefix by startsWith, so each expected text ends where the message
    // goes on after its comma.
    QTest::addColumn<QString>("casilla");  // the tick that opens the entry, if any
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mensaje");
    // The hours must be from 0 to 120 and the children a whole number from 0 to 255. The days of
    // absence run from 0 to the days of the chosen month, 30 for November.
    QTest::newRow("100 000 horas") << "" << "numerohorasmed" << "100000"
                                   << QString::fromUtf8("El dato «Número de horas N. Medio» no es válido («100000»): "
                                                        "escriba un número de horas entre 0 y 120, ");
    QTest::newRow("40 días en noviembre") << "inasist" << "dinasist" << "40"
                                          << QString::fromUtf8("El dato «Inasistencias» no es válido («40»): escriba "
                                                               "un número de días entre 0 y 30 (los días de "
                                                               "noviembre de 2026), ");
    QTest::newRow("1,5 hijos") << "hijos" << "cantidadhijos" << "1,5"
                               << QString::fromUtf8("El dato «Hijos» no es válido («1,5»): escriba una cantidad entera "
                                                    "entre 0 y 255.");
}

void PruebaIngreso::datoimposible() {
    QFETCH(QString, casilla);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mensaje);
    ingreso v;
    abrir(v);
    capturador recibos(v);
    // The period is fixed at November 2026, so the absences row's range, 0 to 30, matches its
    // message.
    de<QDateEdit>(&v, "periodo")->setDate(QDate(2026, 11, 1));
    // A valid category and 12 hours make the row's entry the only rejected one. The hours row then
    // overwrites the 12 itself, which is why its casilla is empty.
    pulsar(&v, "horasmedio");
    escribir(&v, "numerohorasmed", "12");
    if (!casilla.isEmpty()) pulsar(&v, qPrintable(casilla));
    escribir(&v, qPrintable(caja), tecleado);
    pulsar(&v, "Command1");
    QCOMPARE(recibos.cuantos, 0);
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->windowTitle(), QString::fromUtf8("Dato no válido"));
    QVERIFY2(aviso->text().startsWith(mensaje), qPrintable(aviso->text()));
    QCOMPARE(texto(&v, qPrintable(caja)), tecleado);
}

// Each shared example slip entered through the controls on a fresh window
// gives the receipt it should, and the receipt window shows it.
void PruebaIngreso::ejemplosporcontroles_data() {
    // Each row carries only an index into the examples array. ejemplosporcontroles rebuilds the
    // same array, so the two lists must keep the same examples in the same order.
    QTest::addColumn<int>("cual");
    const ejemplos::ejemplo todos[] = {ejemplos::cargo604(), ejemplos::cargo750hijos(),
                                       ejemplos::horasmedio7coma5(), ejemplos::maslargo()};
    for (int i = 0; i < int(std::size(todos)); ++i) QTest::newRow(todos[i].nombre) << i;
}
void PruebaIngreso::ejemplosporcontroles() {
    QFETCH(int, cual);
    const ejemplos::ejemplo todos[] = {ejemplos::cargo604(), ejemplos::cargo750hijos(),
                                       ejemplos::horasmedio7coma5(), ejemplos::maslargo()};
    const ejemplos::ejemplo& e = todos[cual];
    ingreso v;
    abrir(v);
    capturador recibos(v);
    // entrar fills the controls from the example. Then the test compares the rows, the three
    // totals and the name with the example's expected text, and the visible receipt window must
    // show the same totals.
    entrar(v, e);
    QVERIFY(recibos.ultimo);
    const haberes::recibo& r = *recibos.ultimo;
    QCOMPARE(filas(r), QString::fromStdString(e.filas));
    QCOMPARE(QString::fromStdString(r.thaberes), QString::fromStdString(e.thaberes));
    QCOMPARE(QString::fromStdString(r.tdescuentos), QString::fromStdString(e.tdescuentos));
    QCOMPARE(QString::fromStdString(r.liquido), QString::fromStdString(e.liquido));
    QCOMPARE(QString::fromStdString(r.docente), QString::fromStdString(e.datos.Docente));
    QVERIFY(ventanarecibo() && ventanarecibo()->isVisible());
    QCOMPARE(totales(ventanarecibo()), totales(e));
}

void PruebaIngreso::salir() {
    ingreso v;
    abrir(v);
    QSignalSpy salida(&v, &ingreso::salir);
    pulsar(&v, "Command2");
    QCOMPARE(salida.count(), 1);
    // Closing the window emits salir a second time, so both ways out reach the same signal.
    v.close();
    QCOMPARE(salida.count(), 2);
}

// Back from the receipt: the category is cleared without its click
// behaviour, the position summary and the level hour boxes hide, and every
// other entry keeps its value.
void PruebaIngreso::volverdelrecibo() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    escribir(&v, "Docente", "ROCA");
    pulsar(&v, "Option12");
    pulsar(&v, "horassup");
    escribir(&v, "numerohorassup", "8");
    escribir(&v, "numhorascod06", "2");
    pulsar(&v, "hijos");
    escribir(&v, "cantidadhijos", "1");
    pulsar(&v, "Command1");
    QVERIFY(ventanarecibo());
    // Emitting volver directly on the receipt window gives the return without a click inside that
    // window.
    emit ventanarecibo()->volver();
    for (const char* c : {"cargo", "horasmedio", "horassup"}) QVERIFY2(!marcado(&v, c), c);
    QVERIFY(!seve(&v, "numerohorassup") && !seve(&v, "Label4"));
    // Unlike a change of category in categoriasdehoras, this clearing leaves numerohorassup hidden
    // but still holding "8". numhorascod06 stays visible with 2.
    QCOMPARE(texto(&v, "numerohorassup"), QString("8"));
    QVERIFY(seve(&v, "numhorascod06") && seve(&v, "Label2"));
    QCOMPARE(texto(&v, "numhorascod06"), QString("2"));
    QCOMPARE(texto(&v, "Docente"), QString("ROCA"));
    QVERIFY(marcado(&v, "Option12"));
    QCOMPARE(int(v.antig()), 120);
    QCOMPARE(texto(&v, "cantidadhijos"), QString("1"));
    // advertencia does not exist because cargo was never chosen in this test.
    QVERIFY(!v.findChild<QWidget*>("advertencia"));
    // With no category left, Calcular opens the error dialog again, and the receipt count stays at
    // the single receipt from before.
    pulsar(&v, "Command1");
    QVERIFY(v.findChild<QDialog*>("error")->isVisible());
    QCOMPARE(recibos.cuantos, 1);
}

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because this .cpp defines the Q_OBJECT class.
QTEST_MAIN(PruebaIngreso)
#include "ingreso_prueba.moc"
