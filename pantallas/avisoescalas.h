#pragma once
// The notice "Escala no válida" of installed scale files that cannot be used,
// shown over the data-entry window once that window is on the screen. It does
// not block. It names the folder the files are in and what to do, lists the
// first few reasons and counts the rest, and is never taller than the screen:
// the list scrolls where even those few do not fit.
#include <QDialog>
#include <string>

#include "escalas.h"

class QPushButton;
class QTextEdit;

namespace pantallas {

class avisoescalas : public QDialog {
    Q_OBJECT
public:
    // The reasons listed; the rest are counted.
    static constexpr int mostrados = 5;

    explicit avisoescalas(QWidget* padre);

    // Shows the reasons of the files in `encontradas` that cannot be used;
    // `enuso` names the scale the program goes on with.
    void abrir(const haberes::escalasencontradas& encontradas, const std::string& enuso);

private:
    void ajustar();
    void alPulsarAceptar();

    QTextEdit* encabezado_;
    QTextEdit* lista_;  // scrolls when it does not fit
    QTextEdit* resto_;
    QPushButton* aceptar_;
};

}  // namespace pantallas
