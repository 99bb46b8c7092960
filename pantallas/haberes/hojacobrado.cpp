// The comparison's printed sheet, built of labels at fixed places.
#include "hojacobrado.h"

#include <iterator>

#include <QLabel>
#include <QWidget>

#include "apariencia.h"
#include "recibo.h"
#include "renglones.h"
#include "tablaentradas.h"

namespace hojacobrado {
namespace {

namespace a = apariencia;

// The sheet, in twips: the receipt's designed width, so that it prints at
// the receipt's scale.
constexpr int margen = 300;
// Row height, title height, gap and text indent are in twips, like the margin, and are turned into
// pixels with a::px wherever they are used.
constexpr int altofila = 300;
constexpr int altotitulo = 480;
constexpr int separacion = 120;
constexpr int sangriatexto = 150;
// The six column widths add up to 11200 twips; fila lays the columns out from the left margin in
// this order.
struct columna {
    const char* titulo;
    int ancho;
    Qt::Alignment alineacion;
};
constexpr columna columnas[] = {
    {"Código", 900, Qt::AlignLeft},       {"Descripción", 3700, Qt::AlignLeft},
    {"Calculado", 1600, Qt::AlignRight},  {"Cobrado", 1600, Qt::AlignRight},
    {"Diferencia", 1600, Qt::AlignRight}, {"Estado", 1800, Qt::AlignLeft},
};
constexpr const char* rotulodocente = "Docente: ";
constexpr double puntos = 9;
constexpr double puntostitulo = 12;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Where the next line goes, in pixels, and the places a page may end.
struct armado {
    QWidget* hoja;
    int ancho;  // between the margins, in pixels
    // Starts at the top margin and only moves down as callers place lines; texto itself never
    // advances it.
    int y = 0;
    // The heights at which a page may end: after each comparison row, each total and each
    // paragraph, never inside the title block or above the column titles.
    std::vector<int> cortes;

    QLabel* texto(const QString& t, int x, int anchotexto, int alto, bool negrita = false,
                  Qt::Alignment alineacion = Qt::AlignLeft, double tamano = puntos) {
        // Places one label at the current y, offset from the left margin by x; the caller must add
        // its height to y afterwards.
        auto* l = new QLabel(t, hoja);
        l->setFont(a::fuente(a::familia::arial, tamano, negrita));
        l->setAlignment(alineacion | Qt::AlignVCenter);
        l->setGeometry(a::px(margen) + x, y, anchotexto, alto);
        return l;
    }
    void fila(const QStringList& celdas, bool negrita) {
        int x = 0;
        // A cell missing from celdas comes out blank, because QStringList::value gives an empty
        // string past the end.
        for (std::size_t i = 0; i < std::size(columnas); ++i) {
            const int w = a::px(columnas[i].ancho);
            // A left-aligned column keeps clear of the right-aligned amount before it.
            const int sangria = i > 0 && columnas[i].alineacion == Qt::AlignLeft ? a::px(sangriatexto) : 0;
            texto(celdas.value(static_cast<int>(i)), x + sangria, w - 4 - sangria, a::px(altofila), negrita,
                  columnas[i].alineacion);
            x += w;
        }
        y += a::px(altofila);
    }
    void parrafo(const QString& t) {
        auto* l = new QLabel(t, hoja);
        l->setFont(a::fuente(a::familia::arial, puntos));
        l->setWordWrap(true);
        // The height comes from wrapping the text to the full width between the margins, so a long
        // cause takes as many lines as it needs.
        const int alto = l->heightForWidth(ancho);
        l->setGeometry(a::px(margen), y, ancho, alto);
        y += alto + a::px(separacion) / 2;
        cortes.push_back(y);
    }
};

// A total shows its caption alone, as on the receipt.
QStringList celdas(const haberes::filacomparada& f, char separador) {
    // Only these three states show the difference amount; every other state leaves that cell
    // empty.
    const bool condiferencia = f.estado == haberes::estado::difiere || f.estado == haberes::estado::solocalculado ||
                               f.estado == haberes::estado::solocobrado;
    // Typed text wins; a row marked absent shows a default-constructed amount, and only an empty
    // text with a cobro shows that cobro's amount.
    QString cobrado = q(f.textocobrado);
    if (f.ausente) cobrado = q(haberes::pesos(haberes::importe(), separador));
    else if (cobrado.isEmpty() && f.cobro) cobrado = q(haberes::pesos(f.cobro->monto, separador));
    return {haberes::estotal(f.cod) ? QString() : q(f.cod),
            q(f.descripcion),
            f.calculado ? q(haberes::pesos(*f.calculado, separador)) : QString(),
            cobrado,
            condiferencia ? q(haberes::pesos(f.diferencia, separador)) : QString(),
            textoestado(f.estado)};
}

}  // namespace

QString textoestado(haberes::estado e) {
    const std::string_view texto = haberes::nombrede(e).texto;
    // The length is passed explicitly, so the name does not need to end in a null character.
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

paginarecibo::contenido armar(QWidget* marco, const haberes::comparacion& c, const encabezado& cabeza,
                              const QString& resumen, const QStringList& causas, char separador) {
    const int ancho = paginarecibo::anchoimpreso();
    auto* hoja = new QWidget(marco);
    hoja->setAutoFillBackground(true);
    a::fondo(hoja, Qt::white);
    a::fondo(marco, Qt::white);
    // The width left for text is the printed width minus both margins, and the first line starts
    // one margin below the top.
    armado h{hoja, ancho - 2 * a::px(margen), a::px(margen), {}};
    h.texto(QString::fromUtf8(titulo), 0, h.ancho, a::px(altotitulo), true, Qt::AlignLeft, puntostitulo);
    h.y += a::px(altotitulo);
    if (!cabeza.docente.trimmed().isEmpty()) {
        h.texto(QString::fromUtf8(rotulodocente) + cabeza.docente.trimmed(), 0, h.ancho, a::px(altofila));
        h.y += a::px(altofila);
    }
    if (!cabeza.periodo.isEmpty()) {
        h.texto(cabeza.periodo, 0, h.ancho, a::px(altofila));
        h.y += a::px(altofila);
    }
    h.texto(QString::fromUtf8(haberes::rotuloescala) + cabeza.escala, 0, h.ancho, a::px(altofila));
    h.y += a::px(altofila) + a::px(separacion);
    QStringList titulos;
    for (const columna& col : columnas) titulos << QString::fromUtf8(col.titulo);
    h.fila(titulos, true);
    // The height just below the column titles, handed to the printing path as the header's end.
    const int arriba = h.y;
    for (const haberes::filacomparada& f : c.filas) {
        h.fila(celdas(f, separador), false);
        h.cortes.push_back(h.y);
    }
    h.y += a::px(separacion);
    for (const haberes::filacomparada& f : c.totales) {
        h.fila(celdas(f, separador), true);
        h.cortes.push_back(h.y);
    }
    h.y += a::px(separacion);
    if (!resumen.isEmpty()) h.parrafo(resumen);
    for (const QString& causa : causas) h.parrafo(causa);
    // The sheet's height adds the bottom margin after the last paragraph; the hidden frame gets
    // the same size.
    const int alto = h.y + a::px(margen);
    hoja->setGeometry(0, 0, ancho, alto);
    marco->resize(ancho, alto);

    paginarecibo::contenido contenido;
    contenido.ventana = marco;
    contenido.hojarecibo = hoja;
    contenido.encabezado = arriba;
    contenido.cortes = h.cortes;
    // The last pixel row of the sheet, one less than its height.
    contenido.fin = alto - 1;
    return contenido;
}

}  // namespace hojacobrado
