#include "marcohoja.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int sangria = 8;  // pixels from the left edge to the caption
constexpr int aire = 2;     // pixels of background on each side of the caption
}  // namespace

MarcoHoja::MarcoHoja(const QString& titulo, QWidget* padre) : QWidget(padre), texto(titulo) {}

void MarcoHoja::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QFontMetrics medidas = fontMetrics();
    const int medio = medidas.height() / 2;
    qDrawShadeRect(&pintor, rect().adjusted(0, medio, 0, 0), palette(), true, 1);
    const QRect rotulo(sangria, 0, medidas.horizontalAdvance(texto) + 2 * aire, medidas.height());
    pintor.fillRect(rotulo, palette().color(QPalette::Window));
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawText(rotulo, Qt::AlignCenter, texto);
}
