#pragma once
// "¿Cómo se calculó?": a window beside the receipt with the explanation of
// every row and total of the receipt shown, in receipt order, as selectable
// text, a "Copiar" button that puts it all on the clipboard and a "Cerrar"
// button (Esc too) that closes it. It only shows text: nothing in it changes
// the receipt or is printed.
#include <QString>
#include <QWidget>

#include "recibo.h"

class QPlainTextEdit;
class QPushButton;

// The whole explanation of a receipt: one paragraph per used row ("código
// descripción: explicación"), then the remunerative base and the three totals.
QString textoexplicacion(const haberes::recibo& r);

// The explanation of the row of the receipt at `fila`, or of a total, for the
// tooltip over it; empty when there is none.
QString explicacionfila(const haberes::recibo& r, int fila);

class ComoSeCalculo : public QWidget {
    Q_OBJECT
public:
    explicit ComoSeCalculo(QWidget* padre = nullptr);

    // Shows the explanation of `r` and brings the window to the front.
    void mostrar(const haberes::recibo& r);

    // Shows the explanation of `r` where the window is, without taking the
    // focus from the receipt.
    void actualizar(const haberes::recibo& r);

private:
    void alPulsarCopiar();
    void alPulsarCerrar();

    QPlainTextEdit* texto = nullptr;
    QPushButton* Copiar = nullptr;
    QPushButton* Cerrar = nullptr;
};
