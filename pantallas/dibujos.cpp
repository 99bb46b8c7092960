/*
 * Paints the windows' fixed pictures into transparent, antialiased images and returns them as
 * pixmaps. Each picture is assembled from shape helpers that draw in the image's pixel
 * coordinates. Each helper sets its own pen and brush before drawing, because helpers leave them
 * as they last set them. lapiz alone moves and rotates the painter, so it saves and restores the
 * painter's state.
 */
#include "dibujos.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "apariencia.h"

namespace pantallas {

namespace {

QImage lienzo(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared: whatever no shape covers stays
    // see-through.
    imagen.fill(Qt::transparent);
    return imagen;
}

void prepararpincel(QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }

// The money sign on the pay slip of the data-entry window's picture: its
// height in pixels, and the face it is drawn from (the bold captions').
constexpr double altosigno = 22;
// The point size asked of apariencia::fuente; the drawing is scaled from it to altosigno pixels.
constexpr double letrasigno = 9.75;

// A sheet with a heading band and ruled lines, the look of a pay slip.
void hoja(QPainter& p, const QRectF& r, const QColor& banda) {
    p.setPen(Qt::NoPen);
    // The shadow, offset 3 px and at alpha 50, is painted before the sheet so the sheet covers all
    // of it except its edges.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(r.translated(3, 3), 4, 4);
    p.setPen(QPen(QColor(90, 90, 110), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(banda);
    p.drawRect(QRectF(r.left() + 6, r.top() + 6, r.width() - 12, 14));
    p.setPen(QPen(QColor(170, 180, 200), 1));
    // Ruled lines every 9 px, from 30 below the top to 8 above the bottom. For the slip at top 6,
    // height 100: y = 36, 45, …, 90, and 99 is not below 98, so 7 lines.
    for (double y = r.top() + 30; y < r.bottom() - 8; y += 9)
        p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
}

// Drawn along the local x axis with the tip at the origin, then rotated by angulo degrees. From
// the tip: 14 px of wood (with 5 px of lead), a body of largo − 26, a 4 px ferrule and an 8 px
// eraser. For largo 70 the body is 44 px.
void lapiz(QPainter& p, const QPointF& punta, double angulo, double largo) {
    p.save();
    p.translate(punta);
    p.rotate(angulo);
    const double ancho = 9;
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(QColor(240, 200, 150));
    p.drawPolygon(QPolygonF({{0, 0}, {14, -ancho / 2}, {14, ancho / 2}}));
    p.setBrush(QColor(50, 50, 50));
    p.drawPolygon(QPolygonF({{0, 0}, {5, -ancho / 5.6}, {5, ancho / 5.6}}));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(14, -ancho / 2, largo - 26, ancho));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(largo - 12, -ancho / 2, 4, ancho));
    p.setBrush(QColor(240, 130, 150));
    p.drawRoundedRect(QRectF(largo - 8, -ancho / 2, 8, ancho), 2, 2);
    p.restore();
}

void escuela(QPainter& p, const QRectF& r) {
    // The roof takes the top 35% of the box and overhangs the walls by 8 px on each side.
    const double techo = r.height() * 0.35;
    p.setPen(QPen(QColor(90, 60, 50), 1.2));
    p.setBrush(QColor(250, 245, 230));
    p.drawRect(QRectF(r.left(), r.top() + techo, r.width(), r.height() - techo));
    p.setBrush(QColor(200, 70, 50));
    p.drawPolygon(QPolygonF({{r.left() - 8, r.top() + techo},
                             {r.center().x(), r.top()},
                             {r.right() + 8, r.top() + techo}}));
    p.setBrush(QColor(120, 80, 50));
    const double puerta = r.width() * 0.18;
    p.drawRect(QRectF(r.center().x() - puerta / 2, r.bottom() - r.height() * 0.35, puerta,
                      r.height() * 0.35));
    p.setBrush(QColor(140, 200, 240));
    const double lado = r.width() * 0.16;
    const double alto = r.top() + techo + (r.height() - techo) * 0.22;
    p.drawRect(QRectF(r.left() + r.width() * 0.1, alto, lado, lado));
    p.drawRect(QRectF(r.right() - r.width() * 0.1 - lado, alto, lado, lado));
    // The flag on its pole.
    const QPointF pie(r.center().x(), r.top());
    p.setPen(QPen(QColor(80, 80, 80), 1.5));
    p.drawLine(pie, pie - QPointF(0, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 180, 230));
    p.drawRect(QRectF(pie.x() + 1, pie.y() - 26, 18, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(pie.x() + 1, pie.y() - 22, 18, 4));
    p.setBrush(QColor(110, 180, 230));
    p.drawRect(QRectF(pie.x() + 1, pie.y() - 18, 18, 4));
}

void senal(QPainter& p, const QPointF& centro, double lado) {
    // 0.87 is about √3/2, the height of an equilateral triangle of side lado.
    const double alto = lado * 0.87;
    QPolygonF triangulo({{centro.x(), centro.y() - alto / 2},
                         {centro.x() + lado / 2, centro.y() + alto / 2},
                         {centro.x() - lado / 2, centro.y() + alto / 2}});
    p.setPen(QPen(QColor(170, 40, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 215, 60));
    p.drawPolygon(triangulo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20));
    // The exclamation mark: a rounded bar above the centre and a dot below it.
    p.drawRoundedRect(QRectF(centro.x() - 3, centro.y() - alto / 5, 6, alto * 0.4), 3, 3);
    p.drawEllipse(QPointF(centro.x(), centro.y() + alto * 0.32), 3.5, 3.5);
}

void lupa(QPainter& p, const QPointF& centro, double radio) {
    p.setPen(QPen(QColor(70, 50, 40), 9, Qt::SolidLine, Qt::RoundCap));
    // 0.72·r along the diagonal is about 1.02·r from the centre, so the handle starts just outside
    // the rim.
    const QPointF mango = centro + QPointF(radio * 0.72, radio * 0.72);
    p.drawLine(mango, mango + QPointF(radio * 0.8, radio * 0.8));
    p.setPen(QPen(QColor(60, 70, 90), 5));
    // The gradient's focus sits up and left of the centre, giving the glass a highlight there.
    QRadialGradient vidrio(centro - QPointF(radio / 3, radio / 3), radio * 1.3);
    vidrio.setColorAt(0, QColor(255, 255, 255, 200));
    vidrio.setColorAt(1, QColor(160, 210, 240, 140));
    p.setBrush(vidrio);
    p.drawEllipse(centro, radio, radio);
}

}  // namespace

QPixmap dibujoingreso() {
    QImage imagen = lienzo(110, 130);
    QPainter p(&imagen);
    prepararpincel(p);
    hoja(p, QRectF(10, 6, 72, 100), QColor(40, 90, 170));
    p.setPen(QColor(40, 90, 170));
    // The sign, 22 pixels high, drawn from the bold face that the window's
    // captions already use, scaled: a size of its own would load a face of
    // its own at start for one character.
    p.save();
    p.setFont(apariencia::fuente(apariencia::familia::arial, letrasigno, true));
    // If the bold face resolves to 13 px, escala is about 1.69. The text is scaled rather than
    // asking for a 22 px font.
    const double escala = altosigno / p.fontInfo().pixelSize();
    p.scale(escala, escala);
    // The box is divided by escala so that, once scaled, it lands at (40, 70), 38 × 30 in image
    // pixels.
    p.drawText(QRectF(40 / escala, 70 / escala, 38 / escala, 30 / escala), Qt::AlignCenter, QStringLiteral("$"));
    p.restore();
    // The tip sits at (52, 112); the −38° turn is counter-clockwise on screen, so the body rises
    // to the upper right over the slip.
    lapiz(p, QPointF(52, 112), -38, 70);
    return QPixmap::fromImage(imagen);
}

QPixmap dibujoerror() {
    QImage imagen = lienzo(293, 207);
    QPainter p(&imagen);
    prepararpincel(p);
    QLinearGradient cielo(0, 0, 0, 207);
    cielo.setColorAt(0, QColor(170, 220, 250));
    cielo.setColorAt(0.6, QColor(220, 245, 235));
    cielo.setColorAt(1, QColor(190, 255, 190));
    p.fillRect(imagen.rect(), cielo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 230, 150));
    QPainterPath loma;
    // The hill is closed along the bottom edge, so it fills everything below the curve.
    loma.moveTo(0, 150);
    loma.cubicTo(80, 125, 200, 165, 293, 138);
    loma.lineTo(293, 207);
    loma.lineTo(0, 207);
    p.drawPath(loma);
    escuela(p, QRectF(40, 62, 110, 86));
    senal(p, QPointF(222, 82), 92);
    return QPixmap::fromImage(imagen);
}

QPixmap dibujoadvertencia() {
    QImage imagen = lienzo(256, 149);
    QPainter p(&imagen);
    prepararpincel(p);
    QLinearGradient fondo(0, 0, 256, 149);
    fondo.setColorAt(0, QColor(235, 250, 235));
    fondo.setColorAt(1, QColor(200, 240, 210));
    p.fillRect(imagen.rect(), fondo);
    // Each sheet sits 22 px right of and 16 px below the previous one and is painted over it, so
    // the last one is in front.
    hoja(p, QRectF(22, 24, 96, 70), QColor(200, 120, 40));
    hoja(p, QRectF(44, 40, 96, 70), QColor(60, 140, 90));
    hoja(p, QRectF(66, 56, 96, 70), QColor(40, 90, 170));
    lupa(p, QPointF(176, 62), 32);
    return QPixmap::fromImage(imagen);
}

}  // namespace pantallas
