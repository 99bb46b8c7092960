#pragma once
// Printing the image of a window's client area on the default printer. When
// the printout cannot go out the user is told why, without blocking, and may
// keep the same image as a PDF file.
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

class QWidget;

namespace impresion {

// Why the printout did not go out, in the user's words, and the image that
// was meant for the printer as a one-page PDF.
struct falla {
    QString motivo;
    QByteArray pdf;
};

// Prints the window's client area as it looks now, scaled to the page.
std::optional<falla> imprimir(QWidget& ventana);

// Tells the user what happened (a non-modal message over the window) and
// offers to save the PDF.
void avisar(QWidget* ventana, const falla& f);

// Asks where to save the PDF; an empty answer means the user gave up.
// Tests put their own answer here.
extern std::function<QString(QWidget* padre)> pedirarchivopdf;

}  // namespace impresion
