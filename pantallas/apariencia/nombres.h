#pragma once
// What screen readers call the controls. A control with a caption of its own
// (a button, a label, a frame) is called by it; a box or a picture is not, so
// it is named here: after the control whose caption names it, or by a fixed
// name. A tooltip is the control's description.
class QString;
class QWidget;

namespace apariencia {

// `control` is called by the caption of `rotulo`: a label beside it (and as
// the label's text changes), or a toggle or frame whose caption it belongs to.
void nombrarpor(QWidget* control, QWidget* rotulo);

// `control` is called `nombre`.
void nombrar(QWidget* control, const QString& nombre);

// The tooltip and, for screen readers, the description.
void ayuda(QWidget* control, const QString& texto);

}  // namespace apariencia
