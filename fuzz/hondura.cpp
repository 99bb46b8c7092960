// The bound on the TOML parser's depth that the scale reader checks before
// parsing (hondura.h), against the tree the parser builds: for every text
// within the bound, the parser's tree is never deeper than the bound says,
// and building and dropping it never overflows the stack. The reader gives
// the parser ASCII alone; so does this target, leaving out other bytes.
#define TOML_HEADER_ONLY 1
#define TOML_ENABLE_FORMATTERS 0
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <toml++/toml.h>
#include <utility>
#include <vector>

#include "hondura.h"
#include "verificar.h"

namespace {

// The depth of the deepest node, its root's children at 1; followed without
// recursion, so a tree deeper than the bound is reported, not a crash here.
std::size_t hondura(const toml::table& raiz) {
    std::size_t mayor = 0;
    std::vector<std::pair<const toml::node*, std::size_t>> pendientes{{&raiz, 0}};
    while (!pendientes.empty()) {
        const auto [nodo, nivel] = pendientes.back();
        pendientes.pop_back();
        if (nivel > mayor) mayor = nivel;
        if (const toml::table* tabla = nodo->as_table())
            for (const auto& [clave, valor] : *tabla) pendientes.emplace_back(&valor, nivel + 1);
        else if (const toml::array* lista = nodo->as_array())
            for (const toml::node& elemento : *lista) pendientes.emplace_back(&elemento, nivel + 1);
    }
    return mayor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    std::string ascii;
    ascii.reserve(largo);
    for (std::size_t i = 0; i < largo; ++i)
        if (datos[i] < 0x80) ascii += static_cast<char>(datos[i]);
    if (haberes::pasadelimite(ascii, haberes::mayoraperturas) != std::string_view::npos) return 0;
    const std::size_t cota = haberes::honduramaxima(ascii);
    verificar(cota <= haberes::mayoraperturas + 1, "la cota pasa del límite que se dejó pasar",
              "archivo \"" + escapado(std::string_view(ascii).substr(0, 400)) + "\"");
    try {
        const toml::table raiz = toml::parse(ascii);
        const std::size_t medida = hondura(raiz);
        verificar(medida <= cota,
                  "un árbol de " + std::to_string(medida) + " niveles en un texto que abre a lo sumo " +
                      std::to_string(cota),
                  "archivo \"" + escapado(std::string_view(ascii).substr(0, 400)) + "\"");
    } catch (const toml::parse_error&) {
    }
    return 0;
}
