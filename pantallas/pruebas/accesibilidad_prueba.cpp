// What a screen reader finds in each window: every control it can reach has
// a name (its caption; for a text box, the caption that names it; for a
// picture, what it shows), and a control with a tooltip has it as its
// description.
#include <QAccessible>
#include <QPushButton>

#include "ayudas.h"
#include "controles.h"

using namespace ayudas;
using pantallas::advertencia;
using pantallas::ingreso;

namespace {

// Plain panels and the lines of the sheet are drawing, not controls; an
// empty label (a receipt cell with nothing in it) has nothing to read.
bool escontrol(const QAccessibleInterface* i) {
    const QAccessible::Role rol = i->role();
    if (rol == QAccessible::StaticText && i->text(QAccessible::Name).isEmpty()) {
        auto* etiqueta = qobject_cast<QLabel*>(i->object());
        return !etiqueta || !etiqueta->text().isEmpty();
    }
    return rol != QAccessible::Client && rol != QAccessible::Border && rol != QAccessible::Separator;
}

QString describir(const QAccessibleInterface* i) {
    const QObject* objeto = i->object();
    return QString("%1 (%2, rol %3)")
        .arg(objeto ? objeto->objectName() : QString("?"), objeto ? objeto->metaObject()->className() : "")
        .arg(i->role());
}

// Every control shown in the window's accessible tree, depth first.
void recorrer(QAccessibleInterface* i, QList<QAccessibleInterface*>& controles) {
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* hijo = i->child(k);
        if (!hijo || hijo->state().invisible) continue;
        if (escontrol(hijo)) controles << hijo;
        recorrer(hijo, controles);
    }
}

void verificarnombres(QWidget* ventana) {
    QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(ventana);
    QVERIFY(raiz);
    QVERIFY2(!raiz->text(QAccessible::Name).isEmpty(), qPrintable(ventana->objectName()));
    QList<QAccessibleInterface*> controles;
    recorrer(raiz, controles);
    QVERIFY(!controles.isEmpty());
    QStringList sinnombre;
    for (QAccessibleInterface* i : controles) {
        if (i->text(QAccessible::Name).trimmed().isEmpty()) sinnombre << describir(i);
        auto* control = qobject_cast<QWidget*>(i->object());
        if (control && !control->toolTip().isEmpty())
            QVERIFY2(i->text(QAccessible::Description) == control->toolTip(),
                     qPrintable(describir(i) + ": descripción «" + i->text(QAccessible::Description) +
                                "», ayuda «" + control->toolTip() + "»"));
    }
    QVERIFY2(sinnombre.isEmpty(), qPrintable(ventana->objectName() + ", sin nombre: " + sinnombre.join(", ")));
}

// The name a screen reader gives the control.
QString nombre(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

}  // namespace

class PruebaAccesibilidad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { callarplataforma(); }
    void cleanup() { delete ventanarecibo(); }

    // Each window in the states that show its controls: the hour boxes, the
    // count boxes, the position summary, a receipt for a position.
    void ningunControlSinNombre() {
        ingreso v;
        abrir(v);
        escribir(&v, "Docente", "PEREZ JUAN");
        for (const char* casilla : {"transporte", "inasist", "hijos", "hijosdisc"}) pulsar(&v, casilla);
        pulsar(&v, "Option4");
        pulsar(&v, "horasmedio");
        verificarnombres(&v);
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        pulsar(d, "codcargo");
        QTest::keyClicks(de(d, "codcargo"), "604");
        verificarnombres(d);
        pulsar(d, "Command1");
        verificarnombres(&v);
        pulsar(&v, "Command1");
        verificarnombres(ventanarecibo());
        pantallas::limpiar(de<QAbstractButton>(&v, "cargo"));
        pulsar(&v, "Command1");
        verificarnombres(de(&v, "error"));
    }

    // A text box takes the caption of what names it, also when that
    // caption changes with the receipt; a picture says what it shows.
    void nombresDeCajasYDibujos() {
        ingreso v;
        abrir(v);
        pulsar(&v, "horasmedio");
        pulsar(&v, "inasist");
        const struct {
            const char* control;
            const char* nombre;
        } casos[] = {
            {"Docente", "Apellido y nombre:"},
            {"numerohorasmed", "Número de horas N. Medio"},
            {"numhorascod113", "Número de horas con código 113"},
            {"dinasist", "Inasistencias"},
            {"porcantig", "Antigüedad"},
        };
        for (const auto& c : casos) QCOMPARE(nombre(de(&v, c.control)), QString(c.nombre));
        QCOMPARE(nombre(de(&v, "Picture1")), QString("Un recibo de sueldo y un lápiz"));
        QCOMPARE(QAccessible::queryAccessibleInterface(de(&v, "Picture1"))->role(), QAccessible::Graphic);
        QCOMPARE(nombre(de(&v, "zona")), QString("Ubicación Escuela"));
        pulsar(&v, "Command1");
        Haberes* h = ventanarecibo();
        QCOMPARE(nombre(de(h, "numcargo")), QString("Cantidad de horas"));
        QCOMPARE(nombre(de(h, "punbasicos")), QString("Puntaje"));
    }
};

QTEST_MAIN(PruebaAccesibilidad)
#include "accesibilidad_prueba.moc"
