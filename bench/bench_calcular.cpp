#include <benchmark/benchmark.h>

#include "calcular.h"
#include "ejemplos.h"

namespace {

void calcularejemplo(benchmark::State& estado, const ejemplos::ejemplo& e) {
    for (auto _ : estado) benchmark::DoNotOptimize(haberes::calcular(e.datos, ','));
}
BENCHMARK_CAPTURE(calcularejemplo, cargo604, ejemplos::cargo604());
BENCHMARK_CAPTURE(calcularejemplo, maslargo, ejemplos::maslargo());

}  // namespace

BENCHMARK_MAIN();
