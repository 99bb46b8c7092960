// The windows on a desktop with a window manager (run by con-openbox): a
// window the user minimised comes back when the program brings it up; the
// receipt window's scroll bar and place take the window manager's frame into
// account; the receipt window opens with the focus on a button.
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "apariencia.h"
#include "avisoescalas.h"
#include "ayudas.h"

using namespace ayudas;
using apariencia::px;
using pantallas::advertencia;
using pantallas::ingreso;

namespace {

// A step whose checks failed ends the test.
#define PASO(paso)                                  \
    do {                                            \
        paso;                                       \
        if (QTest::currentTestFailed()) return;     \
    } while (false)

// Generous: the window manager answers in its own time on a busy machine.
constexpr int espera = 20000;

QString id(QWidget* ventana) { return QString::number(ventana->winId()); }

// What the X server holds about a window's state, as xprop prints it.
QString estadox(QWidget* ventana) {
    QProcess xprop;
    xprop.start("xprop", {"-id", id(ventana), "_NET_WM_STATE", "WM_STATE"});
    xprop.waitForFinished();
    return QString::fromUtf8(xprop.readAllStandardOutput()).simplified();
}

// The program's windows as the window manager stacks them, the lowest first.
QStringList apiladas() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished();
    const QString salida = QString::fromUtf8(xprop.readAllStandardOutput());
    QStringList ids;
    for (const QString& id : salida.mid(salida.indexOf('#') + 1).split(',', Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

bool oculta(QWidget* ventana) {
    const QString estado = estadox(ventana);
    return estado.contains("_NET_WM_STATE_HIDDEN") || estado.contains("Iconic");
}

// As the user does with the title bar: the window manager is asked to
// minimise the window, and the program learns it from the window's state.
void minimizar(QWidget* ventana) {
    QCOMPARE(QProcess::execute("xdotool", {"windowminimize", "--sync", id(ventana)}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(ventana->isMinimized(), espera);
    QVERIFY2(oculta(ventana), qPrintable(estadox(ventana)));
}

// Out of the minimised state, shown, and the active window.
void verificaralfrente(QWidget* ventana) {
    QTRY_VERIFY2_WITH_TIMEOUT(!ventana->isMinimized() && ventana->isVisible(),
                              qPrintable(ventana->objectName() + " sigue minimizada"), espera);
    QTRY_VERIFY2_WITH_TIMEOUT(!oculta(ventana),
                              qPrintable(ventana->objectName() + ": " + estadox(ventana)), espera);
    QTRY_VERIFY2_WITH_TIMEOUT(ventana->isActiveWindow(),
                              qPrintable(ventana->objectName() + " no quedó activa"), espera);
}

// A window up at the front, minimised by the user, and brought back by the
// program's own button (`pulsarboton`).
void minimizadavuelve(QWidget* ventana, const std::function<void()>& pulsarboton) {
    PASO(verificaralfrente(ventana));
    PASO(minimizar(ventana));
    pulsarboton();
    PASO(verificaralfrente(ventana));
}

void abrirenescritorio(ingreso& v) {
    v.abrir();
    QVERIFY(QTest::qWaitForWindowExposed(&v, espera));
    QTRY_VERIFY_WITH_TIMEOUT(v.isActiveWindow(), espera);
}

// An hours slip, the quickest to ask for: its receipt window, shown.
Haberes* recibodehoras(ingreso& v) {
    pulsar(&v, "horasmedio");
    pulsar(&v, "Command1");
    Haberes* h = ventanarecibo();
    return h && QTest::qWaitForWindowExposed(h, espera) ? h : nullptr;
}

// The margins the window manager's frame adds around the client area.
QMargins bordes(QWidget* ventana) {
    const QRect marco = ventana->frameGeometry();
    const QRect cliente = ventana->geometry();
    return {cliente.left() - marco.left(), cliente.top() - marco.top(),
            marco.right() - cliente.right(), marco.bottom() - cliente.bottom()};
}

// Framed by the window manager (a title bar at least), inside the screen's
// free area, at its designed size or, when that does not fit, at the area's
// size, frame included.
void verificarenpantalla(QWidget* ventana, const QSize& disenado) {
    QTRY_VERIFY_WITH_TIMEOUT(bordes(ventana).top() > 0, espera);
    const QRect area = ventana->screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(area.contains(ventana->frameGeometry()),
                              qPrintable(QString("%1: marco %2,%3 %4x%5 fuera del área %6x%7")
                                             .arg(ventana->objectName())
                                             .arg(ventana->frameGeometry().x())
                                             .arg(ventana->frameGeometry().y())
                                             .arg(ventana->frameGeometry().width())
                                             .arg(ventana->frameGeometry().height())
                                             .arg(area.width())
                                             .arg(area.height())),
                              espera);
    QCOMPARE(ventana->size(), disenado.boundedTo(area.size().shrunkBy(bordes(ventana))));
}

}  // namespace

class PruebaEscritorio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "estas pruebas corren en X11 (con-openbox)");
    }
    void cleanup() { delete ventanarecibo(); }

    // The receipt window minimised over the data entry: "Calcular" brings it
    // back with the new receipt.
    void reciboMinimizadoVuelveConCalcular() {
        ingreso v;
        PASO(abrirenescritorio(v));
        Haberes* h = recibodehoras(v);
        QVERIFY(h);
        PASO(minimizadavuelve(h, [&v] { pulsar(&v, "Command1"); }));
    }

    // The position dialog minimised: "Cargo" brings it back.
    void dialogoDeCargoMinimizadoVuelveConCargo() {
        ingreso v;
        PASO(abrirenescritorio(v));
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        QVERIFY(QTest::qWaitForWindowExposed(d, espera));
        PASO(minimizadavuelve(d, [&v] { pulsar(&v, "cargo"); }));
    }

    // The data-entry window minimised behind the receipt: "Volver" brings it
    // back, still maximised.
    void ingresoMinimizadoVuelveConVolver() {
        ingreso v;
        PASO(abrirenescritorio(v));
        Haberes* h = recibodehoras(v);
        QVERIFY(h);
        PASO(minimizar(&v));
        pulsar(h, "Volver");
        PASO(verificaralfrente(&v));
        QTRY_VERIFY2_WITH_TIMEOUT(v.isMaximized(), qPrintable(estadox(&v)), espera);
    }

    // Once framed: the scroll bar is the window's outer height less 400
    // twips, the window lies on the screen, and the focus is on a button,
    // with no caret in a text box; so again after "Volver" and "Calcular".
    void reciboAlAparecer() {
        ingreso v;
        PASO(abrirenescritorio(v));
        Haberes* h = recibodehoras(v);
        QVERIFY(h);
        PASO(verificarenpantalla(h, apariencia::rect(60, 345, 11880, 8595).size()));
        auto* movedor = de<QScrollBar>(h, "movedor");
        QTRY_COMPARE_WITH_TIMEOUT(movedor->height(), h->frameGeometry().height() - px(400), espera);
        QTRY_VERIFY_WITH_TIMEOUT(h->isActiveWindow(), espera);
        QCOMPARE(QApplication::focusWidget(), de(h, "Volver"));
        pulsar(h, "Volver");
        QTRY_VERIFY_WITH_TIMEOUT(v.isActiveWindow(), espera);
        pulsar(&v, "horasmedio");
        pulsar(&v, "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(h->isActiveWindow(), espera);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), de(h, "Volver"), espera);
    }

    // A notice minimised by the user (openbox minimises the data-entry
    // window with it) is put away, and the data-entry window comes back;
    // "Calcular" brings the notice back.
    void avisoMinimizadoDejaElIngreso_data() {
        QTest::addColumn<QString>("aviso");
        QTest::newRow("Error de selección") << "error";
        QTest::newRow("Dato no válido") << "avisodato";
    }
    void avisoMinimizadoDejaElIngreso() {
        QFETCH(QString, aviso);
        ingreso v;
        PASO(abrirenescritorio(v));
        if (aviso == "avisodato") {
            pulsar(&v, "horasmedio");
            escribir(&v, "numerohorasmed", "doce");
        }
        pulsar(&v, "Command1");
        auto* ventana = v.findChild<QWidget*>(aviso);
        QVERIFY(ventana && QTest::qWaitForWindowExposed(ventana, espera));
        QCOMPARE(QProcess::execute("xdotool", {"windowminimize", "--sync", id(ventana)}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!ventana->isVisible(), espera);
        PASO(verificaralfrente(&v));
        QTRY_VERIFY_WITH_TIMEOUT(v.isMaximized(), espera);
        // It comes back as before when asked again.
        pulsar(&v, "Command1");
        PASO(verificaralfrente(ventana));
    }

    // "Salir sin datos" with the data-entry window minimised (openbox
    // minimises the dialog with it; the click still reaches it) brings the
    // data-entry window back.
    void salirSinDatosConElIngresoMinimizado() {
        ingreso v;
        PASO(abrirenescritorio(v));
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        QVERIFY(QTest::qWaitForWindowExposed(d, espera));
        PASO(minimizar(&v));
        pulsar(d, "Command2");
        PASO(verificaralfrente(&v));
        QVERIFY(!d->isVisible());
    }

    // The receipt and the position dialog stand over the data-entry window
    // (transient for it): clicking it does not bury them.
    void reciboYDialogoSobreElIngreso() {
        ingreso v;
        PASO(abrirenescritorio(v));
        Haberes* h = recibodehoras(v);
        QVERIFY(h);
        QCOMPARE(h->windowHandle()->transientParent(), v.windowHandle());
        // The explanation opens beside "Calcular", where the screen has room
        // for it (not at twice the scale, where nothing fits beside it).
        h->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(h->isActiveWindow(), espera);
        tecla(Qt::Key_F1);
        auto* explicacion = h->findChild<QWidget*>("comosecalculo");
        QVERIFY(explicacion && QTest::qWaitForWindowExposed(explicacion, espera));
        const QWidget* calcular = de(&v, "Command1");
        const QRect tapable(calcular->mapToGlobal(QPoint(0, 0)), calcular->size());
        if (qEnvironmentVariableIntValue("QT_SCALE_FACTOR") <= 1)
            QTRY_VERIFY_WITH_TIMEOUT(!explicacion->frameGeometry().intersects(tapable), espera);
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        QVERIFY(QTest::qWaitForWindowExposed(d, espera));
        QCOMPARE(d->windowHandle()->transientParent(), v.windowHandle());
    }

    // Whatever the screen and the scale, Tab reaches every control of the
    // data-entry window, each shown whole inside the window when it has the
    // focus; where the window is smaller than its design, the sheet scrolls.
    void cadaControlAlAlcance() {
        ingreso v;
        PASO(abrirenescritorio(v));
        for (const char* casilla : {"transporte", "inasist", "hijos", "hijosdisc"}) pulsar(&v, casilla);
        pulsar(&v, "horasmedio");
        v.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(v.isActiveWindow(), espera);
        de(&v, "Docente")->setFocus(Qt::TabFocusReason);
        QStringList vistos;
        for (int i = 0; i < 60; ++i) {
            QWidget* foco = QApplication::focusWidget();
            QVERIFY(foco);
            const QRect dondeesta(foco->mapTo(&v, QPoint(0, 0)), foco->size());
            QVERIFY2(v.rect().contains(dondeesta),
                     qPrintable(QString("%1 en %2,%3 %4x%5 fuera de la ventana de %6x%7")
                                    .arg(foco->objectName()).arg(dondeesta.x()).arg(dondeesta.y())
                                    .arg(dondeesta.width()).arg(dondeesta.height())
                                    .arg(v.width()).arg(v.height())));
            vistos << foco->objectName();
            QTest::keyClick(foco, Qt::Key_Tab);
        }
        for (const char* nombre : {"Seguro3011", "cantidadhijos", "dinasist", "cantkm", "transporte", "Text2"})
            QVERIFY2(vistos.contains(nombre), nombre);
    }

    // Many broken files in the scale folder, found before the window opens
    // (as at start): their notice stands over the data-entry window, inside
    // the screen, Aceptar within reach.
    void avisoDeEscalasSobreElIngreso() {
        QTemporaryDir datos;
        QVERIFY(datos.isValid());
        const haberes::carpetasescalas carpetas{{}, datos.path().toStdString()};
        for (int i = 0; i < 12 * pantallas::avisoescalas::mostrados; ++i)
            std::ofstream(carpetas.usuario / ("rota-" + std::to_string(i) + ".toml")) << "nombre = \"Rota\"\n";
        ingreso v;
        v.ponerescalas(haberes::buscarescalas(carpetas), haberes::escalaincluida());
        v.abrir();
        QVERIFY(QTest::qWaitForWindowExposed(&v, espera));
        auto* aviso = v.findChild<QDialog*>("avisoescalas");
        QVERIFY(aviso && QTest::qWaitForWindowExposed(aviso, espera));
        QTRY_VERIFY_WITH_TIMEOUT(bordes(aviso).top() > 0, espera);
        QTRY_VERIFY2_WITH_TIMEOUT(aviso->screen()->availableGeometry().contains(aviso->frameGeometry()),
                                  qPrintable(QString("marco de %1x%2").arg(aviso->frameGeometry().width())
                                                 .arg(aviso->frameGeometry().height())),
                                  espera);
        QTRY_VERIFY2_WITH_TIMEOUT(apiladas().indexOf(id(aviso)) > apiladas().indexOf(id(&v)),
                                  qPrintable(apiladas().join(' ')), espera);
        QTRY_VERIFY_WITH_TIMEOUT(aviso->isActiveWindow(), espera);
        pulsar(aviso, "Aceptar");
        QVERIFY(!aviso->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(v.isActiveWindow(), espera);
    }

    void dialogoDeCargoEnLaPantalla() {
        ingreso v;
        PASO(abrirenescritorio(v));
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        QVERIFY(QTest::qWaitForWindowExposed(d, espera));
        PASO(verificarenpantalla(d, apariencia::rect(1200, 1500, 9735, 6540).size()));
    }
};

QTEST_MAIN(PruebaEscritorio)
#include "escritorio_prueba.moc"
