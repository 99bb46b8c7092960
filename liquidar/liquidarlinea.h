#pragma once
// One line of the command-line tool: the facts of a slip in, the slip out.
#include <cstddef>
#include <string>
#include <string_view>

#include "escala.h"
#include "escalas.h"

namespace haberes {

// Lines longer than this many bytes are refused: one slip's facts take far
// less, and the tool never holds more than this of a line.
constexpr std::size_t largomaximolinea = 1024 * 1024;

// Reads one JSON object of facts, calculates and builds the receipt, and
// returns one line of JSON (no newline): {"liquidacion": ..., "recibo": ...},
// or {"error": "..."} naming the field and the problem, each with "escala",
// the name and date of the scale it was computed with. `ok` tells which.
// `separador` is the regional decimal separator for entries and receipt texts.
// With `explicar`, every receipt row and total also says how it was obtained.
// When memory runs out the answer is `sinmemoria`; only if even that cannot
// be made does std::bad_alloc leave.
std::string liquidarlinea(std::string_view linea, const escalasalarial& escala, char separador, bool& ok,
                          bool explicar = false);
// The same into `salida`, whose room is kept from line to line; true when the
// line was liquidated, false for an error line.
bool liquidarlinea(std::string_view linea, const escalasalarial& escala, char separador, bool explicar,
                   std::string& salida);

// Where each line's scale comes from: the one asked for by hand, which every
// line uses; otherwise, among the installed scales and the built-in one, the
// one the line's "escala" names (a slip kept with its scale), or else the one
// in force in the line's month. A line with no "periodo" is the slip of
// `periododehoy` ("2026-12"), and its receipt says so.
struct escalasdelinea {
    const escalasalarial* pedida = nullptr;
    const escalasencontradas* instaladas = nullptr;  // needed without `pedida`
    std::string periododehoy;                        // empty: a line with no month names none
};
// `aviso`, when given, gets what the notices of the line say after naming it,
// one per line of text: a line of a later format (avisoformato), a line whose
// "escala" chose another scale than the one in force in its month; or it is
// emptied.
bool liquidarlinea(std::string_view linea, const escalasdelinea& escalas, char separador, bool explicar,
                   std::string& salida, std::string* aviso = nullptr);

// The answer to a line over largomaximolinea bytes, which is never read whole.
std::string lineademasiadolarga(const escalasalarial& escala);

// The answer when memory runs out: a fixed text, so writing it needs none.
constexpr std::string_view sinmemoria =
    R"({"error":"no hubo memoria suficiente para liquidar la línea"})";

}  // namespace haberes
