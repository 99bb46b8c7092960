/*
 * Brings each amount of the sheet's receipt to the user. The constructor makes one action with its
 * key, adds it to the window and to a right-click menu, and filters the sheet's events to show
 * tooltips and that menu. `poner` keeps a copy of the receipt, which the tooltips and the
 * explanation window read from. The explanation window is built on first request and deletes
 * itself on close; the QPointer then reads null, so the next request builds a new one.
 */
#include "explicacioneshoja.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

#include "apariencia.h"
#include "comosecalculo.h"
#include "disenohaberes.h"
#include "ventanas.h"

namespace d = disenohaberes;

namespace {

constexpr const char* textocomosecalculo = "¿Cómo se calculó?";
// The key of "¿Cómo se calculó?", shown beside it in the menu.
const QKeySequence teclacomosecalculo(Qt::Key_F1);
// The caption and the amount of a total share one line of the totals block.
constexpr int altototal = 330;

QString texto(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ExplicacionesHoja::ExplicacionesHoja(QWidget* ventana_, QWidget* hoja_)
    : QObject(ventana_), ventana(ventana_), hoja(hoja_) {
    comosecalculo = new QAction(QString::fromUtf8(textocomosecalculo), ventana);
    comosecalculo->setObjectName(QStringLiteral("comosecalculo"));
    comosecalculo->setShortcut(teclacomosecalculo);
    comosecalculo->setShortcutContext(Qt::WindowShortcut);
    // A shortcut fires only on an action added to a widget that is shown, so the popup menu alone
    // would not make the key work.
    ventana->addAction(comosecalculo);
    connect(comosecalculo, &QAction::triggered, this, &ExplicacionesHoja::alPedirExplicacion);

    menu = new QMenu(ventana);
    menu->setObjectName(QStringLiteral("menuhoja"));
    menu->addAction(comosecalculo);
    hoja->installEventFilter(this);
}

void ExplicacionesHoja::poner(const haberes::recibo& r) {
    mostrado = r;
    // With no explanation window there is nothing to refresh; the copy still serves the next
    // request.
    if (!ventanaexplicacion) return;
    ventanaexplicacion->actualizar(mostrado);
    if (volveraabrir) ventanaexplicacion->show();
    // Cleared so that a later receipt does not reopen a window the user closed.
    volveraabrir = false;
}

void ExplicacionesHoja::ocultar() {
    // Read before hiding, since hiding makes isVisible false.
    volveraabrir = ventanaexplicacion && ventanaexplicacion->isVisible();
    if (ventanaexplicacion) ventanaexplicacion->hide();
}

void ExplicacionesHoja::alPedirExplicacion() {
    if (!ventanaexplicacion) {
        ventanaexplicacion = new ComoSeCalculo(ventana);
        ventanaexplicacion->setAttribute(Qt::WA_DeleteOnClose);
        if (libre) apariencia::apartar(ventanaexplicacion, libre);
    }
    ventanaexplicacion->mostrar(mostrado);
}

// The row whose band (from its top to the next row's top) holds the point, or
// the total whose line does; the cells of a row share its tooltip, and so do
// the gaps between them.
QString ExplicacionesHoja::explicacionen(int ytwips) const {
    // With usados 3, rows cover y 735 to 1680, and y 1000 gives row (1000 - 735) / 315 = 0; the
    // first total's band starts at 3 * 315 + 1250 = 2195 and ends at 2525.
    const int usados = std::clamp(mostrado.usados, 0, haberes::filasrecibo);
    if (ytwips >= d::primerafila && ytwips < d::primerafila + usados * d::paso)
        return explicacionfila(mostrado, (ytwips - d::primerafila) / d::paso);
    const std::string* totales[] = {&mostrado.explicacionthaberes, &mostrado.explicaciontdescuentos,
                                    &mostrado.explicacionliquido};
    for (std::size_t i = 0; i < std::size(d::rotulostotales); ++i) {
        const int arriba = usados * d::paso + d::rotulostotales[i].y;
        if (ytwips >= arriba && ytwips < arriba + altototal) return texto(*totales[i]);
    }
    return {};
}

bool ExplicacionesHoja::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != hoja) return false;
    if (evento->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(evento);
        // The event's position is in pixels; rows and totals are laid out in twips.
        const QString explicacion = explicacionen(ayuda->pos().y() * apariencia::twipsporpixel);
        if (explicacion.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), explicacion, hoja);
        // Consumed even when empty, so no other tooltip of the sheet shows over it.
        return true;
    }
    if (evento->type() == QEvent::ContextMenu) {
        menu->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
    }
    return false;
}
