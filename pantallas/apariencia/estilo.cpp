#include "estilo.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace apariencia {

namespace {

// The focus mark: a solid line this many pixels wide. On a button it runs
// over the raised border, inside the default button's outer frame, so that
// it never crosses the caption of a low button (the seniority bands are 17
// pixels high).
constexpr int grosorfoco = 2;

class estilo : public QProxyStyle {
public:
    estilo() : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* control) const override {
        const auto* boton = qstyleoption_cast<const QStyleOptionButton*>(opcion);
        if (boton && elemento == CE_PushButtonBevel)
            cara(*boton, pintor);
        else
            QProxyStyle::drawControl(elemento, opcion, pintor, control);
        if (boton && elemento == CE_PushButton && (boton->state & State_HasFocus)) {
            QStyleOptionFocusRect foco;
            foco.QStyleOption::operator=(*boton);
            foco.rect = subElementRect(SE_PushButtonFocusRect, boton, control);
            drawPrimitive(PE_FrameFocusRect, &foco, pintor, control);
        }
    }

    // The focus mark, whenever the control has the focus (Fusion draws it
    // only after a Tab, and never on a push button).
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                       const QWidget* control) const override {
        if (elemento == PE_FrameFocusRect) {
            marcafoco(opcion->rect, opcion->palette, pintor);
            return;
        }
        QProxyStyle::drawPrimitive(elemento, opcion, pintor, control);
        // A text box's frame with the focus: the same mark round it.
        if (elemento == PE_FrameLineEdit && (opcion->state & State_HasFocus))
            marcafoco(opcion->rect, opcion->palette, pintor);
    }

    // The scroll bar of the receipt and the zone list take the focus too:
    // the mark runs round them.
    void drawComplexControl(ComplexControl elemento, const QStyleOptionComplex* opcion, QPainter* pintor,
                            const QWidget* control) const override {
        QProxyStyle::drawComplexControl(elemento, opcion, pintor, control);
        if ((elemento == CC_ScrollBar || elemento == CC_ComboBox) && (opcion->state & State_HasFocus))
            marcafoco(opcion->rect, opcion->palette, pintor);
    }

    QRect subElementRect(SubElement elemento, const QStyleOption* opcion,
                         const QWidget* control) const override {
        if (elemento == SE_PushButtonFocusRect) return opcion->rect.adjusted(1, 1, -1, -1);
        return QProxyStyle::subElementRect(elemento, opcion, control);
    }

private:
    // A solid frame `grosorfoco` wide just inside `r`, in the text colour.
    static void marcafoco(const QRect& r, const QPalette& paleta, QPainter* pintor) {
        pintor->save();
        pintor->setPen(Qt::NoPen);
        pintor->setBrush(paleta.color(QPalette::WindowText));
        const QRegion marco = QRegion(r) - QRegion(r.adjusted(grosorfoco, grosorfoco, -grosorfoco, -grosorfoco));
        for (const QRect& parte : marco) pintor->drawRect(parte);
        pintor->restore();
    }

    // A button's body: the default button framed by a dark line; then a
    // raised edge (sunken while held down or set) around a face filled flat
    // with the button colour, which toggles darken while set.
    static void cara(const QStyleOptionButton& boton, QPainter* pintor) {
        QRect cara = boton.rect;
        if (boton.features & QStyleOptionButton::DefaultButton) {
            pintor->save();
            pintor->setPen(boton.palette.color(QPalette::WindowText));
            pintor->setBrush(Qt::NoBrush);
            pintor->drawRect(cara.adjusted(0, 0, -1, -1));
            pintor->restore();
            cara.adjust(1, 1, -1, -1);
        }
        const bool hundido = boton.state & (State_Sunken | State_On);
        const QBrush relleno = boton.palette.brush(QPalette::Button);
        qDrawWinButton(pintor, cara, boton.palette, hundido, &relleno);
    }
};

}  // namespace

void usarestilo() {
    static QPointer<QStyle> propio;
    if (propio && QApplication::style() == propio) return;
    propio = new estilo;
    QApplication::setStyle(propio);
}

}  // namespace apariencia
