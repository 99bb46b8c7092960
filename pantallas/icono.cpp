#include "icono.h"

#include <QDirIterator>

namespace pantallas {

// Every size drawn at build time (pantallas/CMakeLists.txt), one file each.
QIcon iconoprograma() {
    QIcon icono;
    QDirIterator tamanos(QStringLiteral(":/icono"), {QStringLiteral("*.png")});
    while (tamanos.hasNext()) icono.addFile(tamanos.next());
    return icono;
}

}  // namespace pantallas
