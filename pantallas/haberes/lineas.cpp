/*
 * Makes the sheet's lines as plain child widgets in the parent's window-text colour, and places
 * them from end points in twips converted by apariencia::px.
 */
#include "lineas.h"

#include <QPalette>
#include <QString>
#include <QWidget>

#include "apariencia.h"

namespace lineas {

QWidget* nueva(QWidget* padre, const QString& nombre) {
    auto* linea = new QWidget(padre);
    linea->setObjectName(nombre);
    apariencia::fondo(linea, padre->palette().color(QPalette::WindowText));
    return linea;
}

void horizontal(QWidget* linea, int desde, int hasta, int y, int grosor) {
    const int izquierda = apariencia::px(desde);
    // Both end pixels are included, so ends at 10 and 20 give length 11; a 3-pixel line at y 50
    // starts at 49 and covers 49 to 51.
    linea->setGeometry(izquierda, apariencia::px(y) - grosor / 2,
                       apariencia::px(hasta) - izquierda + 1, grosor);
}

void vertical(QWidget* linea, int x, int desde, int hasta, int grosor) {
    const int arriba = apariencia::px(desde);
    linea->setGeometry(apariencia::px(x) - grosor / 2, arriba, grosor,
                       apariencia::px(hasta) - arriba + 1);
}

}  // namespace lineas
