// How the windows look as drawn: button faces flat in their designed colours,
// set toggles pressed, and a focus mark on every control that takes the
// focus, unlike the default button's mark.
#include <QMap>
#include <QPushButton>

#include "ayudas.h"
#include "controles.h"

using namespace ayudas;
using pantallas::advertencia;
using pantallas::ingreso;

namespace {

QImage imagen(QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The colour most pixels of the control have: a flat face's colour.
QRgb colormayoritario(const QImage& img) {
    QMap<QRgb, int> cuenta;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++cuenta[img.pixel(x, y) & 0xFFFFFF];
    QRgb mayor = 0;
    int veces = -1;
    for (auto i = cuenta.cbegin(); i != cuenta.cend(); ++i)
        if (i.value() > veces) {
            mayor = i.key();
            veces = i.value();
        }
    return mayor;
}

// How many of the face's pixels show its commonest colour, in percent.
int porcentajemayoritario(const QImage& img) {
    const QRgb mayor = colormayoritario(img);
    int iguales = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) iguales += (img.pixel(x, y) & 0xFFFFFF) == mayor;
    return 100 * iguales / (img.width() * img.height());
}

QString hex(QRgb c) { return QString("#%1").arg(c & 0xFFFFFF, 6, 16, QChar('0')).toUpper(); }

// The outermost ring of pixels.
QList<QRgb> anillo(const QImage& img) {
    QList<QRgb> borde;
    for (int x = 0; x < img.width(); ++x) borde << img.pixel(x, 0) << img.pixel(x, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) borde << img.pixel(0, y) << img.pixel(img.width() - 1, y);
    return borde;
}

int luz(QRgb c) { return qGray(c); }

// Every control of the window that can take the focus and is shown now.
QList<QWidget*> enfocables(QWidget* ventana) {
    QList<QWidget*> lista;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(ventana) && w->isEnabled() &&
            !w->focusProxy() && !w->objectName().isEmpty())
            lista << w;
    return lista;
}

void enfocar(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void verificarfoco(QWidget* ventana) {
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana));
    const QList<QWidget*> controles = enfocables(ventana);
    QVERIFY(!controles.isEmpty());
    for (QWidget* control : controles) {
        control->clearFocus();
        QApplication::processEvents();
        const QImage sinfoco = imagen(control);
        enfocar(control);
        QVERIFY2(control->hasFocus(), qPrintable(control->objectName()));
        const QImage confoco = imagen(control);
        QVERIFY2(confoco != sinfoco, qPrintable(QString("%1 / %2: el foco no se ve")
                                                    .arg(ventana->objectName(), control->objectName())));
    }
}

}  // namespace

class PruebaApariencia : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        callarplataforma();
        // A caret that does not blink: it shows whenever a box has the focus.
        QApplication::setCursorFlashTime(0);
    }
    void cleanup() { delete ventanarecibo(); }

    // Each button's face, in every window, flat in its designed colour; a
    // set toggle darker, its edge sunken (dark at the top left).
    void carasDeLosBotones() {
        ingreso v;
        abrir(v);
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        pulsar(d, "codcargo");
        QTest::keyClicks(de(d, "codcargo"), "604");
        pulsar(d, "Command1");
        pulsar(&v, "Command1");
        Haberes* h = ventanarecibo();
        QVERIFY(h);
        pulsar(&v, "horasmedio");
        pantallas::limpiar(de<QAbstractButton>(&v, "horasmedio"));
        pulsar(&v, "Command1");
        QWidget* error = de(&v, "error");
        const struct {
            QWidget* ventana;
            const char* boton;
            QRgb cara;
        } casos[] = {
            {&v, "Command1", 0xFF80FF}, {&v, "Command2", 0xFF80FF}, {&v, "cargo", 0xFFFF80},
            {&v, "horassup", 0xFFFF80}, {&v, "Iosper", 0xFFFF80}, {&v, "Seguro3011", 0xFFFF80},
            {&v, "transporte", 0xFFFF00}, {&v, "inasist", 0xFFFF00}, {&v, "Option11", 0xFFFF80},
            {d, "Command1", 0x00C0C0}, {d, "Command2", 0x00C0C0}, {error, "Aceptar", 0x00FFFF},
            {h, "Volver", 0xFFFFC0}, {h, "Imprimir", 0xFFFF80}, {h, "Salir", 0xFFFF00},
        };
        for (const auto& c : casos) {
            auto* boton = de<QAbstractButton>(c.ventana, c.boton);
            const QString caso = c.ventana->objectName() + " / " + c.boton;
            const QImage cara = imagen(boton);
            QVERIFY2(colormayoritario(cara) == c.cara,
                     qPrintable(caso + ": cara " + hex(colormayoritario(cara)) + ", diseño " + hex(c.cara)));
            QVERIFY2(porcentajemayoritario(cara) >= 50,
                     qPrintable(caso + QString(": cara plana en solo %1 %").arg(porcentajemayoritario(cara))));
            if (!boton->isCheckable()) continue;
            boton->setChecked(true);
            const QImage marcado = imagen(boton);
            boton->setChecked(false);
            const QRgb hundida = QColor(c.cara).darker(125).rgb() & 0xFFFFFF;
            QVERIFY2(colormayoritario(marcado) == hundida,
                     qPrintable(caso + " marcado: cara " + hex(colormayoritario(marcado)) + ", se esperaba " +
                                hex(hundida)));
            QVERIFY2(luz(marcado.pixel(0, 0)) < luz(cara.pixel(0, 0)) &&
                         luz(marcado.pixel(cara.width() - 1, cara.height() - 1)) >
                             luz(cara.pixel(cara.width() - 1, cara.height() - 1)),
                     qPrintable(caso + " marcado: el borde no se ve hundido"));
        }
    }

    // The default button's mark is a frame at its edge; the focus mark lies
    // inside, so a focused button never looks like the default one.
    void focoDistintoDelBotonPredeterminado() {
        ingreso v;
        abrir(v);
        auto* calcular = de<QPushButton>(&v, "Command1");
        auto* salir = de<QPushButton>(&v, "Command2");
        QCOMPARE(calcular->size(), salir->size());
        enfocar(de(&v, "Docente"));
        const QImage calcularsinfoco = imagen(calcular);
        const QImage salirsinfoco = imagen(salir);
        enfocar(salir);
        const QImage salirconfoco = imagen(salir);
        enfocar(calcular);
        const QImage calcularconfoco = imagen(calcular);
        QVERIFY2(!salir->isDefault(), "Salir con el foco pasó a ser el botón predeterminado");
        QVERIFY2(anillo(calcularsinfoco) != anillo(salirsinfoco), "Calcular no se ve predeterminado");
        QVERIFY2(anillo(salirconfoco) == anillo(salirsinfoco), "el foco de Salir toca su borde");
        QVERIFY2(anillo(calcularconfoco) == anillo(calcularsinfoco), "el foco de Calcular toca su borde");
        QVERIFY2(calcularconfoco != calcularsinfoco, "el foco de Calcular no se ve");
        QVERIFY2(salirconfoco != salirsinfoco, "el foco de Salir no se ve");
    }

    // The focus mark on the lowest buttons, the seniority bands: two pixels
    // wide on the raised border, the caption inside it untouched.
    void marcaDeFocoSobreElBorde() {
        ingreso v;
        abrir(v);
        auto* banda = de<QAbstractButton>(&v, "Option1");
        enfocar(de(&v, "Docente"));
        const QImage sinfoco = imagen(banda);
        enfocar(banda);
        const QImage confoco = imagen(banda);
        const int medio = confoco.width() / 2;
        for (int fila : {1, 2, confoco.height() - 3, confoco.height() - 2})
            QVERIFY2(luz(confoco.pixel(medio, fila)) < 80,
                     qPrintable(QString("fila %1: la marca no se ve (luz %2)")
                                    .arg(fila).arg(luz(confoco.pixel(medio, fila)))));
        QCOMPARE(confoco.copy(3, 3, confoco.width() - 6, confoco.height() - 6),
                 sinfoco.copy(3, 3, sinfoco.width() - 6, sinfoco.height() - 6));

        // A text box and the zone list: the same two pixels round them.
        for (const char* nombre : {"Docente", "zona"}) {
            QWidget* caja = de(&v, nombre);
            enfocar(banda);
            const QImage sinmarca = imagen(caja);
            enfocar(caja);
            const QImage conmarca = imagen(caja);
            const int x = conmarca.width() / 2;
            for (int fila : {0, 1, conmarca.height() - 2, conmarca.height() - 1})
                QVERIFY2(luz(conmarca.pixel(x, fila)) < 80 && conmarca.pixel(x, fila) != sinmarca.pixel(x, fila),
                         qPrintable(QString("%1, fila %2: la marca no se ve").arg(nombre).arg(fila)));
        }
    }

    // Every control that takes the focus looks different with it, in every
    // window, with the controls shown by the categories and check boxes.
    void focoVisibleEnCadaControl() {
        ingreso v;
        abrir(v);
        for (const char* casilla : {"transporte", "inasist", "hijos", "hijosdisc"}) pulsar(&v, casilla);
        pulsar(&v, "horasmedio");
        verificarfoco(&v);
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        verificarfoco(d);
        pulsar(d, "Command1");
        pulsar(&v, "horassup");
        pulsar(&v, "Command1");
        verificarfoco(ventanarecibo());
        pantallas::limpiar(de<QAbstractButton>(&v, "horassup"));
        pulsar(&v, "Command1");
        verificarfoco(de(&v, "error"));
    }
};

QTEST_MAIN(PruebaApariencia)
#include "apariencia_prueba.moc"
