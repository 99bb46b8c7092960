#pragma once
// The data-entry window "Ingreso de datos" as tables: every control with its
// caption, place and size in twips, look, tooltip and state at start. The
// captions of the entries, and of the controls that name them, are those of
// the entries' table (tablaentradas.h).
#include <array>

#include "controles.h"
#include "escala.h"
#include "tablaentradas.h"

namespace pantallas::tablasingreso {

using apariencia::familia;
using haberes::leyenda;

inline constexpr const char* titulo = "Ingreso de datos";
inline constexpr int fondo = 0xC04000;
inline constexpr letra letraventana = {familia::arial, 8.25};
// Restored, the client area stands here; the window opens maximised.
inline constexpr int x = 435, y = 1305, ancho = 10725, alto = 8085;

inline constexpr const char* cero = "0";
inline constexpr const char* textozona = leyenda("zona");
inline constexpr const char* ayudahoras = "Ingrese la cantidad de horas";
inline constexpr const char* ayudahijos = "¿Cuántos Hijos?";

inline constexpr vista cajacentrada = {.tipo = {familia::mssansserif, 8.25}, .centrado = true};
inline constexpr vista botonrosa = {.fondo = 0xFF80FF, .tipo = {familia::mssansserif, 9.75, true}};
inline constexpr vista rotulohoras = {.fondo = 0xFFFFC0, .tipo = {familia::mssansserif, 8.25},
                                      .enmarcado = true, .centrado = true,
                                      .tamano = medida::alto};
inline constexpr vista titulocargo = {.fondo = 0xFFFF00, .tinta = 0x400000,
                                      .tipo = {familia::mssansserif, 8.25},
                                      .enmarcado = true, .centrado = true};
inline constexpr vista valorcargo = {.fondo = 0xFFFFC0, .tinta = 0x000040,
                                     .tipo = {familia::mssansserif, 8.25},
                                     .enmarcado = true, .centrado = true};
inline constexpr vista palancaamarilla = {.fondo = 0xFFFF00, .tinta = 0x000080,
                                          .tipo = {familia::arial, 9}};
inline constexpr vista casillafamilia = {.fondo = 0xFFFF80, .tinta = 0x000080};

// The lists whose length comes from the scale: a control per deduction and
// per seniority band, one under the other from below their frame's title,
// each as tall as its step, and the frame as tall as its list needs. A longer
// list makes its frame taller: where the window has no room for it, the
// layout test names the control the frame runs into.

// Deductions frame Frame3: a toggle-look check box per deduction of the scale,
// at left 120 in the frame, 1935 x 375, all clear at start.
struct casilladescuento {
    const char* casilla;
    const char* leyenda;
    bool haberes::datosdocente::*marca;  // the fact it ticks
    int arriba = 0;                      // placed by its position in the list
};
inline constexpr int descuentox = 120, descuentoancho = 1935, descuentoalto = 375;
inline constexpr int primerafila = 270;  // under the frame's title
inline constexpr int piemarco = 15;      // below the last box
inline constexpr vista descuento = {.fondo = 0xFFFF80, .tinta = 0x000080, .tipo = {familia::arial, 9}};
template <class T, std::size_t n>
constexpr std::array<T, n> apilados(std::array<T, n> lista, int alto) {
    for (std::size_t i = 0; i < n; ++i) lista[i].arriba = primerafila + alto * static_cast<int>(i);
    return lista;
}
inline constexpr auto descuentos = apilados(std::to_array<casilladescuento>({
    {"Iosper", leyenda("Iosper"), &haberes::datosdocente::Iosper},
    {"Osplad", leyenda("Osplad"), &haberes::datosdocente::Osplad},
    {"ULDEP", leyenda("ULDEP"), &haberes::datosdocente::ULDEP},
    {"APORTEJUB", leyenda("APORTEJUB"), &haberes::datosdocente::APORTEJUB},
    {"cajacomp", leyenda("cajacomp"), &haberes::datosdocente::cajacomp},
    {"Ley4035", leyenda("Ley4035"), &haberes::datosdocente::Ley4035},
    {"Seguro3011", leyenda("Seguro3011"), &haberes::datosdocente::Seguro3011},
}), descuentoalto);
inline constexpr int marcoancho = 2175;
inline constexpr int marcoalto = primerafila + descuentoalto * static_cast<int>(descuentos.size()) + piemarco;
// Every deduction of the scale has exactly one tick box.
constexpr bool casillasdedescuentosbien() {
    for (const haberes::escala::descuento& d : haberes::escala::descuentos) {
        int veces = 0;
        for (const casilladescuento& c : descuentos) veces += c.marca == d.marca ? 1 : 0;
        if (veces != 1) return false;
    }
    return std::size(descuentos) == haberes::escala::descuentos.size();
}
static_assert(casillasdedescuentosbien(), "cada descuento de la escala necesita una casilla en el marco «Descuentos»");

// Seniority frame Frame1: an option per band of the scale, in its order, with
// the band's caption, at left 120 in the frame, 1815 x 255; the band's percent
// is its tooltip and goes into porcantig, under the last band.
struct banda {
    const char* opcion;
    int arriba = 0;  // placed by its position in the list
};
inline constexpr int bandax = 120, bandaancho = 1815, bandaalto = 255;
inline constexpr vista opcionbanda = {.fondo = 0xFFFF80, .tinta = 0x000080};
inline constexpr auto bandas = apilados(std::to_array<banda>({
    {"Option1"}, {"Option2"}, {"Option3"}, {"Option4"}, {"Option5"}, {"Option6"},
    {"Option7"}, {"Option8"}, {"Option9"}, {"Option10"}, {"Option11"}, {"Option12"},
}), bandaalto);
// The window shows the bands of the scale in use, option by option.
static_assert(static_cast<int>(bandas.size()) == haberes::escala::cantidadbandas,
              "cada banda de la escala necesita su opción en el marco «Antigüedad», y nada más");
inline constexpr int porcantigarriba = primerafila + bandaalto * static_cast<int>(bandas.size()) + 15;
inline constexpr int porcantigalto = 375;
inline constexpr int antiguedadalto = porcantigarriba + porcantigalto + 120;

// The window's client area. Shape1 comes before the family controls it stands behind.
inline constexpr control ventana[] = {
    // Name line, picture, buttons and notice.
    {"Label5", clase::etiqueta, leyenda("Docente"), 420, 120, 2205, 360,
     {.fondo = 0x00FFFF, .tinta = 0x000080, .tipo = {familia::arial, 9.75, true},
      .enmarcado = true, .centrado = true}},
    {"Docente", clase::texto, "", 2625, 120, 3060, 345,
     {.fondo = 0x00FFFF, .tinta = 0x000080, .tipo = {familia::mssansserif, 9.75}}},
    {"Picture1", clase::dibujo, "", 7350, 360, 2955, 3060, {.fondo = 0x80FFFF}},
    {"Command1", clase::boton, "Calcular", 7875, 3720, 2055, 375, botonrosa, "Genera el recibo"},
    {"Command2", clase::boton, "Salir", 7875, 4320, 2055, 375, botonrosa},
    // The salary scale in use, and the button that changes it, in the free
    // space under "Salir".
    {"escalaenuso", clase::etiqueta, "", 7350, 4920, 2955, 570,
     {.fondo = 0xFFFFC0, .tinta = 0x000080, .tipo = {familia::arial, 8.25}, .enmarcado = true,
      .centrado = true}},
    {"elegirescala", clase::boton, "Cambiar escala…", 7875, 5640, 2055, 375, botonrosa,
     "Elija otra escala salarial instalada o abra un archivo de escala"},
    // A slip's entries kept in a file, and opened again next month.
    {"guardardatos", clase::boton, "Guardar datos…", 7875, 6120, 2055, 375, botonrosa,
     "Guarda los datos ingresados en un archivo, para abrirlos otro mes"},
    {"abrirdatos", clase::boton, "Abrir datos…", 7875, 6600, 2055, 375, botonrosa,
     "Abre los datos de un recibo guardado"},
    // The month the slip pays, in the free space under "Abrir datos…"; it
    // chooses the scale unless one was chosen by hand.
    {"rotuloperiodo", clase::etiqueta, leyenda("periodo"), 7350, 7080, 885, 345,
     {.fondo = 0xFFFFC0, .tinta = 0x000080, .tipo = {familia::arial, 9}, .enmarcado = true, .centrado = true}},
    {"periodo", clase::mes, "", 8280, 7080, 2025, 345,
     {.fondo = 0xFFFFC0, .tinta = 0x000080, .tipo = {familia::mssansserif, 8.25}},
     "El mes que paga el recibo: elige la escala vigente ese mes"},
    {"Text2", clase::texto,
     "Este simulador es de sueldo, por lo tanto no tiene incentivo doble, se deberá sumar aparte.",
     120, 7560, 9780, 345,
     {.fondo = 0xFFFF00, .tinta = 0xFF0000, .tipo = {familia::mssansserif, 9.75, true}}},
    {"Frame2", clase::marco, leyenda("categoria"), 135, 675, 6570, 735,
     {.fondo = 0xFFFFC0, .tinta = 0x0000FF, .tipo = {familia::mssansserif, 8.25}}},

    // Hour entries, below the category frame.
    {"numerohorasmed", clase::texto, cero, 2520, 2115, 855, 330, cajacentrada, ayudahoras, oculto},
    {"Label3", clase::etiqueta, leyenda("numerohorasmed"), 2280, 1515, 1365, 450, rotulohoras,
     nullptr, oculto},
    {"numerohorassup", clase::texto, cero, 4920, 2115, 855, 330, cajacentrada, ayudahoras, oculto},
    {"Label4", clase::etiqueta, leyenda("numerohorassup"), 4680, 1515, 1365, 450, rotulohoras,
     nullptr, oculto},
    {"numhorascod06", clase::texto, cero, 4920, 2520, 855, 285, cajacentrada, ayudahoras, oculto},
    {"Label2", clase::etiqueta, leyenda("numhorascod06"), 2040, 2520, 2745, 255,
     rotulohoras, nullptr, oculto},
    {"numhorasincen", clase::texto, cero, 4920, 2880, 855, 285, cajacentrada, ayudahoras, oculto},
    {"Label7", clase::etiqueta, leyenda("numhorasincen"), 2040, 2880, 2775, 255,
     rotulohoras, nullptr, oculto},
    {"numhorascod113", clase::texto, cero, 4920, 3210, 855, 285, cajacentrada, ayudahoras, oculto},
    {"Label6", clase::etiqueta, leyenda("numhorascod113"), 2040, 3240, 2745, 255,
     rotulohoras, nullptr, oculto},

    // Position summary, in the same area.
    {"codcartit", clase::etiqueta, leyenda("codigocargo"), 120, 2040, 1380, 330, titulocargo, nullptr, oculto},
    {"codcarval", clase::etiqueta, "", 120, 2505, 1380, 330, valorcargo, nullptr, oculto},
    {"puncartit", clase::etiqueta, leyenda("puntosbasicos"), 1560, 2040, 1380, 330, titulocargo, nullptr, oculto},
    {"puncarval", clase::etiqueta, "", 1560, 2505, 1380, 330, valorcargo, nullptr, oculto},
    {"punproljortit", clase::etiqueta, "Puntos prol jorn", 3000, 2040, 1380, 330, titulocargo, nullptr, oculto},
    {"punproljorval", clase::etiqueta, "", 3000, 2520, 1380, 330, valorcargo, nullptr, oculto},
    {"punjorcomtit", clase::etiqueta, "Puntos Jor comp", 4440, 2040, 1380, 330, titulocargo, nullptr, oculto},
    {"punjorcomval", clase::etiqueta, "", 4440, 2520, 1380, 330, valorcargo, nullptr, oculto},
    {"puntardiftit", clase::etiqueta, "Puntos tarea difer", 5880, 2040, 1380, 330, titulocargo, nullptr, oculto},
    {"puntardifval", clase::etiqueta, "", 5880, 2520, 1380, 330, valorcargo, nullptr, oculto},
    // The position's name on one line as wide as it needs, up to the picture;
    // a longer one takes two lines, down to the summary.
    {"cargoselect", clase::etiqueta, "", 315, 1455, 6915, 0,
     {.fondo = 0x80FF80, .tinta = 0x000080, .tipo = {familia::arial, 9.75}, .enmarcado = true,
      .tamano = medida::linea},
     nullptr, oculto},

    // Incentive, transport, zone and absences.
    {"opincentivo", clase::palanca, leyenda("opincentivo"), 105, 2880, 1380, 435,
     {.fondo = 0xFFFF00, .tinta = 0x000080, .tipo = {familia::arial, 9.75, true}},
     "Deshabilite si no se cobra"},
    {"transporte", clase::palanca, leyenda("transporte"), 120, 3840, 1335, 375, palancaamarilla},
    {"cantkm", clase::texto, cero, 1560, 3910, 615, 285, cajacentrada, "¿Cuántos Km semanales?", oculto},
    {"mensajekm", clase::etiqueta, leyenda("cantkm"), 2250, 3910, 2475, 285,
     {.fondo = 0xFFFFC0, .tipo = {familia::arial, 9}, .enmarcado = true, .centrado = true,
      .tamano = medida::alto},
     nullptr, oculto},
    {"zona", clase::combo, textozona, 120, 4320, 2295, 315,
     {.fondo = 0xFFFFC0, .tipo = {familia::mssansserif, 8.25}}},
    {"inasist", clase::palanca, leyenda("dinasist"), 120, 5400, 1380, 405, palancaamarilla,
     "Haga Click si tiene inasistencias"},
    {"dinasist", clase::texto, cero, 1800, 5450, 540, 270, cajacentrada, "Cantidad de días.", oculto},

    // Deductions and seniority frames.
    {"Frame3", clase::marco, "Descuentos", 2520, 4320, marcoancho, marcoalto,
     {.fondo = 0xFFFFC0, .tinta = 0x0000FF, .tipo = {familia::arial, 9.75}}},
    {"Frame1", clase::marco, leyenda("antig"), 4830, 3600, 2055, antiguedadalto,
     {.fondo = 0xFFFFC0, .tinta = 0x0000C0, .tipo = {familia::arial, 9.75}}},

    // Family group.
    {"Shape1", clase::rectangulo, "", 0, 6000, 2295, 1215, {.fondo = 0xFFFFC0}},
    {"hijos", clase::casilla, leyenda("hijos"), 120, 6120, 1335, 255, casillafamilia},
    {"cantidadhijos", clase::texto, cero, 1680, 6120, 495, 285, cajacentrada, ayudahijos, oculto},
    {"hijosdisc", clase::casilla, leyenda("hijosdisc"), 120, 6480, 1335, 255, casillafamilia},
    {"cantidadhijosdisc", clase::texto, cero, 1680, 6480, 495, 285, cajacentrada, ayudahijos, oculto},
    {"conyuge", clase::casilla, leyenda("conyuge"), 120, 6840, 1335, 255, casillafamilia},
};

// Category frame Frame2: one group of three options, none chosen at start.
inline constexpr vista opcioncategoria = {.fondo = 0xFFFF80, .tinta = 0x000080,
                                          .tipo = {familia::arial, 9.75, true}};
inline constexpr control categoria[] = {
    {"cargo", clase::opcion, "Cargo", 120, 240, 1575, 375, opcioncategoria,
     "Seleccione para evaluar un cargo"},
    {"horasmedio", clase::opcion, "Hs. N. Medio", 1920, 240, 2055, 375, opcioncategoria,
     "Seleccione para evaluar horas de nivel medio"},
    {"horassup", clase::opcion, "Hs. N. Superior", 4320, 240, 1935, 375, opcioncategoria,
     "Seleccione para evaluar horas de nivel superior"},
};

inline constexpr control antiguedad[] = {
    {"porcantig", clase::textofijo, "", 720, porcantigarriba, 615, porcantigalto,
     {.tinta = 0x000080, .tipo = {familia::arial, 9.75}, .centrado = true},
     leyenda("porcantig")},
};

// The check boxes that own a count box (travel also the caption beside it):
// the box shows while the check box is set and goes back to "0" when cleared.
struct casillaconcuenta {
    const char* casilla;
    const char* caja;
    const char* rotulo = nullptr;
};
inline constexpr casillaconcuenta casillasconcuenta[] = {
    {"hijos", "cantidadhijos"},
    {"hijosdisc", "cantidadhijosdisc"},
    {"inasist", "dinasist"},
    {"transporte", "cantkm", "mensajekm"},
};

// The position summary that the position dialog fills and shows.
inline constexpr const char* resumencargo[] = {
    "cargoselect", "codcartit", "codcarval", "puncartit", "puncarval", "punproljortit",
    "punproljorval", "punjorcomtit", "punjorcomval", "puntardiftit", "puntardifval"};

// For screen readers, what names each box: the label beside it, the toggle or
// check box that shows it; the zone box by the text it shows at start, the
// notice by what it is. porcantig takes its frame's caption on its own.
inline constexpr const char* textoaviso = "Aviso";
inline constexpr nombrede nombres[] = {
    {"Docente", "Label5"},
    {"numerohorasmed", "Label3"},
    {"numerohorassup", "Label4"},
    {"numhorascod06", "Label2"},
    {"numhorasincen", "Label7"},
    {"numhorascod113", "Label6"},
    {"cantkm", "mensajekm"},
    {"dinasist", "inasist"},
    {"cantidadhijos", "hijos"},
    {"cantidadhijosdisc", "hijosdisc"},
    {"zona", nullptr, textozona},
    {"Text2", nullptr, textoaviso},
    {"escalaenuso", nullptr, "Escala en uso"},
    {"periodo", "rotuloperiodo"},
};

// Focus order under Tab; hidden controls are skipped.
inline constexpr const char* ordenfoco[] = {
    "Docente", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
    "Option8", "Option9", "Option10", "Option11", "Iosper", "Osplad", "ULDEP", "APORTEJUB",
    "cajacomp", "Ley4035", "Seguro3011", "Command1", "numerohorasmed", "numerohorassup",
    "numhorascod06", "numhorasincen", "numhorascod113", "porcantig", "hijos", "conyuge",
    "Option12", "zona", "Command2", "cantidadhijos", "cargo", "horasmedio", "horassup",
    "dinasist", "inasist", "Picture1", "opincentivo", "hijosdisc", "cantidadhijosdisc", "Text2",
    "cantkm", "transporte", "elegirescala", "guardardatos", "abrirdatos", "periodo"};

}  // namespace pantallas::tablasingreso
