// The receipt window on screen: where rows and totals go, what a new receipt
// hides, the scroll bar's rules, the buttons and closing.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "apariencia.h"
#include "haberes.h"
#include "marcohoja.h"
#include "recibosdeprueba.h"

using apariencia::px;
using recibosdeprueba::decargo;
using recibosdeprueba::dehoras;

namespace {

// Finds a named child of type T anywhere below the window. A missing name stops the whole run with
// qFatal rather than failing one case, because every caller uses the result at once.
template <typename T = QWidget>
T* control(QWidget* ventana, const QString& nombre) {
    T* c = ventana->findChild<T*>(nombre);
    if (!c) qFatal("no existe el control %s", qPrintable(nombre));
    return c;
}

// Builds the indexed name of a row's control: nombre("Label19", 3) gives "Label19_3".
QString nombre(const char* base, int i) { return QStringLiteral("%1_%2").arg(base).arg(i); }

// A line's y is the row of pixels it is centred on.
int centroy(QWidget* c) { return c->geometry().center().y(); }

// Rebuilds the style option the scroll bar paints with, from its current range, position and
// steps. subControlRect can then return where this style draws the arrow, track or thumb, and the
// tests click at its centre instead of at guessed pixels.
QRect rectscroll(QScrollBar* barra, QStyle::SubControl parte) {
    QStyleOptionSlider opcion;
    opcion.initFrom(barra);
    opcion.orientation = barra->orientation();
    opcion.minimum = barra->minimum();
    opcion.maximum = barra->maximum();
    opcion.sliderPosition = barra->sliderPosition();
    opcion.sliderValue = barra->value();
    opcion.singleStep = barra->singleStep();
    opcion.pageStep = barra->pageStep();
    opcion.subControls = QStyle::SC_All;
    return barra->style()->subControlRect(QStyle::CC_ScrollBar, &opcion, parte, barra);
}

// The expected place of the sheet "sosten", both fields in twips; they are turned into pixels with
// px only when checked.
struct hoja {
    int arriba;  // twips
    int alto;
};

// Compares the sheet's top and height with the expected twips after px. `paso` names the step in
// the failure message, which gives both the expected and the obtained pixels.
void verificarhoja(QWidget* ventana, hoja esperada, const char* paso) {
    const QRect g = control(ventana, "sosten")->geometry();
    QVERIFY2(g.top() == px(esperada.arriba) && g.height() == px(esperada.alto),
             qPrintable(QStringLiteral("%1: hoja esperada arriba %2 px alto %3 px, obtenida %4 y %5")
                            .arg(paso)
                            .arg(px(esperada.arriba))
                            .arg(px(esperada.alto))
                            .arg(g.top())
                            .arg(g.height())));
}

}  // namespace

// Each test makes its window through nueva. ventana is a QPointer, so when the window has already
// deleted itself the pointer is null and cleanup's delete does nothing.
class PruebaHaberes : public QObject {
    Q_OBJECT

    QPointer<Haberes> ventana;

    // Keeps the new window in the guarded pointer so cleanup frees it after the test.
    Haberes* nueva() {
        ventana = new Haberes;
        return ventana;
    }

private slots:
    // Runs after every test, so no window carries its state into the next one.
    void cleanup() { delete ventana; }

    // Before any receipt is shown, the window is hidden, is deleted on close, and sits at its
    // designed twip rectangles. All eight marks Text2 to Text9 are hidden. The scroll bar starts
    // at 0, with range 32767 and steps of 100 and 500. Tracking is off, so the value changes only
    // on release, which arrastrarMueveAlSoltar relies on.
    void creadaOcultaEnSuLugar() {
        Haberes* v = nueva();
        QVERIFY(!v->isVisible());
        QVERIFY(v->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(v->windowTitle(), QStringLiteral("Haberes"));
        QCOMPARE(v->geometry(), apariencia::rect(60, 345, 11880, 8595));
        QCOMPARE(control(v, "sosten")->geometry(), apariencia::rect(840, 0, 6825, 12000));
        QCOMPARE(control<MarcoHoja>(v, "sosten")->titulo(), QStringLiteral("Recibo de haberes"));
        QCOMPARE(control(v, "Imprimir")->geometry(), apariencia::rect(9870, 5565, 1215, 375));
        QCOMPARE(control(v, "tardif")->geometry(), apariencia::rect(7980, 5985, 1275, 360));
        QCOMPARE(control(v, "Text8")->geometry(), apariencia::rect(120, 3720, 615, 255));
        for (const char* marca : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
            QVERIFY2(control(v, marca)->isHidden(), marca);
        auto* movedor = control<QScrollBar>(v, "movedor");
        QCOMPARE(movedor->value(), 0);
        QCOMPARE(movedor->maximum(), 32767);
        QCOMPARE(movedor->singleStep(), 100);
        QCOMPARE(movedor->pageStep(), 500);
        QVERIFY(!movedor->hasTracking());
    }

    // The rows used, and below them the totals block, for a short and the
    // longest receipt; the expected places are written out, not computed.
    void filasYTotales_data() {
        // bloque holds ten y positions in twips, in the order the trailing comment lists them.
        QTest::addColumn<int>("usados");
        QTest::addColumn<QList<int>>("bloque");  // Line6 Label15 thaberes Line15 Label16
                                                 // tdescuentos Line16 Label17 liquido Line17
        QTest::newRow("6 renglones") << 6
            << QList<int>{2940, 3140, 3140, 3440, 3540, 3540, 3840, 3940, 3940, 4240};
        QTest::newRow("25 renglones") << 25
            << QList<int>{8925, 9125, 9125, 9425, 9525, 9525, 9825, 9925, 9925, 10225};
    }
    // The second argument of decargo marks the last row as a deduction, so the totals block below
    // it is the one checked.
    void filasYTotales() {
        QFETCH(int, usados);
        QFETCH(QList<int>, bloque);
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(usados, {usados - 1}));
        QVERIFY(v->isVisible());
        // Walks every one of haberes::filasrecibo rows, not just those used, so the cells of
        // unused rows must be hidden too.
        for (int i = 0; i < haberes::filasrecibo; ++i) {
            const bool usada = i < usados;
            for (const char* base : {"cod", "Label10", "Label19", "Line8"})
                QVERIFY2(control(v, nombre(base, i))->isVisible() == usada,
                         qPrintable(QStringLiteral("%1 visible debería ser %2").arg(nombre(base, i)).arg(usada)));
            if (usada) {
                // Row i's rule is centred one step below the row's top: row 0 at 735 + 315 = 1050
                // twips, row 5 at 2625.
                QCOMPARE(centroy(control(v, nombre("Line8", i))), px(735 + 315 * i + 315));
                QCOMPARE(control<QLabel>(v, nombre("Label19", i))->text(), QStringLiteral("Renglón %1").arg(i));
            }
        }
        // The four rules are checked by their centre, at block entries 0, 3, 6 and 9. The six
        // labels after them are checked by their top edge, at entries 1, 2, 4, 5, 7 and 8.
        const char* lineasbloque[] = {"Line6", "Line15", "Line16", "Line17"};
        const int posiciones[] = {0, 3, 6, 9};
        for (int k = 0; k < 4; ++k)
            QVERIFY2(centroy(control(v, lineasbloque[k])) == px(bloque[posiciones[k]]),
                     qPrintable(QStringLiteral("%1: esperado %2 twips").arg(lineasbloque[k]).arg(bloque[posiciones[k]])));
        // The rule under the rows is 3 pixels thick, whatever px gives.
        QCOMPARE(control(v, "Line6")->height(), 3);
        const char* rotulos[] = {"Label15", "thaberes", "Label16", "tdescuentos", "Label17", "liquido"};
        const int enbloque[] = {1, 2, 4, 5, 7, 8};
        for (int k = 0; k < 6; ++k)
            QVERIFY2(control(v, rotulos[k])->y() == px(bloque[enbloque[k]]),
                     qPrintable(QStringLiteral("%1: esperado %2 twips").arg(rotulos[k]).arg(bloque[enbloque[k]])));
        // geometry().right() + 1 is the first x past the label, so this checks that the amount
        // ends exactly on the designed right edge.
        QCOMPARE(control(v, "thaberes")->geometry().right() + 1, px(5325));
        QCOMPARE(control(v, "liquido")->geometry().right() + 1, px(6475));
        QCOMPARE(control<QLabel>(v, "liquido")->text(), QStringLiteral("$ 2445,6125"));
        // Each vertical column line ends on the block's last rule, Line17 at bloque[9]. The long
        // receipt therefore stretches the columns with it.
        for (const char* columna : {"Line3_0", "Line3_1", "Line7", "Line5", "Line2", "Line1"})
            QVERIFY2(control(v, columna)->geometry().bottom() == px(bloque[9]),
                     qPrintable(QStringLiteral("pie de %1").arg(columna)));
        // Line5 starts 15 twips above Line2, which starts at 735, the top of row 0.
        QCOMPARE(control(v, "Line5")->y(), px(720));
        QCOMPARE(control(v, "Line2")->y(), px(735));
    }

    // Cells stand a pixel under their row's rule; a deduction in rows 0 to
    // 11 sits 75 twips below its row; from row 12 on it is level with the
    // code. Amounts keep their right edges.
    void montosEnSuColumna() {
        // Rows 5, 12 and 24 are deductions. Row i's deduction amount lives in Label1_(27 + i), so
        // they are Label1_32, Label1_39 and Label1_51. Row 5's code sits at 735 + 315·5 + 15 =
        // 2325 twips, and its deduction 60 twips lower at 2385.
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(25, {5, 12, 24}));
        const int tope5 = px(735 + 315 * 5 + 15);
        QCOMPARE(control(v, "cod_5")->y(), tope5);
        QCOMPARE(control(v, "Label1_32")->y(), px(735 + 315 * 5 + 75));
        QCOMPARE(control(v, "Label1_39")->y(), control(v, "cod_12")->y());
        QCOMPARE(control(v, "Label1_39")->y(), px(735 + 315 * 12 + 15));
        QVERIFY(control(v, "Label1_32")->isVisible());
        // A deduction row hides its earnings cell Label1_5 and shows the deduction cell instead.
        QVERIFY(control(v, "Label1_5")->isHidden());
        // Deductions end at 6450 twips and earnings at 5250, each column keeping its right edge.
        QCOMPARE(control(v, "Label1_32")->geometry().right() + 1, px(6450));
        QCOMPARE(control(v, "Label1_0")->y(), px(735 + 15));
        QCOMPARE(control(v, "Label1_0")->geometry().right() + 1, px(5250));
        QCOMPARE(control(v, "Label1_3")->geometry().right() + 1, px(5250));
        QCOMPARE(control(v, "Label1_3")->height(), px(240));
        // A longer text widens the cell leftward.
        QVERIFY(control(v, "Label1_20")->width() > control(v, "Label1_0")->width());
        // Rows 21 to 23: a fixed box; row 24: bordered cells.
        QCOMPARE(control(v, "Label1_22")->geometry(), apariencia::rect(4245, 735 + 315 * 22 + 15, 1005, 300));
        QCOMPARE(control<QLabel>(v, "cod_24")->frameShape(), QFrame::Box);
        QCOMPARE(control<QLabel>(v, "Label1_51")->frameShape(), QFrame::Box);
        QCOMPARE(control<QLabel>(v, "cod_23")->frameShape(), QFrame::NoFrame);
        // From row 23 the quantity cell starts 15 twips further right than in row 22.
        QCOMPARE(control(v, "Label10_23")->x(), px(1155));
        QCOMPARE(control(v, "Label10_22")->x(), px(1140));
    }

    // A long receipt is followed by a short one. Rows 6 to 24 must hide every cell: code,
    // quantity, description, both amounts and rule. The scroll value set by Key Down (100) and the
    // sheet's geometry must survive the new receipt.
    void unReciboNuevoNoConservaFilasViejas() {
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(25, {20, 21, 22}));
        QTest::keyClick(control(v, "movedor"), Qt::Key_Down);
        const QRect hojaantes = control(v, "sosten")->geometry();
        haberes::recibo corto = decargo(6);
        // A row whose quantity is empty keeps its quantity cell Label10_5 hidden while its code
        // shows.
        corto.renglones[5].cantidad.reset();  // as the spouse row
        v->mostrarrecibo(corto);
        for (int i = 6; i < haberes::filasrecibo; ++i)
            for (const QString& c : {nombre("cod", i), nombre("Label10", i), nombre("Label19", i),
                                     nombre("Label1", i), nombre("Label1", 27 + i), nombre("Line8", i)})
                QVERIFY2(control(v, c)->isHidden(), qPrintable(c + QStringLiteral(" sigue visible")));
        QVERIFY2(control(v, "Label10_5")->isHidden(), "la cantidad oculta de un renglón se mostró");
        QVERIFY(control(v, "cod_5")->isVisible());
        QCOMPARE(control(v, "sosten")->geometry(), hojaantes);
        QCOMPARE(control<QScrollBar>(v, "movedor")->value(), 100);
    }

    // Hours hide the six point controls; the next position shows them again
    // with the points its receipt was computed with, whatever the position
    // dialog wrote before.
    void controlesDePuntos() {
        // ponerposicion writes 1, 2 and 3 into the point boxes. The receipt computed with other
        // points then overwrites them with 10, 20 and 30, and an hours receipt in between hides
        // all six controls.
        Haberes* v = nueva();
        v->ponerposicion("604", "3146", "1", "2", "3");
        const char* puntos[] = {"Label14", "proljor", "Label20", "jorcom", "Label21", "tardif"};
        v->mostrarrecibo(dehoras(6));
        for (const char* c : puntos) QVERIFY2(control(v, c)->isHidden(), c);
        QCOMPARE(control<QLabel>(v, "Label11")->text(), QStringLiteral("Cantidad de horas"));
        // For an hours receipt, numcargo and punbasicos show the values dehoras carries.
        QCOMPARE(control<QLineEdit>(v, "numcargo")->text(), QStringLiteral("12"));
        QCOMPARE(control<QLineEdit>(v, "punbasicos")->text(), QStringLiteral("776,4"));
        v->mostrarrecibo(decargo(6));
        for (const char* c : puntos) QVERIFY2(control(v, c)->isVisible(), c);
        QCOMPARE(control<QLineEdit>(v, "proljor")->text(), QStringLiteral("10"));
        QCOMPARE(control<QLineEdit>(v, "jorcom")->text(), QStringLiteral("20"));
        QCOMPARE(control<QLineEdit>(v, "tardif")->text(), QStringLiteral("30"));
        QCOMPARE(control<QLabel>(v, "carsel")->text(), QStringLiteral(" ASESOR PEDAGOGICO"));
        QCOMPARE(control<QLabel>(v, "docente")->text(), QStringLiteral("Docente de prueba"));
    }

    // carsel keeps its width of 3750 twips. A long name wraps, so its height grows past 300, and
    // the next receipt with a short name brings it back to exactly 300.
    void carselCreceHaciaAbajo() {
        Haberes* v = nueva();
        haberes::recibo r = decargo(6);
        r.carsel = "PROFESOR DE ENSEÑANZA MEDIA Y SUPERIOR EN CIENCIAS DE LA EDUCACION CON ORIENTACION";
        v->mostrarrecibo(r);
        QLabel* carsel = control<QLabel>(v, "carsel");
        QCOMPARE(carsel->width(), px(3750));
        QVERIFY2(carsel->height() > px(300), qPrintable(QString::number(carsel->height())));
        v->mostrarrecibo(decargo(6));
        QCOMPARE(carsel->height(), px(300));
    }

    // The window opens with the focus on "Volver", no caret in numcargo;
    // so again after "Volver" and a new receipt (the offscreen platform does
    // not activate it again: its focus widget is what gets the focus).
    void abreConElFocoEnVolver() {
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(6));
        QVERIFY(QTest::qWaitForWindowActive(v));
        QCOMPARE(QApplication::focusWidget(), control(v, "Volver"));
        QVERIFY(!control(v, "numcargo")->hasFocus());
        // Volver hides the window. The second receipt shows it again, and the check reads the
        // window's own focusWidget because the offscreen platform does not reactivate it.
        QTest::mouseClick(control(v, "Volver"), Qt::LeftButton);
        v->mostrarrecibo(decargo(7));
        QCOMPARE(v->focusWidget(), control(v, "Volver"));
    }

    // carsel grows enough for its last wrapped line to clear its bottom
    // border: drawn taller, it shows no text where that border stood.
    void carselDejaLibreSuBorde_data() {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("dos líneas, paréntesis")
            << " PRECEPTOR AYUDANTE INTERN. 1ERA CAT. CON P. DE JORN. (Pasó a 684)";
        QTest::newRow("dos líneas") << " MAESTRO ESPECIAL JORNADA SIMPLE SIN PROLONGACION DE JORNADA";
        QTest::newRow("escrito, con letras bajo la línea") << "psicopedagoga y fonoaudióloga, jornada completa";
        QTest::newRow("escrito, cuatro líneas")
            << "PROFESOR DE ENSEÑANZA MEDIA Y SUPERIOR EN CIENCIAS DE LA EDUCACION CON ORIENTACION "
               "EN PSICOPEDAGOGIA Y GESTION INSTITUCIONAL (JUJUY)";
    }
    // Grows the label 40 px, grabs it, then restores its size. The background colour is sampled at
    // height + 30, inside the added band. Every pixel from the old bottom border row (height − 1)
    // down to the second-to-last row, skipping the 1-px side edges, must equal it, so any wrapped
    // text reaching the old border fails.
    void carselDejaLibreSuBorde() {
        QFETCH(QString, nombre);
        Haberes* v = nueva();
        haberes::recibo r = decargo(6);
        r.carsel = nombre.toStdString();
        v->mostrarrecibo(r);
        QLabel* carsel = control<QLabel>(v, "carsel");
        const QSize tamano = carsel->size();
        carsel->resize(tamano.width(), tamano.height() + 40);
        const QImage alto = carsel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        carsel->resize(tamano);
        const QRgb fondo = alto.pixel(tamano.width() / 2, tamano.height() + 30);
        for (int y = tamano.height() - 1; y < alto.height() - 1; ++y)
            for (int x = 1; x < tamano.width() - 1; ++x)
                QVERIFY2(alto.pixel(x, y) == fondo,
                         qPrintable(QString("texto en la fila %1 de %2 px (su borde inferior está en la %3)")
                                        .arg(y)
                                        .arg(alto.height())
                                        .arg(tamano.height() - 1)));
    }

    // Arrows by 100, then back; the sheet's top follows the value, its height
    // grows by the value on every change.
    void desplazarConFlechas() {
        // The sheet's top is 100 − value twips, while its height adds each new value to the last.
        // At 100 it is top 0, height 12000 + 100. At 200 it is top −100, height 12100 + 200. Back
        // at 100 it is top 0, height 12300 + 100 = 12400.
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(6));
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* movedor = control<QScrollBar>(v, "movedor");
        const QPoint abajo = rectscroll(movedor, QStyle::SC_ScrollBarAddLine).center();
        const QPoint arriba = rectscroll(movedor, QStyle::SC_ScrollBarSubLine).center();
        QTest::mouseClick(movedor, Qt::LeftButton, {}, abajo);
        QCOMPARE(movedor->value(), 100);
        verificarhoja(v, {0, 12100}, "flecha abajo a 100");
        QTest::mouseClick(movedor, Qt::LeftButton, {}, abajo);
        QCOMPARE(movedor->value(), 200);
        verificarhoja(v, {-100, 12300}, "flecha abajo a 200");
        QTest::mouseClick(movedor, Qt::LeftButton, {}, arriba);
        QCOMPARE(movedor->value(), 100);
        verificarhoja(v, {0, 12400}, "flecha arriba a 100");
    }

    // A click on the track below the thumb jumps one page step to 500. The top becomes 100 − 500 =
    // −400 and the height 12000 + 500.
    void desplazarPorPagina() {
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(6));
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* movedor = control<QScrollBar>(v, "movedor");
        const QRect pista = rectscroll(movedor, QStyle::SC_ScrollBarAddPage);
        QTest::mouseClick(movedor, Qt::LeftButton, {}, pista.center());
        QCOMPARE(movedor->value(), 500);
        verificarhoja(v, {-400, 12500}, "clic en la pista");
    }

    // While the thumb is dragged nothing moves; the sheet follows on release.
    void arrastrarMueveAlSoltar() {
        // Pressing on the thumb's centre and moving 100 px down with tracking off moves
        // sliderPosition, but leaves value at 0 and the sheet still. Only the release commits the
        // value, which sets the top to 100 − valor and the height to 12000 + valor.
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(6));
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* movedor = control<QScrollBar>(v, "movedor");
        const QPoint desde = rectscroll(movedor, QStyle::SC_ScrollBarSlider).center();
        const QPoint hasta = desde + QPoint(0, 100);
        QTest::mousePress(movedor, Qt::LeftButton, {}, desde);
        // The move is sent directly with the left button held in the buttons mask, so the scroll
        // bar treats it as a drag of the pressed thumb.
        QMouseEvent mover(QEvent::MouseMove, hasta, movedor->mapToGlobal(hasta), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(movedor, &mover);
        QVERIFY2(movedor->sliderPosition() > 0, "el arrastre no movió el cursor");
        QCOMPARE(movedor->value(), 0);
        verificarhoja(v, {0, 12000}, "durante el arrastre");
        QTest::mouseRelease(movedor, Qt::LeftButton, {}, hasta);
        const int valor = movedor->value();
        QVERIFY(valor > 0);
        verificarhoja(v, {100 - valor, 12000 + valor}, "al soltar");
    }

    // The scroll bar stays 400 twips shorter than the window's frame, at x 11520 and 345 twips
    // wide. When the frame is 400 twips or less, its height stops at 1 pixel instead of going to
    // zero or below.
    void movedorSigueAlAltoDeLaVentana() {
        Haberes* v = nueva();
        v->mostrarrecibo(decargo(6));
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* movedor = control<QScrollBar>(v, "movedor");
        QCOMPARE(movedor->height(), v->frameGeometry().height() - px(400));
        v->resize(px(5000), px(6000));
        QTRY_COMPARE(movedor->height(), v->frameGeometry().height() - px(400));
        QCOMPARE(movedor->geometry().topLeft(), QPoint(px(11520), 0));
        QCOMPARE(movedor->width(), px(345));
        v->resize(px(3000), px(300));
        QTRY_VERIFY(v->frameGeometry().height() <= px(400));
        QCOMPARE(movedor->height(), 1);
    }

    // Volver emits volver once and leaves the window hidden and disabled, without emitting salir.
    // The next receipt shows and enables it again, keeping the PageDown value of 500. Salir then
    // emits salir.
    void volverYSalir() {
        Haberes* v = nueva();
        QSignalSpy volver(v, &Haberes::volver);
        QSignalSpy salir(v, &Haberes::salir);
        v->mostrarrecibo(decargo(6));
        QTest::keyClick(control(v, "movedor"), Qt::Key_PageDown);
        QTest::mouseClick(control(v, "Volver"), Qt::LeftButton);
        QCOMPARE(volver.count(), 1);
        QVERIFY(!v->isVisible());
        QVERIFY(!v->isEnabled());
        QCOMPARE(salir.count(), 0);
        v->mostrarrecibo(decargo(7));
        QVERIFY(v->isVisible());
        QVERIFY(v->isEnabled());
        QCOMPARE(control<QScrollBar>(v, "movedor")->value(), 500);
        QTest::mouseClick(control(v, "Salir"), Qt::LeftButton);
        QCOMPARE(salir.count(), 1);
    }

    // Closing with the title bar discards the window; the next one starts
    // in its designed state.
    void cerrarLaDescarta() {
        // close() on a window with WA_DeleteOnClose deletes it later from the event loop, so QTRY
        // waits for the QPointer to turn null. A window made afterwards must have the designed
        // geometry, scroll value 0 and empty point boxes, nothing carried from the first.
        Haberes* v = nueva();
        v->ponerposicion("604", "3146", "1", "2", "3");
        v->mostrarrecibo(decargo(6));
        QTest::keyClick(control(v, "movedor"), Qt::Key_PageDown);
        v->close();
        QTRY_VERIFY(ventana.isNull());
        Haberes* otra = nueva();
        QCOMPARE(otra->geometry(), apariencia::rect(60, 345, 11880, 8595));
        QCOMPARE(control(otra, "sosten")->geometry(), apariencia::rect(840, 0, 6825, 12000));
        QCOMPARE(control<QScrollBar>(otra, "movedor")->value(), 0);
        for (const char* c : {"proljor", "jorcom", "tardif"})
            QVERIFY2(control<QLineEdit>(otra, c)->text().isEmpty(), c);
    }
};

// QTEST_MAIN makes the application and runs every private slot, calling cleanup after each.
QTEST_MAIN(PruebaHaberes)
#include "haberes_prueba.moc"
