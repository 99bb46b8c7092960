/*
 * Makes thin child widgets filled with the parent's text colour and lays them out as rules,
 * scaling design coordinates with aspecto::px while keeping the thickness in pixels.
 */
#include "lineas.h"

#include <QPalette>
#include <QString>
#include <QWidget>

#include "aspecto.h"

namespace lineas {

QWidget* nueva(QWidget* padre, const QString& nombre) {
    auto* linea = new QWidget(padre);
    linea->setObjectName(nombre);
    aspecto::fondo(linea, padre->palette().color(QPalette::WindowText));
    return linea;
}

void horizontal(QWidget* linea, int desde, int hasta, int y, int grosor) {
    const int izquierda = aspecto::px(desde);
    // The +1 includes both end pixels; subtracting grosor / 2 centres the bar on y, so grosor 3
    // starts one pixel above it.
    linea->setGeometry(izquierda, aspecto::px(y) - grosor / 2,
                       aspecto::px(hasta) - izquierda + 1, grosor);
}

void vertical(QWidget* linea, int x, int desde, int hasta, int grosor) {
    const int arriba = aspecto::px(desde);
    linea->setGeometry(aspecto::px(x) - grosor / 2, arriba, grosor,
                       aspecto::px(hasta) - arriba + 1);
}

}  // namespace lineas
