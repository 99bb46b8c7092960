#pragma once
// The windows are written as tables of controls: name, kind, caption, place
// and size in twips, look, tooltip and whether it shows at start. One builder
// turns a table into widgets inside their container.
#include <QFrame>
#include <QPixmap>
#include <span>

#include "apariencia.h"

class QAbstractButton;
class QButtonGroup;

namespace pantallas {

enum class clase {
    etiqueta,    // label
    texto,       // one-line text box
    textofijo,   // one-line text box the user cannot type into; it still takes the focus
    boton,       // push button
    palanca,     // check box in toggle look: a button that stays pressed while set
    opcion,      // option button in toggle look; the options of one container form one group
    casilla,     // ordinary check box, its box right of the caption
    combo,       // an editable text part over a drop-down list
    mes,         // a month and year, "octubre de 2026", stepped by the arrows or typed
    dibujo,      // picture box with a fixed picture
    rectangulo,  // filled rectangle with a thin border
    marco,       // frame with a caption
};

// How a label's size follows its text.
enum class medida {
    fija,   // the size of the table
    alto,   // keeps its width; its height follows the wrapped text
    linea,  // width and height follow the text on one line, as wide as the
            // table's width at most, where a longer text wraps
};

constexpr int sincolor = -1;

struct letra {
    apariencia::familia familia = apariencia::familia::arial;
    double puntos = 0;  // 0: the font of the container
    bool negrita = false;
};

struct vista {
    int fondo = sincolor;  // 0xRRGGBB
    int tinta = sincolor;  // text colour, 0xRRGGBB
    letra tipo = {};
    bool enmarcado = false;  // thin single border
    bool centrado = false;   // text centred horizontally
    medida tamano = medida::fija;
};

enum alinicio : bool { oculto = false, visible = true };

struct control {
    const char* nombre;
    clase tipo;
    const char* texto;  // caption or initial text
    int x, y, ancho, alto;
    vista aspecto;
    const char* ayuda = nullptr;  // tooltip
    alinicio estado = visible;
};

// For screen readers, a control with no caption of its own: the control
// whose caption names it (a label, a toggle, a frame), or else a fixed name.
struct nombrede {
    const char* control;
    const char* rotulo;
    const char* nombre = nullptr;
};

// Creates every control of the table inside `contenedor`, named after the
// table. The options of one table are put in one exclusive group owned by the
// container (see grupode).
void construir(QWidget* contenedor, std::span<const control> tabla);

// Names the controls of the table, looked up anywhere in `ventana`.
void nombrar(QWidget* ventana, std::span<const nombrede> tabla);

// The option group of a container built from a table with options.
QButtonGroup* grupode(QWidget* contenedor);

// Leaves every option of the group clear, or one option clear. Runs no click
// behaviour.
void limpiar(QButtonGroup* grupo);
void limpiar(QAbstractButton* opcion);

// Background colour of a window or frame alone: the boxes inside keep their own.
void fondocontenedor(QWidget* contenedor, int rgb);

// A label whose height follows its wrapped text, or whose size follows its
// text on one line (wrapped at its table's width, when wider), as its table says.
void ajustar(QWidget* etiqueta);

// A picture box: draws its picture at natural size from its top-left corner.
// Screen readers see it as an image called by what it shows.
class lamina : public QFrame {
    Q_OBJECT
public:
    explicit lamina(QWidget* padre = nullptr);
    void ponerdibujo(const QPixmap& dibujo, const QString& quemuestra);
    const QPixmap& dibujo() const { return dibujo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPixmap dibujo_;
};

}  // namespace pantallas
