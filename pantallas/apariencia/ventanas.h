#pragma once
// What every window does as a window on the user's desktop: coming to the
// front, fitting on the screen, and acting once the window manager has framed
// it.
#include <functional>

class QWidget;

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

// The completion lists of a window's text boxes (a file dialog's name box)
// become the window's own: they go with it and count as part of it.
void adoptarlistas(QWidget* ventana);

}  // namespace apariencia
