#include <benchmark/benchmark.h>

#include "calcular.h"

namespace {

haberes::datosdocente ejemplo() {
    haberes::datosdocente d;
    d.categoria = haberes::categoria::cargo;
    d.punbas = "3146";
    d.jorcom = d.proljor = d.tardif = "0";
    d.antig = 30;
    d.zona = 2;
    d.hijos = true;
    d.cantidadhijos = "2";
    d.Iosper = d.APORTEJUB = d.ULDEP = true;
    return d;
}

void BM_calcular(benchmark::State& estado) {
    const auto datos = ejemplo();
    for (auto _ : estado) benchmark::DoNotOptimize(haberes::calcular(datos, ','));
}
BENCHMARK(BM_calcular);

}  // namespace

BENCHMARK_MAIN();
