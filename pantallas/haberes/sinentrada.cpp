/*
 * Shows the busy cursor and drops user input across the program while an object of this class
 * lives, by filtering every event the application delivers; destruction drains queued input into
 * the filter before removing it.
 */
#include "sinentrada.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace {

// Only these input types are dropped; paint, timer and other events still pass, so windows keep
// redrawing while held.
bool esentrada(QEvent::Type tipo) {
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace

sinentrada::sinentrada() {
    QCoreApplication::instance()->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

sinentrada::~sinentrada() {
    // Input the window system still holds is fetched first.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    // Removed only after processEvents, or the queued input would reach the windows.
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

// Returning true discards the event, Close included, so no window closes meanwhile.
bool sinentrada::eventFilter(QObject*, QEvent* evento) { return esentrada(evento->type()); }
