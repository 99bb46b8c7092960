#pragma once
// The program's icon on every window: the menu entry's icon, drawn at build
// time from the same picture and built into the program, so that it shows
// before installing too.
#include <QIcon>

namespace pantallas {

QIcon iconoprograma();

}  // namespace pantallas
