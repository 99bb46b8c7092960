// The liquidar-haberes line parser on arbitrary lines. Whatever the line, the
// answer is one line holding one JSON object: {"error": "..."} when the line
// fails, {"liquidacion": ..., "recibo": ...} when it succeeds, agreeing with `ok`.
// The first byte chooses the separator and whether the rows are explained.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "escalas.h"
#include "leerescala.h"

#include "liquidarlinea.h"
#include "renglones.h"
#include "verificar.h"

namespace {

using json = nlohmann::json;

// An amount of the calculation ("." always) as the receipt writes it.
std::string conseparador(std::string texto, char separador) {
    for (char& c : texto)
        if (c == '.') c = separador;
    return texto;
}

void verificarrecibojson(const json& salida, char separador, bool explicar, const std::string& caso) {
    const json& liq = salida["liquidacion"];
    const json& rec = salida["recibo"];
    verificar(liq.is_object() && rec.is_object(), "\"liquidacion\" o \"recibo\" no es un objeto", caso);
    verificar(rec.contains("usados") && rec["usados"].is_number_integer(), "\"usados\" no es un entero", caso);
    const auto usados = rec["usados"].get<std::int64_t>();
    verificar(usados >= 0 && usados <= haberes::renglonesalavez(),
              "\"usados\" fuera de 0 a " + std::to_string(haberes::renglonesalavez()), caso);
    verificar(rec.contains("renglones") && rec["renglones"].is_array() &&
                  rec["renglones"].size() == static_cast<std::size_t>(usados),
              "\"renglones\" no tiene \"usados\" filas", caso);
    for (const json& fila : rec["renglones"])
        verificar(fila.is_object() && fila.contains("haber") && fila.contains("descuento") &&
                      fila["haber"].is_null() != fila["descuento"].is_null(),
                  "una fila no muestra exactamente un importe: " + fila.dump(), caso);
    for (const json& fila : rec["renglones"])
        verificar(fila.contains("explicacion") == explicar &&
                      (!explicar || (fila["explicacion"].is_string() && !fila["explicacion"].empty())),
                  "la explicación de una fila falta, sobra o está vacía: " + fila.dump(), caso);
    verificar(rec.contains("explicacion") == explicar, "el objeto \"explicacion\" falta o sobra", caso);
    const std::pair<const char*, const char*> totales[] = {
        {"thaberes", "totalhaberes"}, {"tdescuentos", "totaldescuentos"}, {"liquido", "liquido"}};
    for (const auto& [texto, monto] : totales) {
        verificar(rec.contains(texto) && rec[texto].is_string() && liq.contains(monto) && liq[monto].is_string(),
                  std::string("falta el total ") + texto, caso);
        verificar(rec[texto].get<std::string>() == "$ " + conseparador(liq[monto].get<std::string>(), separador),
                  std::string("el total ") + texto + " del recibo no es el de la liquidación", caso);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    if (largo == 0) return 0;
    const char separador = datos[0] % 2 == 0 ? ',' : '.';
    const bool explicar = (datos[0] & 2) != 0;
    const std::string_view linea(reinterpret_cast<const char*>(datos) + 1, largo - 1);
    const std::string caso = "línea \"" + escapado(linea) + "\", separador '" + separador + "'";

    const std::string escala = haberes::nombrecompleto(haberes::escalaincluida());
    bool ok = false;
    std::string respuesta;
    try {
        respuesta = haberes::liquidarlinea(linea, haberes::escalaincluida(), separador, ok, explicar);
    } catch (const std::exception& e) {
        fallar(std::string("liquidarlinea lanzó una excepción: ") + e.what(), caso);
    } catch (...) {
        fallar("liquidarlinea lanzó algo que no es una excepción estándar", caso);
    }
    verificar(respuesta.find('\n') == std::string::npos, "la respuesta ocupa más de una línea", caso);
    const json salida = json::parse(respuesta, nullptr, false);
    verificar(!salida.is_discarded() && salida.is_object(),
              "la respuesta no es un objeto JSON válido: " + escapado(respuesta), caso);
    if (!ok) {
        verificar(salida.size() == 2 && salida.contains("error") && salida["error"].is_string() &&
                      !salida["error"].get<std::string>().empty() && salida["escala"] == escala,
                  "un fallo no es {\"error\": \"...\", \"escala\": \"...\"}: " + escapado(respuesta), caso);
        return 0;
    }
    // A line with the paid slip or with another scale to compare also gets
    // its comparison.
    const std::size_t optativas =
        (salida.contains("comparacion") ? 1u : 0u) + (salida.contains("otraescala") ? 1u : 0u);
    verificar(salida.size() == 3 + optativas && salida.contains("liquidacion") && salida.contains("recibo") &&
                  salida["escala"] == escala,
              "un éxito no es {\"liquidacion\", \"recibo\", \"escala\"}: " + escapado(respuesta), caso);
    verificarrecibojson(salida, separador, explicar, caso);
    return 0;
}
