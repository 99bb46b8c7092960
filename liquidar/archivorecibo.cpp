// The slip file: the input line's reader and the facts' writer, plus the paid
// amounts and the scale's name.
#include "archivorecibo.h"

#include <fstream>
#include <iterator>

#include "comparar.h"
#include "entrada.h"
#include "objetolinea.h"

namespace haberes {
namespace {

using json = nlohmann::json;

// Any separator reads the paid texts: they are kept as typed.
constexpr char cualquierseparador = ',';

// Every read failure becomes errorarchivorecibo naming the file, with a period appended to the
// problem text.
[[noreturn]] void fallar(std::string_view archivo, const std::string& problema) {
    throw errorarchivorecibo("No se puede abrir el recibo guardado «" + std::string(archivo) + "»: " + problema + ".");
}

}  // namespace

reciboguardado leerreciboguardado(std::string_view texto, const escalasalarial& escala, std::string_view archivo) {
    // The size is checked before parsing, so an oversized text never reaches the JSON reader.
    if (texto.size() > largomaximoarchivo) fallar(archivo, "el archivo es demasiado grande para ser un recibo");
    try {
        const json objeto = leerobjeto(texto, escala);
        reciboguardado leido;
        leido.datos = leerdatos(objeto, escala);
        // "cobrado" is optional; its texts are read with any separator because they are kept as
        // typed.
        if (const auto pagado = objeto.find(campocobrado); pagado != objeto.end())
            leido.cobrado = leercobrados(*pagado, cualquierseparador, false);
        // "escala" is optional and must be a JSON string; its value is stored and not compared
        // with the scale here.
        if (const auto nombrada = objeto.find(campoescala); nombrada != objeto.end()) {
            if (!nombrada->is_string())
                throw errorcampo("el campo «" + std::string(campoescala) + "» debe ser el nombre de la escala entre comillas");
            leido.escala = nombrada->get<std::string>();
        }
        return leido;
    } catch (const errorlinea& e) {
        fallar(archivo, e.what());
    } catch (const errorcampo& e) {
        fallar(archivo, e.what());
    }
}

reciboguardado leerarchivorecibo(const std::filesystem::path& archivo, const escalasalarial& escala) {
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) fallar(archivo.string(), "no se puede leer el archivo");
    std::string texto;
    // Reads at most one byte past the limit, so a larger file is not read whole yet still fails
    // the size check in leerreciboguardado.
    texto.resize(largomaximoarchivo + 1);
    entrada.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    // Only bad() fails here: a short file ends the read early, which sets eof and fail in the
    // normal case.
    if (entrada.bad()) fallar(archivo.string(), "no se puede leer el archivo");
    // gcount trims the buffer to the bytes actually read.
    texto.resize(static_cast<std::size_t>(entrada.gcount()));
    return leerreciboguardado(texto, escala, archivo.string());
}

std::string escribirreciboguardado(const reciboguardado& guardado) {
    json objeto = escribirdatos(guardado.datos);
    json pagado = json::object();
    for (const importecobrado& c : guardado.cobrado) pagado[c.cod] = c.texto;
    // "cobrado" and "escala" are written only when present, so a slip without them saves without
    // those keys.
    if (!guardado.cobrado.empty()) objeto[std::string(campocobrado)] = std::move(pagado);
    if (!guardado.escala.empty()) objeto[std::string(campoescala)] = guardado.escala;
    // One compact JSON line ending in a newline; invalid UTF-8 is replaced instead of throwing.
    return objeto.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

void guardararchivorecibo(const std::filesystem::path& archivo, const reciboguardado& guardado) {
    const std::string texto = escribirreciboguardado(guardado);
    std::ofstream salida(archivo, std::ios::binary | std::ios::trunc);
    salida << texto;
    // Closing before the check makes an error that appears on the final flush count as a failure.
    salida.close();
    if (!salida)
        throw errorarchivorecibo("No se puede guardar el recibo en «" + archivo.string() +
                                 "»: elija otra carpeta o revise que haya lugar en el disco.");
}

}  // namespace haberes
