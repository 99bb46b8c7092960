#pragma once
// Where scale files are found: the package's folder and the user's own
// folder. The windows and the command-line tool look in the same places.
#include <filesystem>
#include <string>
#include <vector>

#include "escala.h"

namespace haberes {

// The two folders, the package's first. The user's folder is
// $XDG_DATA_HOME/simulador-haberes/escalas, or ~/.local/share/... without it;
// none when neither variable is set (or not an absolute path).
struct carpetasescalas {
    std::filesystem::path paquete;
    std::filesystem::path usuario;  // empty when unknown
};
carpetasescalas carpetasdelentorno(const char* xdgdatahome, const char* home);
carpetasescalas carpetasdelentorno();  // from this process's environment

// A scale found in one of the folders.
struct escalainstalada {
    std::filesystem::path archivo;
    escalasalarial escala;
};

// What a search found: the scales that could be read, by date and then name,
// the messages of the files that could not, and the folders those are in.
struct escalasencontradas {
    std::vector<escalainstalada> escalas;
    std::vector<std::string> errores;
    std::vector<std::filesystem::path> carpetasconerrores;  // each once
};
escalasencontradas buscarescalas(const carpetasescalas& carpetas);

// The scale in force on `hoy` ("2026-12-13"): the one with the latest
// vigente_desde not after that day; nullptr when there is none.
const escalainstalada* vigente(const escalasencontradas& encontradas, const std::string& hoy);

// Today's date in the local time zone, "YYYY-MM-DD".
std::string fechadehoy();

// "Escala de referencia (vigente desde 2008-01-01)": how windows and the
// command-line tool name a scale.
std::string nombrecompleto(const escalasalarial& e);

// Copies a scale file that has been read without fault into the user's folder
// (made when missing), so it is offered next time; gives the copy's path. A
// file of the same name there is kept (the copy takes the name with -2, -3...)
// unless it holds the same bytes. The copy is written whole or not at all.
// Throws errorescala with a Spanish message when it cannot.
std::filesystem::path copiarausuario(const std::filesystem::path& archivo, const carpetasescalas& carpetas);

}  // namespace haberes
