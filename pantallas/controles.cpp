/*
 * Turns a window's table of controls into Qt widgets inside one container. nuevo picks the widget
 * for each kind; construir then places it, sets its font and colours, initial text, pressed look
 * and tooltip. It also stores the label's sizing rule and table width as dynamic properties, so
 * ajustar can resize a label later without its table. Options of one container share the
 * QButtonGroup that grupode finds again, and limpiar clears options by lifting exclusivity for a
 * moment. lamina is a framed picture box that paints its pixmap and a focus mark, and registers
 * itself with screen readers as an image.
 */
#include "controles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

#include "buscar.h"
#include "nombres.h"

namespace pantallas {

namespace {

// Written by construir and read back by ajustar, so a label's sizing travels with the widget
// itself; the two names must match on both sides.
constexpr const char* propiedadmedida = "medida";
constexpr const char* propiedadtope = "anchomaximo";

// QColor::fromRgb ignores the top byte and makes the colour opaque, so 0xFF8000 gives full orange.
// Callers test for sincolor before calling.
QColor color(int rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QLabel* nuevaetiqueta(const control& c, QWidget* contenedor) {
    auto* e = new QLabel(QString::fromUtf8(c.texto), contenedor);
    // Only a "linea" label starts unwrapped; ajustar turns wrapping back on when its text is wider
    // than the table allows.
    e->setWordWrap(c.aspecto.tamano != medida::linea);
    if (c.aspecto.enmarcado) {
        e->setFrameStyle(QFrame::Box | QFrame::Plain);
        e->setLineWidth(1);
    }
    e->setAlignment(c.aspecto.centrado ? Qt::AlignHCenter | Qt::AlignTop
                                       : Qt::AlignLeft | Qt::AlignTop);
    return e;
}

// The text goes in once the box has its own font (see escribir): laid out
// once, not first in the container's font and again in its own.
QLineEdit* nuevotexto(const control& c, QWidget* contenedor, bool fijo) {
    auto* t = new QLineEdit(contenedor);
    // textofijo: the box still takes focus and selection but refuses typing.
    t->setReadOnly(fijo);
    if (c.aspecto.centrado) t->setAlignment(Qt::AlignCenter);
    return t;
}

QPushButton* nuevoboton(const control& c, QWidget* contenedor, bool palanca) {
    auto* b = new QPushButton(QString::fromUtf8(c.texto), contenedor);
    b->setCheckable(palanca);
    return b;
}

QPushButton* nuevaopcion(const control& c, QWidget* contenedor) {
    auto* b = nuevoboton(c, contenedor, true);
    // The first option of a container creates the group as the container's child; later options
    // find it through grupode and join it, so setting one clears the others.
    QButtonGroup* grupo = grupode(contenedor);
    if (!grupo) {
        grupo = new QButtonGroup(contenedor);
        grupo->setExclusive(true);
    }
    grupo->addButton(b);
    return b;
}

QCheckBox* nuevacasilla(const control& c, QWidget* contenedor) {
    auto* k = new QCheckBox(QString::fromUtf8(c.texto), contenedor);
    // RightToLeft puts the check box to the right of its caption.
    k->setLayoutDirection(Qt::RightToLeft);
    return k;
}

QComboBox* nuevocombo(const control& c, QWidget* contenedor) {
    auto* k = new QComboBox(contenedor);
    k->setEditable(true);
    // NoInsert keeps typed text out of the list, and with no completer typing is not filled in
    // from the items; the table's text is edit text, not an item.
    k->setInsertPolicy(QComboBox::NoInsert);
    k->setDuplicatesEnabled(true);
    k->setCompleter(nullptr);
    k->setEditText(QString::fromUtf8(c.texto));
    return k;
}

// Months are named in Spanish whatever the user's regional setting, as every
// other text; the day is not shown and stays the first.
QDateEdit* nuevomes(QWidget* contenedor) {
    auto* m = new QDateEdit(contenedor);
    m->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    m->setDisplayFormat(QStringLiteral("MMMM 'de' yyyy"));
    m->setMinimumDate(QDate(1900, 1, 1));
    // The maximum keeps day 1, matching every other date the box holds.
    m->setMaximumDate(QDate(9999, 12, 1));
    m->setCurrentSection(QDateTimeEdit::MonthSection);
    // With tracking off, the date changes only when editing ends (Return or focus leaving), not on
    // each keystroke of a typed month.
    m->setKeyboardTracking(false);
    return m;
}

QFrame* nuevorectangulo(QWidget* contenedor) {
    auto* r = new QFrame(contenedor);
    r->setFrameStyle(QFrame::Box | QFrame::Plain);
    r->setLineWidth(1);
    return r;
}

QWidget* nuevo(const control& c, QWidget* contenedor) {
    switch (c.tipo) {
        case clase::etiqueta: return nuevaetiqueta(c, contenedor);
        case clase::texto: return nuevotexto(c, contenedor, false);
        case clase::textofijo: return nuevotexto(c, contenedor, true);
        case clase::boton: return nuevoboton(c, contenedor, false);
        case clase::palanca: return nuevoboton(c, contenedor, true);
        case clase::opcion: return nuevaopcion(c, contenedor);
        case clase::casilla: return nuevacasilla(c, contenedor);
        case clase::combo: return nuevocombo(c, contenedor);
        case clase::mes: return nuevomes(contenedor);
        case clase::dibujo: return new lamina(contenedor);
        case clase::rectangulo: return nuevorectangulo(contenedor);
        case clase::marco: return new QGroupBox(QString::fromUtf8(c.texto), contenedor);
    }
    // Reached only for a value that names no clase.
    return nullptr;
}

// A toggle-look button that is set shows its face a shade darker, as a
// button held down.
void hundirsimarcado(QWidget* w, const control& c) {
    // Only toggle-look buttons with their own face colour get this; the others keep the style's
    // pressed look.
    if ((c.tipo != clase::palanca && c.tipo != clase::opcion) || c.aspecto.fondo == sincolor) return;
    auto* b = qobject_cast<QAbstractButton*>(w);
    const QColor cara = color(c.aspecto.fondo);
    // The button is the context, so the connection ends with it. darker(125) divides the
    // brightness by 1.25, e.g. 200 becomes 160; clearing the button restores the table's colour.
    QObject::connect(b, &QAbstractButton::toggled, b, [b, cara](bool marcado) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, marcado ? cara.darker(125) : cara);
        b->setPalette(p);
    });
}

// A picture box is an image to screen readers, not a plain frame.
QAccessibleInterface* accesiblelamina(const QString& clase, QObject* objeto) {
    // Qt asks the factory for every class; returning null for the others leaves them to the
    // default interfaces.
    if (clase != QLatin1String(lamina::staticMetaObject.className()) || !objeto->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Graphic);
}

bool escontenedor(clase tipo) { return tipo == clase::marco || tipo == clase::rectangulo; }

void vestir(QWidget* w, const control& c) {
    const vista& v = c.aspecto;
    // A size of 0 keeps the font inherited from the container.
    if (v.tipo.puntos > 0) w->setFont(apariencia::fuente(v.tipo.familia, v.tipo.puntos, v.tipo.negrita));
    if (v.fondo != sincolor) {
        if (escontenedor(c.tipo))
            fondocontenedor(w, v.fondo);
        else
            apariencia::fondo(w, color(v.fondo));
    }
    if (v.tinta != sincolor) apariencia::colortexto(w, color(v.tinta));
}

// A text box's initial text, shown from its start.
void escribir(QWidget* w, const control& c) {
    auto* t = qobject_cast<QLineEdit*>(w);
    // Only text boxes take initial text; a null or empty text leaves the box empty.
    if (!t || !c.texto || !*c.texto) return;
    t->setText(QString::fromUtf8(c.texto));
    // The cursor goes back to 0 so a text longer than the box shows its start, not its end.
    t->setCursorPosition(0);
}

}  // namespace

void construir(QWidget* contenedor, std::span<const control> tabla) {
    for (const control& c : tabla) {
        QWidget* w = nuevo(c, contenedor);
        w->setObjectName(QString::fromUtf8(c.nombre));
        apariencia::colocar(w, c.x, c.y, c.ancho, c.alto);
        // The font goes on before the text and before ajustar, because the label's size is
        // measured in its own font.
        vestir(w, c);
        escribir(w, c);
        hundirsimarcado(w, c);
        if (c.ayuda) apariencia::ayuda(w, QString::fromUtf8(c.ayuda));
        w->setProperty(propiedadmedida, static_cast<int>(c.aspecto.tamano));
        // The table's width in twips, turned into pixels: the widest a "linea" label may grow
        // before it wraps.
        w->setProperty(propiedadtope, apariencia::px(c.ancho));
        ajustar(w);
        // Visibility comes last, once the widget has its final size.
        w->setVisible(c.estado == visible);
    }
}

void nombrar(QWidget* ventana, std::span<const nombrede> tabla) {
    for (const nombrede& n : tabla) {
        auto* control = apariencia::buscar<QWidget>(ventana, n.control);
        // With a caption control given, the control is named by that widget; otherwise by the
        // fixed name.
        if (n.rotulo)
            apariencia::nombrarpor(control, apariencia::buscar<QWidget>(ventana, n.rotulo));
        else
            apariencia::nombrar(control, QString::fromUtf8(n.nombre));
    }
}

QButtonGroup* grupode(QWidget* contenedor) {
    // An empty name matches any group, and only direct children count, so a nested container's
    // group is not found.
    return contenedor->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

void limpiar(QButtonGroup* grupo) {
    // An exclusive group will not let its checked button be cleared. setChecked emits toggled but
    // not clicked, so the pressed look follows and no click handler runs.
    grupo->setExclusive(false);
    for (QAbstractButton* b : grupo->buttons()) b->setChecked(false);
    grupo->setExclusive(true);
}

void limpiar(QAbstractButton* opcion) {
    QButtonGroup* grupo = opcion->group();
    if (grupo) grupo->setExclusive(false);
    opcion->setChecked(false);
    if (grupo) grupo->setExclusive(true);
}

void fondocontenedor(QWidget* contenedor, int rgb) {
    QPalette p = contenedor->palette();
    p.setColor(QPalette::Window, color(rgb));
    contenedor->setPalette(p);
    // Without auto-fill the Window colour is not painted; only this widget's Window role changes,
    // so the boxes inside keep their own colours.
    contenedor->setAutoFillBackground(true);
}

void ajustar(QWidget* etiqueta) {
    auto* e = qobject_cast<QLabel*>(etiqueta);
    if (!e) return;
    // A widget without the property reads 0, which is fija, so labels not built from a table are
    // left alone.
    switch (static_cast<medida>(e->property(propiedadmedida).toInt())) {
        case medida::fija: break;
        case medida::alto: e->resize(e->width(), e->heightForWidth(e->width())); break;
        case medida::linea: {
            const int tope = e->property(propiedadtope).toInt();
            e->setWordWrap(false);
            if (tope <= 0 || e->sizeHint().width() <= tope) {
                e->resize(e->sizeHint());
                break;
            }
            e->setWordWrap(true);
            e->resize(tope, e->heightForWidth(tope));
            break;
        }
    }
}

lamina::lamina(QWidget* padre) : QFrame(padre) {
    // The static local makes installFactory run once, when the first lamina is built.
    static const bool comoimagen = (QAccessible::installFactory(accesiblelamina), true);
    Q_UNUSED(comoimagen);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // TabFocus: reached by Tab, so keyboard users can reach it, but not by clicking.
    setFocusPolicy(Qt::TabFocus);
}

void lamina::ponerdibujo(const QPixmap& dibujo, const QString& quemuestra) {
    dibujo_ = dibujo;
    apariencia::nombrar(this, quemuestra);
    update();
}

// With the focus, the style's focus mark goes just inside the border, over
// the picture.
void lamina::paintEvent(QPaintEvent* evento) {
    // The frame is drawn first; the clip keeps the pixmap off the border whatever its size.
    QFrame::paintEvent(evento);
    QPainter p(this);
    p.setClipRect(contentsRect());
    p.drawPixmap(contentsRect().topLeft(), dibujo_);
    if (!hasFocus()) return;
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    // Inset by 1 px inside the contents so the mark is not hidden under the border.
    foco.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
}

}  // namespace pantallas
