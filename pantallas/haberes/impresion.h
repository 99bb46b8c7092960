#pragma once
// Printing the image of a window's client area on the default printer. When
// the printout cannot go out the user is told why, without blocking, and may
// keep the same page as a PDF file.
#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "paginarecibo.h"

class QWidget;

namespace impresion {

// Why the printout did not go out, in the user's words, and the page that
// was meant for the printer as a one-page PDF (empty if it could not be made).
struct falla {
    QString motivo;
    QByteArray pdf;
};

// How a printout went: the printer it was sent to, or why it did not go out.
struct envio {
    QString impresora;
    std::optional<falla> fallo;
};

// The status line of the window printed from (a QLabel child of it with this
// name): what was printed or saved, and where.
inline constexpr const char* nombreestado = "estadoimpresion";

// The longest the print service is waited for, in all, on one printout.
inline constexpr std::chrono::milliseconds esperacups{5000};

// The name of a receipt's printout, as a print job and as the PDF's title.
inline constexpr const char* nombrerecibo = "Recibo de haberes";

// Prints the window as it looks now, its whole sheet included, on the
// default printer's paper at one fixed scale, under the name `nombre`.
envio imprimir(const paginarecibo::contenido& c, const QString& nombre = QString::fromUtf8(nombrerecibo));

// What the status line says after a printout sent.
QString textoenviado(const QString& impresora);

// Tells the user what happened (a non-modal message over the window) and
// offers to save the PDF: to a name without ".pdf" it is added; when saving
// fails the same offer comes back at once, and a file saved is named on the
// window's status line. A message still shown is reused, not stacked.
void avisar(QWidget* ventana, const falla& f);

// Asks where to save the PDF; an empty answer means the user gave up.
// Tests put their own answer here.
extern std::function<QString(QWidget* padre)> pedirarchivopdf;

}  // namespace impresion
