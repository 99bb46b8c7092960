// liquidar-haberes' line handling over a large generated input, in slips per
// second, next to the cost of the JSON reading alone.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calcular.h"
#include "catalogo.h"
#include "ejemplos.h"
#include "entrada.h"
#include "escala.h"
#include "liquidarlinea.h"
#include "objetolinea.h"
#include "recibo.h"

namespace {

constexpr int lineasgeneradas = 20000;

// Every catalogue position and both hours levels in turn, with seniority,
// zone, family and deductions varying from line to line.
std::vector<std::string> entradagenerada() {
    const auto& bandas = ejemplos::escala().bandas;
    std::vector<std::string> lineas;
    lineas.reserve(lineasgeneradas);
    for (int i = 0; i < lineasgeneradas; ++i) {
        nlohmann::json linea = {
            {"Docente", "Docente " + std::to_string(i)},
            {"antig", bandas[i % bandas.size()].antig},
            {"zona", haberes::escala::sinzona + i % (haberes::escala::cantidadzonas + 1)},
            {"hijos", i % 4 == 0},
            {"cantidadhijos", std::to_string(i % 5)},
            {"conyuge", i % 3 == 0},
            {"dinasist", std::to_string(i % 4)},
            {"Iosper", true},
            {"APORTEJUB", i % 2 == 0},
            {"ULDEP", i % 5 == 0},
        };
        if (i % 3 == 2) {
            linea["categoria"] = i % 2 == 0 ? "horasmedio" : "horassup";
            linea["numerohorasmed"] = linea["numerohorassup"] = std::to_string(i % 40) + ",5";
            linea["numhorascod06"] = linea["numhorasincen"] = linea["numhorascod113"] =
                std::to_string(i % 35);
        } else {
            linea["categoria"] = "cargo";
            linea["codigo"] = std::string(haberes::catalogocargos[i % haberes::cantidadcargos].codigocargo);
        }
        lineas.push_back(linea.dump(-1, ' ', false));
    }
    return lineas;
}

const std::vector<std::string>& entrada() {
    static const std::vector<std::string> lineas = entradagenerada();
    return lineas;
}

void liquidarlineas(benchmark::State& estado) {
    const auto& lineas = entrada();
    std::size_t bytes = 0;
    for (auto _ : estado) {
        for (const std::string& linea : lineas) {
            bool ok = false;
            const std::string salida = haberes::liquidarlinea(linea, ejemplos::escala(), ',', ok);
            if (!ok) estado.SkipWithError(salida.c_str());
            bytes += linea.size() + salida.size();
            benchmark::DoNotOptimize(salida.data());
        }
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(lineas.size()));
    estado.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(liquidarlineas)->Unit(benchmark::kMillisecond);

// The same lines only parsed into their objects: the floor set by the JSON library.
void sololeerjson(benchmark::State& estado) {
    const auto& lineas = entrada();
    for (auto _ : estado)
        for (const std::string& linea : lineas) benchmark::DoNotOptimize(haberes::leerobjeto(linea, ejemplos::escala()));
    estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(lineas.size()));
}
BENCHMARK(sololeerjson)->Unit(benchmark::kMillisecond);

// The same slips with the lines already parsed and no output written: reading
// the fields, the calculation and the receipt, the part that is not JSON.
void sinjson(benchmark::State& estado) {
    std::vector<nlohmann::json> objetos;
    for (const std::string& linea : entrada()) objetos.push_back(nlohmann::json::parse(linea));
    for (auto _ : estado)
        for (const nlohmann::json& objeto : objetos) {
            const haberes::datosdocente datos = haberes::leerdatos(objeto, ejemplos::escala());
            const haberes::datosleidos leidos = haberes::leerentradas(datos, ejemplos::escala(), ',');
            benchmark::DoNotOptimize(haberes::armarrecibo(datos, leidos, haberes::calcular(leidos, ejemplos::escala()), ejemplos::escala(), ','));
        }
    estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(objetos.size()));
}
BENCHMARK(sinjson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
