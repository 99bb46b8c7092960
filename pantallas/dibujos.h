#pragma once
// The fixed pictures of the windows, drawn here in code.
#include <QPixmap>

namespace pantallas {

// The data-entry window's picture: a pay slip and a pencil, 110 x 130 pixels.
QPixmap dibujoingreso();
inline constexpr const char* quemuestraingreso = "Un recibo de sueldo y un lápiz";

// The error dialog's backdrop: a school under a warning sign, 293 x 207 pixels.
QPixmap dibujoerror();

// The position dialog's picture: index cards under a magnifying glass,
// 256 x 149 pixels.
QPixmap dibujoadvertencia();
inline constexpr const char* quemuestraadvertencia = "Fichas bajo una lupa";

}  // namespace pantallas
