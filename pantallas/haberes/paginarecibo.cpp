#include "paginarecibo.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include "apariencia.h"
#include "disenohaberes.h"

namespace paginarecibo {

hoja hojacomun() {
    return {QPageSize(QPageSize::A4),
            QMarginsF(margenminimo, margenminimo, margenminimo, margenminimo)};
}

hoja hojapara(const QPageSize& papel, const QMarginsF& m) {
    return {papel, QMarginsF(std::max(m.left(), margenminimo), std::max(m.top(), margenminimo),
                             std::max(m.right(), margenminimo), std::max(m.bottom(), margenminimo))};
}

// Widgets drawn on a PDF writer stay vectors: text as text, lines as lines.
std::function<bool(QWidget&, QPainter&, const QRect&)> dibujar = [](QWidget& ventana, QPainter& pintor,
                                                                    const QRect& zona) {
    ventana.render(&pintor, QPoint(), QRegion(zona),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pintor.isActive();
};

QByteArray comopdf(QWidget& ventana, const hoja& h, const QString& titulo) {
    QByteArray pdf;
    QBuffer salida(&pdf);
    if (!salida.open(QIODevice::WriteOnly)) return {};
    QPdfWriter escritor(&salida);
    escritor.setTitle(titulo);
    escritor.setCreator(titulo);
    if (!escritor.setPageSize(h.papel) ||
        !escritor.setPageMargins(h.margenes, QPageLayout::Millimeter))
        return {};
    QPainter pintor;
    if (!pintor.begin(&escritor)) return {};
    // One scale whatever the window's size: its designed width fills the
    // width between the margins.
    const int anchodisenado = apariencia::px(disenohaberes::ventana.ancho);
    const double escala = double(escritor.width()) / anchodisenado;
    const QRect zona(0, 0, std::min(ventana.width(), anchodisenado),
                     std::min(ventana.height(), int(escritor.height() / escala)));
    pintor.scale(escala, escala);
    // Drawn on a PDF writer, the children are not held to the region given to
    // render(): the sheet would go on below the window's lower edge.
    pintor.setClipRect(zona);
    const bool dibujada = dibujar(ventana, pintor, zona);
    if (!pintor.end() || !dibujada) return {};
    salida.close();
    return pdf;
}

}  // namespace paginarecibo
