#pragma once
// Clicks that wait in the queue: what the window system holds for the program
// while it is busy, delivered when it next looks at its events. Shared by the
// receipt window's printing tests and the end-to-end tests.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace clicsencola {

// Queues `veces` clicks (press and release) in the middle of the control.
inline void encolar(QWidget* control, int veces) {
    const QPoint centro = control->rect().center();
    for (int i = 0; i < veces; ++i) {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                control, new QMouseEvent(t, centro, control->mapToGlobal(centro), Qt::LeftButton,
                                         t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                         Qt::NoModifier));
    }
}

}  // namespace clicsencola
