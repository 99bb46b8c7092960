#pragma once
// Saving the receipt's PDF: written whole to a temporary file beside the
// target and renamed into place only when complete, so a failure leaves no
// partial file behind.
#include <optional>

#include <QByteArray>
#include <QString>

namespace archivopdf {

// Saves `pdf` as the file `ruta`; on failure, why, in Spanish.
std::optional<QString> guardar(const QString& ruta, const QByteArray& pdf);

}  // namespace archivopdf
