// liquidar-haberes' line handling over a large generated input, in slips per
// second, side by side with the calculation and the receipt of the same slips,
// and the cost of the JSON reading alone.
#include <benchmark/benchmark.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cadena.h"
#include "catalogo.h"
#include "ejemplos.h"
#include "camposlinea.h"
#include "escala.h"
#include "liquidarlinea.h"
#include "objetolinea.h"
#include "recibo.h"
#include "recibojson.h"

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

const std::vector<std::string>& lineasdeentrada() {
    static const std::vector<std::string> lineas = entradagenerada();
    return lineas;
}

// Processor time of this thread, in seconds: steadier than the clock on the
// wall when other work shares the machine.
double segundosdeprocesador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Every line through the tool's own handling, its answer written into a text
// kept from line to line as the tool does; the bytes in and out.
std::size_t liquidartodas(const std::vector<std::string>& lineas, bool explicar, std::string& salida,
                          benchmark::State& estado) {
    std::size_t bytes = 0;
    for (const std::string& linea : lineas) {
        if (!haberes::liquidarlinea(linea, ejemplos::escala(), ',', explicar, salida)) estado.SkipWithError(salida.c_str());
        bytes += linea.size() + salida.size() + 1;
        benchmark::DoNotOptimize(salida.data());
    }
    return bytes;
}

// The same slips from their lines already parsed: the facts taken from the
// fields and the calculation chain (entries, calcular, armarrecibo), with the
// record and the explanations when `explicar`. Everything of the line but its
// JSON.
void calculartodas(const std::vector<haberes::objetoleido>& objetos, bool explicar) {
    for (const haberes::objetoleido& objeto : objetos) {
        const haberes::datosdocente datos = haberes::leerdatos(objeto, ejemplos::escala());
        benchmark::DoNotOptimize(haberes::liquidar(datos, ejemplos::escala(), ',', explicar));
    }
}

// The whole line next to the same slips without their JSON (calculartodas),
// timed in turn in every iteration, in processor time: "linea_us" and "calculo_us" per slip, and
// "proporcion", the first over the second. Argument 1: with --explicar, against
// the explained calculation.
void lineaycalculo(benchmark::State& estado) {
    const bool explicar = estado.range(0) != 0;
    const auto& lineas = lineasdeentrada();
    std::vector<haberes::objetoleido> objetos;
    for (const std::string& linea : lineas) objetos.push_back(haberes::leerobjeto(linea, ejemplos::escala()));
    std::string salida;
    double enlinea = 0;
    double encalculo = 0;
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const double inicio = segundosdeprocesador();
        bytes += liquidartodas(lineas, explicar, salida, estado);
        const double despues = segundosdeprocesador();
        calculartodas(objetos, explicar);
        enlinea += despues - inicio;
        encalculo += segundosdeprocesador() - despues;
    }
    const double lineastotales = static_cast<double>(estado.iterations()) * static_cast<double>(lineas.size());
    estado.counters["linea_us"] = enlinea / lineastotales * 1e6;
    estado.counters["calculo_us"] = encalculo / lineastotales * 1e6;
    estado.counters["proporcion"] = enlinea / encalculo;
    estado.counters["lineas_por_s"] = lineastotales / enlinea;
    estado.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(lineaycalculo)->ArgName("explicar")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same lines only parsed into their objects: the floor set by the JSON library.
void sololeerjson(benchmark::State& estado) {
    const auto& lineas = lineasdeentrada();
    for (auto _ : estado)
        for (const std::string& linea : lineas) benchmark::DoNotOptimize(haberes::leerobjeto(linea, ejemplos::escala()));
    estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(lineas.size()));
}
BENCHMARK(sololeerjson)->Unit(benchmark::kMillisecond);

// The same slips' answers written only, from calculations and receipts made
// beforehand: the cost of the output alone.
void soloescribir(benchmark::State& estado) {
    std::vector<haberes::liquidado> hechos;
    for (const std::string& linea : lineasdeentrada()) {
        const haberes::datosdocente datos = haberes::leerdatos(haberes::leerobjeto(linea, ejemplos::escala()), ejemplos::escala());
        hechos.push_back(haberes::liquidar(datos, ejemplos::escala(), ',', false));
    }
    std::string salida;
    for (auto _ : estado)
        for (const haberes::liquidado& h : hechos) {
            salida.clear();
            haberes::escritorjson json(salida);
            json.abrirobjeto();
            json.clave("liquidacion");
            haberes::escribirliquidacion(h.liq, json);
            json.clave("recibo");
            haberes::escribirrecibo(h.hecho, false, json);
            json.cerrarobjeto();
            benchmark::DoNotOptimize(salida.data());
        }
    estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(hechos.size()));
}
BENCHMARK(soloescribir)->Unit(benchmark::kMillisecond);

// One slip with `codigos` paid amounts under "cobrado", through the tool's
// own handling: linear in the codes, and a file with far more codes than a
// receipt holds is refused at once rather than compared code by code.
void cobradosenunalinea(benchmark::State& estado) {
    const auto codigos = static_cast<int>(estado.range(0));
    nlohmann::json linea = {{"categoria", "cargo"}, {"codigo", std::string(haberes::catalogocargos[0].codigocargo)}};
    // Short codes and amounts, so that 80 000 of them stay within a line's limit.
    for (int i = 0; i < codigos; ++i) linea["cobrado"][std::to_string(i)] = "1";
    const std::string texto = linea.dump(-1, ' ', false);
    std::string salida;
    for (auto _ : estado) {
        haberes::liquidarlinea(texto, ejemplos::escala(), ',', false, salida);
        benchmark::DoNotOptimize(salida.data());
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(cobradosenunalinea)->ArgName("codigos")->Arg(100)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
