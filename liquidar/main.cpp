// liquidar-haberes: pay slips from JSON lines on standard input, one JSON line
// per slip on standard output.
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "escala.h"
#include "escritura.h"
#include "lineas.h"
#include "liquidarlinea.h"
#include "separador.h"

namespace {

constexpr int salidacorrecta = 0;
constexpr int salidaconerrores = 1;
constexpr int salidamalusada = 2;

constexpr std::string_view uso = "Uso: liquidar-haberes [--separador ,|.] [--explicar]\n";
constexpr std::string_view ayuda = R"(
Lee de la entrada estándar los datos de un recibo de haberes por línea, como un
objeto JSON, y escribe en la salida estándar una línea JSON por cada uno con la
liquidación y el recibo. Las líneas en blanco se saltean; una línea de más de
1 MiB (1048576 bytes) no se lee y su respuesta es un error.

Opciones:
  --separador ,   los números se teclean y el recibo se escribe con coma decimal
  --separador .   ... con punto decimal
  --explicar      agrega a cada renglón del recibo y a cada total un texto
                  "explicacion" que dice cómo se obtuvo su importe
  --help          muestra esta ayuda
Sin --separador se usa el de la configuración regional indicada por LC_ALL,
LC_NUMERIC o LANG (la primera definida): "es_AR.UTF-8" da la coma.

Campos de entrada (todos optativos salvo "categoria"):
  "Docente"            apellido y nombre, texto
  "categoria"          "cargo", "horasmedio" o "horassup"
  "codigo"             código del catálogo de cargos, texto ("604"); completa
                       codigocargo, cargox, puntosbasicos, punbas, proljor,
                       jorcom y tardif, salvo los que se den explícitamente
  "codigocargo", "cargox", "puntosbasicos"                  textos
  "punbas", "jorcom", "proljor", "tardif"                   puntos, textos
  "numerohorasmed", "numerohorassup", "numhorascod06",
  "numhorasincen", "numhorascod113", "dinasist"             horas y días, textos
  "cantkm", "cantidadhijos", "cantidadhijosdisc"            cantidades, textos
  "antig"              porcentaje de antigüedad de una banda, número:
                       {bandas}
  "porcantig"          el porcentaje como se muestra; si falta, "<antig> %"
  "zona"               número de -1 (ninguna) a {ultimazona}
  "opincentivo", "transporte", "hijos", "hijosdisc", "conyuge", "Iosper",
  "Osplad", "APORTEJUB", "Ley4035", "ULDEP", "cajacomp", "Seguro3011"
                       marcas, true o false
Los números van como texto, tal como se teclean: "punbas": "3146",
"numerohorasmed": "7,5" (con coma si el separador es la coma). Un campo que
falta vale lo que muestran las ventanas al empezar: "0" en cantidades, horas y
días, "opincentivo" marcado y las demás marcas sin marcar, sin zona ni
antigüedad, los datos del cargo vacíos.

Salida por línea:
  {"liquidacion": {...}, "recibo": {...}}  los importes de la liquidación con
                                           punto decimal; el recibo con sus textos
  {"error": "..."}                         la línea no se pudo liquidar: JSON no
                                           válido, un campo de tipo equivocado,
                                           desconocido o repetido, un código o una
                                           categoría que no existen, un número
                                           ilegible; el mensaje nombra el campo y
                                           lo que acepta
Como en las ventanas, solo se revisan los números que la liquidación usa según
la categoría y las marcas: con "horasmedio", "punbas" no se lee, y "cantkm"
solo se lee con "transporte".
Con --explicar, cada renglón del recibo lleva además su "explicacion" y el
recibo un objeto "explicacion" con las de "thaberes", "tdescuentos", "liquido"
y "remunerativo" (la base de los descuentos).

Estado de salida: 0 si todas las líneas se liquidaron, 1 si alguna dio error o
no se pudo leer la entrada o escribir la salida (lo primero que falla termina
el programa, con la razón), 2 si la línea de órdenes es incorrecta.
)";

constexpr std::string_view opcionayuda = "--help";
constexpr std::string_view opcionseparador = "--separador";
constexpr std::string_view opcionexplicar = "--explicar";

struct opciones {
    bool ayuda = false;
    bool explicar = false;
    std::optional<char> separador;
};

// The help with the seniority percents and the zones of the scale in place.
std::string textoayuda() {
    std::string texto(ayuda);
    const auto reemplazar = [&texto](std::string_view marca, const std::string& valor) {
        texto.replace(texto.find(marca), marca.size(), valor);
    };
    reemplazar("{bandas}", haberes::escala::listabandas());
    reemplazar("{ultimazona}", std::to_string(haberes::escala::ultimazona));
    return texto;
}

std::optional<char> separadorvalido(std::string_view valor) {
    if (valor == ",") return ',';
    if (valor == ".") return '.';
    return std::nullopt;
}

// Accepts "--separador ," and "--separador=,"; nullopt for anything else.
std::optional<opciones> leeropciones(int argc, char** argv) {
    opciones leidas;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        const std::string conigual = std::string(opcionseparador) + "=";
        if (argumento == opcionayuda || argumento == "-h") {
            leidas.ayuda = true;
        } else if (argumento == opcionexplicar) {
            leidas.explicar = true;
        } else if (argumento == opcionseparador && i + 1 < argc) {
            leidas.separador = separadorvalido(argv[++i]);
            if (!leidas.separador) return std::nullopt;
        } else if (argumento.starts_with(conigual)) {
            leidas.separador = separadorvalido(argumento.substr(conigual.size()));
            if (!leidas.separador) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return leidas;
}

bool enblanco(std::string_view linea) {
    return linea.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

constexpr std::string_view nombre = "liquidar-haberes: ";
constexpr std::string_view noseleyo = "no se pudo leer la entrada estándar: ";
constexpr std::string_view noseescribio = "no se pudo escribir la salida: ";

int fallodeescritura(const haberes::escritura& salida) {
    std::cerr << nombre << noseescribio << haberes::razon(salida.error) << '\n';
    return salidaconerrores;
}

// One answer, written even when memory runs out; false when writing failed.
bool responder(std::string_view linea, char separador, bool explicar, std::string& respuesta,
               haberes::escritura& salida, bool& todasbien) {
    try {
        todasbien = haberes::liquidarlinea(linea, separador, explicar, respuesta) && todasbien;
        respuesta += '\n';
        return haberes::escribir(salida, respuesta);
    } catch (const std::bad_alloc&) {
        todasbien = false;
        return haberes::escribir(salida, haberes::sinmemoria) && haberes::escribir(salida, "\n");
    }
}

// One output line per input line; the output is written whenever no more
// input is waiting, so a program feeding lines one at a time gets each answer,
// and otherwise by blocks. The first write that fails ends the run. A line
// over the limit is answered without being read whole.
int liquidartodo(char separador, bool explicar) {
    bool todasbien = true;
    haberes::escritura salida;
    haberes::lectorlineas entrada;
    entrada.largomaximo = haberes::largomaximolinea;
    std::string linea;
    linea.reserve(haberes::largomaximolinea);
    std::string respuesta;
    for (;;) {
        const haberes::leida leida = haberes::leerlinea(entrada, linea);
        if (leida == haberes::leida::fin || leida == haberes::leida::fallo) {
            if (!haberes::vaciar(salida)) return fallodeescritura(salida);
            if (leida == haberes::leida::fallo) {
                std::cerr << nombre << noseleyo << haberes::razon(entrada.error) << '\n';
                return salidaconerrores;
            }
            break;
        }
        bool escrita = true;
        if (leida == haberes::leida::larga) {
            escrita = haberes::escribir(salida, haberes::lineademasiadolarga() + '\n');
            todasbien = false;
        } else if (!enblanco(linea)) {
            escrita = responder(linea, separador, explicar, respuesta, salida, todasbien);
        }
        if (escrita && !haberes::hayesperando(entrada)) escrita = haberes::vaciar(salida);
        if (!escrita) return fallodeescritura(salida);
    }
    return todasbien ? salidacorrecta : salidaconerrores;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::optional<opciones> leidas = leeropciones(argc, argv);
    if (!leidas) {
        std::cerr << nombre << "línea de órdenes incorrecta\n"
                  << uso << "Más datos con --help.\n";
        return salidamalusada;
    }
    if (leidas->ayuda) {
        haberes::escritura salida;
        if (!haberes::escribir(salida, std::string(uso) + textoayuda()) || !haberes::vaciar(salida))
            return fallodeescritura(salida);
        return salidacorrecta;
    }
    const char separador = leidas->separador.value_or(haberes::separadordelentorno(
        std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
    try {
        return liquidartodo(separador, leidas->explicar);
    } catch (const std::bad_alloc&) {
        std::cerr << nombre << "no hay memoria suficiente para empezar\n";
        return salidaconerrores;
    }
}
