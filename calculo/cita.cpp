#include "cita.h"

namespace haberes {

namespace {

// A byte that continues a UTF-8 sequence. A sequence has at most three of
// them after its first byte; any further one counts as a character of its own,
// so text that is not UTF-8 is cut short as well.
bool continuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
constexpr int continuacionesmaximas = 3;

}  // namespace

std::string citar(std::string_view texto) {
    std::size_t caracteres = 0;
    int continuaciones = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (continuacion(texto[i]) && caracteres > 0 && continuaciones < continuacionesmaximas) {
            ++continuaciones;
            continue;
        }
        if (caracteres == caracterescitados) return "«" + std::string(texto.substr(0, i)) + "…»";
        ++caracteres;
        continuaciones = 0;
    }
    return "«" + std::string(texto) + "»";
}

std::string citarnumero(std::string_view escrito) {
    std::size_t enteras = 0, decimales = 0;
    bool separado = false;
    for (char c : escrito) {
        if (c >= '0' && c <= '9') ++(separado ? decimales : enteras);
        else if (c == ',' || c == '.') separado = true;
    }
    if (enteras + decimales <= cifrascitadas) return std::string(escrito);
    const std::string negativo = !escrito.empty() && escrito.front() == '-' ? "negativo " : "";
    if (enteras >= decimales) return "un número " + negativo + "de " + std::to_string(enteras) + " cifras";
    return "un número " + negativo + "con " + std::to_string(decimales) + " decimales";
}

}  // namespace haberes
