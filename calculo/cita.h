#pragma once
// A text quoted in a message: «texto». A long text is quoted only by its
// first characters and "…", so a message stays short whatever was typed.
#include <cstddef>
#include <string>
#include <string_view>

namespace haberes {

// Characters (UTF-8 sequences, or single bytes that start none) quoted whole.
constexpr std::size_t caracterescitados = 40;

std::string citar(std::string_view texto);

// Digits a number written out in a message keeps whole.
constexpr std::size_t cifrascitadas = 20;

// A number written out (digits, a sign, one decimal separator), as a message
// quotes it: itself while it has at most 20 digits, else by its size: «un
// número de 309 cifras» (1e308 written out), «un número con 300 decimales».
std::string citarnumero(std::string_view escrito);

}  // namespace haberes
