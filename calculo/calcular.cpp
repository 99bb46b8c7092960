#include "calcular.h"

#include <string>

#include "datosleidos.h"
#include "escala.h"
#include "lectura.h"
#include "pasos.h"

namespace haberes {

namespace {

// The captions under which the user sees each entry.
constexpr const char* titulopunbas = "Puntos básicos";
constexpr const char* titulojorcom = "Jorn. completa";
constexpr const char* tituloproljor = "Prol. de jornada";
constexpr const char* titulotardif = "Tarea diferenc.";
constexpr const char* titulohorasmedio = "Número de horas N. Medio";
constexpr const char* titulohorassup = "Número de horas N. Superior";
constexpr const char* titulocod06 = "Número de horas con código 06";
constexpr const char* tituloincentivo = "Número de horas con incentivo";
constexpr const char* titulocod113 = "Número de horas con código 113";
constexpr const char* titulokm = "cantidad de km semanales";
constexpr const char* titulohijos = "Hijos";
constexpr const char* titulohijosdisc = "Hijos Diferenc";
constexpr const char* titulodias = "Inasistencias";

constexpr const char* sincategoria = "seleccione cargo u horas de nivel medio o superior";
constexpr const char* sincargo =
    "No hay un cargo elegido: en la ventana «Selección de cargo» escriba el código del cargo "
    "o elija su nombre, y pulse «Listo».";

std::string dato(const char* titulo, std::string_view texto) {
    std::string mostrado = texto.empty() ? std::string("vacío") : "«" + std::string(texto) + "»";
    return "El dato «" + std::string(titulo) + "» no es válido (" + mostrado + "): ";
}

std::string comoseparador(char separador) { return std::string("«") + separador + "»"; }

[[noreturn]] void noesreal(const char* titulo, std::string_view texto, char separador) {
    throw errorentrada(dato(titulo, texto) + "escriba un número, con " + comoseparador(separador) +
                       " como separador decimal y sin separador de miles (por ejemplo 7" + separador + "5).");
}

double real(const char* titulo, std::string_view texto, char separador) {
    const auto valor = leerreal(texto, separador);
    if (!valor) noesreal(titulo, texto, separador);
    return *valor;
}

// Points and kilometres are whole numbers of 16 bits that cannot be negative:
// a negative count would pay an item whose receipt row is never shown.
std::int16_t entero(const char* titulo, std::string_view texto, char separador, const char* que) {
    const auto valor = leerentero16(texto, separador);
    if (!valor || *valor < 0)
        throw errorentrada(dato(titulo, texto) + "escriba un número entero de " + que + " entre 0 y 32767.");
    return *valor;
}

std::int16_t puntos(const char* titulo, std::string_view texto, char separador) {
    return entero(titulo, texto, separador, "puntos");
}

// Hours cannot be negative either; days of absence may be (they then reduce nothing).
double horas(const char* titulo, std::string_view texto, char separador) {
    const auto valor = leerreal(texto, separador);
    if (!valor || *valor < 0)
        throw errorentrada(dato(titulo, texto) + "escriba un número de horas, 0 o más, con " +
                           comoseparador(separador) + " como separador decimal y sin separador de miles (por ejemplo 7" +
                           separador + "5).");
    return *valor;
}

int cantidad(const char* titulo, std::string_view texto, char separador) {
    const auto valor = leerbyte(texto, separador);
    if (!valor) throw errorentrada(dato(titulo, texto) + "escriba una cantidad entera entre 0 y 255.");
    return *valor;
}

importe puntosimporte(const char* titulo, std::string_view texto, char separador) {
    const auto valor = leerimporte(texto, separador);
    if (!valor)
        throw errorentrada(dato(titulo, texto) + "escriba un número de puntos, con " +
                           comoseparador(separador) + " como separador decimal.");
    return *valor;
}

bool estavacio(std::string_view texto) { return texto.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

// Every entry of the chosen category is read before anything is computed, so an
// unreadable entry stops the calculation with no partial result.
datosleidos leerentradas(const datosdocente& datos, char separador) {
    datosleidos d;
    d.categoria = datos.categoria;
    switch (datos.categoria) {
        case categoria::ninguna:
            throw errorentrada(sincategoria);
        case categoria::cargo:
            if (estavacio(datos.punbas)) throw errorentrada(sincargo);
            d.punbas = puntos(titulopunbas, datos.punbas, separador);
            d.jorcom = puntos(titulojorcom, datos.jorcom, separador);
            d.proljor = puntos(tituloproljor, datos.proljor, separador);
            d.tardif = puntosimporte(titulotardif, datos.tardif, separador);
            break;
        case categoria::horasmedio:
        case categoria::horassup: {
            const bool medio = datos.categoria == categoria::horasmedio;
            d.horas = medio ? horas(titulohorasmedio, datos.numerohorasmed, separador)
                            : horas(titulohorassup, datos.numerohorassup, separador);
            d.horascod06 = horas(titulocod06, datos.numhorascod06, separador);
            d.horasincen = horas(tituloincentivo, datos.numhorasincen, separador);
            d.horascod113 = horas(titulocod113, datos.numhorascod113, separador);
            break;
        }
    }
    if (escala::bandade(datos.antig) == nullptr)
        throw errorentrada("La antigüedad (" + std::to_string(datos.antig) +
                           " %) no corresponde a ninguna banda: elija una en «Antigüedad».");
    d.antig = datos.antig;
    if (datos.zona != escala::sinzona && escala::zonade(datos.zona) == nullptr)
        throw errorentrada("La ubicación de la escuela no es válida: elija una de la lista.");
    d.zona = datos.zona;
    d.opincentivo = datos.opincentivo;
    d.transporte = datos.transporte;
    if (datos.transporte) d.cantkm = entero(titulokm, datos.cantkm, separador, "kilómetros");
    d.hijos = datos.hijos;
    if (datos.hijos) d.cantidadhijos = cantidad(titulohijos, datos.cantidadhijos, separador);
    d.hijosdisc = datos.hijosdisc;
    if (datos.hijosdisc) d.cantidadhijosdisc = cantidad(titulohijosdisc, datos.cantidadhijosdisc, separador);
    d.conyuge = datos.conyuge;
    d.dinasist = real(titulodias, datos.dinasist, separador);
    for (std::size_t i = 0; i < escala::descuentos.size(); ++i) d.descuentos[i] = datos.*escala::descuentos[i].marca;
    return d;
}

namespace {

// An amount out of range can only come from an unbounded entry: the tarea
// diferenciada points of a position, or the hours of the level (the other hour
// counts are capped).
std::string mensajedesborde(const datosleidos& d) {
    const char* titulo = titulotardif;
    if (d.categoria == categoria::horasmedio) titulo = titulohorasmedio;
    if (d.categoria == categoria::horassup) titulo = titulohorassup;
    return "El dato «" + std::string(titulo) +
           "» da importes demasiado grandes para calcular: escriba un valor menor.";
}

}  // namespace

liquidacion calcular(const datosleidos& d, registro* traza) {
    if (traza != nullptr) *traza = registro();
    liquidacion l;
    try {
        pasos::asignacion(d, l, traza);
        pasos::jornadas(d, l, traza);
        pasos::tareadiferenciada(d, l, traza);
        pasos::adicart23(d, l, traza);
        pasos::incentivonacion(d, l, traza);
        pasos::cod113(d, l, traza);
        pasos::antiguedad(d, l, traza);
        pasos::zona(d, l, traza);
        pasos::productividad(d, l, traza);
        pasos::plusproductividad(d, l, traza);
        pasos::reajuste(d, l, traza);
        pasos::remunerativo(d, l, traza);
        pasos::adicminimo(d, l, traza);
        pasos::transportekm(d, l, traza);
        pasos::salfamhijo(d, l, traza);
        pasos::salfamhijodisc(d, l, traza);
        pasos::familianumerosa(d, l, traza);
        pasos::salfamcony(d, l, traza);
        pasos::descuentos(d, l, traza);
        pasos::totales(d, l, traza);
    } catch (const fueraderango&) {
        throw errorentrada(mensajedesborde(d));
    }
    return l;
}

liquidacion calcular(const datosdocente& datos, char separador) { return calcular(leerentradas(datos, separador)); }

}  // namespace haberes
