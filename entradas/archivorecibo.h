#pragma once
// A slip kept in a file for next month: one JSON object in the form of a
// liquidar-haberes input line (so the tool computes it as it is), with its
// format under "formato" (formatoentradas), the facts that differ from those
// at start, the paid amounts under "cobrado" and the name of the scale under
// "escala". The windows save and open it; the tool reads the same fields.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "datosdocente.h"
#include "escala.h"
#include "importecobrado.h"

namespace haberes {

struct reciboguardado {
    datosdocente datos;
    haberes::cobrado cobrado;  // as typed; may hold amounts that cannot be read
    std::string escala;        // "Escala de referencia (vigente desde 2008-01-01)"; empty when not given
    bool completo = false;     // the paid slip has no rows besides those in `cobrado`
    // Read from a file of a later format: the notice naming the file and the
    // fields this program does not know, which were passed over; empty otherwise.
    std::string aviso = {};
};

// A slip file that cannot be used. what() is a Spanish message naming the
// file and, where there is one, the field.
struct errorarchivorecibo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Files larger than this are not slips and are not read. Only a regular file
// is read (never a pipe, which would wait), and a UTF-8 byte order mark at its
// start is passed over.
constexpr std::size_t largomaximoarchivo = 1024 * 1024;

// The slip in the text of a file. The fields are those of an input line,
// checked as liquidar-haberes checks them (bands and zones of `escala`).
// Throws errorarchivorecibo; there is never a partial result.
reciboguardado leerreciboguardado(std::string_view texto, const escalasalarial& escala,
                                  std::string_view archivo);
reciboguardado leerarchivorecibo(const std::filesystem::path& archivo, const escalasalarial& escala);

// What a teacher is told when a slip kept with one scale is computed with
// another, `enuso`, in every front end; empty when the file names no scale or
// names that one.
std::string avisootraescala(const reciboguardado& leido, std::string_view enuso);

// What a teacher is told when a slip kept with one scale is opened for the
// month `periodo` ("2026-11"), in which the scale `delmes` is in force and
// with which it is computed: both named; empty when the file names no scale
// or names that one.
std::string avisoescalaguardada(const reciboguardado& leido, std::string_view delmes, std::string_view periodo);

// One line of JSON and a newline, which leerreciboguardado reads back whole.
std::string escribirreciboguardado(const reciboguardado& guardado);
// Written whole or not at all (escribirentero): when the file cannot be
// written, the one there before keeps its bytes and errorarchivorecibo says
// why and what to do.
void guardararchivorecibo(const std::filesystem::path& archivo, const reciboguardado& guardado);

}  // namespace haberes
