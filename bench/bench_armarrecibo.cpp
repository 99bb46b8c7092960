// The receipt builder alone and after the calculation, per slip.
#include <benchmark/benchmark.h>

#include "calcular.h"
#include "ejemplos.h"
#include "recibo.h"

namespace {

using namespace haberes;

void armar(benchmark::State& estado, const ejemplos::ejemplo& e) {
    const liquidacion liq = calcular(e.datos, ',');
    for (auto _ : estado) benchmark::DoNotOptimize(armarrecibo(e.datos, liq, ','));
    estado.SetItemsProcessed(estado.iterations());
}

void calcularyarmar(benchmark::State& estado, const ejemplos::ejemplo& e) {
    for (auto _ : estado) benchmark::DoNotOptimize(armarrecibo(e.datos, calcular(e.datos, ','), ','));
    estado.SetItemsProcessed(estado.iterations());
}

// Position 604 (11 rows) and the longest receipt (25 rows).
BENCHMARK_CAPTURE(armar, cargo604, ejemplos::cargo604());
BENCHMARK_CAPTURE(armar, maslargo, ejemplos::maslargo());
BENCHMARK_CAPTURE(calcularyarmar, cargo604, ejemplos::cargo604());
BENCHMARK_CAPTURE(calcularyarmar, maslargo, ejemplos::maslargo());

}  // namespace

BENCHMARK_MAIN();
