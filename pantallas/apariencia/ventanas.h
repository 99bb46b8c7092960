#pragma once
// What every window does as a window on the user's desktop: coming to the
// front, fitting on the screen, and acting once the window manager has framed
// it.
#include <QString>
#include <functional>

class QWidget;

class QFileDialog;

namespace apariencia {

// Brings a window up: out of the minimised state, shown, raised and active.
// A maximised window stays maximised.
void alfrente(QWidget* ventana);

// A window larger than the free area of its screen (the screen less panels)
// takes that area's size, frame included; a window partly off that area is
// moved onto it. A maximised, full-screen or minimised window is left alone.
void encajar(QWidget* ventana);

// Runs `accion` each time the window appears after being shown: on its first
// exposure, when the window manager has put its frame around it and its
// outer size is known. Before that the frame is not known yet.
void alaparecer(QWidget* ventana, std::function<void()> accion);

// Runs `accion` each time the window is minimised, by the user or by a window
// manager that minimises a window together with the one it stands over (as
// openbox does): the program then makes sure a window of its own is left.
void alminimizar(QWidget* ventana, std::function<void()> accion);

// Moves a window that would cover `boton` (of another window) beside it, to
// its right or else below it, where the window fits on the screen; it stays
// where it is when no such place fits.
void apartar(QWidget* ventana, const QWidget* boton);

// A file dialog of the program, made hidden in the user's home folder: it
// does not block (the teacher can go on typing), it goes when closed, and it
// asks no question of its own (delete a file, replace one, a name that does
// not exist), which would block the application: files are never deleted or
// renamed from it, a file chosen to save into is asked about by
// guardarconpregunta once its extension is added, and a missing file gets the
// reader's own message.
QFileDialog* dialogoarchivo(QWidget* padre, const char* nombre, const QString& titulo, const QString& filtro);

// Asks `texto` over `padre` without blocking: `hacer` runs only when the
// teacher answers `si`; "Cancelar", the default and the Escape answer, does
// nothing. The question is named `nombre`, its answers "si" and "cancelar".
void preguntar(QWidget* padre, const char* nombre, const QString& titulo, const QString& texto, const QString& si,
               std::function<void()> hacer);

// Saves into `archivo` by `guardar`: at once when nothing has that name;
// otherwise only after the teacher answered "Reemplazar" to a question over
// `padre` that does not block, whose default answer keeps the old file.
void guardarconpregunta(QWidget* padre, const QString& archivo, std::function<void()> guardar);

// The completion lists of a window's text boxes (a file dialog's name box)
// become the window's own: they go with it and count as part of it.
void adoptarlistas(QWidget* ventana);

}  // namespace apariencia
