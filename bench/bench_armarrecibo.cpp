// The receipt builder alone and after the calculation, per slip.
#include <benchmark/benchmark.h>

#include "cadena.h"
#include "calcular.h"
#include "ejemplos.h"
#include "recibo.h"

namespace {

using namespace haberes;

void armar(benchmark::State& estado, const ejemplos::ejemplo& e) {
    const datosleidos leidos = leerentradas(e.datos, ejemplos::escala(), ',');
    const liquidacion liq = calcular(leidos, ejemplos::escala());
    for (auto _ : estado) benchmark::DoNotOptimize(armarrecibo(e.datos, leidos, liq, ejemplos::escala(), ','));
    estado.SetItemsProcessed(estado.iterations());
}

// Reading the entries, the calculation and the receipt, as the windows and the
// command-line tool run them.
void calcularyarmar(benchmark::State& estado, const ejemplos::ejemplo& e) {
    for (auto _ : estado) benchmark::DoNotOptimize(liquidar(e.datos, ejemplos::escala(), ',', false));
    estado.SetItemsProcessed(estado.iterations());
}

// The same with every row and total explained.
void conexplicacion(benchmark::State& estado, const ejemplos::ejemplo& e) {
    for (auto _ : estado) benchmark::DoNotOptimize(liquidar(e.datos, ejemplos::escala(), ',', true));
    estado.SetItemsProcessed(estado.iterations());
}

// Position 604 and the longest receipt, every row that can show at once.
BENCHMARK_CAPTURE(armar, cargo604, ejemplos::cargo604());
BENCHMARK_CAPTURE(armar, maslargo, ejemplos::maslargo());
BENCHMARK_CAPTURE(calcularyarmar, cargo604, ejemplos::cargo604());
BENCHMARK_CAPTURE(calcularyarmar, maslargo, ejemplos::maslargo());
BENCHMARK_CAPTURE(conexplicacion, cargo604, ejemplos::cargo604());
BENCHMARK_CAPTURE(conexplicacion, maslargo, ejemplos::maslargo());

}  // namespace

BENCHMARK_MAIN();
