/*
 * Times haberes::calcular on the two sample slips from ejemplos, each with ',' passed as the
 * separator, and the reading and checking of the built-in scale's text.
 */
#include <benchmark/benchmark.h>

#include "calcular.h"
#include "ejemplos.h"
#include "escalaincluida.h"
#include "leerescala.h"

namespace {

void calcularejemplo(benchmark::State& estado, const ejemplos::ejemplo& e) {
    for (auto _ : estado) benchmark::DoNotOptimize(haberes::calcular(e.datos, ejemplos::escala(), ','));
}
BENCHMARK_CAPTURE(calcularejemplo, cargo604, ejemplos::cargo604());
BENCHMARK_CAPTURE(calcularejemplo, maslargo, ejemplos::maslargo());

// Reading and checking a whole scale file: the built-in one, from its text.
void leerescala(benchmark::State& estado) {
    // Taken once, outside the loop, so that only leerescala's work is timed.
    const std::string_view texto = haberes::textoescalaincluida();
    for (auto _ : estado) benchmark::DoNotOptimize(haberes::leerescala(texto, "escala-referencia.toml"));
}
BENCHMARK(leerescala)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
