#include "paginarecibo.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QWidget>

#include "apariencia.h"
#include "disenohaberes.h"

namespace paginarecibo {

hoja hojacomun() {
    return {QPageSize(QPageSize::A4),
            QMarginsF(margenminimo, margenminimo, margenminimo, margenminimo)};
}

hoja hojapara(const QPageSize& papel, const QMarginsF& m) {
    return {papel, QMarginsF(std::max(m.left(), margenminimo), std::max(m.top(), margenminimo),
                             std::max(m.right(), margenminimo), std::max(m.bottom(), margenminimo))};
}

// Each page takes the rows that fit whole; a page too short for even one row
// takes one anyway, so that every row is printed. Below the last row and the
// totals the sheet holds nothing more than its frame: that part is cut at the
// page's end.
std::vector<pagina> paginas(const contenido& c, int alto) {
    std::vector<pagina> resultado;
    int desde = 0;
    std::size_t siguiente = 0;
    while (true) {
        const bool primera = resultado.empty();
        const int arriba = c.lugarhoja.y() + (primera ? 0 : c.encabezado);
        const int limite = desde + std::max(1, alto - arriba);
        int hasta = desde;
        while (siguiente < c.cortes.size() && c.cortes[siguiente] < limite)
            hasta = c.cortes[siguiente++];
        if (hasta == desde && siguiente < c.cortes.size()) hasta = c.cortes[siguiente++];
        if (siguiente == c.cortes.size()) hasta = std::max(hasta, std::min(c.fin, limite));
        resultado.push_back({desde, hasta, primera});
        if (siguiente == c.cortes.size()) break;
        desde = hasta;
    }
    return resultado;
}

namespace {

// While it lives, keeps the window's controls to one zone of the page and the
// sheet's controls to another, both in the window's coordinates: a control
// whose middle lies outside its zone is hidden, one that reaches out of it
// or spans it (a column line) is cut to it. Drawn on a PDF writer, a control is drawn whole
// wherever it reaches, its text is in the file even where it is not seen, and
// clipping the painter loses the controls' places on later pages: the zones
// are kept by the controls themselves.
class solozona {
public:
    solozona(const contenido& c, const QRect& ventana, const QRect& hoja) {
        mirar(c, c.ventana, QPoint(), ventana);
        if (!c.hojarecibo->isHidden()) mirar(c, c.hojarecibo, c.hojarecibo->pos(), hoja);
    }
    ~solozona() {
        for (const auto& [w, lugar] : recortados) w->setGeometry(lugar);
        for (QWidget* w : ocultos) w->show();
    }
    solozona(const solozona&) = delete;
    solozona& operator=(const solozona&) = delete;

private:
    std::vector<QWidget*> ocultos;
    std::vector<std::pair<QWidget*, QRect>> recortados;

    void mirar(const contenido& c, QWidget* padre, QPoint origen, const QRect& zona) {
        for (QObject* hijo : padre->children()) {
            auto* w = qobject_cast<QWidget*>(hijo);
            if (!w || w->isWindow() || w->isHidden()) continue;
            const QRect r = w->geometry().translated(origen);
            const bool fuera = std::find(c.fuera.begin(), c.fuera.end(), w) != c.fuera.end();
            if (!fuera && r.intersects(zona)) {
                // The sheet keeps its size: the caller places it.
                if (w == c.hojarecibo || zona.contains(r)) continue;
                if (zona.contains(r.center()) || r.height() > zona.height()) {
                    recortados.emplace_back(w, w->geometry());
                    w->setGeometry((r & zona).translated(-origen));
                    continue;
                }
            }
            w->hide();
            ocultos.push_back(w);
        }
    }
};

// The window, its sheet at `hoja`, with only what the two zones hold.
// render() is given the window from its top-left corner: it puts the corner
// of the region drawn at the offset given.
void dibujarzona(const contenido& c, QPainter& pintor, const QRect& hoja, const QRect& zonaventana,
                 const QRect& zonahoja) {
    c.hojarecibo->setGeometry(hoja);
    const solozona solo(c, zonaventana, zonahoja);
    const QRect todo = zonaventana | zonahoja;
    c.ventana->render(&pintor, QPoint(), QRegion(0, 0, todo.right() + 1, todo.bottom() + 1),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace

// Widgets drawn on a PDF writer stay vectors: text as text, lines as lines.
// The first page is the window with the sheet at its place down to the
// page's last row. Further pages show the rows that follow under the
// sheet's header, and the watermark column of the window's margin; each part
// is drawn over what the one before left around it.
std::function<bool(const contenido&, const pagina&, int, QPainter&)> dibujar =
    [](const contenido& c, const pagina& p, int alto, QPainter& pintor) {
        const int ancho = anchoimpreso();
        const int x = c.lugarhoja.x(), y = c.lugarhoja.y(), hoja = c.hojarecibo->width();
        const int alton = c.fin + 1;
        int abajo = 0;  // the page's lower edge of the sheet
        if (p.primera) {
            dibujarzona(c, pintor, QRect(x, y, hoja, alton), QRect(0, 0, ancho, alto),
                        QRect(x, y, hoja, p.hasta + 1));
            abajo = y + p.hasta + 1;
        } else {
            const int arriba = y + c.encabezado;
            const QRect filas(x, arriba, hoja, p.hasta - p.desde + 1);
            dibujarzona(c, pintor, QRect(x, arriba - p.desde, hoja, alton), filas, filas);
            const QRect encabezado(x, y, hoja, c.encabezado + 1);
            dibujarzona(c, pintor, encabezado, encabezado, encabezado);
            const QRect margen(0, 0, x, alto);
            dibujarzona(c, pintor, QRect(x, y, hoja, alton), margen, QRect());
            abajo = filas.bottom() + 1;
        }
        // The sheet's frame, drawn whole, reaches below as far as the page's margin.
        pintor.fillRect(QRect(x - 1, abajo, hoja + 2, alton + alto), Qt::white);
        return pintor.isActive();
    };

int anchoimpreso() { return apariencia::px(disenohaberes::ventana.ancho); }

QByteArray comopdf(const contenido& c, const hoja& h, const QString& titulo) {
    QByteArray pdf;
    QBuffer salida(&pdf);
    if (!salida.open(QIODevice::WriteOnly)) return {};
    QPdfWriter escritor(&salida);
    escritor.setTitle(titulo);
    escritor.setCreator(titulo);
    if (!escritor.setPageSize(h.papel) ||
        !escritor.setPageMargins(h.margenes, QPageLayout::Millimeter))
        return {};
    QPainter pintor;
    if (!pintor.begin(&escritor)) return {};
    // One scale whatever the window's size: its designed width fills the
    // width between the margins.
    const double escala = double(escritor.width()) / anchoimpreso();
    const int alto = int(escritor.height() / escala);
    pintor.scale(escala, escala);
    // The sheet is drawn at its place, from its top down to `fin`, wherever
    // scrolling has put it and however tall it has grown; it is put back
    // afterwards.
    QWidget& hoja = *c.hojarecibo;
    const QRect lugar = hoja.geometry();
    const auto devolver = qScopeGuard([&hoja, lugar] { hoja.setGeometry(lugar); });
    bool dibujadas = true;
    bool primera = true;
    for (const pagina& p : paginas(c, alto)) {
        if (!primera && !escritor.newPage()) dibujadas = false;
        primera = false;
        if (dibujadas) dibujadas = dibujar(c, p, alto, pintor);
        if (!dibujadas) break;
    }
    if (!pintor.end() || !dibujadas) return {};
    salida.close();
    return pdf;
}

}  // namespace paginarecibo
