#pragma once
// A printed receipt read back from its PDF file: its page count and the colours
// of its page, rasterised. Shared by the printing tests of the receipt window
// and the end-to-end runs of the application.
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace hojaimpresa {

constexpr int esperamaxima = 60000;  // ms for CUPS or a PDF tool to finish

inline QString correr(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(esperamaxima)) return {};
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Jobs of a test queue that CUPS has finished.
inline int trabajosterminados(const QString& cola = QStringLiteral("prueba")) {
    return int(correr("lpstat", {"-W", "completed", "-o", cola}).count('\n'));
}

// The size of a PDF's first page in points, as pdfinfo tells it.
inline QSizeF tamanopagina(const QString& pdf) {
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                       .match(correr("pdfinfo", {pdf}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The number of pages of a PDF, as pdfinfo tells it.
inline int paginas(const QString& pdf) {
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+([0-9]+)")).match(correr("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

struct hoja {
    bool unapagina = false;
    bool leida = false;
    int cian = 0;      // the window's background, which the print look turns white
    int amarillo = 0;  // the buttons, which the print look hides
    int oscuro = 0;    // the receipt's lines and letters
    QString info;      // what pdfinfo said, for failure messages
};

// Rasterises the page at `puntosporpulgada` into `png` (a path without
// extension) and counts its cyan, yellow and dark points.
inline hoja leer(const QString& pdf, const QString& png, int puntosporpulgada, int claridadoscura) {
    hoja h;
    h.info = correr("pdfinfo", {pdf});
    h.unapagina = h.info.contains(QRegularExpression("Pages:\\s+1\\n"));
    correr("pdftoppm", {"-png", "-r", QString::number(puntosporpulgada), "-singlefile", pdf, png});
    const QImage pagina(png + ".png");
    h.leida = !pagina.isNull();
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            if (c.red() < 100 && c.green() > 200 && c.blue() > 200) ++h.cian;
            if (c.red() > 200 && c.green() > 200 && c.blue() < 150) ++h.amarillo;
            if (c.lightness() < claridadoscura) ++h.oscuro;
        }
    return h;
}

}  // namespace hojaimpresa
