// The amounts of one calculation and its receipt as JSON.
#include "salida.h"

#include <charconv>
#include <string>
#include <string_view>

#include "campos.h"

namespace haberes {
namespace {

constexpr char puntodecimal = '.';

// The points figure as the receipt shows it (at most 15 significant digits),
// so 7.5 hours give 485.25 rather than the last bits of the product.
double puntosmostrados(double puntos) {
    const std::string mostrado = textoreal(puntos, puntodecimal);
    double leido = puntos;
    std::from_chars(mostrado.data(), mostrado.data() + mostrado.size(), leido);
    return leido;
}

// A cell of a row after its name: its text, or null when it is not shown.
void celda(std::string_view nombre, const std::optional<std::string>& texto, escritorjson& salida) {
    if (texto) {
        salida.clavetexto(nombre, *texto);
        return;
    }
    salida.clave(nombre);
    salida.nulo();
}

// A text value after its name.
void nombrado(std::string_view nombre, const std::string& texto, escritorjson& salida) {
    salida.clavetexto(nombre, texto);
}

constexpr std::string_view campoexplicacion = "explicacion";

void escribirrenglon(const renglon& fila, bool explicacion, escritorjson& salida) {
    salida.abrirobjeto();
    nombrado("cod", fila.cod, salida);
    celda("cantidad", fila.cantidad, salida);
    nombrado("descripcion", fila.descripcion, salida);
    celda("haber", fila.haber, salida);
    celda("descuento", fila.descuento, salida);
    if (explicacion) nombrado(campoexplicacion, fila.explicacion, salida);
    salida.cerrarobjeto();
}

}  // namespace

void escribirliquidacion(const liquidacion& liq, escritorjson& salida) {
    salida.abrirobjeto();
    char cifras[importe::textomaximo];
    // Every amount of the calculation under its key, in the order of the record.
    for (const descripcioncampo& campo : campos) {
        const char* fin = monto(liq, campo.id).escribir(cifras, puntodecimal);
        salida.clavetexto(campo.clave, {cifras, static_cast<std::size_t>(fin - cifras)});
    }
    salida.clave("zonapct");
    salida.entero(liq.zonapct);
    salida.clave("conminimo");
    salida.marca(liq.conminimo);
    salida.clave("puntoshoras");
    salida.real(puntosmostrados(liq.puntoshoras));
    salida.cerrarobjeto();
}

void escribirrecibo(const recibo& hecho, bool explicaciones, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clave("renglones");
    salida.abrirarreglo();
    for (int i = 0; i < hecho.usados; ++i) escribirrenglon(hecho.renglones[i], explicaciones, salida);
    salida.cerrararreglo();
    salida.clave("usados");
    salida.entero(hecho.usados);
    nombrado("docente", hecho.docente, salida);
    if (!hecho.periodo.empty()) nombrado("periodo", hecho.periodo, salida);
    nombrado("titulonumcargo", hecho.titulonumcargo, salida);
    nombrado("numcargo", hecho.numcargo, salida);
    nombrado("punbasicos", hecho.punbasicos, salida);
    nombrado("carsel", hecho.carsel, salida);
    salida.clave("muestrapuntos");
    salida.marca(hecho.muestrapuntos);
    nombrado("thaberes", hecho.thaberes, salida);
    nombrado("tdescuentos", hecho.tdescuentos, salida);
    nombrado("liquido", hecho.liquido, salida);
    if (explicaciones) {
        salida.clave(campoexplicacion);
        salida.abrirobjeto();
        nombrado("thaberes", hecho.explicacionthaberes, salida);
        nombrado("tdescuentos", hecho.explicaciontdescuentos, salida);
        nombrado("liquido", hecho.explicacionliquido, salida);
        nombrado("remunerativo", hecho.explicacionremunerativo, salida);
        salida.cerrarobjeto();
    }
    salida.cerrarobjeto();
}

}  // namespace haberes
