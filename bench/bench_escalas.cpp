// A history of 50 installed scale files (the test scale under 50 names and
// dates, a month apart): what the program adds at start by reading them, and
// what choosing the scale of a slip's month costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "escalas.h"

namespace {

constexpr int cantidad = 50;

// The folders, made once and removed at exit.
struct historia50 {
    std::filesystem::path raiz;
    haberes::carpetasescalas carpetas;

    historia50() {
        raiz = std::filesystem::temp_directory_path() / ("bench-escalas-" + std::to_string(::getpid()));
        carpetas.paquete = raiz / "paquete";
        carpetas.usuario = raiz / "usuario";
        std::filesystem::create_directories(carpetas.paquete);
        std::ifstream prueba(HABERES_ESCALA_PRUEBA);
        std::stringstream texto;
        texto << prueba.rdbuf();
        for (int i = 0; i < cantidad; ++i) {
            std::string escala = texto.str();
            char fecha[32];  // room for any int, so no build warns of a cut
            std::snprintf(fecha, sizeof fecha, "%04d-%02d-01", 2022 + i / 12, 1 + i % 12);
            escala.replace(escala.find("2030-05-01"), 10, fecha);
            escala.replace(escala.find("Escala de prueba"), 16, "Escala " + std::to_string(i));
            std::ofstream(carpetas.paquete / ("escala-" + std::to_string(i) + ".toml")) << escala;
        }
    }
    ~historia50() { std::filesystem::remove_all(raiz); }
};

const historia50& carpetas() {
    static const historia50 h;
    return h;
}

// What start-up does: read and check every file.
void BM_buscarescalas50(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(haberes::buscarescalas(carpetas().carpetas));
}
BENCHMARK(BM_buscarescalas50)->Unit(benchmark::kMillisecond);

// What each slip does: choose its month's scale among those read.
void BM_escaladelperiodo50(benchmark::State& state) {
    const haberes::escalasencontradas encontradas = haberes::buscarescalas(carpetas().carpetas);
    const char* meses[] = {"2021-06", "2023-03", "2025-12", "2026-10"};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(&haberes::escaladelperiodo(encontradas, meses[i++ % 4]));
}
BENCHMARK(BM_escaladelperiodo50);

}  // namespace

BENCHMARK_MAIN();
