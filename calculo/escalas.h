#pragma once
// Where scale files are found: the package's folder and the user's own
// folder. The windows and the command-line tool look in the same places.
#include <filesystem>
#include <string>
#include <string_view>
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
// the messages of the files that could not, and the folders those are in. A
// scale is known by its name and date: of two files in one folder that give
// the same ones with other values neither is used; a file of the user's folder
// overrides one of the package's with the same name and date (and a message
// says so when their values differ).
struct escalasencontradas {
    std::vector<escalainstalada> escalas;
    std::vector<std::string> errores;
    // Files of a later format, used without the keys this program does not know.
    std::vector<std::string> avisos = {};
    std::vector<std::filesystem::path> carpetasconerrores;  // each once
};
escalasencontradas buscarescalas(const carpetasescalas& carpetas);

// The scale in force on `hoy` ("2026-12-13"): the one with the latest
// vigente_desde not after that day; nullptr when there is none.
const escalainstalada* vigente(const escalasencontradas& encontradas, const std::string& hoy);

// The history of scales a slip's month chooses from: the installed ones and
// the built-in one, by date and then name (an installed scale of the same
// date goes after the built-in one and so wins over it). `archivo` is empty
// for the built-in scale.
struct escaladehistoria {
    const escalasalarial* escala;
    std::filesystem::path archivo;
};
std::vector<escaladehistoria> historia(const escalasencontradas& encontradas);

// The scale in force in the month `periodo` ("2026-10", a valid month): the
// one of the history with the latest vigente_desde not after the month's first
// day; the built-in one for a month before every scale.
const escalasalarial& escaladelperiodo(const escalasencontradas& encontradas, std::string_view periodo);

// The scale of the history a slip names by nombrecompleto; nullptr when none
// is. Of two with that name, the one found last (the user's folder is
// searched after the package's).
const escalasalarial* escalallamada(const escalasencontradas& encontradas, std::string_view nombre);

// Whether two scales are the same: name, date and every value.
bool mismaescala(const escalasalarial& a, const escalasalarial& b);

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

// Puts a scale file read without fault in place of the installed file of the
// same name and date: over it when it is in the user's folder, or else as a
// file of its name there, which overrides the package's. Gives the path
// written; the file is written whole or not at all. Throws errorescala with a
// Spanish message when it cannot.
std::filesystem::path reemplazarinstalada(const std::filesystem::path& archivo, const std::filesystem::path& instalada,
                                          const carpetasescalas& carpetas);

}  // namespace haberes
