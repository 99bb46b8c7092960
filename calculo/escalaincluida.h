#pragma once
// The text of the built-in scale file, embedded at build time.
#include <string_view>

namespace haberes {

std::string_view textoescalaincluida();
// The file it was taken from, as messages name it.
std::string_view nombreescalaincluida();

}  // namespace haberes
