#pragma once
// One line of the command-line tool: the facts of a slip in, the slip out.
#include <string>
#include <string_view>

namespace haberes {

// Reads one JSON object of facts, calculates and builds the receipt, and
// returns one line of JSON (no newline): {"liquidacion": ..., "recibo": ...},
// or {"error": "..."} naming the field and the problem. `ok` tells which.
// `separador` is the regional decimal separator for entries and receipt texts.
// With `explicar`, every receipt row and total also says how it was obtained.
std::string liquidarlinea(std::string_view linea, char separador, bool& ok, bool explicar = false);

}  // namespace haberes
