#pragma once
// Windows build their controls from tables and then look some of them up by
// name. A name missing from the table, or a control of another kind, is a
// fault of the program: it stops at once, in every build, naming the control,
// instead of going on with a null pointer.
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace apariencia {

template <class T>
T* buscar(const QObject* ventana, const char* nombre) {
    T* control = ventana->findChild<T*>(QString::fromUtf8(nombre));
    if (!control)
        qFatal("La ventana «%s» no tiene el control «%s» de la clase %s",
               qPrintable(ventana->objectName()), nombre, T::staticMetaObject.className());
    return control;
}

}  // namespace apariencia
