#pragma once
// The receipt window as designed: every place and size in twips, every fixed
// text once (the totals' captions are those of the entries' table, which the
// comparison also uses). haberes.cpp builds the window from these tables alone.
#include <QRgb>
#include <Qt>

#include <string_view>

#include "recibo.h"
#include "tablaentradas.h"

namespace disenohaberes {

struct caja {
    int x, y, ancho, alto;
};

// The window itself: client area and its place on the screen.
inline constexpr const char* titulo = "Haberes";
inline constexpr caja ventana{60, 345, 11880, 8595};
inline constexpr QRgb cian = 0x00FFFF;
inline constexpr QRgb blanco = 0xFFFFFF;
inline constexpr double puntosbase = 8.25;
inline constexpr double puntosgrandes = 9.75;

// The sheet, up to the side panel. Its top follows the scroll value:
// `arribaenvalorcero` minus it.
inline constexpr const char* titulohoja = "Recibo de haberes";
inline constexpr caja sosten{840, 0, 6825, 12000};
inline constexpr int arribaenvalorcero = 100;

// The scroll bar: its height is the window's outer height less `margenmovedor`.
// Screen readers call it `nombremovedor`.
inline constexpr caja movedor{11520, 0, 345, 7605};
inline constexpr const char* nombremovedor = "Desplazamiento del recibo";
inline constexpr int margenmovedor = 400;
inline constexpr int valormaximo = 32767;
inline constexpr int pasochico = 100;
inline constexpr int pasogrande = 500;

// The three buttons: coloured faces, 9.75-point bold captions.
struct boton {
    const char* nombre;
    caja lugar;
    QRgb cara;
    const char* ayuda;
};
inline constexpr boton Volver{"Volver", {9870, 5040, 1215, 375}, 0xFFFFC0,
                              "Permite cambiar los datos ingresados"};
inline constexpr boton Imprimir{"Imprimir", {9870, 5565, 1215, 375}, 0xFFFF80,
                                "Se imprime con fondo blanco."};
inline constexpr boton Salir{"Salir", {9870, 6120, 1215, 375}, 0xFFFF00, ""};

// The note beside the buttons, hidden while printing; screen readers call it
// `nombrenota`.
inline constexpr caja Text1{9000, 6720, 2415, 285};
inline constexpr const char* nota = "Se imprime en blanco y negro";
inline constexpr const char* nombrenota = "Nota";

// The sign shown where the buttons were while the printout is being made;
// it never goes on paper.
inline constexpr caja imprimiendo{9000, 5040, 2415, 375};
inline constexpr const char* textoimprimiendo = "Imprimiendo…";

// Under the note, from top to bottom: the button that compares the receipt
// with the slip that was paid (never on paper), the status line saying what
// the last printout did (never on paper), and the scale the receipt was
// computed with (on screen and on paper).
inline constexpr caja comparar{7665, 7050, 3750, 375};
inline constexpr caja estado{7665, 7470, 3780, 600};
inline constexpr caja escala{7665, 8100, 3750, 480};
// The button that shows the same slip on another scale (never on paper),
// right of the point boxes, above the three buttons.
inline constexpr caja compararescala{9720, 4320, 1695, 570};
// The month the slip pays, above the side panel (on screen and on paper).
inline constexpr caja periodo{7665, 240, 3750, 300};

// Side panel, right of the sheet: bordered labels and centred text boxes,
// all in 9.75-point type. Each text box (and carsel) shows the text of the
// receipt's side panel of its name (recibo.h, lateral); each caption is that
// of the box it names, or the receipt's own for numcargo.
enum class tipo { rotulo, texto };
enum class fondo { propio, blanco, resaltado };
struct control {
    const char* nombre;
    tipo clase;
    caja lugar;
    fondo color;
    Qt::Alignment alineacion;
    const char* texto;  // fixed caption, or nullptr when the receipt fills it
    bool depuntos;      // one of the six point controls
    const char* rotulo = nullptr;  // a text box: the label that names it, for screen readers
};
using haberes::lateralde;
inline constexpr control panel[] = {
    // The position's name, in as many lines as it needs down to Label11: three.
    {"carsel", tipo::rotulo, {7665, 600, 3750, 300}, fondo::blanco, Qt::AlignLeft, nullptr, false},
    {"Label11", tipo::rotulo, {7665, 1365, 1890, 300}, fondo::resaltado, Qt::AlignLeft, nullptr, false},
    {"numcargo", tipo::texto, {7980, 1785, 1275, 360}, fondo::propio, Qt::AlignCenter, nullptr, false, "Label11"},
    {"Label12", tipo::rotulo, {7680, 2400, 1905, 330}, fondo::resaltado, Qt::AlignHCenter, lateralde("punbasicos").leyenda, false},
    {"punbasicos", tipo::texto, {7980, 2835, 1275, 360}, fondo::blanco, Qt::AlignCenter, nullptr, false, "Label12"},
    {"Label14", tipo::rotulo, {7665, 3465, 1905, 330}, fondo::resaltado, Qt::AlignHCenter, lateralde("proljor").leyenda, true},
    {"proljor", tipo::texto, {7980, 3885, 1275, 360}, fondo::propio, Qt::AlignCenter, nullptr, true, "Label14"},
    {"Label20", tipo::rotulo, {7665, 4515, 1905, 330}, fondo::resaltado, Qt::AlignHCenter, lateralde("jorcom").leyenda, true},
    {"jorcom", tipo::texto, {7980, 4935, 1275, 360}, fondo::propio, Qt::AlignCenter, nullptr, true, "Label20"},
    {"Label21", tipo::rotulo, {7665, 5565, 1905, 330}, fondo::resaltado, Qt::AlignHCenter, lateralde("tardif").leyenda, true},
    {"tardif", tipo::texto, {7980, 5985, 1275, 360}, fondo::propio, Qt::AlignCenter, nullptr, true, "Label21"},
};

// Every text of the receipt's side panel has its control here, and every
// control of the panel that shows one of them (a text box, carsel) is one.
consteval bool panelbien() {
    for (const haberes::descripcionlateral& l : haberes::lateral) {
        int veces = 0;
        for (const control& c : panel)
            if (l.clave == c.nombre) veces += c.depuntos == l.depuntos ? 1 : 100;
        if (veces != 1) return false;
    }
    for (const control& c : panel) {
        if (c.clase != tipo::texto && std::string_view(c.nombre) != "carsel") continue;
        bool esta = false;
        for (const haberes::descripcionlateral& l : haberes::lateral) esta = esta || l.clave == c.nombre;
        if (!esta) return false;
    }
    return true;
}
static_assert(panelbien(), "cada dato del panel lateral del recibo (recibo.h) necesita su control en «panel», "
                           "con los puntos entre los controles de puntos, y cada caja del panel muestra uno");

// Watermark words in the window's left margin, shown only while printing.
struct marca {
    const char* nombre;
    int y;
    QRgb color;
};
inline constexpr int marcax = 120;
inline constexpr int marcaancho = 615;
inline constexpr int marcaalto = 255;
inline constexpr const char* marcatexto = "ULDEP";
inline constexpr marca marcas[] = {
    {"Text3", 360, 0xE0E0E0}, {"Text2", 840, 0xC0C0C0}, {"Text5", 1320, 0x808080},
    {"Text4", 1800, 0x404040}, {"Text7", 2280, 0xE0E0E0}, {"Text9", 2760, 0xC0C0C0},
    {"Text6", 3240, 0x808080}, {"Text8", 3720, 0x404040},
};

// Sheet header: caption, teacher's name and the line under them.
struct rotulo {
    const char* nombre;
    caja lugar;
    Qt::Alignment alineacion;
    const char* texto;
};
inline constexpr rotulo Label18{"Label18", {525, 210, 2295, 375}, Qt::AlignRight, haberes::rotulodocente};
inline constexpr rotulo docente{"docente", {3030, 210, 3135, 375}, Qt::AlignLeft, nullptr};

struct linea {
    const char* nombre;
    int desde, hasta;  // x
    int y;
};
inline constexpr linea Line4{"Line4", 300, 6570, 735};

// Grid: 27 rows, row i with its top at primerafila + paso * i.
inline constexpr int filas = 27;
inline constexpr int primerafila = 735;
inline constexpr int paso = 315;
inline constexpr int lineaizquierda = 300;
inline constexpr int lineaderecha = 6570;

enum class columna { codigo, cantidad, descripcion, haber, descuento };

// One cell of a row. A cell sized to its text keeps `derecha` as its right
// edge and extends leftward as far as its text needs. Cells stand between the
// rules: a pixel under the row's top rule, clear of the next one.
inline constexpr int bajofila = 15;
struct celda {
    int izquierda = 0;
    int ancho = 0;
    int alto = 0;
    int derecha = 0;
    bool atexto = false;
    int bajar = bajofila;  // top below the row's top
    bool borde = false;
    Qt::Alignment alineacion = Qt::AlignRight;
    double puntos = puntosbase;
};
inline constexpr celda celdacodigo{.izquierda = 510, .ancho = 495, .alto = 300};
inline constexpr celda celdacantidad{.izquierda = 1140, .ancho = 495, .alto = 300};
inline constexpr celda celdadescripcion{.izquierda = 1770, .ancho = 2355, .alto = 300,
                                        .alineacion = Qt::AlignLeft};
inline constexpr celda celdahaber{.alto = 240, .derecha = 5250, .atexto = true,
                                  .puntos = puntosgrandes};
inline constexpr celda celdadescuento{.alto = 240, .derecha = 6450, .atexto = true,
                                      .puntos = puntosgrandes};

// Departures from the row rule, applied in this order over the cell above.
struct desvio {
    int desde, hasta;
    columna cual;
    int bajar = 0;         // replaces the cell's offset when not 0
    int izquierda = 0;     // new left edge when not 0
    int cajadesde = 0;     // fixed box from this x to the cell's right edge
    int cajahasta = 0;
    int alto = 0;          // new height when not 0
    bool borde = false;
};
inline constexpr desvio desvios[] = {
    {.desde = 0, .hasta = 11, .cual = columna::descuento, .bajar = 75},
    {.desde = 21, .hasta = 23, .cual = columna::haber, .cajadesde = 4245, .cajahasta = 5250, .alto = 300},
    {.desde = 21, .hasta = 24, .cual = columna::descuento, .alto = 300, .borde = true},
    {.desde = 23, .hasta = 23, .cual = columna::cantidad, .izquierda = 1155},
    {.desde = 24, .hasta = 24, .cual = columna::haber, .alto = 300, .borde = true},
    {.desde = 24, .hasta = 26, .cual = columna::codigo, .borde = true},
    {.desde = 24, .hasta = 26, .cual = columna::cantidad, .borde = true},
    {.desde = 24, .hasta = 26, .cual = columna::descripcion, .borde = true},
    {.desde = 25, .hasta = 26, .cual = columna::haber, .cajadesde = 4245, .cajahasta = 5250, .alto = 300, .borde = true},
    {.desde = 25, .hasta = 26, .cual = columna::descuento, .cajadesde = 5445, .cajahasta = 6450, .alto = 300, .borde = true},
};

// Column lines: fixed upper ends, lower ends at the bottom of the totals block.
struct lineacolumna {
    const char* nombre;
    int x;
    int arriba;
};
inline constexpr lineacolumna columnas[] = {
    {"Line3_1", 300, 735}, {"Line7", 1035, 735}, {"Line5", 1665, 720},
    {"Line2", 4185, 735},  {"Line1", 5340, 720}, {"Line3_0", 6570, 735},
};

// Totals block: each y is paso * usados plus the constant given.
struct lineatotal {
    const char* nombre;
    int y;
    int grosor;  // pixels
};
inline constexpr lineatotal lineastotales[] = {
    {"Line6", 1050, 3}, {"Line15", 1550, 1}, {"Line16", 1950, 1}, {"Line17", 2350, 1},
};
inline constexpr int piecolumnas = 2350;

struct rotulototal {
    const char* nombre;
    const char* texto;
    int ancho;
    int y;
};
inline constexpr int rotulototalx = 1770;
inline constexpr int rotulototalalto = 300;
inline constexpr rotulototal rotulostotales[] = {
    {"Label15", haberes::totalde("thaberes").leyenda, 1600, 1250},
    {"Label16", haberes::totalde("tdescuentos").leyenda, 1605, 1650},
    {"Label17", haberes::totalde("liquido").leyenda, 1605, 2050},
};

// The three totals, sized to their text, bold, inside their columns.
struct total {
    const char* nombre;
    int derecha;
    int y;
};
inline constexpr int totalalto = 240;
inline constexpr total thaberes{"thaberes", 5325, 1250};
inline constexpr total tdescuentos{"tdescuentos", 6475, 1650};
inline constexpr total liquido{"liquido", 6475, 2050};

}  // namespace disenohaberes
