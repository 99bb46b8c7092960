#pragma once
#include <QWidget>
#include "recibo.h"

class Haberes : public QWidget {
    Q_OBJECT
public:
    // A top-level window, created hidden at its designed place and size.
    // It has Qt::WA_DeleteOnClose: closing it with the title bar discards it.
    explicit Haberes(QWidget* parent = nullptr);

    // Shows the receipt: hides every row of the previous one, fills the side
    // panel, rows, totals block and name, then shows, enables and raises itself.
    void mostrarrecibo(const haberes::recibo& r);

    // What the position dialog's "Listo" writes: numcargo, punbasicos,
    // proljor, jorcom, tardif (works whether the window is shown or hidden).
    void ponerposicion(const QString& numcargo, const QString& punbasicos,
                       const QString& proljor, const QString& jorcom,
                       const QString& tardif);

signals:
    // "Volver": emitted after the window has disabled and hidden itself; the
    // data-entry window then clears the category options, hides its position
    // and hours controls, and comes to the front.
    void volver();
    // "Salir": the application must end at once (main connects it to quit).
    void salir();
};
