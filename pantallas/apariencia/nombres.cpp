#include "nombres.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace apariencia {

void nombrarpor(QWidget* control, QWidget* rotulo) {
    // A text box is the buddy of its label: it takes the label's text, also
    // when that text changes, and a screen reader relates the two.
    auto* etiqueta = qobject_cast<QLabel*>(rotulo);
    if (etiqueta && qobject_cast<QLineEdit*>(control)) {
        etiqueta->setBuddy(control);
        return;
    }
    if (etiqueta) {
        nombrar(control, etiqueta->text());
    } else if (auto* boton = qobject_cast<const QAbstractButton*>(rotulo)) {
        nombrar(control, boton->text());
    } else if (auto* marco = qobject_cast<const QGroupBox*>(rotulo)) {
        nombrar(control, marco->title());
    }
}

// A combo box's text part is read on its own: it takes the same name.
void nombrar(QWidget* control, const QString& nombre) {
    control->setAccessibleName(nombre);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(nombre);
}

void ayuda(QWidget* control, const QString& texto) {
    control->setToolTip(texto);
    control->setAccessibleDescription(texto);
}

}  // namespace apariencia
