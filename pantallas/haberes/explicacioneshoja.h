#pragma once
// How each amount of the receipt shown came about, where the user meets it:
// hovering a row or a total of the sheet shows its explanation as a tooltip;
// a right-click on the sheet offers "¿Cómo se calculó?" (also on a key, shown
// beside it in the menu), which opens the explanation window. Nothing of this
// changes the receipt window's layout or what it prints.
#include <QObject>
#include <QPointer>

#include "recibo.h"

class QAction;
class QMenu;
class QWidget;
class ComoSeCalculo;

class ExplicacionesHoja : public QObject {
    Q_OBJECT
public:
    // `ventana` is the receipt window (the key works anywhere in it), `hoja`
    // the sheet whose rows and totals explain themselves.
    ExplicacionesHoja(QWidget* ventana, QWidget* hoja);

    // The receipt now shown; an open explanation window follows it, and one
    // hidden by `ocultar` comes back with it.
    void poner(const haberes::recibo& r);
    // The receipt is hidden ("Volver"): so is its explanation.
    void ocultar();
    // The sheet's right-click menu, for other entries about the receipt.
    QMenu* menuhoja() const { return menu; }
    // A button of another window the explanation window opens beside rather
    // than over ("Calcular"), where the screen has room.
    void nocubrir(const QWidget* boton) { libre = boton; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void alPedirExplicacion();
    QString explicacionen(int ytwips) const;

    QWidget* ventana;
    QWidget* hoja;
    QAction* comosecalculo = nullptr;
    QMenu* menu = nullptr;
    QPointer<ComoSeCalculo> ventanaexplicacion;
    QPointer<const QWidget> libre;
    haberes::recibo mostrado;
    bool volveraabrir = false;
};
