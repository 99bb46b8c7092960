// liquidar-haberes: pay slips from JSON lines on standard input, one JSON line
// per slip on standard output.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camposlinea.h"
#include "escala.h"
#include "escalas.h"
#include "leerescala.h"
#include "objetolinea.h"
#include "errorsistema.h"
#include "escritura.h"
#include "lineas.h"
#include "periodo.h"
#include "liquidarlinea.h"
#include "separador.h"
#include "version.h"

namespace {

// Exit codes: 0 when every non-blank line was liquidated; 1 when some line answered with an error,
// a line was too long, memory ran out, or reading or writing failed; 2 when the command line
// cannot be read or the `--escala` file cannot be used. In that last case, nothing is read from
// standard input.
constexpr int salidacorrecta = 0;
constexpr int salidaconerrores = 1;
constexpr int salidamalusada = 2;

// Written to standard error after a bad command line, and placed before the help text for
// `--help`.
constexpr std::string_view uso =
    "Uso: liquidar-haberes [--separador ,|.] [--explicar] [--escala ARCHIVO]\n"
    "     liquidar-haberes --escalas\n"
    "     liquidar-haberes --help | --version\n";
// The words in braces such as {escala}, {bandas} and {importes} are markers that textoayuda
// replaces, each at its first occurrence. Each marker that textoayuda names must appear here
// exactly as written, or `find` returns npos and `replace` throws std::out_of_range. JSON examples
// in braces, such as {"001": ...}, are not markers and stay as they are.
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
  --escala ARCHIVO
                  liquida con la escala salarial de ese archivo (TOML)
  --escalas       lista la historia de escalas por fecha: nombre, fecha y
                  archivo, y cuál está en uso este mes
  --help, -h      muestra esta ayuda y termina
  --version       muestra la versión del programa y termina
Sin --escala, cada recibo se liquida con la escala que nombra su campo
"escala" o, si no lo trae, con la vigente en su mes ("periodo"): la de fecha de
vigencia más reciente que no sea posterior al primer día del mes, entre la
incluida en el programa y las instaladas en las carpetas
  {carpetapaquete}
  {carpetausuario}
Los archivos de escala que no se pueden usar se nombran en la salida de
errores, con la razón, al empezar; los de un formato más nuevo se usan sin las
claves que este programa no conoce, y la salida de errores las nombra.
Escala en uso este mes: {escala}
Sin --separador se usa el de la configuración regional indicada por LC_ALL,
LC_NUMERIC o LANG (la primera definida): "es_AR.UTF-8" da la coma.

Campos de entrada (todos optativos salvo "categoria"):
  "Docente"            apellido y nombre, texto
  "periodo"            el mes que paga el recibo, año y mes: "2026-10"; si
                       falta, el mes de hoy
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
{nombresbandas}
  "porcantig"          el porcentaje como se muestra; si falta, "<antig> %"
  "zona"               número de -1 (ninguna) a {ultimazona}:
{nombreszonas}
{marcas}
                       marcas, true o false
  "cobrado"            lo que se cobró según el recibo de la provincia, por
                       código del recibo, como se lee en él: {"001": "1557,27",
                       "010": "467,18", ...}; "thaberes", "tdescuentos" y
                       "liquido" para los totales (si faltan, se suman los
                       renglones cobrados cuando todos tienen importe); null
                       para un renglón que no está en el recibo cobrado ($ 0);
                       un renglón que falta no se compara (sin dato)
  "completo"           true: el recibo cobrado no tiene otros renglones que los
                       de "cobrado" (los demás se cobraron $ 0)
  "escala"             la escala con que se guardó el recibo, con nombre y
                       fecha como los escribe la salida en "escala"; se
                       liquida con ella (con --escala, debe ser la pedida);
                       si no es la vigente en su mes, la salida de errores
                       nombra las dos
  "comparar_escala"    otra escala, por nombre (o nombre y fecha) o archivo:
                       el mismo recibo también se liquida con ella
  "formato"            el formato de la línea, {formato} (el de los recibos
                       guardados); una línea de un formato más nuevo puede traer
                       campos que este programa no conoce: se liquida sin
                       ellos y la salida de errores los nombra
Los números van como texto, tal como se teclean: "punbas": "3146",
"numerohorasmed": "7,5" (con coma si el separador es la coma). Un campo que
falta vale lo que muestran las ventanas al empezar: "0" en cantidades, horas y
días, "opincentivo" marcado y las demás marcas sin marcar, sin zona ni
antigüedad, los datos del cargo vacíos.

Salida por línea:
  {"liquidacion": {...}, "recibo": {...}, "escala": "..."}
                    los importes de la liquidación con punto decimal, el recibo
                    con sus textos y la escala con que se liquidó (nombre y
                    fecha de vigencia); los importes de "liquidacion" son:
{importes}
  "comparacion": {...}
                    solo si la línea trae "cobrado": "resumen" (el único
                    cambio de un dato, o los dos juntos, que explican todas
                    las diferencias, o que no los hay), "renglones" y
                    "totales", cada uno con "cod", "descripcion", "calculado"
                    y "diferencia" (cobrado menos calculado, con punto
                    decimal, al centavo si no son iguales y se escribió en
                    centavos; null sin importe cobrado), "cobrado" (como se
                    escribió), "estado" ("igual", "difiere", "solocalculado",
                    "solocobrado", "ilegible" o "sindato") y "explicaciones":
                    para cada importe escrito que difiere, qué dato cambiado
                    por sí solo daría lo cobrado, con su valor y lo que
                    cambiaría en los demás renglones y en el líquido, o que
                    ninguno lo explica y cómo se calculó. Un importe cobrado
                    es igual si es el calculado redondeado o cortado al
                    centavo ("1193,29" y "1193,28" son iguales a
                    $ 1193,2864); uno con más decimales, solo si es el mismo
  "otraescala": {...}
                    solo si la línea trae "comparar_escala": "escala" y "otra"
                    (nombre y fecha de cada una), "renglones" y "totales", cada
                    uno con "cod", "descripcion", "enuso" y "otra" (el importe
                    con cada escala, null si el recibo no tiene ese renglón) y
                    "diferencia" (otra menos en uso), con punto decimal
  {"error": "...", "escala": "..."}
                    la línea no se pudo liquidar: JSON no válido, un campo de
                    tipo equivocado, desconocido o repetido, un código o una
                    categoría que no existen, un número ilegible; el mensaje
                    nombra el campo y lo que acepta
Como en las ventanas, solo se revisan los números que la liquidación usa según
la categoría y las marcas: con "horasmedio", "punbas" no se lee, y "cantkm"
solo se lee con "transporte".
Con --explicar, cada renglón del recibo lleva además su "explicacion" y el
recibo un objeto "explicacion" con las de "thaberes", "tdescuentos", "liquido"
y "remunerativo" (la base de los descuentos).

Estado de salida: 0 si todas las líneas se liquidaron, 1 si alguna dio error o
no se pudo leer la entrada o escribir la salida (lo primero que falla termina
el programa, con la razón), 2 si la línea de órdenes es incorrecta o la escala
pedida no se puede usar.
)";

// Each argument is compared whole with one of these names. Only `--help` has a short form, "-h".
// Only `--escala` and `--separador` take a value, either as the next argument or after "=".
constexpr std::string_view opcionayuda = "--help";
constexpr std::string_view opcionseparador = "--separador";
constexpr std::string_view opcionexplicar = "--explicar";
constexpr std::string_view opcionescala = "--escala";
constexpr std::string_view opcionescalas = "--escalas";
constexpr std::string_view opcionversion = "--version";

// What the command line asked for. If an option is repeated, its last value wins. An empty
// `separador` means the decimal separator comes from the locale variables. An empty `escala` means
// each line picks its own scale.
struct opciones {
    bool ayuda = false;
    bool version = false;
    bool explicar = false;
    bool escalas = false;
    std::optional<char> separador;
    std::optional<std::string> escala;
};

// Twenty-three spaces, the column where the field descriptions of the help text begin. Lists that
// enrenglones builds are indented to that column and wrapped at 79 characters.
constexpr std::string_view sangria = "                       ";
constexpr std::size_t anchoayuda = 79;

// Characters, not bytes, of a UTF-8 text.
std::size_t caracteres(std::string_view texto) {
    std::size_t n = 0;
    // Counts every byte except UTF-8 continuation bytes, whose top two bits are 10. For example,
    // "«a»" is 5 bytes (each guillemet takes two) but counts as 3, so help lines with accents or
    // guillemets are measured as they look.
    for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Items after an indent, separated by ", ", as many to a line as fit.
std::string enrenglones(const std::vector<std::string>& items, std::string_view margen = sangria) {
    // Every item but the last gets a trailing comma. The result ends without a newline, because
    // the template supplies one after each marker. With no items, only the margin is returned.
    std::string texto;
    std::string renglon(margen);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        // The size test against the margin keeps the first item of each row on that row, even when
        // it alone is wider than 79. Example: a row of 70 characters and an item of 9 give 70 + 1
        // + 9 = 80 > 79, so the row is closed and the item starts a new one.
        if (renglon.size() > margen.size() && caracteres(renglon) + 1 + caracteres(item) > anchoayuda) {
            texto += renglon + "\n";
            renglon = margen;
        } else if (renglon.size() > margen.size()) {
            renglon += ' ';
        }
        renglon += item;
    }
    return texto + renglon;
}

// The help with the scale in use, its bands and zones, the marks and the
// amounts in place.
std::string textoayuda(const haberes::escalasalarial& escala) {
    // Built from the same scale that lines without a scale of their own would use, so the help
    // shows the bands, zones and scale name actually in force.
    std::string texto(ayuda);
    const auto reemplazar = [&texto](std::string_view marca, const std::string& valor) {
        // Replaces only the first occurrence of the marker. This is why each marker appears once
        // in `ayuda`.
        texto.replace(texto.find(marca), marca.size(), valor);
    };
    const haberes::carpetasescalas carpetas = haberes::carpetasdelentorno();
    reemplazar("{carpetapaquete}", carpetas.paquete.string());
    // An empty user folder is shown as words rather than as a blank path.
    reemplazar("{carpetausuario}", carpetas.usuario.empty() ? "su carpeta personal" : carpetas.usuario.string());
    reemplazar("{escala}", haberes::nombrecompleto(escala));
    reemplazar("{bandas}", haberes::escala::listabandas(escala));
    std::vector<std::string> bandas;
    for (const haberes::escala::banda& b : escala.bandas)
        bandas.push_back(std::to_string(b.antig) + ": «" + b.leyenda + "»");
    reemplazar("{nombresbandas}", enrenglones(bandas));
    reemplazar("{ultimazona}", std::to_string(haberes::escala::ultimazona));
    reemplazar("{formato}", std::to_string(haberes::formatoentradas));
    std::vector<std::string> zonas;
    for (std::size_t i = 0; i < escala.zonas.size(); ++i)
        zonas.push_back(std::to_string(i) + ": «" + escala.zonas[i].nombre + "» (" +
                        haberes::escala::porciento(escala.zonas[i].porcentaje) + ")");
    reemplazar("{nombreszonas}", enrenglones(zonas));
    std::vector<std::string> marcas;
    for (std::string_view m : haberes::nombresdemarcas()) marcas.push_back("\"" + std::string(m) + "\"");
    // The marks are indented only two spaces. The template continues with the line that describes
    // them all together.
    reemplazar("{marcas}", enrenglones(marcas, "  "));
    std::vector<std::string> importes;
    // The keys of the "liquidacion" object, in the order the list `campos` gives them.
    for (const haberes::descripcioncampo& c : haberes::campos) importes.push_back(std::string(c.clave));
    reemplazar("{importes}", enrenglones(importes));
    return texto;
}

std::optional<char> separadorvalido(std::string_view valor) {
    // Only a lone comma or a lone period is accepted. Anything else, including an empty value,
    // makes the whole command line invalid.
    if (valor == ",") return ',';
    if (valor == ".") return '.';
    return std::nullopt;
}

// Accepts "--separador ," and "--separador=,"; nullopt for anything else.
std::optional<opciones> leeropciones(int argc, char** argv) {
    // Options are checked before anything is read or calculated. Any unknown argument, or an
    // option without its value, gives nullopt, and main then answers with usage and exit code 2.
    opciones leidas;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        // The prefix "--separador=", used by the last branch to accept the value joined to the
        // option.
        const std::string conigual = std::string(opcionseparador) + "=";
        if (argumento == opcionayuda || argumento == "-h") {
            leidas.ayuda = true;
        } else if (argumento == opcionversion) {
            leidas.version = true;
        } else if (argumento == opcionexplicar) {
            leidas.explicar = true;
        } else if (argumento == opcionescalas) {
            leidas.escalas = true;
        } else if (argumento == opcionescala && i + 1 < argc) {
            leidas.escala = argv[++i];
        } else if (argumento.starts_with(std::string(opcionescala) + "=") &&
                   argumento.size() > opcionescala.size() + 1) {
            leidas.escala = std::string(argumento.substr(opcionescala.size() + 1));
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

// A line holding only spaces, tabs or line ends gets no answer and does not count as an error. It
// still counts in the line numbers used by the notices.
bool enblanco(std::string_view linea) {
    return linea.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The prefix of every message on standard error.
constexpr std::string_view nombre = "liquidar-haberes: ";
constexpr std::string_view noseleyo = "no se pudo leer la entrada estándar: ";
constexpr std::string_view noseescribio = "no se pudo escribir la salida: ";

// Reports the system's reason for the failed write, taken from the writer's saved error, and gives
// exit code 1.
int fallodeescritura(const haberes::escritura& salida) {
    std::cerr << nombre << noseescribio << haberes::razonsistema(salida.error) << '\n';
    return salidaconerrores;
}

// One answer, written even when memory runs out; false when writing failed.
// A line of a later format, or one whose "escala" chose another scale than
// its month's, is answered all the same, and each notice is said on standard
// error with the line's number.
bool responder(std::string_view linea, long numero, const haberes::escalasdelinea& escalas, char separador,
               bool explicar, std::string& respuesta, std::string& aviso, haberes::escritura& salida,
               bool& todasbien) {
    try {
        // The call comes before `&& todasbien`, so every line is liquidated even after an earlier
        // error. Once todasbien is false, it stays false.
        todasbien = haberes::liquidarlinea(linea, escalas, separador, explicar, respuesta, &aviso) && todasbien;
        // Splits the notices at each newline and prints each one after "la línea N". Example:
        // "a\nb" prints "a" (0 to 1), then "b" (2 to the end). An empty notice prints nothing, and
        // a trailing newline adds no empty line.
        for (std::size_t desde = 0; desde < aviso.size();) {
            const std::size_t hasta = std::min(aviso.find('\n', desde), aviso.size());
            std::cerr << nombre << "la línea " << numero << ' ' << std::string_view(aviso).substr(desde, hasta - desde)
                      << '\n';
            desde = hasta + 1;
        }
        // liquidarlinea leaves the answer without a newline. One is added so that each input line
        // gets exactly one output line.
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
int liquidartodo(const haberes::escalasdelinea& escalas, const haberes::escalasalarial& escala, char separador,
                 bool explicar) {
    // Becomes false at the first line answered with an error, which decides between exit codes 0
    // and 1.
    bool todasbien = true;
    haberes::escritura salida;
    haberes::lectorlineas entrada;
    // With this limit, leerlinea reports a longer line as `larga` instead of storing it, so no
    // line takes more than 1 MiB.
    entrada.largomaximo = haberes::largomaximolinea;
    std::string linea;
    // Reserving the largest allowed line once means that lines up to the limit never enlarge the
    // buffer while the run goes on.
    linea.reserve(haberes::largomaximolinea);
    // Reused for every line, so their capacity is kept instead of being allocated again each time.
    std::string respuesta;
    std::string aviso;
    // Counts every line read, blank and too-long ones included, so a notice names the line's
    // position in the input.
    long numero = 0;
    for (;;) {
        const haberes::leida leida = haberes::leerlinea(entrada, linea);
        ++numero;
        if (leida == haberes::leida::fin || leida == haberes::leida::fallo) {
            // Answers already buffered are written before the run ends or a read failure is
            // reported. A failed final write takes precedence and is the failure reported.
            if (!haberes::vaciar(salida)) return fallodeescritura(salida);
            if (leida == haberes::leida::fallo) {
                std::cerr << nombre << noseleyo << haberes::razonsistema(entrada.error) << '\n';
                return salidaconerrores;
            }
            break;
        }
        bool escrita = true;
        // A too-long line was never read, so its "escala" and "periodo" are unknown. It is
        // answered with the fallback scale passed in, and it counts as an error.
        if (leida == haberes::leida::larga) {
            escrita = haberes::escribir(salida, haberes::lineademasiadolarga(escala) + '\n');
            todasbien = false;
        } else if (!enblanco(linea)) {
            escrita = responder(linea, numero, escalas, separador, explicar, respuesta, aviso, salida, todasbien);
        }
        // Flushing only when no more input is waiting batches the output of a piped file, while an
        // interactive caller still gets each answer straight away.
        if (escrita && !haberes::hayesperando(entrada)) escrita = haberes::vaciar(salida);
        if (!escrita) return fallodeescritura(salida);
    }
    return todasbien ? salidacorrecta : salidaconerrores;
}

// The help, the version or the list of scales, checked to have reached the
// standard output.
int escribirtodo(std::string_view texto) {
    // Writes the text and flushes it, so a failed write to a closed pipe or full disk gives exit
    // code 1 instead of going unnoticed.
    haberes::escritura salida;
    if (!haberes::escribir(salida, texto) || !haberes::vaciar(salida)) return fallodeescritura(salida);
    return salidacorrecta;
}

// The history of scales in date order, one per line: name, date and file,
// the one in force today marked; files that cannot be read are reported on
// standard error.
int listarescalas() {
    // Searches the same folders as a normal run, and takes the scale in force this month from that
    // same set.
    const haberes::escalasencontradas encontradas = haberes::buscarescalas(haberes::carpetasdelentorno());
    // The scale in force today is marked by comparing addresses, so the mark falls only on the
    // entry of the history that is this very object.
    const haberes::escalasalarial& hoy = haberes::escaladelperiodo(encontradas, haberes::periododehoy());
    std::string lista;
    for (const haberes::escaladehistoria& e : haberes::historia(encontradas))
        lista += e.escala->nombre + '\t' + e.escala->vigentedesde + '\t' +
                 (e.archivo.empty() ? std::string("(incluida en el programa)") : e.archivo.string()) +
                 (e.escala == &hoy ? "\t(en uso)\n" : "\n");
    // Unusable files and notices go to standard error before the list is written to standard
    // output.
    for (const std::string& error : encontradas.errores) std::cerr << nombre << error << '\n';
    for (const std::string& aviso : encontradas.avisos) std::cerr << nombre << aviso << '\n';
    return escribirtodo(lista);
}

}  // namespace

int main(int argc, char** argv) {
    // Unties the C++ streams from C stdio, which speeds up the heavy use of iostreams. From here
    // on, only the C++ streams are used for output.
    std::ios::sync_with_stdio(false);
    const std::optional<opciones> leidas = leeropciones(argc, argv);
    if (!leidas) {
        std::cerr << nombre << "línea de órdenes incorrecta\n"
                  << uso << "Más datos con --help.\n";
        return salidamalusada;
    }
    // The version and the list of scales come before the requested scale is read, so a bad
    // `--escala` does not stop them. `--help` comes after, so it shows the requested scale, and a
    // bad one ends with exit code 2.
    if (leidas->version) return escribirtodo(haberes::textoversion("liquidar-haberes"));
    if (leidas->escalas) return listarescalas();
    // The scale asked for, or the one in force today; a scale file that cannot
    // be used computes nothing.
    std::optional<haberes::escalasalarial> pedida;
    // An unusable scale file is reported with its reason, and the run ends before reading any
    // input.
    if (leidas->escala) {
        try {
            pedida = haberes::leerarchivoescala(*leidas->escala);
        } catch (const haberes::errorescala& e) {
            std::cerr << nombre << e.what() << '\n';
            return salidamalusada;
        }
    }
    // With a scale asked for by hand, the folders are not searched at all, so their unusable files
    // are never reported.
    const haberes::escalasencontradas instaladas =
        pedida ? haberes::escalasencontradas{} : haberes::buscarescalas(haberes::carpetasdelentorno());
    // Points into `pedida` and `instaladas`. Both live until main returns, so they outlive every
    // call that liquidartodo makes.
    const haberes::escalasdelinea escalas{pedida ? &*pedida : nullptr, &instaladas, haberes::periododehoy()};
    // The one scale used where no line chooses: the help text and the answer to a too-long line.
    const haberes::escalasalarial& escala =
        pedida ? *pedida : haberes::escaladelperiodo(instaladas, escalas.periododehoy);
    if (leidas->ayuda) return escribirtodo(std::string(uso) + textoayuda(escala));
    // The locale variables are read only when `--separador` was not given.
    const char separador = leidas->separador.value_or(haberes::separadordelentorno(
        std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
    // Catches running out of memory outside a single line's answer, such as when reserving the 1
    // MiB line buffer, and gives exit code 1.
    try {
        // The scale files passed over, each said once, before any slip, and
        // the keys of a later format passed over in a scale that is used.
        for (const std::string& error : instaladas.errores) std::cerr << nombre << "se omite: " << error << '\n';
        for (const std::string& aviso : instaladas.avisos) std::cerr << nombre << aviso << '\n';
        // Any notice from the requested file, such as keys of a later format it skipped, is said
        // once before any slip.
        if (pedida && !pedida->aviso.empty()) std::cerr << nombre << pedida->aviso << '\n';
        return liquidartodo(escalas, escala, separador, leidas->explicar);
    } catch (const std::bad_alloc&) {
        std::cerr << nombre << "no hay memoria suficiente para empezar\n";
        return salidaconerrores;
    }
}
