#pragma once
// The printed page of the receipt window: its client area drawn as vectors on
// a PDF page, at one fixed scale. The same document goes to the printer and,
// when printing fails, to the PDF file the user may keep.
#include <functional>

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>

class QPainter;
class QWidget;

namespace paginarecibo {

// The paper and the margins left blank on it, in millimetres.
struct hoja {
    QPageSize papel;
    QMarginsF margenes;
};

// No edge of the page is printed closer than this, in millimetres.
inline constexpr double margenminimo = 10.0;

// A4 with the least margins: the page when no printer says otherwise.
hoja hojacomun();

// The printer's paper with margins at least `margenminimo` wide.
hoja hojapara(const QPageSize& papel, const QMarginsF& margenesimpresora);

// The window as it looks now, as a one-page PDF: the window's designed width
// fills the width between the margins; a taller window shows more of itself,
// down to the lower margin. Empty if the page could not be drawn.
QByteArray comopdf(QWidget& ventana, const hoja& h, const QString& titulo);

// Draws the part `zona` of the window onto the painter, already placed and
// scaled; false if it could not. Tests put a failing one here.
extern std::function<bool(QWidget& ventana, QPainter& pintor, const QRect& zona)> dibujar;

}  // namespace paginarecibo
