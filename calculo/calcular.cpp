#include "calcular.h"

#include <cmath>
#include <optional>
#include <string>

#include "cita.h"
#include "datosleidos.h"
#include "escala.h"
#include "invisibles.h"
#include "lectura.h"
#include "pasos.h"
#include "periodo.h"

namespace haberes {

namespace {

// Each entry by the caption under which the user sees it and the field of
// datosdocente it comes from.
struct rotulodato {
    const char* titulo;
    const char* campo;
};
constexpr rotulodato entradapunbas{"Puntos básicos", "punbas"};
constexpr rotulodato entradajorcom{"Jorn. completa", "jorcom"};
constexpr rotulodato entradaproljor{"Prol. de jornada", "proljor"};
constexpr rotulodato entradatardif{"Tarea diferenc.", "tardif"};
constexpr rotulodato entradahorasmedio{"Número de horas N. Medio", "numerohorasmed"};
constexpr rotulodato entradahorassup{"Número de horas N. Superior", "numerohorassup"};
constexpr rotulodato entradacod06{"Número de horas con código 06", "numhorascod06"};
constexpr rotulodato entradaincentivo{"Número de horas con incentivo", "numhorasincen"};
constexpr rotulodato entradacod113{"Número de horas con código 113", "numhorascod113"};
constexpr rotulodato entradakm{"cantidad de km semanales", "cantkm"};
constexpr rotulodato entradahijos{"Hijos", "cantidadhijos"};
constexpr rotulodato entradahijosdisc{"Hijos Diferenc", "cantidadhijosdisc"};
constexpr rotulodato entradadias{"Inasistencias", "dinasist"};

constexpr rotulodato entradadocente{"Apellido y nombre", "Docente"};

constexpr const char* sincargo = "No hay un cargo elegido: faltan los puntos básicos del cargo.";

// The start of every message about an entry's text; a long text is quoted
// only by its start.
std::string dato(const rotulodato& e, std::string_view texto) {
    std::string mostrado = texto.empty() ? std::string("vacío") : citar(texto);
    return "El dato «" + std::string(e.titulo) + "» no es válido (" + mostrado + "): ";
}

std::string comoseparador(char separador) { return std::string("«") + separador + "»"; }

// Points and kilometres are whole numbers of 16 bits that cannot be negative:
// a negative count would pay an item whose receipt row is never shown.
std::int16_t entero(const rotulodato& e, std::string_view texto, char separador, const char* que) {
    const auto valor = leerentero16(texto, separador);
    if (!valor || *valor < 0)
        throw errorentrada(dato(e, texto) + "escriba un número entero de " + que + " entre 0 y 32767.", e.campo);
    return *valor;
}

std::int16_t puntos(const rotulodato& e, std::string_view texto, char separador) {
    return entero(e, texto, separador, "puntos");
}

// A real from 0 to `maximo`: hours up to the most the scale lets a slip
// have, days of absence up to the days of the month.
double acotado(const rotulodato& e, std::string_view texto, char separador, const char* que, double maximo,
               const std::string& porque) {
    const auto valor = leerreal(texto, separador);
    if (!valor || *valor < 0 || *valor > maximo)
        throw errorentrada(dato(e, texto) + "escriba un número de " + que + " entre 0 y " +
                               textoreal(maximo, separador) + porque + ", con " + comoseparador(separador) +
                               " como separador decimal y sin separador de miles (por ejemplo 7" + separador + "5).",
                           e.campo);
    return *valor;
}

double horas(const rotulodato& e, std::string_view texto, char separador, double maximo) {
    return acotado(e, texto, separador, "horas", maximo, "");
}

// Days of absence of the slip's month; with no month given, of the longest.
double dias(const rotulodato& e, std::string_view texto, char separador, std::string_view periodo) {
    constexpr int mesmaslargo = 31;
    if (!periodovalido(periodo)) return acotado(e, texto, separador, "días", mesmaslargo, "");
    return acotado(e, texto, separador, "días", diasdelmes(periodo), " (los días de " + nombreperiodo(periodo) + ")");
}

// Children are counted whole: a fraction is refused, never rounded.
int cantidad(const rotulodato& e, std::string_view texto, char separador) {
    constexpr double mayor = 255;
    const auto valor = leerreal(texto, separador);
    if (!valor || *valor < 0 || *valor > mayor || *valor != std::floor(*valor))
        throw errorentrada(dato(e, texto) + "escriba una cantidad entera entre 0 y 255.", e.campo);
    return static_cast<int>(*valor);
}

// The largest number of points an importe holds, about 9 × 10^14.
constexpr double mayoresimporte = 9e14;

importe puntosimporte(const rotulodato& e, std::string_view texto, char separador) {
    const auto valor = leerimporte(texto, separador);
    if (!valor) {
        const auto real = leerreal(texto, separador);
        const std::string grande = real && std::fabs(*real) >= mayoresimporte ? "es un número demasiado grande: " : "";
        throw errorentrada(dato(e, texto) + grande + "escriba un número de puntos, con " + comoseparador(separador) +
                               " como separador decimal.",
                           e.campo);
    }
    return *valor;
}

// Whether the points typed had more decimals than the 4 an importe keeps.
bool redondeadoalleer(std::string_view texto, importe leido, char separador) {
    const auto real = leerreal(texto, separador);
    return real && *real != leido.real();
}

bool estavacio(std::string_view texto) { return texto.find_first_not_of(" \t") == std::string_view::npos; }

// The name goes on the receipt, in windows and on a terminal: a control
// character or a mark that turns the text around would garble it there.
void nombrevisible(const rotulodato& e, std::string_view texto) {
    if (const std::optional<invisible> c = primerinvisible(texto))
        throw errorentrada("El dato «" + std::string(e.titulo) + "» tiene " + nombreinvisible(c->codigo) +
                               " en el carácter " + std::to_string(c->caracter) +
                               ": escríbalo con letras, números, espacios y signos comunes.",
                           e.campo);
}

}  // namespace

// Every entry of the chosen category is read before anything is computed, so an
// unreadable entry stops the calculation with no partial result.
datosleidos leerentradas(const datosdocente& datos, const escalasalarial& escala, char separador) {
    nombrevisible(entradadocente, datos.Docente);
    datosleidos d;
    d.categoria = datos.categoria;
    switch (datos.categoria) {
        case categoria::ninguna:
            throw errorentrada(sincategoria, "categoria");
        case categoria::cargo:
            if (estavacio(datos.punbas)) throw errorentrada(sincargo, entradapunbas.campo);
            d.punbas = puntos(entradapunbas, datos.punbas, separador);
            d.jorcom = puntos(entradajorcom, datos.jorcom, separador);
            d.proljor = puntos(entradaproljor, datos.proljor, separador);
            d.tardif = puntosimporte(entradatardif, datos.tardif, separador);
            d.tardifredondeado = redondeadoalleer(datos.tardif, d.tardif, separador);
            break;
        case categoria::horasmedio:
        case categoria::horassup: {
            const bool medio = datos.categoria == categoria::horasmedio;
            const double maximo = escala.valor(escala::nivel(datos.categoria).maximohoras);
            d.horas = medio ? horas(entradahorasmedio, datos.numerohorasmed, separador, maximo)
                            : horas(entradahorassup, datos.numerohorassup, separador, maximo);
            d.horascod06 = horas(entradacod06, datos.numhorascod06, separador, maximo);
            d.horasincen = horas(entradaincentivo, datos.numhorasincen, separador, maximo);
            d.horascod113 = horas(entradacod113, datos.numhorascod113, separador, maximo);
            break;
        }
    }
    if (escala::bandade(escala, datos.antig) == nullptr)
        throw errorentrada("La antigüedad (" + std::to_string(datos.antig) +
                           " %) no corresponde a ninguna banda: elija una en «Antigüedad».",
                           "antig");
    d.antig = datos.antig;
    if (datos.zona != escala::sinzona && escala::zonade(escala, datos.zona) == nullptr)
        throw errorentrada("La ubicación de la escuela no es válida: elija una de la lista.", "zona");
    d.zona = datos.zona;
    d.opincentivo = datos.opincentivo;
    d.transporte = datos.transporte;
    if (datos.transporte) d.cantkm = entero(entradakm, datos.cantkm, separador, "kilómetros");
    d.hijos = datos.hijos;
    if (datos.hijos) d.cantidadhijos = cantidad(entradahijos, datos.cantidadhijos, separador);
    d.hijosdisc = datos.hijosdisc;
    if (datos.hijosdisc) d.cantidadhijosdisc = cantidad(entradahijosdisc, datos.cantidadhijosdisc, separador);
    d.conyuge = datos.conyuge;
    d.dinasist = dias(entradadias, datos.dinasist, separador, datos.periodo);
    for (std::size_t i = 0; i < escala::descuentos.size(); ++i) d.descuentos[i] = datos.*escala::descuentos[i].marca;
    return d;
}

namespace {

// An amount out of range can only come from an unbounded entry: the tarea
// diferenciada points of a position, or the hours of the level (the other hour
// counts are capped).
const rotulodato& desbordada(const datosleidos& d) {
    if (d.categoria == categoria::horasmedio) return entradahorasmedio;
    if (d.categoria == categoria::horassup) return entradahorassup;
    return entradatardif;
}

}  // namespace

liquidacion calcular(const datosleidos& d, const escalasalarial& escala, registro* traza) {
    if (traza != nullptr) *traza = registro();
    liquidacion l;
    try {
        for (const pasos::etapa p : pasos::orden) pasos::funcionde(p)(escala, d, l, traza);
    } catch (const fueraderango&) {
        const rotulodato& e = desbordada(d);
        throw errorentrada("El dato «" + std::string(e.titulo) +
                               "» da importes demasiado grandes para calcular: escriba un valor menor.",
                           e.campo);
    }
    return l;
}

liquidacion calcular(const datosdocente& datos, const escalasalarial& escala, char separador) {
    return calcular(leerentradas(datos, escala, separador), escala);
}

}  // namespace haberes
