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

}  // namespace ayudas
