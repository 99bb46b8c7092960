// Scale files on arbitrary bytes: reading one either gives a scale that keeps
// every rule of the format or throws errorescala with a message naming the
// file; never anything else. A scale that is read computes a slip.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "calcular.h"
#include "ejemplos.h"
#include "leerescala.h"
#include "verificar.h"

namespace {

using namespace haberes;

constexpr std::string_view archivo = "escala-fuzz.toml";

void verificarescala(const escalasalarial& e, const std::string& caso) {
    verificar(!e.nombre.empty(), "una escala sin nombre", caso);
    for (const escala::parametro* p : escala::valores) {
        const double v = e.valor(*p);
        verificar(std::isfinite(v) && v >= 0, "un valor negativo o no finito: " + std::string(p->clave), caso);
        if (p->medida == unidad::tasa) verificar(v <= 1, "una tasa mayor que 1: " + std::string(p->clave), caso);
    }
    for (std::size_t i = 1; i < escala::limitesart23.size(); ++i)
        verificar(e.valor(escala::limitesart23[i - 1]) < e.valor(escala::limitesart23[i]),
                  "límites del art. 2 y 3 que no suben", caso);
    verificar(e.bandas[0].antig == 0, "la primera banda no tiene 0 %", caso);
    for (std::size_t i = 0; i < e.bandas.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            verificar(e.bandas[i].antig != e.bandas[j].antig, "dos bandas con el mismo porcentaje", caso);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    const std::string caso = "archivo \"" + escapado(texto.substr(0, 400)) + "\"";
    escalasalarial e;
    try {
        e = leerescala(texto, archivo);
    } catch (const errorescala& error) {
        verificar(std::string(error.what()).find(archivo) != std::string::npos,
                  "el mensaje no nombra el archivo: " + std::string(error.what()), caso);
        return 0;
    } catch (const std::exception& error) {
        fallar(std::string("leerescala lanzó otra excepción que errorescala: ") + error.what(), caso);
    } catch (...) {
        fallar("leerescala lanzó algo que no es una excepción estándar", caso);
    }
    verificarescala(e, caso);
    // Any scale the reader accepts computes a slip, or says which entry is too large.
    try {
        calcular(ejemplos::maslargo().datos, e, ',');
    } catch (const errorentrada&) {
    }
    return 0;
}
