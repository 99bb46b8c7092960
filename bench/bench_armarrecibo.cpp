// The receipt builder alone and after the calculation, per slip.
#include <benchmark/benchmark.h>

#include "calcular.h"
#include "recibo.h"

namespace {

using namespace haberes;

// Example A: a position with seniority, zone and three deductions (11 rows).
datosdocente ejemploA() {
    datosdocente d;
    d.Docente = "Perez Ana";
    d.categoria = categoria::cargo;
    d.codigocargo = "604";
    d.cargox = " ASESOR PEDAGOGICO";
    d.puntosbasicos = d.punbas = "3146";
    d.jorcom = d.proljor = d.tardif = "0";
    d.antig = 30;
    d.porcantig = "30 %";
    d.zona = 2;
    d.Iosper = d.APORTEJUB = d.ULDEP = true;
    return d;
}

// The largest receipt: every earnings row and every deduction (25 rows).
datosdocente completo() {
    datosdocente d = ejemploA();
    d.punbas = "971";
    d.jorcom = "155";
    d.proljor = "300";
    d.tardif = "17";
    d.transporte = true;
    d.cantkm = "10";
    d.hijos = d.hijosdisc = d.conyuge = true;
    d.cantidadhijos = "1";
    d.cantidadhijosdisc = "2";
    d.dinasist = "1";
    d.Osplad = d.Ley4035 = d.cajacomp = d.Seguro3011 = true;
    return d;
}

void armar(benchmark::State& estado, const datosdocente& datos) {
    const datosleidos leidos = leerentradas(datos, ',');
    const liquidacion liq = calcular(leidos);
    for (auto _ : estado) benchmark::DoNotOptimize(armarrecibo(datos, leidos, liq, ','));
    estado.SetItemsProcessed(estado.iterations());
}

// Reading the entries, the calculation and the receipt, as the windows and the
// command-line tool run them.
void calcularyarmar(benchmark::State& estado, const datosdocente& datos) {
    for (auto _ : estado) {
        const datosleidos leidos = leerentradas(datos, ',');
        benchmark::DoNotOptimize(armarrecibo(datos, leidos, calcular(leidos), ','));
    }
    estado.SetItemsProcessed(estado.iterations());
}

// The same with every row and total explained.
void conexplicacion(benchmark::State& estado, const datosdocente& datos) {
    registro traza;
    for (auto _ : estado) {
        const datosleidos leidos = leerentradas(datos, ',');
        const liquidacion liq = calcular(leidos, &traza);
        benchmark::DoNotOptimize(armarrecibo(datos, leidos, liq, ',', &traza));
    }
    estado.SetItemsProcessed(estado.iterations());
}

BENCHMARK_CAPTURE(armar, ejemploA, ejemploA());
BENCHMARK_CAPTURE(armar, completo, completo());
BENCHMARK_CAPTURE(calcularyarmar, ejemploA, ejemploA());
BENCHMARK_CAPTURE(calcularyarmar, completo, completo());
BENCHMARK_CAPTURE(conexplicacion, ejemploA, ejemploA());
BENCHMARK_CAPTURE(conexplicacion, completo, completo());

}  // namespace

BENCHMARK_MAIN();
