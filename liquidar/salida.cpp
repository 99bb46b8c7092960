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

json escribirrenglon(const renglon& fila) {
    return json{
        {"cod", fila.cod},
        {"cantidad", celda(fila.cantidad)},
        {"descripcion", fila.descripcion},
        {"haber", celda(fila.haber)},
        {"descuento", celda(fila.descuento)},
    };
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

json escribirrecibo(const recibo& hecho) {
    json renglones = json::array();
    for (int i = 0; i < hecho.usados; ++i) renglones.push_back(escribirrenglon(hecho.renglones[i]));
    return json{
        {"renglones", std::move(renglones)},
        {"usados", hecho.usados},
        {"docente", hecho.docente},
        {"titulonumcargo", hecho.titulonumcargo},
        {"numcargo", hecho.numcargo},
        {"punbasicos", hecho.punbasicos},
        {"carsel", hecho.carsel},
        {"muestrapuntos", hecho.muestrapuntos},
        {"thaberes", hecho.thaberes},
        {"tdescuentos", hecho.tdescuentos},
        {"liquido", hecho.liquido},
    };
}

}  // namespace haberes
