/*
 * Returns the system locale's first decimal-mark character as one char, or '.' when the locale
 * gives none.
 */
#include "regional.h"

#include <QLocale>

namespace pantallas {

char separadordecimal() {
    const QString marca = QLocale::system().decimalPoint();
    return marca.isEmpty() ? '.' : marca.front().toLatin1();
}

}  // namespace pantallas
