/*
 * Builds the non-modal "Error de selección" dialog from a table of two controls, paints its
 * background picture under them, and hides it when "Aceptar" is pressed. abrir centres it on the
 * screen only the first time, so a place the user later drags it to is kept; reject sends Esc and
 * the close button through the same click.
 */
#include "errorseleccion.h"

#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "buscar.h"
#include "calcular.h"
#include "controles.h"
#include "dibujos.h"
#include "estilo.h"
#include "ventanas.h"

namespace pantallas {

namespace {

using apariencia::familia;

constexpr const char* titulo = "Error de selección";
constexpr int fondo = 0x80FF80;
constexpr int ancho = 4380, alto = 3945;

constexpr control controles[] = {
    {"Label1", clase::etiqueta, haberes::sincategoria, 0, 2640,
     4410, 690, {.tinta = 0x000000, .tipo = {familia::arial, 14.25, true}, .centrado = true}},
    {"Aceptar", clase::boton, textoaceptar, 1320, 3360, 1800, 540,
     {.fondo = 0x00FFFF, .tipo = {familia::arial, 14.25, true}}},
};

}  // namespace

error::error(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      fondo_(dibujoerror()) {
    apariencia::usarestilo();
    setObjectName(QStringLiteral("error"));
    setWindowTitle(QString::fromUtf8(titulo));
    setModal(false);
    fondocontenedor(this, fondo);
    // ancho and alto go through apariencia::px before the size is fixed, so the dialog cannot be
    // resized.
    setFixedSize(apariencia::px(ancho), apariencia::px(alto));
    construir(this, controles);
    aceptar_ = apariencia::buscar<QPushButton>(this, "Aceptar");
    // As default button, "Aceptar" is pressed by Enter wherever the focus is in the dialog.
    aceptar_->setDefault(true);
    aceptar_->setAutoDefault(true);
    connect(aceptar_, &QPushButton::clicked, this, &error::alPulsarAceptar);
}

void error::abrir() {
    if (!centrado_) centrar();
    apariencia::alfrente(this);
    aceptar_->setFocus();
}

// Esc and the close button press "Aceptar".
void error::reject() { aceptar_->click(); }

// The pixmap is drawn from the top-left corner at its own size, unscaled; the controls are child
// widgets painted over it.
void error::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, fondo_);
}

void error::alPulsarAceptar() { hide(); }

// Centres on the available geometry of the dialog's own screen, which leaves out panels and
// taskbars; centrado_ then stops abrir from centring again.
void error::centrar() {
    QRect marco(QPoint(0, 0), size());
    marco.moveCenter(screen()->availableGeometry().center());
    move(marco.topLeft());
    centrado_ = true;
}

}  // namespace pantallas
