#pragma once
// What the window tests share: finding controls by their names, clicking and
// typing as a user does, and catching the receipt a calculation hands on.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <optional>

#include "advertencia.h"
#include "ejemplos.h"
#include "haberes.h"
#include "ingreso.h"
#include "recibo.h"

namespace ayudas {

template <class T = QWidget>
T* de(const QObject* raiz, const char* nombre) {
    T* w = raiz->findChild<T*>(QString::fromUtf8(nombre));
    if (!w) qFatal("no hay un control %s del tipo pedido en %s", nombre,
                   qPrintable(raiz->objectName()));
    return w;
}

// A click where a user clicks: on a check box with its box to the right of the
// caption, on the box; elsewhere in the middle of the control.
inline void pulsar(QWidget* control) {
    if (auto* casilla = qobject_cast<QCheckBox*>(control)) {
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(casilla->width() - 8, casilla->height() / 2));
    } else {
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // Windows shown by the click become active as on a desktop.
    QApplication::processEvents();
}
inline void pulsar(const QObject* raiz, const char* nombre) { pulsar(de(raiz, nombre)); }

// Replaces the text of a box by typing, as a user who selects all first.
inline void escribir(QWidget* caja, const QString& texto) {
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}
inline void escribir(const QObject* raiz, const char* nombre, const QString& texto) {
    escribir(de(raiz, nombre), texto);
}

// Opens the list of a combo box and clicks the item at `indice`.
inline void elegirenlista(QComboBox* combo, int indice) {
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* lista = combo->view();
    const QModelIndex item = lista->model()->index(indice, combo->modelColumn(), lista->rootIndex());
    lista->scrollTo(item);
    const QPoint centro = lista->visualRect(item).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QApplication::processEvents();
}

inline QString texto(const QObject* raiz, const char* nombre) {
    QWidget* w = de(raiz, nombre);
    if (auto* caja = qobject_cast<QLineEdit*>(w)) return caja->text();
    if (auto* etiqueta = qobject_cast<QLabel*>(w)) return etiqueta->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* boton = qobject_cast<QAbstractButton*>(w)) return boton->text();
    return {};
}

inline bool marcado(const QObject* raiz, const char* nombre) {
    return de<QAbstractButton>(raiz, nombre)->isChecked();
}

// Visible as the user sees it: the control and its window shown.
inline bool seve(const QObject* raiz, const char* nombre) {
    return de(raiz, nombre)->isVisibleTo(de(raiz, nombre)->window()) &&
           de(raiz, nombre)->window()->isVisible();
}

inline Haberes* ventanarecibo() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<Haberes*>(w)) return h;
    return nullptr;
}

// Keeps the last receipt the window handed to the receipt window.
struct capturador {
    std::optional<haberes::recibo> ultimo;
    int cuantos = 0;
    explicit capturador(pantallas::ingreso& ventana) {
        QObject::connect(&ventana, &pantallas::ingreso::reciboarmado, &ventana,
                         [this](const haberes::recibo& r) {
                             ultimo = r;
                             ++cuantos;
                         });
    }
};

inline QString filas(const haberes::recibo& r) {
    QStringList codigos;
    for (int i = 0; i < r.usados; ++i) codigos << QString::fromStdString(r.renglones[i].cod);
    return codigos.join(' ');
}

// The offscreen platform warns that it cannot raise windows or pass size
// hints on; those warnings say nothing about the program.
inline void callarplataforma() {
    static QtMessageHandler anterior = nullptr;
    anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& donde,
                                         const QString& mensaje) {
        if (mensaje.startsWith(QLatin1String("This plugin does not support"))) return;
        anterior(tipo, donde, mensaje);
    });
}

// The data-entry window opened as at start, shown and active.
inline void abrir(pantallas::ingreso& ventana) {
    ventana.abrir();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QApplication::processEvents();
    QVERIFY(ventana.isActiveWindow());
}

// Keys go where the focus is, as on a desktop.
inline void tecla(Qt::Key cual) {
    QTest::keyClick(QApplication::focusWidget(), cual);
    QApplication::processEvents();
}

// The three totals the receipt window shows, "haberes / descuentos / líquido".
inline QString totales(const Haberes* h) {
    return texto(h, "thaberes") + " / " + texto(h, "tdescuentos") + " / " + texto(h, "liquido");
}
inline QString totales(const ejemplos::ejemplo& e) {
    return QString::fromStdString(e.thaberes + " / " + e.tdescuentos + " / " + e.liquido);
}

// A user who enters every fact of an example slip by hand over whatever the
// window holds (a seniority band, once chosen, can only be changed, so an
// example without one expects none chosen yet) and presses "Calcular".
inline void entrar(pantallas::ingreso& v, const ejemplos::ejemplo& e) {
    const haberes::datosdocente& d = e.datos;
    while (QWidget* emergente = QApplication::activePopupWidget())
        QTest::keyClick(emergente->focusWidget() ? emergente->focusWidget() : emergente, Qt::Key_Escape);
    v.activateWindow();
    QApplication::processEvents();
    escribir(&v, "Docente", QString::fromStdString(d.Docente));
    const std::pair<const char*, bool> casillas[] = {
        {"transporte", d.transporte}, {"hijos", d.hijos}, {"hijosdisc", d.hijosdisc},
        {"inasist", d.dinasist != "0"}, {"conyuge", d.conyuge}, {"opincentivo", d.opincentivo},
        {"Iosper", d.Iosper}, {"Osplad", d.Osplad}, {"ULDEP", d.ULDEP},
        {"APORTEJUB", d.APORTEJUB}, {"cajacomp", d.cajacomp}, {"Ley4035", d.Ley4035},
        {"Seguro3011", d.Seguro3011}};
    for (const auto& [nombre, marcar] : casillas) {
        if (marcado(&v, nombre) != marcar) pulsar(&v, nombre);
        QVERIFY2(marcado(&v, nombre) == marcar, nombre);
    }
    const std::pair<const char*, const std::string*> cantidades[] = {
        {"cantkm", d.transporte ? &d.cantkm : nullptr},
        {"cantidadhijos", d.hijos ? &d.cantidadhijos : nullptr},
        {"cantidadhijosdisc", d.hijosdisc ? &d.cantidadhijosdisc : nullptr},
        {"dinasist", d.dinasist != "0" ? &d.dinasist : nullptr}};
    for (const auto& [nombre, cuanto] : cantidades)
        if (cuanto) escribir(&v, nombre, QString::fromStdString(*cuanto));
    // The seniority option whose tooltip is the percent it puts in porcantig.
    if (!d.porcantig.empty()) {
        QAbstractButton* banda = nullptr;
        for (QAbstractButton* b : de(&v, "Frame1")->findChildren<QAbstractButton*>())
            if (b->toolTip() == QString::fromStdString(d.porcantig)) banda = b;
        QVERIFY2(banda, d.porcantig.c_str());
        pulsar(banda);
    }
    QCOMPARE(v.antig(), d.antig);
    if (d.zona >= 0) elegirenlista(de<QComboBox>(&v, "zona"), d.zona);
    QCOMPARE(de<QComboBox>(&v, "zona")->currentIndex(), int(d.zona));
    switch (d.categoria) {
        case haberes::categoria::cargo: {
            pulsar(&v, "cargo");
            auto* dialogo = de<pantallas::advertencia>(&v, "advertencia");
            QVERIFY(dialogo->isVisible());
            pulsar(dialogo, "codcargo");
            QTest::keyClicks(de(dialogo, "codcargo"), QString::fromStdString(d.codigocargo));
            QCOMPARE(texto(dialogo, "cargox"), QString::fromStdString(d.cargox));
            // The supplement points as the example has them, typed over the catalogue's.
            for (const auto& [caja, puntos] : {std::pair{"proljor", &d.proljor},
                                               std::pair{"jorcom", &d.jorcom},
                                               std::pair{"tardif", &d.tardif}})
                if (texto(dialogo, caja) != QString::fromStdString(*puntos))
                    escribir(dialogo, caja, QString::fromStdString(*puntos));
            pulsar(dialogo, "Command1");
            QVERIFY(!dialogo->isVisible());
            QVERIFY(marcado(&v, "cargo"));
            break;
        }
        case haberes::categoria::horasmedio:
        case haberes::categoria::horassup: {
            const bool medio = d.categoria == haberes::categoria::horasmedio;
            pulsar(&v, medio ? "horasmedio" : "horassup");
            escribir(&v, medio ? "numerohorasmed" : "numerohorassup",
                     QString::fromStdString(medio ? d.numerohorasmed : d.numerohorassup));
            escribir(&v, "numhorascod06", QString::fromStdString(d.numhorascod06));
            escribir(&v, "numhorasincen", QString::fromStdString(d.numhorasincen));
            escribir(&v, "numhorascod113", QString::fromStdString(d.numhorascod113));
            break;
        }
        case haberes::categoria::ninguna: break;
    }
    pulsar(&v, "Command1");
}

}  // namespace ayudas
