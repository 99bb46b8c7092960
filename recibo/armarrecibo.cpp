// The receipt of one calculation: header, side texts, rows and totals.
#include <string_view>

#include "escalas.h"
#include "explicacion.h"
#include "periodo.h"
#include "recibo.h"
#include "renglones.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

// The position's code is named as the windows name it.
constexpr std::string_view titulocodigocargo = entradade("codigocargo").leyenda;
// Heading and level names that replace the position's code heading and name when the slip is for
// hours.
constexpr std::string_view titulocantidadhoras = "Cantidad de horas";
constexpr std::string_view carselmedio = "Horas de nivel medio";
constexpr std::string_view carselsuperior = "Horas de nivel superior";

// A position shows its code, listed points and name; hours show the hours
// typed, their points figure and the level.
void encabezado(const datosdocente& datos, const liquidacion& liq, char separador,
                recibo& destino) {
    destino.docente = datos.Docente;
    // Both hours levels take this branch; it returns early, so proljor, jorcom and tardif keep the
    // values a fresh recibo holds.
    if (datos.categoria == categoria::horasmedio || datos.categoria == categoria::horassup) {
        destino.titulonumcargo = titulocantidadhoras;
        destino.numcargo = horastecleadas(datos);
        // For hours the points figure is the computed liq.puntoshoras written with the separator;
        // a test expects 485,25 for 7,5 typed hours.
        destino.punbasicos = textoreal(liq.puntoshoras, separador);
        destino.carsel =
            datos.categoria == categoria::horasmedio ? carselmedio : carselsuperior;
        destino.muestrapuntos = false;
        return;
    }
    destino.titulonumcargo = titulocodigocargo;
    destino.numcargo = datos.codigocargo;
    // A position slip shows the points text as typed, unconverted.
    destino.punbasicos = datos.puntosbasicos;
    destino.carsel = datos.cargox;
    destino.muestrapuntos = true;
    destino.proljor = datos.proljor;
    destino.jorcom = datos.jorcom;
    destino.tardif = datos.tardif;
}

// Amounts are always written; the four explanations are filled only when a traza was kept, which
// liquidar does only when asked to explain.
void totales(const liquidacion& liq, char separador, const registro* traza, recibo& destino) {
    destino.thaberes = pesos(liq.totalhaberes, separador);
    destino.tdescuentos = pesos(liq.totaldescuentos, separador);
    destino.liquido = pesos(liq.liquido, separador);
    if (traza == nullptr) return;
    destino.explicacionthaberes = explicar(*traza, campo::totalhaberes, separador);
    destino.explicaciontdescuentos = explicar(*traza, campo::totaldescuentos, separador);
    destino.explicacionliquido = explicar(*traza, campo::liquido, separador);
    destino.explicacionremunerativo = explicar(*traza, campo::remunerativo, separador);
}

}  // namespace

std::vector<datolateral> datoslaterales(const recibo& r) {
    std::vector<datolateral> datos;
    for (const descripcionlateral& l : lateral) {
        // Rows marked depuntos are dropped for hours slips, since encabezado clears muestrapuntos
        // there.
        if (l.depuntos && !r.muestrapuntos) continue;
        // A row with no caption of its own takes titulonumcargo, so it reads "Cantidad de horas"
        // or the code caption as encabezado chose; its text is the recibo member the row points
        // to.
        datos.push_back({l.clave, l.leyenda != nullptr ? std::string(l.leyenda) : r.titulonumcargo, r.*l.texto});
    }
    return datos;
}

std::string lineaescala(const recibo& r) { return rotuloescala + r.escala; }

recibo armarrecibo(const datosdocente& datos, const datosleidos& leidos, const liquidacion& liq,
                   const escalasalarial& escala, char separador, const registro* traza) {
    // Each step fills the same recibo in place: header, scale name, period, rows, then totals, and
    // the result is returned by value.
    recibo nuevo;
    encabezado(datos, liq, separador, nuevo);
    nuevo.escala = nombrecompleto(escala);
    nuevo.periodo = rotuloperiodo(datos.periodo);
    agregarrenglones({datos, leidos, liq, escala, separador, traza}, nuevo);
    totales(liq, separador, traza, nuevo);
    return nuevo;
}

}  // namespace haberes
