#include "apariencia.h"

#include <QPalette>
#include <QWidget>

namespace apariencia {

namespace {
// Liberation Sans has Arial's metrics. "MS Sans Serif" was a small bitmap sans
// face; DejaVu Sans is not installed everywhere, so the same family stands in.
constexpr const char* caraarial = "Liberation Sans";
constexpr const char* caramssansserif = "Liberation Sans";
}  // namespace

void colocar(QWidget* control, int x, int y, int ancho, int alto) {
    control->setGeometry(rect(x, y, ancho, alto));
}

QFont fuente(familia cual, double puntos, bool negrita) {
    QFont f(cual == familia::arial ? caraarial : caramssansserif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void fondo(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

void colortexto(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    control->setPalette(p);
}

}  // namespace apariencia
