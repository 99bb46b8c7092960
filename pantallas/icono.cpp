#include "icono.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstring>

namespace pantallas {

// Every size drawn at build time (pantallas/CMakeLists.txt), one resource each,
// named by its side, of raw premultiplied ARGB32 pixels stored uncompressed
// (iconocrudo.cpp): the icon is made without decoding anything, and without
// loading the image format plugins that decoding a picture file asks for.
QIcon iconoprograma() {
    QIcon icono;
    QDirIterator tamanos(QStringLiteral(":/icono"));
    while (tamanos.hasNext()) {
        const QString archivo = tamanos.next();
        const int lado = QFileInfo(archivo).baseName().toInt();
        const QResource pixeles(archivo);
        if (lado <= 0 || pixeles.compressionAlgorithm() != QResource::NoCompression ||
            pixeles.size() != qint64(lado) * lado * 4)
            continue;
        // Copied into an image of its own: the resource data need not be
        // aligned as an image's rows must be.
        QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(imagen.bits(), pixeles.data(), static_cast<std::size_t>(pixeles.size()));
        icono.addPixmap(QPixmap::fromImage(std::move(imagen)));
    }
    return icono;
}

}  // namespace pantallas
