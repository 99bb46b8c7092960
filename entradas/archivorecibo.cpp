// The slip file: the input line's reader and the facts' writer, plus the paid
// amounts and the scale's name.
#include "archivorecibo.h"

#include <utility>

#include "archivoentero.h"
#include "camposlinea.h"
#include "escritorjson.h"
#include "invisibles.h"
#include "objetolinea.h"
#include "periodo.h"

namespace haberes {
namespace {

// Any separator reads the paid texts: they are kept as typed.
constexpr char cualquierseparador = ',';

constexpr std::string_view marcautf8 = "\xEF\xBB\xBF";

[[noreturn]] void fallar(std::string_view archivo, const std::string& problema) {
    // The name as it may be shown anywhere: a control character in it is written out.
    throw errorarchivorecibo("No se puede abrir el recibo guardado «" + avista(archivo) + "»: " + problema + ".");
}

}  // namespace

reciboguardado leerreciboguardado(std::string_view texto, const escalasalarial& escala, std::string_view archivo) {
    if (texto.size() > largomaximoarchivo) fallar(archivo, "el archivo es demasiado grande para ser un recibo");
    // Text editors may start a UTF-8 file with a byte order mark.
    if (texto.starts_with(marcautf8)) texto.remove_prefix(marcautf8.size());
    try {
        // A file saved by the windows is one line; blank lines around it do not count.
        const std::size_t desde = texto.find_first_not_of(" \t\r\n");
        const std::size_t hasta = texto.find_last_not_of(" \t\r\n");
        const std::string_view linea = desde == std::string_view::npos ? std::string_view{}
                                                                       : texto.substr(desde, hasta - desde + 1);
        const objetoleido objeto = leerobjeto(linea, escala);
        reciboguardado leido;
        leido.datos = leerdatos(objeto, escala);
        pagadoleido pagado = leerpagado(objeto, cualquierseparador, false);
        leido.cobrado = std::move(pagado.cobrado);
        leido.completo = pagado.completo;
        if (const valorleido* nombrada = objeto.busca(indicecampo(campoescala))) {
            if (nombrada->clase != clasevalor::texto)
                throw errorcampo("el campo «" + std::string(campoescala) + "» debe ser el nombre de la escala entre comillas");
            leido.escala = nombrada->texto;
        }
        if (const std::string aviso = avisoformato(objeto); !aviso.empty())
            leido.aviso = "El recibo guardado «" + avista(archivo) + "» " + aviso;
        return leido;
    } catch (const errorlinea& e) {
        fallar(archivo, e.what());
    } catch (const errorcampo& e) {
        fallar(archivo, e.what());
    }
}

// Only a regular file is read: a pipe named *.json would otherwise wait for
// a writer forever.
reciboguardado leerarchivorecibo(const std::filesystem::path& archivo, const escalasalarial& escala) {
    std::string texto;
    try {
        texto = leerentero(archivo, largomaximoarchivo);
    } catch (const errorarchivo& e) {
        fallar(archivo.string(), e.razon());
    }
    return leerreciboguardado(texto, escala, archivo.string());
}

std::string avisootraescala(const reciboguardado& leido, std::string_view enuso) {
    if (leido.escala.empty() || leido.escala == enuso) return {};
    return "Los datos se guardaron con la escala «" + leido.escala + "»; se calcularán con la escala en uso, «" +
           std::string(enuso) + "».";
}

std::string avisoescalaguardada(const reciboguardado& leido, std::string_view delmes, std::string_view periodo) {
    if (leido.escala.empty() || leido.escala == delmes) return {};
    const std::string mes = nombreperiodo(periodo);
    return "Este recibo se guardó con la escala «" + leido.escala + "»; para " +
           (mes.empty() ? std::string("el mes del recibo") : mes) + " rige «" + std::string(delmes) +
           "», y se calcula con ella.";
}

std::string escribirreciboguardado(const reciboguardado& guardado) {
    std::string texto;
    {
        escritorjson json(texto);
        json.abrirobjeto();
        json.clave(campoformato);
        json.entero(formatoentradas);
        escribirdistintos(guardado.datos, json);
        escribirpagado(guardado.cobrado, guardado.completo, json);
        if (!guardado.escala.empty()) json.clavetexto(campoescala, guardado.escala);
        json.cerrarobjeto();
    }
    return texto + "\n";
}

void guardararchivorecibo(const std::filesystem::path& archivo, const reciboguardado& guardado) {
    try {
        escribirentero(archivo, escribirreciboguardado(guardado));
    } catch (const errorarchivo& e) {
        throw errorarchivorecibo(e.what());
    }
}

}  // namespace haberes
