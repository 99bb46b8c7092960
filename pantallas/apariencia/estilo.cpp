#include "estilo.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace apariencia {

namespace {

// Pixels from a button's edge to its focus mark: inside the default frame (1)
// and the raised edge (2).
constexpr int sangriafoco = 4;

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

    // The focus mark: a dotted rectangle in the text colour, whenever the
    // control has the focus (Fusion draws it only after a Tab, and never on
    // a push button).
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                       const QWidget* control) const override {
        if (elemento != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(elemento, opcion, pintor, control);
            return;
        }
        pintor->save();
        pintor->setPen(QPen(opcion->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        pintor->setBrush(Qt::NoBrush);
        pintor->drawRect(opcion->rect.adjusted(0, 0, -1, -1));
        pintor->restore();
    }

    QRect subElementRect(SubElement elemento, const QStyleOption* opcion,
                         const QWidget* control) const override {
        if (elemento == SE_PushButtonFocusRect)
            return opcion->rect.adjusted(sangriafoco, sangriafoco, -sangriafoco, -sangriafoco);
        return QProxyStyle::subElementRect(elemento, opcion, control);
    }

private:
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
