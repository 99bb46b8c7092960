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

}  // namespace haberes
