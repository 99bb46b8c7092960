// Build-time helper: turns one size of the windows' icon from PNG into raw
// premultiplied ARGB32 pixels in this machine's byte order, row after row.
// The program copies them into its icon at start (icono.cpp): decoding the
// PNG sizes there cost more than building the whole data-entry window.
//   icono-crudo ENTRADA.png SALIDA
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: icono-crudo ENTRADA.png SALIDA\n");
        return 2;
    }
    const QImage imagen =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull()) {
        std::fprintf(stderr, "icono-crudo: no se pudo leer la imagen %s\n", argv[1]);
        return 1;
    }
    QSaveFile salida(QString::fromLocal8Bit(argv[2]));
    bool escrito = salida.open(QIODevice::WriteOnly);
    const qint64 fila = static_cast<qint64>(imagen.width()) * 4;
    for (int y = 0; escrito && y < imagen.height(); ++y)
        escrito = salida.write(reinterpret_cast<const char*>(imagen.constScanLine(y)), fila) == fila;
    if (!escrito || !salida.commit()) {
        std::fprintf(stderr, "icono-crudo: no se pudo escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
