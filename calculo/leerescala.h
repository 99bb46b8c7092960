#pragma once
// Reading a scale file: TOML with the keys of the scale, each checked for its
// type, its range and the shape the windows are designed for; a key the file
// lacks means what escala.h says, and the keys of a later format this program
// does not know are passed over with a notice (escala::formatoescala). The
// name, the date, the source, the bands and the zones are required in every
// file: they name the scale and give the shape the windows are made for. A
// file with any fault gives no scale at all.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "escala.h"

namespace haberes {

// A scale file that cannot be used. what() is a Spanish message naming the
// file, the line and the key where it can, and what is expected there.
struct errorescala : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The scale in the text of a scale file; `archivo` names the file in messages.
escalasalarial leerescala(std::string_view texto, std::string_view archivo);

// The largest scale file read: a scale takes a few kilobytes.
constexpr std::size_t mayorarchivoescala = 1024 * 1024;

// The scale in a regular file on disk of at most mayorarchivoescala bytes;
// a pipe, a device or a folder is refused without waiting on it.
escalasalarial leerarchivoescala(const std::filesystem::path& archivo);

// The scale built into the program (escalas/escala-referencia.toml as it was
// at build time).
const escalasalarial& escalaincluida();

}  // namespace haberes
