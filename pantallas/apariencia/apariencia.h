#pragma once
// The look shared by every window: layouts are written in twips and turned into
// pixels here alone; the design fonts are mapped to installed faces here alone.
#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

namespace apariencia {

// 1440 twips per inch at 96 logical pixels per inch: 15 twips per pixel.
// Qt scales logical pixels for high-dpi screens.
constexpr int twipsporpixel = 15;

constexpr int px(int twips) {
    return twips >= 0 ? (twips + twipsporpixel / 2) / twipsporpixel
                      : -((-twips + twipsporpixel / 2) / twipsporpixel);
}
inline QRect rect(int x, int y, int ancho, int alto) {
    return QRect(px(x), px(y), px(ancho), px(alto));
}
// Places a control at its design position and size, given in twips.
void colocar(QWidget* control, int x, int y, int ancho, int alto);

// The design fonts: "Arial" is drawn with Liberation Sans (metric-compatible),
// "MS Sans Serif" with the close sans face chosen in apariencia.cpp.
enum class familia { arial, mssansserif };
QFont fuente(familia cual, double puntos, bool negrita = false);

// Background and text colours of a control (its palette, filled background).
void fondo(QWidget* control, const QColor& color);
void colortexto(QWidget* control, const QColor& color);

}  // namespace apariencia
