/*
 * A top-level receipt window that deletes itself when closed; showing a receipt only brings it
 * forward.
 */
#include "haberes.h"

Haberes::Haberes(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void Haberes::mostrarrecibo(const haberes::recibo&) {
    show();
    raise();
}

void Haberes::ponerposicion(const QString&, const QString&, const QString&,
                            const QString&, const QString&) {}
