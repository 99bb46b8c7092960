#pragma once
// The printed pages of the receipt window: its client area drawn as vectors on
// PDF pages, at one fixed scale. The sheet is printed whole, every row and the
// totals, whatever part of it the window shows; a page break falls only
// between rows, and each further page repeats the sheet's header. The same
// document goes to the printer and, when printing fails, to the PDF file the
// user may keep.
#include <functional>
#include <vector>

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QPoint>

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

// What is printed, in the window's pixels: the window without its sheet, and
// the sheet at its designed place, from its top down to `fin`.
struct contenido {
    QWidget* ventana = nullptr;
    QWidget* hojarecibo = nullptr;
    QPoint lugarhoja;
    // The sheet's header, from its top: repeated at the top of every page.
    int encabezado = 0;
    // Where a page may end (the lines between rows and under the totals),
    // increasing. Below the last one the sheet may be cut anywhere.
    std::vector<int> cortes;
    int fin = 0;
    // Controls of the window that never go on paper.
    std::vector<QWidget*> fuera;
};

// One printed page: the part [desde, hasta) of the sheet it shows below the
// header (the first page shows the sheet from its top, header included).
struct pagina {
    int desde = 0;
    int hasta = 0;
    bool primera = true;
};

// The width, in pixels, that fills the width between the margins: the receipt
// window's designed width, so that every sheet prints at the receipt's scale.
int anchoimpreso();

// The pages for a page `alto` pixels of the window high.
std::vector<pagina> paginas(const contenido& c, int alto);

// The window as it looks now, as a PDF: the window's designed width fills the
// width between the margins. Empty if a page could not be drawn.
QByteArray comopdf(const contenido& c, const hoja& h, const QString& titulo);

// Draws one page onto the painter, already placed and scaled, `alto` pixels
// of the window high; false if it could not. Tests put a failing one here.
extern std::function<bool(const contenido& c, const pagina& p, int alto, QPainter& pintor)> dibujar;

}  // namespace paginarecibo
