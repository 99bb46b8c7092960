// The parser is compiled here, header-only, so the programs need no TOML
// library at run time and the fuzzers instrument it too.
#define TOML_HEADER_ONLY 1
#define TOML_ENABLE_FORMATTERS 0
#include "leerescala.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <toml++/toml.h>
#include <vector>

#include "archivoentero.h"
#include "cita.h"
#include "escalaincluida.h"
#include "hondura.h"
#include "invisibles.h"
#include "razontoml.h"
#include "utf8.h"

namespace haberes {
namespace {

using namespace std::string_literals;

constexpr std::string_view claveformato = "formato";
constexpr std::string_view clavenombre = "nombre";
constexpr std::string_view clavevigencia = "vigente_desde";
constexpr std::string_view clavefuente = "fuente";
constexpr std::string_view clavebandas = "bandas";
constexpr std::string_view clavezonas = "zonas";
constexpr std::string_view bandanombre = "nombre";
constexpr std::string_view bandaantiguedad = "antiguedad";
constexpr std::string_view bandaart23 = "art23";
constexpr std::string_view zonanombre = "nombre";
constexpr std::string_view zonaporcentaje = "porcentaje";

// No amount of a scale comes near this; an amount beyond it is a typing error
// and would overflow the money type in a product.
constexpr double mayorvalor = 10'000'000;

// How deep tables, lists and dotted keys may nest, and how long a key may be:
// a scale needs a few levels and keys of a few dozen letters.
constexpr int mayorhondura = 16;
constexpr std::size_t mayorclave = 128;

// Every key of the scale, written whole as a dotted key, is within both.
constexpr bool clavesdentro() {
    for (const escala::parametro* p : escala::valores) {
        const auto niveles = std::count(p->clave.begin(), p->clave.end(), '.') + 1 + (p->posicion != escala::solo);
        if (p->clave.size() > mayorclave || niveles > mayorhondura) return false;
    }
    return true;
}
static_assert(clavesdentro(), "una clave de la escala pasa de mayorclave caracteres o de mayorhondura niveles");

// Where a fault is: the file, the line when the parser knows it, the key.
struct lugar {
    std::string_view archivo;
    std::string clave;
    int linea = 0;
};

// The file's name and the key are shown as they may be shown anywhere, a
// terminal included: a control character in either is written visibly.
[[noreturn]] void falla(const lugar& l, const std::string& que) {
    std::string texto = "El archivo de escala «" + avista(l.archivo) + "»";
    if (l.linea > 0 || !l.clave.empty()) {
        texto += " (";
        if (l.linea > 0) texto += "línea " + std::to_string(l.linea);
        if (l.linea > 0 && !l.clave.empty()) texto += ", ";
        if (!l.clave.empty()) texto += "clave «" + avista(l.clave) + "»";
        texto += ")";
    }
    throw errorescala(texto + ": " + que);
}

int lineade(const toml::node& n) { return static_cast<int>(n.source().begin.line); }

lugar en(std::string_view archivo, std::string clave, const toml::node* n) {
    return {archivo, std::move(clave), n != nullptr ? lineade(*n) : 0};
}

// A value as a message quotes it: a number of hundreds of digits by its size.
std::string comotexto(double v) { return citarnumero(textoreal(v, ',')); }

// Every key a scale file may hold, as dotted paths; the lists of bands and
// zones are checked element by element.
std::set<std::string, std::less<>> clavesconocidas() {
    std::set<std::string, std::less<>> claves{std::string(claveformato), std::string(clavenombre),
                                              std::string(clavevigencia),
                                              std::string(clavefuente), std::string(clavebandas),
                                              std::string(clavezonas)};
    for (const escala::parametro* p : escala::valores) claves.emplace(p->clave);
    return claves;
}

// The keys of a file of a later format that this program does not know, with
// their lines, in the file's order; they are passed over.
struct desconocidas {
    int formato = 1;  // the file's
    std::vector<lugar> claves;

    // A key no value of the scale has: in a file of a later format, a value
    // this program does not know yet; in any other, a typing error that must
    // not pass.
    void anotar(lugar l, const std::string& que) {
        if (formato <= escala::formatoescala) falla(l, que);
        claves.push_back(std::move(l));
    }
};

// A key no value of the scale has; in a file of a later format a table of
// such keys is named by each value it holds.
void anotarcontenido(const toml::node& nodo, const std::string& camino, std::string_view archivo,
                     desconocidas& nuevas) {
    const toml::table* dentro = nodo.as_table();
    if (dentro == nullptr || dentro->empty() || nuevas.formato <= escala::formatoescala) {
        nuevas.anotar(en(archivo, camino, &nodo),
                      "clave desconocida: una escala no tiene ese dato (¿un error de tipeo?).");
        return;
    }
    for (const auto& [clave, valor] : *dentro)
        anotarcontenido(valor, camino + "." + std::string(clave.str()), archivo, nuevas);
}

void revisarclaves(const toml::table& tabla, const std::string& prefijo, std::string_view archivo,
                   const std::set<std::string, std::less<>>& conocidas, desconocidas& nuevas) {
    for (const auto& [clave, nodo] : tabla) {
        const std::string camino = prefijo + std::string(clave.str());
        if (conocidas.contains(camino)) continue;
        const toml::table* dentro = nodo.as_table();
        const bool esprefijo = std::any_of(conocidas.begin(), conocidas.end(), [&](const std::string& c) {
            return c.size() > camino.size() && c.starts_with(camino) && c[camino.size()] == '.';
        });
        if (dentro == nullptr || !esprefijo) anotarcontenido(nodo, camino, archivo, nuevas);
        else revisarclaves(*dentro, camino + ".", archivo, conocidas, nuevas);
    }
}

// The notice of a file of a later format with keys passed over, named in
// the order of their lines.
std::string aviso(std::string_view archivo, desconocidas nuevas) {
    if (nuevas.claves.empty()) return {};
    std::stable_sort(nuevas.claves.begin(), nuevas.claves.end(),
                     [](const lugar& a, const lugar& b) { return a.linea < b.linea; });
    std::string claves;
    for (std::size_t i = 0; i < nuevas.claves.size(); ++i) {
        const lugar& l = nuevas.claves[i];
        if (i > 0) claves += i + 1 == nuevas.claves.size() ? " y " : ", ";
        claves += "«" + avista(l.clave) + "» (línea " + std::to_string(l.linea) + ")";
    }
    const bool una = nuevas.claves.size() == 1;
    return "El archivo de escala «" + avista(archivo) + "» es de un formato más nuevo (" +
           std::to_string(nuevas.formato) + ") que el que lee este programa (" +
           std::to_string(escala::formatoescala) + "): no se usa" + (una ? " su dato " : "n sus datos ") + claves +
           ", que este programa no conoce; los demás valores se leen como siempre.";
}

const toml::node& requerido(const toml::table& raiz, std::string_view clave, std::string_view archivo) {
    const toml::node* n = raiz.at_path(clave).node();
    if (n == nullptr) falla(en(archivo, std::string(clave), nullptr), "falta este dato.");
    return *n;
}

// A line of the text, from 1; empty past its end.
std::string_view lineadetexto(std::string_view texto, int linea) {
    for (int l = 1; l < linea; ++l) {
        const std::size_t fin = texto.find('\n');
        if (fin == std::string_view::npos) return {};
        texto.remove_prefix(fin + 1);
    }
    return texto.substr(0, texto.find('\n'));
}

// A number as the file writes it, from where the parser found it.
std::string_view escrito(const toml::node& n, std::string_view ascii) {
    const std::string_view linea = lineadetexto(ascii, lineade(n));
    const std::size_t desde = std::min<std::size_t>(n.source().begin.column - 1, linea.size());
    const std::string_view resto = linea.substr(desde);
    return resto.substr(0, resto.find_first_of(" \t\r,]}#"));
}

// A number too small for the computer: read as 0, or without its digits. No
// value of a scale is so small; a typing error must not compute $ 0.
void revisardiminuto(double v, const toml::node& n, const lugar& l, std::string_view ascii) {
    const int clase = std::fpclassify(v);
    if (clase != FP_ZERO && clase != FP_SUBNORMAL) return;
    const std::string_view texto = escrito(n, ascii);
    const std::string_view mantisa = texto.substr(0, texto.find_first_of("eE"));
    if (clase == FP_ZERO && mantisa.find_first_of("123456789") == std::string_view::npos) return;
    falla(l, "dice " + citar(texto) + ", un número tan pequeño que la computadora lo " +
                 (clase == FP_ZERO ? "toma como 0" : "guarda sin todas sus cifras") +
                 "; ningún valor de una escala es tan chico.");
}

double numero(const toml::node& n, const lugar& l, std::string_view ascii) {
    if (const auto entero = n.value_exact<std::int64_t>()) return static_cast<double>(*entero);
    if (const auto real = n.value_exact<double>()) {
        if (!std::isfinite(*real)) falla(l, "debe ser un número finito.");
        revisardiminuto(*real, n, l, ascii);
        return *real;
    }
    falla(l, "debe ser un número (por ejemplo 12.5, con punto decimal).");
}

// The range of a value follows its unit: a rate is a fraction from 0 to 1, an
// amount per hour divides a cap and cannot be 0, and nothing is negative.
void revisarrango(const escala::parametro& p, double v, const lugar& l) {
    if (p.medida == unidad::tasa && (v < 0 || v > 1))
        falla(l, "debe ser una tasa entre 0 y 1 (0.03 es 3 %); dice " + comotexto(v) + ".");
    if (p.medida == unidad::pesosporhora && v <= 0)
        falla(l, "debe ser un importe por hora mayor que 0; dice " + comotexto(v) + ".");
    if (v < 0) falla(l, "no puede ser negativo; dice " + comotexto(v) + ".");
    if (v > mayorvalor) falla(l, "es demasiado grande (más de " + comotexto(mayorvalor) + "); dice " + comotexto(v) + ".");
}

// How many values a listed key holds: one more than its last place.
std::size_t largode(std::string_view clave) {
    std::size_t largo = 0;
    for (const escala::parametro* p : escala::valores)
        if (p->clave == clave) largo = std::max(largo, static_cast<std::size_t>(p->posicion + 1));
    return largo;
}

// What a file without a value's key means by it (its meaning in escala.h). The
// built-in scale's own file, read with no base, gives every key: the scale
// others leave keys to, and the one a new scale is copied from.
double sinella(const escala::parametro& p, const escalasalarial& e, const escalasalarial* base,
               std::string_view archivo) {
    const escala::ausencia& a = p.ausente;
    if (base != nullptr) {
        switch (a.como) {
            case escala::sinclave::valor: return a.valor;
            case escala::sinclave::comobase: return base->valor(p);
            case escala::sinclave::desdefecha: return e.vigentedesde < a.desde ? a.antes : a.valor;
            case escala::sinclave::requerida: break;
        }
    }
    falla(en(archivo, std::string(p.clave), nullptr), "falta este dato.");
}

void leervalores(const toml::table& raiz, std::string_view ascii, std::string_view archivo, const escalasalarial* base,
                 escalasalarial& e) {
    for (const escala::parametro* p : escala::valores) {
        if (p->ausente.como != escala::sinclave::requerida && raiz.at_path(p->clave).node() == nullptr) {
            e.valores[p->indice] = sinella(*p, e, base, archivo);
            continue;
        }
        const toml::node& n = requerido(raiz, p->clave, archivo);
        const toml::node* valor = &n;
        lugar l = en(archivo, std::string(p->clave), &n);
        if (p->posicion != escala::solo) {
            const toml::array* lista = n.as_array();
            const std::size_t largo = largode(p->clave);
            if (lista == nullptr || lista->size() != largo)
                falla(l, "debe ser una lista de " + std::to_string(largo) + " números.");
            valor = lista->get(static_cast<std::size_t>(p->posicion));
            l.clave += "[" + std::to_string(p->posicion + 1) + "]";
        }
        const double v = numero(*valor, l, ascii);
        revisarrango(*p, v, l);
        e.valores[p->indice] = v;
    }
}

// Bounds that must rise: the article 2 and 3 columns and the family steps.
void revisarorden(const toml::table& raiz, std::string_view archivo, const escalasalarial& e,
                  const escala::parametro& menor, const escala::parametro& mayor) {
    if (e.valor(menor) < e.valor(mayor)) return;
    falla(en(archivo, std::string(mayor.clave), raiz.at_path(mayor.clave).node()),
          "«" + std::string(mayor.nombre) + "» (" + comotexto(e.valor(mayor)) + ") debe ser mayor que «" +
              std::string(menor.nombre) + "» (" + comotexto(e.valor(menor)) + ").");
}

// A text the windows and the command-line tool show: no control character
// nor mark of text direction passes into a menu, a label or a terminal.
std::string texto(const toml::node& n, const lugar& l, bool vacio) {
    const auto t = n.value_exact<std::string>();
    if (!t) falla(l, "debe ser un texto entre comillas.");
    if (!vacio && t->find_first_not_of(" \t") == std::string::npos) falla(l, "no puede estar vacío.");
    if (const auto malo = primerinvisible(*t))
        falla(l, "tiene " + nombreinvisible(malo->codigo) + " en el carácter " + std::to_string(malo->caracter) +
                     " del texto, que no se ve o desordena lo que se muestra: quítelo.");
    return *t;
}

std::int64_t entero(const toml::node& n, const lugar& l, std::int64_t desde, std::int64_t hasta) {
    const auto v = n.value_exact<std::int64_t>();
    if (!v || *v < desde || *v > hasta)
        falla(l, "debe ser un número entero de " + std::to_string(desde) + " a " + std::to_string(hasta) + ".");
    return *v;
}

// A list of tables with exactly the keys given, as many as the format has.
const toml::array& listadetablas(const toml::table& raiz, std::string_view clave, std::size_t cantidad,
                                 std::string_view archivo, std::initializer_list<std::string_view> claves,
                                 desconocidas& nuevas) {
    const toml::node& n = requerido(raiz, clave, archivo);
    const toml::array* lista = n.as_array();
    if (lista == nullptr || !lista->is_array_of_tables())
        falla(en(archivo, std::string(clave), &n), "debe ser una lista de tablas [[" + std::string(clave) + "]].");
    if (lista->size() != cantidad)
        falla(en(archivo, std::string(clave), &n),
              "una escala tiene exactamente " + std::to_string(cantidad) + " " + std::string(clave) +
                  " (las ventanas están hechas para esa cantidad); este archivo tiene " +
                  std::to_string(lista->size()) + ".");
    for (std::size_t i = 0; i < lista->size(); ++i) {
        const toml::table& t = *lista->get(i)->as_table();
        const std::string nombre = std::string(clave) + "[" + std::to_string(i + 1) + "]";
        for (const auto& [k, v] : t)
            if (std::find(claves.begin(), claves.end(), k.str()) == claves.end())
                nuevas.anotar(en(archivo, nombre + "." + std::string(k.str()), &v),
                              "clave desconocida: una de " + std::string(clave) +
                                  " no tiene ese dato (¿un error de tipeo?).");
        for (std::string_view k : claves)
            if (!t.contains(k)) falla(en(archivo, nombre + "." + std::string(k), &t), "falta este dato.");
    }
    return *lista;
}

void leerbandas(const toml::table& raiz, std::string_view archivo, escalasalarial& e, desconocidas& nuevas) {
    const toml::array& lista = listadetablas(raiz, clavebandas, e.bandas.size(), archivo,
                                             {bandanombre, bandaantiguedad, bandaart23}, nuevas);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const toml::table& t = *lista.get(i)->as_table();
        const std::string nombre = std::string(clavebandas) + "[" + std::to_string(i + 1) + "].";
        escala::banda& b = e.bandas[i];
        b.leyenda = texto(*t.get(bandanombre), en(archivo, nombre + std::string(bandanombre), t.get(bandanombre)),
                          false);
        const lugar lugarantig = en(archivo, nombre + std::string(bandaantiguedad), t.get(bandaantiguedad));
        b.antig = static_cast<std::uint8_t>(entero(*t.get(bandaantiguedad), lugarantig, 0, 255));
        if (i == 0 && b.antig != 0)
            falla(lugarantig, "la primera banda debe tener 0 %: vale también para ninguna banda elegida.");
        for (std::size_t j = 0; j < i; ++j)
            if (e.bandas[j].antig == b.antig)
                falla(lugarantig, "la banda repite el porcentaje " + std::to_string(b.antig) + " de la banda " +
                                      std::to_string(j + 1) + ".");
        const toml::node* fila = t.get(bandaart23);
        const lugar lugarfila = en(archivo, nombre + std::string(bandaart23), fila);
        const toml::array* celdas = fila->as_array();
        if (celdas == nullptr || celdas->size() != b.adicionalart23.size())
            falla(lugarfila, "debe ser una lista de " + std::to_string(b.adicionalart23.size()) +
                                 " importes enteros, uno por columna de la tabla del art. 2 y 3.");
        for (std::size_t c = 0; c < celdas->size(); ++c)
            b.adicionalart23[c] = static_cast<std::int16_t>(entero(*celdas->get(c), lugarfila, 0, 32767));
    }
}

void leerzonas(const toml::table& raiz, std::string_view archivo, escalasalarial& e, desconocidas& nuevas) {
    const toml::array& lista =
        listadetablas(raiz, clavezonas, e.zonas.size(), archivo, {zonanombre, zonaporcentaje}, nuevas);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const toml::table& t = *lista.get(i)->as_table();
        const std::string nombre = std::string(clavezonas) + "[" + std::to_string(i + 1) + "].";
        e.zonas[i].nombre =
            texto(*t.get(zonanombre), en(archivo, nombre + std::string(zonanombre), t.get(zonanombre)), false);
        e.zonas[i].porcentaje = static_cast<std::uint8_t>(entero(
            *t.get(zonaporcentaje), en(archivo, nombre + std::string(zonaporcentaje), t.get(zonaporcentaje)), 0, 255));
    }
}

std::string fecha(const toml::node& n, const lugar& l) {
    const auto d = n.value_exact<toml::date>();
    if (!d) falla(l, "debe ser una fecha sin comillas, como 2008-01-01.");
    char cifras[16];
    std::snprintf(cifras, sizeof cifras, "%04u-%02u-%02u", static_cast<unsigned>(d->year),
                  static_cast<unsigned>(d->month), static_cast<unsigned>(d->day));
    return cifras;
}

// The file as the parser reads it: in ASCII alone. TOML allows characters
// beyond ASCII only inside quoted texts and comments; in a text between double
// quotes each is written as its escape (\u00E1 for «á»), which the parser turns
// back into the same character; in a comment it is left out; anywhere else it
// is refused, with its line. (toml++ 3.3.0 tests such characters for Unicode
// spaces in a way that is not defined for many of them: it never sees one.)
std::string enascii(std::string_view t, std::string_view archivo) {
    enum class donde { fuera, basico, literal, basicolargo, literallargo, comentario };
    donde estado = donde::fuera;
    int linea = 1;
    std::string salida;
    salida.reserve(t.size() + t.size() / 8);
    const auto sigue = [t](std::size_t i, std::string_view que) { return t.substr(i, que.size()) == que; };
    // A multi-line text ends at three quotes, and up to two more right before
    // them are its own: of a row of three to five, the last three close it.
    const auto comillas = [t](std::size_t i, char comilla) {
        std::size_t n = 0;
        while (n < 5 && i + n < t.size() && t[i + n] == comilla) ++n;
        return n;
    };
    const auto cerrar = [&](std::size_t& i, char comilla) {
        const std::size_t n = comillas(i, comilla);
        salida.append(n - 1, comilla);
        i += n - 1;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t largo = secuenciautf8(t.substr(i));
            if (largo == 0) falla({archivo, {}, linea}, "no es texto UTF-8 válido.");
            const char32_t codigo = codigoutf8(t.substr(i), largo);
            if (estado == donde::basico || estado == donde::basicolargo) {
                char escape[16];
                std::snprintf(escape, sizeof escape, codigo > 0xFFFF ? "\\U%08X" : "\\u%04X",
                              static_cast<unsigned>(codigo));
                salida += escape;
            } else if (estado == donde::literal || estado == donde::literallargo) {
                falla({archivo, {}, linea},
                      "un texto entre comillas simples solo puede tener letras sin acento: use comillas dobles.");
            } else if (estado == donde::fuera) {
                falla({archivo, {}, linea},
                      "tiene una letra o un signo fuera de un texto entre comillas o de un comentario "
                      "(solo puede haber letras sin acento, cifras y signos sueltos).");
            }
            i += largo - 1;
            continue;
        }
        salida += c;
        if (c == '\n') {
            ++linea;
            if (estado != donde::basicolargo && estado != donde::literallargo) estado = donde::fuera;
            continue;
        }
        switch (estado) {
            case donde::fuera:
                if (c == '#') estado = donde::comentario;
                else if (sigue(i, "\"\"\"")) estado = donde::basicolargo, salida += "\"\"", i += 2;
                else if (c == '"') estado = donde::basico;
                else if (sigue(i, "'''")) estado = donde::literallargo, salida += "''", i += 2;
                else if (c == '\'') estado = donde::literal;
                break;
            case donde::basico:
            case donde::basicolargo:
                if (c == '\\' && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) >= 0x80)
                    falla({archivo, {}, linea}, "tiene una barra invertida (\\) antes de una letra con acento.");
                else if (c == '\\' && i + 1 < t.size() && t[i + 1] != '\n')
                    salida += t[++i];
                else if (estado == donde::basico && c == '"') estado = donde::fuera;
                else if (estado == donde::basicolargo && comillas(i, '"') >= 3)
                    estado = donde::fuera, cerrar(i, '"');
                break;
            case donde::literal:
                if (c == '\'') estado = donde::fuera;
                break;
            case donde::literallargo:
                if (comillas(i, '\'') >= 3) estado = donde::fuera, cerrar(i, '\'');
                break;
            case donde::comentario: break;
        }
    }
    return salida;
}

// The parser's fault, in the teacher's words (razontoml.h), with the line
// and the key: the one the parser names, else the one the line gives a value.
[[noreturn]] void fallaparser(const toml::parse_error& e, std::string_view ascii, std::string_view archivo) {
    const int linea = static_cast<int>(e.source().begin.line);
    const int columna = static_cast<int>(e.source().begin.column);
    const std::string_view texto = lineadetexto(ascii, linea);
    razonparser razon = razontoml(e.description(), texto, columna);
    if (razon.clave.empty()) razon.clave = claveenlinea(texto);
    falla({archivo, razon.clave, linea}, razon.que);
}

// Refuses, with its line, a text that could open more levels than the parser
// is given: the parser never sees it.
void revisaraperturas(std::string_view ascii, std::string_view archivo) {
    const std::size_t donde = pasadelimite(ascii, mayoraperturas);
    if (donde == std::string_view::npos) return;
    const int linea = 1 + static_cast<int>(std::count(ascii.begin(), ascii.begin() + static_cast<std::ptrdiff_t>(donde), '\n'));
    falla({archivo, {}, linea}, "tiene más de " + std::to_string(mayoraperturas) +
                                    " puntos, corchetes y llaves fuera de los comentarios (cada uno puede abrir un "
                                    "nivel de claves, tablas o listas); una escala tiene unos cien. ¿Es de verdad "
                                    "un archivo de escala?");
}

// How deep the file nests and how long its keys are: a key sits one level
// below the table it is in, a list or a table one level below its key, and a
// number or a text in a list adds none.
void revisarforma(const toml::node& nodo, int hondura, std::string_view archivo) {
    if (hondura > mayorhondura)
        falla(en(archivo, {}, &nodo), "tiene claves, tablas o listas anidadas a más de " +
                                          std::to_string(mayorhondura) +
                                          " niveles; una escala no llega a tanto. ¿Es de verdad un archivo de escala?");
    if (const toml::table* tabla = nodo.as_table()) {
        for (const auto& [clave, valor] : *tabla) {
            if (clave.str().size() > mayorclave)
                falla(en(archivo, {}, &valor), "tiene una clave de más de " + std::to_string(mayorclave) +
                                                   " caracteres; ninguna de una escala es tan larga. ¿Es de verdad "
                                                   "un archivo de escala?");
            revisarforma(valor, hondura + 1, archivo);
        }
    } else if (const toml::array* lista = nodo.as_array()) {
        for (const toml::node& elemento : *lista)
            if (elemento.is_table() || elemento.is_array()) revisarforma(elemento, hondura + 1, archivo);
    }
}

// The file's format: the first when it does not say.
int formatode(const toml::table& raiz, std::string_view archivo) {
    const toml::node* n = raiz.get(claveformato);
    if (n == nullptr) return 1;
    constexpr std::int64_t mayorformato = 1000;
    return static_cast<int>(entero(*n, en(archivo, std::string(claveformato), n), 1, mayorformato));
}

// The scale of a file; `base` gives the keys the file leaves to the built-in
// scale, none when the built-in scale's own file is read.
escalasalarial leer(std::string_view texto, std::string_view archivo, const escalasalarial* base) {
    // The mark some editors put at the start of a UTF-8 file.
    if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
    const std::string ascii = enascii(texto, archivo);
    revisaraperturas(ascii, archivo);
    toml::table raiz;
    try {
        raiz = toml::parse(ascii, archivo);
    } catch (const toml::parse_error& e) {
        fallaparser(e, ascii, archivo);
    }
    revisarforma(raiz, 0, archivo);
    desconocidas nuevas{formatode(raiz, archivo), {}};
    revisarclaves(raiz, "", archivo, clavesconocidas(), nuevas);
    escalasalarial e;
    e.nombre = haberes::texto(requerido(raiz, clavenombre, archivo),
                              en(archivo, std::string(clavenombre), raiz.get(clavenombre)), false);
    e.vigentedesde = fecha(requerido(raiz, clavevigencia, archivo),
                           en(archivo, std::string(clavevigencia), raiz.get(clavevigencia)));
    e.fuente = haberes::texto(requerido(raiz, clavefuente, archivo),
                              en(archivo, std::string(clavefuente), raiz.get(clavefuente)), true);
    leervalores(raiz, ascii, archivo, base, e);
    for (std::size_t i = 1; i < escala::limitesart23.size(); ++i)
        revisarorden(raiz, archivo, e, escala::limitesart23[i - 1], escala::limitesart23[i]);
    revisarorden(raiz, archivo, e, escala::limiteprimertramo, escala::limitesegundotramo);
    leerbandas(raiz, archivo, e, nuevas);
    leerzonas(raiz, archivo, e, nuevas);
    escala::escribirtasas(e);
    e.aviso = aviso(archivo, nuevas);
    return e;
}

}  // namespace

escalasalarial leerescala(std::string_view texto, std::string_view archivo) {
    return leer(texto, archivo, &escalaincluida());
}

escalasalarial leerarchivoescala(const std::filesystem::path& archivo) {
    const std::string nombre = archivo.string();
    std::string contenido;
    try {
        contenido = leerentero(archivo, mayorarchivoescala);
    } catch (const errorarchivo& e) {
        falla({nombre, {}, 0}, e.razon() + ".");
    }
    return leerescala(contenido, nombre);
}

const escalasalarial& escalaincluida() {
    static const escalasalarial incluida = leer(textoescalaincluida(), nombreescalaincluida(), nullptr);
    return incluida;
}

}  // namespace haberes
