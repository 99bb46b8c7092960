// A whole slip from arbitrary facts: every entry text, any category (also
// none), any flags, any seniority percent and zone index, either separator;
// through calcular and armarrecibo. Besides not crashing, checks what every
// slip keeps: the totals are the sums of their items, the rows follow their
// fixed order and show each amount of the calculation, an entry that cannot
// be read stops the calculation with errorentrada, never a slip, and recording
// the calculation changes no amount while every explanation ends in the
// amount it explains.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "calcular.h"
#include "escala.h"
#include "hechos.h"
#include "invariantes.h"
#include "invisibles.h"
#include "recomputo.h"
#include "lectura.h"
#include "leerescala.h"
#include "periodo.h"
#include "recibo.h"
#include "verificar.h"

namespace {

using namespace haberes;

// Whether calcular should be able to read every entry of these facts, as the
// readers themselves see them.
bool todolegible(const datosdocente& d, char s) {
    // Points and kilometres must be 0 or more; hours 0 to the most the scale
    // lets a slip of the level have; days of absence 0 to the days of the
    // month (of the longest when none is given); children whole, 0 to 255.
    const auto puntos = [s](const std::string& t) { return leerentero16(t, s).value_or(-1) >= 0; };
    const double maximohoras = escalaincluida().valor(escala::nivel(d.categoria).maximohoras);
    const auto horas = [s, maximohoras](const std::string& t) {
        const double h = leerreal(t, s).value_or(-1);
        return h >= 0 && h <= maximohoras;
    };
    const int diasmes = periodovalido(d.periodo) ? diasdelmes(d.periodo) : 31;
    const double dias = leerreal(d.dinasist, s).value_or(-1);
    const auto cantidad = [s](const std::string& t) {
        const double n = leerreal(t, s).value_or(-1);
        return n >= 0 && n <= 255 && n == std::floor(n);
    };
    // A name with a control character or a mark that turns the text is refused.
    if (primerinvisible(d.Docente)) return false;
    bool legible = true;
    switch (d.categoria) {
        case categoria::ninguna:
            return false;
        case categoria::cargo:
            legible = puntos(d.punbas) && puntos(d.jorcom) && puntos(d.proljor) && leerimporte(d.tardif, s);
            break;
        case categoria::horasmedio:
        case categoria::horassup:
            legible = horas(d.categoria == categoria::horasmedio ? d.numerohorasmed : d.numerohorassup) &&
                      horas(d.numhorascod06) && horas(d.numhorasincen) && horas(d.numhorascod113);
            break;
    }
    const bool banda = escala::bandade(escalaincluida(), d.antig) != nullptr;
    const bool zona = d.zona == escala::sinzona || escala::zonade(escalaincluida(), d.zona) != nullptr;
    return legible && banda && zona && (!d.transporte || puntos(d.cantkm)) &&
           (!d.hijos || cantidad(d.cantidadhijos)) && (!d.hijosdisc || cantidad(d.cantidadhijosdisc)) &&
           dias >= 0 && dias <= diasmes;
}

// Amounts too large for an importe can only come from the unbounded entries:
// the hours and the tarea diferenciada points.
double mayorentrada(const datosdocente& d, char s) {
    double mayor = 0;
    for (const std::string* texto : {&d.numerohorasmed, &d.numerohorassup, &d.numhorascod06,
                                     &d.numhorascod113, &d.tardif})
        mayor = std::fmax(mayor, std::fabs(leerreal(*texto, s).value_or(0)));
    return mayor;
}

void calcularyarmar(const datosdocente& d, char s) {
    const std::string caso = describir(d, s);
    liquidacion liq;
    try {
        liq = calcular(d, escalaincluida(), s);
    } catch (const errorentrada& e) {
        verificar(!todolegible(d, s) || mayorentrada(d, s) > 1e9,
                  std::string("entradas legibles dieron errorentrada: ") + e.what(), caso);
        verificar(std::string(e.what()).size() > 0, "errorentrada sin mensaje", caso);
        return;
    } catch (const std::exception& e) {
        fallar(std::string("calcular lanzó otra excepción que errorentrada: ") + e.what(), caso);
    } catch (...) {
        fallar("calcular lanzó algo que no es una excepción estándar", caso);
    }
    verificar(d.categoria != categoria::ninguna, "sin categoría hubo recibo", caso);
    verificar(todolegible(d, s), "una entrada ilegible dio un recibo", caso);
    verificar(calcular(d, escalaincluida(), s) == liq, "los mismos datos dieron otra liquidación", caso);
    verificarliquidacion(liq, caso);

    const datosleidos leidos = leerentradas(d, escalaincluida(), s);
    registro traza;
    verificar(calcular(leidos, escalaincluida(), &traza) == liq, "registrar el cálculo cambió la liquidación", caso);
    recibo hecho;
    recibo explicado;
    try {
        hecho = armarrecibo(d, leidos, liq, escalaincluida(), s);
        explicado = armarrecibo(d, leidos, liq, escalaincluida(), s, &traza);
    } catch (const std::exception& e) {
        fallar(std::string("armarrecibo lanzó una excepción: ") + e.what(), caso);
    }
    verificarrecibo(d, liq, hecho, s, caso);
    verificarsumas(d, liq, hecho, caso);
    verificarexplicaciones(liq, hecho, explicado, s, caso);
    verificarrecomputo(traza, liq, s, caso);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    FuzzedDataProvider proveedor(datos, largo);
    const char separador = proveedor.ConsumeBool() ? ',' : '.';
    const datosdocente d = hechosdesde(proveedor, separador);
    calcularyarmar(d, separador);
    return 0;
}
