#pragma once
// Reading the numbers the user typed, by the regional decimal separator.
// The separator given is the only decimal mark: "7.5" under a Spanish setting is
// not a number (never 75), and grouping marks ("1.500") are not accepted.
// Leading and trailing spaces are ignored; an optional sign may lead.
#include <cstdint>
#include <optional>
#include <string_view>

#include "importe.h"

namespace haberes {

std::optional<double> leerreal(std::string_view texto, char separador);
// Whole numbers: a fraction rounds to the nearest integer, half-way to even.
std::optional<std::int16_t> leerentero16(std::string_view texto, char separador);
std::optional<std::uint8_t> leerbyte(std::string_view texto, char separador);
// Exact decimal reading, rounded to the ten-thousandth half-way to even.
std::optional<importe> leerimporte(std::string_view texto, char separador);

}  // namespace haberes
