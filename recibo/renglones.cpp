// The receipt rows in their fixed order, each appended only when its item applies.
#include "renglones.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "escala.h"
#include "lectura.h"

namespace haberes {
namespace {

constexpr std::string_view signopesos = "$";
constexpr std::string_view porciento = " %";

// Quantity of row "014", written by the regional setting («0,7»).
constexpr double cantidadproductividad = 0.7;
// Quantity of row "188", written with a point whatever the regional setting.
constexpr std::string_view cantidadplus = "7.0";
// Quantity of row "001" for a position.
constexpr std::string_view unaposicion = "1";

// The receipt writes an hours figure as typed while it is below the most hours
// the item pays, and that cap from there on.
struct topeshoras {
    int cod06;
    int incentivo;
    int cod113;
};
constexpr topeshoras topesmedio{static_cast<int>(escala::topehorascod06medio), 30, 30};
constexpr topeshoras topessuperior{static_cast<int>(escala::topehorascod06superior), 24, 24};

struct filadescuento {
    bool datosdocente::*marcado;
    std::string_view cod;
    std::string_view tasa;
    std::string_view descripcion;
    importe liquidacion::*monto;
};

// The seven deductions, in the order they are listed on the receipt. The rates
// are fixed texts: "0,6" and "4,5" keep their comma under any setting.
constexpr filadescuento descuentos[] = {
    {&datosdocente::Iosper, "505", "3", "IOSPER", &liquidacion::desciosper},
    {&datosdocente::Osplad, "508", "3", "OSPLAD", &liquidacion::descosplad},
    {&datosdocente::APORTEJUB, "502", "16", "Aporte Jub.", &liquidacion::descaportejub},
    {&datosdocente::Ley4035, "504", "0,6", "Ley 4035", &liquidacion::descley4035},
    {&datosdocente::ULDEP, "332", "2", "ULDEP", &liquidacion::desculdep},
    {&datosdocente::cajacomp, "512", "4,5", "Caja Comp.", &liquidacion::desccajacomp},
    {&datosdocente::Seguro3011, "510", "2", "Seguro 3011", &liquidacion::descseguro},
};

bool esposicion(const datosdocente& datos) { return datos.categoria == categoria::cargo; }
bool eshoras(const datosdocente& datos) {
    return datos.categoria == categoria::horasmedio || datos.categoria == categoria::horassup;
}
const topeshoras& topes(const datosdocente& datos) {
    return datos.categoria == categoria::horassup ? topessuperior : topesmedio;
}

// The entries were read once by the calculation that came before; an entry
// that cannot be read counts 0 here.
std::int16_t entero16(const std::string& texto, char separador) {
    return leerentero16(texto, separador).value_or(0);
}
int cuenta(bool marcado, const std::string& texto, char separador) {
    return marcado ? leerbyte(texto, separador).value_or(0) : 0;
}

std::string horastopadas(const std::string& texto, int tope, char separador) {
    const double horas = leerreal(texto, separador).value_or(0);
    return horas < tope ? texto : std::to_string(tope);
}
// An hours quantity for hours categories; empty for a position.
std::string cantidadhoras(const datosdocente& datos, const std::string& texto, int tope,
                          char separador) {
    return eshoras(datos) ? horastopadas(texto, tope, separador) : std::string();
}

// The next free row of the grid, filled in place.
renglon* siguiente(recibo& destino) {
    return destino.usados < filasrecibo ? &destino.renglones[destino.usados++] : nullptr;
}
void agregarhaber(recibo& destino, std::string_view cod, std::optional<std::string> cantidad,
                  std::string_view descripcion, std::string monto) {
    renglon* fila = siguiente(destino);
    if (fila == nullptr) return;
    fila->cod = cod;
    fila->cantidad = std::move(cantidad);
    fila->descripcion = descripcion;
    fila->haber = std::move(monto);
}
void agregardescuento(recibo& destino, std::string_view cod, std::string cantidad,
                      std::string_view descripcion, std::string monto) {
    renglon* fila = siguiente(destino);
    if (fila == nullptr) return;
    fila->cod = cod;
    fila->cantidad = std::move(cantidad);
    fila->descripcion = descripcion;
    fila->descuento = std::move(monto);
}

void asignacion(const datosdocente& datos, const liquidacion& liq, char separador,
                recibo& destino) {
    std::string_view descripcion = "Asign. de la categoría";
    std::string cantidad(unaposicion);
    if (datos.categoria == categoria::horasmedio) descripcion = "Hs. N. Medio";
    if (datos.categoria == categoria::horassup) descripcion = "Hs. N. Superior";
    if (eshoras(datos)) cantidad = horastecleadas(datos);
    agregarhaber(destino, "001", cantidad, descripcion, pesosjunto(liq.asignacion, separador));
}

// Both "052" rows show the sum jornadas; the totals count it once.
void suplementosposicion(const datosdocente& datos, const liquidacion& liq, char separador,
                         recibo& destino) {
    if (!esposicion(datos)) return;
    if (entero16(datos.jorcom, separador) >= 1)
        agregarhaber(destino, "052", "", "Jornada completa", pesos(liq.jornadas, separador));
    if (entero16(datos.proljor, separador) >= 1)
        agregarhaber(destino, "052", "", "Prol. de Jornada", pesos(liq.jornadas, separador));
    if (leerimporte(datos.tardif, separador).value_or(importe()) > importe())
        agregarhaber(destino, "016", "", "Tarea diferenciada",
                     pesos(liq.tareadiferenciada, separador));
}

void antiguedadyzona(const datosdocente& datos, const liquidacion& liq, char separador,
                     recibo& destino) {
    if (datos.antig != 0)
        agregarhaber(destino, "010", datos.porcantig, "Antigüedad",
                     pesos(liq.antiguedad, separador));
    if (liq.zonapct != 0)
        agregarhaber(destino, "078", std::to_string(liq.zonapct) + std::string(porciento),
                     "As. por zona", pesos(liq.zonaimporte, separador));
}

void adicionalesnacion(const datosdocente& datos, const liquidacion& liq, char separador,
                       recibo& destino) {
    agregarhaber(destino, "006",
                 cantidadhoras(datos, datos.numhorascod06, topes(datos).cod06, separador),
                 "Adic. Art 2 y 3 Dcrto 5863/05", pesos(liq.adicart23, separador));
    agregarhaber(destino, "014", textoreal(cantidadproductividad, separador),
                 "Product Dcrto 5863/05", pesos(liq.productividad, separador));
    if (liq.incentivonacion > importe())
        agregarhaber(destino, "084",
                     cantidadhoras(datos, datos.numhorasincen, topes(datos).incentivo,
                                   separador),
                     "Incentivo de Nación", pesos(liq.incentivonacion, separador));
    agregarhaber(destino, "113",
                 cantidadhoras(datos, datos.numhorascod113, topes(datos).cod113, separador),
                 "Negro de Nación", pesos(liq.cod113, separador));
    agregarhaber(destino, "188", std::string(cantidadplus), "Plus Productividad",
                 pesos(liq.plusproductividad, separador));
}

void minimoytransporte(const datosdocente& datos, const liquidacion& liq, char separador,
                       recibo& destino) {
    if (liq.conminimo)
        agregarhaber(destino, "172", "", "Adic para mínimo", pesos(liq.adicminimo, separador));
    if (datos.transporte)
        agregarhaber(destino, "029", "", "transporte por KM",
                     pesos(liq.transportekm, separador));
}

// A count whose box is not ticked counts 0, also towards the large family.
void asignacionesfamiliares(const datosdocente& datos, const liquidacion& liq, char separador,
                            recibo& destino) {
    const int hijos = cuenta(datos.hijos, datos.cantidadhijos, separador);
    const int hijosdisc = cuenta(datos.hijosdisc, datos.cantidadhijosdisc, separador);
    if (datos.hijos)
        agregarhaber(destino, "1001", std::to_string(hijos), "Sal fam hijo",
                     pesos(liq.salfamhijo, separador));
    if (datos.hijosdisc)
        agregarhaber(destino, "1002", std::to_string(hijosdisc), "Sal fam hijo diferenciado",
                     pesos(liq.salfamhijodisc, separador));
    if (hijos + hijosdisc >= escala::hijosfamilianumerosa)
        agregarhaber(destino, "1003", std::to_string(hijos + hijosdisc), "Familia numerosa",
                     pesos(liq.familianumerosa, separador));
    if (datos.conyuge)
        agregarhaber(destino, "1010", std::nullopt, "Sal fam Cony",
                     pesos(liq.salfamcony, separador));
}

}  // namespace

std::string pesos(importe monto, char separador) {
    return std::string(signopesos) + ' ' + monto.texto(separador);
}

std::string pesosjunto(importe monto, char separador) {
    return std::string(signopesos) + monto.texto(separador);
}

const std::string& horastecleadas(const datosdocente& datos) {
    return datos.categoria == categoria::horassup ? datos.numerohorassup
                                                  : datos.numerohorasmed;
}

void agregarhaberes(const datosdocente& datos, const liquidacion& liq, char separador,
                    recibo& destino) {
    asignacion(datos, liq, separador, destino);
    suplementosposicion(datos, liq, separador, destino);
    antiguedadyzona(datos, liq, separador, destino);
    adicionalesnacion(datos, liq, separador, destino);
    minimoytransporte(datos, liq, separador, destino);
    asignacionesfamiliares(datos, liq, separador, destino);
}

void agregardescuentos(const datosdocente& datos, const liquidacion& liq, char separador,
                       recibo& destino) {
    if (liq.reajuste > importe())
        agregardescuento(destino, "440", datos.dinasist, "Reajuste cod. 188",
                         pesos(liq.reajuste, separador));
    for (const filadescuento& fila : descuentos)
        if (datos.*fila.marcado)
            agregardescuento(destino, fila.cod, std::string(fila.tasa) + std::string(porciento),
                             fila.descripcion, pesos(liq.*fila.monto, separador));
}

}  // namespace haberes
