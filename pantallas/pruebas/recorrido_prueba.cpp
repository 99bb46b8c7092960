// The whole application driven by clicks and keys alone, from the first
// click to the receipt window, back with "Volver", and again with other facts.
#include <QPushButton>
#include <QSignalSpy>

#include "ayudas.h"

using namespace ayudas;
using pantallas::advertencia;
using pantallas::ingreso;

class PruebaRecorrido : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { callarplataforma(); }
    void cleanup() { delete ventanarecibo(); }
    void cargo604volverydehoras();
    void salirdesdeelrecibo();
    void reciboCerradoSeCreaDeNuevo();
};

// The position 604 slip typed and clicked: code 604, band "Entre 5 y 7
// años", zone "Desfavorable", incentive left ticked, IOSPER, pension
// contribution and ULDEP. Then "Volver" and an hours slip with the other
// entries kept.
void PruebaRecorrido::cargo604volverydehoras() {
    const ejemplos::ejemplo e = ejemplos::cargo604();
    ingreso v;
    abrir(v);
    capturador recibos(v);
    QTest::keyClicks(QApplication::focusWidget(), "PEREZ JUAN");
    pulsar(&v, "cargo");
    auto* d = de<advertencia>(&v, "advertencia");
    QVERIFY(d->isActiveWindow());
    pulsar(d, "codcargo");
    QTest::keyClicks(QApplication::focusWidget(), "604");
    QCOMPARE(texto(d, "cargox"), QString(" ASESOR PEDAGOGICO"));
    tecla(Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QVERIFY(v.isActiveWindow());
    pulsar(&v, "Option4");
    pulsar(&v, "zona");
    for (int i = 0; i < 3; ++i) tecla(Qt::Key_Down);
    QCOMPARE(texto(&v, "zona"), QString::fromStdString(ejemplos::zona(2)));
    pulsar(&v, "Iosper");
    pulsar(&v, "APORTEJUB");
    pulsar(&v, "ULDEP");
    tecla(Qt::Key_Return);

    Haberes* h = ventanarecibo();
    QVERIFY(h && h->isVisible());
    QVERIFY(recibos.ultimo);
    QCOMPARE(filas(*recibos.ultimo), QString::fromStdString(e.filas));
    // The window's receipt explains each of its amounts.
    for (int i = 0; i < recibos.ultimo->usados; ++i)
        QVERIFY2(!recibos.ultimo->renglones[i].explicacion.empty(), qPrintable(QString::number(i)));
    QCOMPARE(totales(h), totales(e));
    QCOMPARE(texto(h, "numcargo"), QString("604"));
    QCOMPARE(texto(h, "punbasicos"), QString("3146"));
    QCOMPARE(texto(h, "jorcom"), QString("0"));

    // Back to the data entry: the category is cleared, the rest kept.
    pulsar(h, "Volver");
    QVERIFY(!h->isVisible());
    QVERIFY(v.isActiveWindow());
    for (const char* c : {"cargo", "horasmedio", "horassup"}) QVERIFY2(!marcado(&v, c), c);
    QVERIFY(!seve(&v, "cargoselect") && !seve(&v, "codcarval"));
    QCOMPARE(texto(&v, "Docente"), QString("PEREZ JUAN"));
    QCOMPARE(texto(&v, "porcantig"), QString("30 %"));
    QVERIFY(marcado(&v, "ULDEP"));

    // An hours slip with a decimal comma, the band, zone and deductions kept.
    pulsar(&v, "horasmedio");
    QVERIFY(!d->isVisible());
    pulsar(&v, "numerohorasmed");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "7,5");
    tecla(Qt::Key_Return);
    QCOMPARE(recibos.cuantos, 2);
    const haberes::recibo& r = *recibos.ultimo;
    QCOMPARE(QString::fromStdString(r.renglones[0].cod), QString("001"));
    QCOMPARE(QString::fromStdString(r.renglones[0].cantidad.value_or("")), QString("7,5"));
    QVERIFY2(filas(r).contains("010") && filas(r).contains("078") && filas(r).contains("332"),
             qPrintable(filas(r)));
    QVERIFY(h->isVisible());
    QCOMPARE(texto(h, "numcargo"), QString("7,5"));
    QCOMPARE(texto(h, "punbasicos"), QString("485,25"));
    QCOMPARE(texto(h, "docente"), QString("PEREZ JUAN"));
    QCOMPARE(QString::fromStdString(r.docente), QString("PEREZ JUAN"));
}

void PruebaRecorrido::salirdesdeelrecibo() {
    ingreso v;
    abrir(v);
    QSignalSpy salida(&v, &ingreso::salir);
    pulsar(&v, "horassup");
    pulsar(&v, "Command1");
    QVERIFY(ventanarecibo() && ventanarecibo()->isVisible());
    pulsar(ventanarecibo(), "Salir");
    QCOMPARE(salida.count(), 1);
}

// The receipt window closed from its title bar is discarded; the next
// "Calcular" creates it again.
void PruebaRecorrido::reciboCerradoSeCreaDeNuevo() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    pulsar(&v, "horasmedio");
    pulsar(&v, "Command1");
    QPointer<Haberes> primera = ventanarecibo();
    QVERIFY(primera);
    primera->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!primera);
    pulsar(&v, "Command1");
    QVERIFY(ventanarecibo() && ventanarecibo()->isVisible());
    QCOMPARE(recibos.cuantos, 2);
}

QTEST_MAIN(PruebaRecorrido)
#include "recorrido_prueba.moc"
