// The amounts of one calculation and its receipt as JSON.
#include "salida.h"

#include <charconv>
#include <string>
#include <string_view>

#include "campos.h"

namespace haberes {
namespace {

using json = nlohmann::ordered_json;

constexpr char puntodecimal = '.';

// The points figure as the receipt shows it (at most 15 significant digits),
// so 7.5 hours give 485.25 rather than the last bits of the product.
double puntosmostrados(double puntos) {
    const std::string mostrado = textoreal(puntos, puntodecimal);
    double leido = puntos;
    std::from_chars(mostrado.data(), mostrado.data() + mostrado.size(), leido);
    return leido;
}

json celda(const std::optional<std::string>& texto) {
    return texto ? json(*texto) : json(nullptr);
}

constexpr std::string_view campoexplicacion = "explicacion";

json escribirrenglon(const renglon& fila, bool explicacion) {
    json salida = json::object();
    salida["cod"] = fila.cod;
    salida["cantidad"] = celda(fila.cantidad);
    salida["descripcion"] = fila.descripcion;
    salida["haber"] = celda(fila.haber);
    salida["descuento"] = celda(fila.descuento);
    if (explicacion) salida[std::string(campoexplicacion)] = fila.explicacion;
    return salida;
}

}  // namespace

json escribirliquidacion(const liquidacion& liq) {
    json salida = json::object();
    // Every amount of the calculation under its key, in the order of the record.
    for (const descripcioncampo& campo : campos)
        salida[std::string(campo.clave)] = monto(liq, campo.id).texto(puntodecimal);
    salida["zonapct"] = liq.zonapct;
    salida["conminimo"] = liq.conminimo;
    salida["puntoshoras"] = puntosmostrados(liq.puntoshoras);
    return salida;
}

json escribirrecibo(const recibo& hecho, bool explicaciones) {
    json salida = json::object();
    json& renglones = salida["renglones"] = json::array();
    for (int i = 0; i < hecho.usados; ++i) renglones.push_back(escribirrenglon(hecho.renglones[i], explicaciones));
    salida["usados"] = hecho.usados;
    salida["docente"] = hecho.docente;
    salida["titulonumcargo"] = hecho.titulonumcargo;
    salida["numcargo"] = hecho.numcargo;
    salida["punbasicos"] = hecho.punbasicos;
    salida["carsel"] = hecho.carsel;
    salida["muestrapuntos"] = hecho.muestrapuntos;
    salida["thaberes"] = hecho.thaberes;
    salida["tdescuentos"] = hecho.tdescuentos;
    salida["liquido"] = hecho.liquido;
    if (explicaciones)
        salida[std::string(campoexplicacion)] = {
            {"thaberes", hecho.explicacionthaberes},
            {"tdescuentos", hecho.explicaciontdescuentos},
            {"liquido", hecho.explicacionliquido},
            {"remunerativo", hecho.explicacionremunerativo},
        };
    return salida;
}

}  // namespace haberes
