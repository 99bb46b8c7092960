// Comparing a whole slip with a paid one and searching what explains each
// difference, explanations included: the window does it on every key typed,
// so it must stay under 100 ms. The worst case is a slip no single change nor
// pair of changes explains: every pair of the changes tried together is
// computed.
#include <benchmark/benchmark.h>

#include "cadena.h"
#include "causas.h"
#include "comparacion.h"
#include "ejemplos.h"
#include "recibo.h"

namespace {

using namespace haberes;

// The paid slip of the facts changed, every row as computed.
cobrado pagadopor(const datosdocente& d) {
    const recibo hecho = liquidar(d, ejemplos::escala(), ',', false).hecho;
    cobrado pagado;
    for (int i = 0; i < hecho.usados; ++i) {
        const renglon& r = hecho.renglones[static_cast<std::size_t>(i)];
        pagado.push_back({r.cod, r.haber ? r.haber->substr(r.haber->find_first_of("0123456789"))
                                         : r.descuento->substr(r.descuento->find_first_of("0123456789"))});
    }
    return pagado;
}

// The whole work of one comparison: read the facts, calculate with the
// record, build the receipt with its explanations, compare and search.
void comparar(benchmark::State& estado, const datosdocente& datos, const datosdocente& pagadas) {
    const escalasalarial& e = ejemplos::escala();
    const cobrado pagado = pagadopor(pagadas);
    for (auto _ : estado) {
        const liquidado l = liquidar(datos, e, ',', true);
        const comparacion c = haberes::comparar(l.hecho, l.liq, pagado, ',', true);
        benchmark::DoNotOptimize(buscarcausas(l.leidos, e, c, ','));
    }
}

datosdocente maslargo() { return ejemplos::maslargo().datos; }
datosdocente maslargootrabanda() {
    datosdocente d = maslargo();
    d.antig = 50;
    return d;
}
datosdocente maslargodoscambios() {
    datosdocente d = maslargootrabanda();
    d.cantkm = "40";
    return d;
}

datosdocente maslargotrescambios() {
    datosdocente d = maslargodoscambios();
    d.zona = static_cast<std::int16_t>(d.zona == 1 ? 2 : 1);
    d.conyuge = !d.conyuge;
    return d;
}

BENCHMARK_CAPTURE(comparar, igual, maslargo(), maslargo())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(comparar, otrabanda, maslargo(), maslargootrabanda())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(comparar, doscambios, maslargo(), maslargodoscambios())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(comparar, cuatrocambios, maslargo(), maslargotrescambios())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(comparar, horas, ejemplos::horasmedio7coma5().datos,
                  ejemplos::con(ejemplos::horasmedio7coma5().datos,
                                [](datosdocente& d) { d.numerohorasmed = "10"; }))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
