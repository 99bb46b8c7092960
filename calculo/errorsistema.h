#pragma once
// Why the system refused to read or write a file, in a person's words: what
// happened and what to do about it. Never a bare error number.
#include <string>
#include <system_error>

namespace haberes {

// «no tiene permiso. Pida acceso a quien administra la computadora, o use una
// carpeta suya» for EACCES, and so on (no final period: the caller's sentence
// goes on or ends there); an errno the program has no words for is described
// by the system's own text.
std::string razonsistema(int numero);
std::string razonsistema(const std::error_code& error);

}  // namespace haberes
