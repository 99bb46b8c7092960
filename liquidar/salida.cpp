// The amounts of one calculation and its receipt as JSON.
#include "salida.h"

#include <charconv>
#include <string>
#include <string_view>

namespace haberes {
namespace {

using json = nlohmann::ordered_json;

constexpr char puntodecimal = '.';

struct campoimporte {
    std::string_view nombre;
    importe liquidacion::*monto;
};

// Every amount of the calculation, in the order of the record.
constexpr campoimporte importes[] = {
    {"asignacion", &liquidacion::asignacion},
    {"jornadacompleta", &liquidacion::jornadacompleta},
    {"prolongacion", &liquidacion::prolongacion},
    {"jornadas", &liquidacion::jornadas},
    {"tareadiferenciada", &liquidacion::tareadiferenciada},
    {"antiguedad", &liquidacion::antiguedad},
    {"zonaimporte", &liquidacion::zonaimporte},
    {"adicart23", &liquidacion::adicart23},
    {"productividad", &liquidacion::productividad},
    {"incentivonacion", &liquidacion::incentivonacion},
    {"cod113", &liquidacion::cod113},
    {"plusproductividad", &liquidacion::plusproductividad},
    {"reajuste", &liquidacion::reajuste},
    {"remunerativo", &liquidacion::remunerativo},
    {"adicminimo", &liquidacion::adicminimo},
    {"transportekm", &liquidacion::transportekm},
    {"salfamhijo", &liquidacion::salfamhijo},
    {"salfamhijodisc", &liquidacion::salfamhijodisc},
    {"familianumerosa", &liquidacion::familianumerosa},
    {"salfamcony", &liquidacion::salfamcony},
    {"desciosper", &liquidacion::desciosper},
    {"descosplad", &liquidacion::descosplad},
    {"descaportejub", &liquidacion::descaportejub},
    {"descley4035", &liquidacion::descley4035},
    {"desculdep", &liquidacion::desculdep},
    {"desccajacomp", &liquidacion::desccajacomp},
    {"descseguro", &liquidacion::descseguro},
    {"totalhaberes", &liquidacion::totalhaberes},
    {"totaldescuentos", &liquidacion::totaldescuentos},
    {"liquido", &liquidacion::liquido},
};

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
    for (const campoimporte& campo : importes)
        salida[std::string(campo.nombre)] = (liq.*campo.monto).texto(puntodecimal);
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
