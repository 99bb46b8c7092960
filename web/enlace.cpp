// The page's door to the ground floor: plain C functions that take and give
// JSON text, called from the page's script. A slip's entries arrive as the
// JSON object of a slip line (the command line's field names), so a slip can
// travel between the page, its address and a slip file as one text; the
// receipt goes back with its texts exactly as the ground floor wrote them.
#include <emscripten/emscripten.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calcular.h"
#include "catalogo.h"
#include "escala.h"
#include "escalas.h"
#include "leerescala.h"
#include "recibo.h"

namespace {

using namespace haberes;
using escritor = rapidjson::Writer<rapidjson::StringBuffer>;

// The page is in Spanish: amounts and typed numbers with a decimal comma.
constexpr char separador = ',';

struct campotexto {
    std::string_view nombre;
    std::string datosdocente::*campo;
};
constexpr campotexto camposdetexto[] = {
    {"Docente", &datosdocente::Docente},
    {"numerohorasmed", &datosdocente::numerohorasmed},
    {"numerohorassup", &datosdocente::numerohorassup},
    {"numhorascod06", &datosdocente::numhorascod06},
    {"numhorasincen", &datosdocente::numhorasincen},
    {"numhorascod113", &datosdocente::numhorascod113},
};

// Ticks, with the caption the page shows beside each.
struct campomarca {
    std::string_view nombre;
    std::string_view rotulo;
    bool datosdocente::*campo;
};
constexpr campomarca camposdemarca[] = {
    {"opincentivo", "Incentivo", &datosdocente::opincentivo},
    {"Iosper", "IOSPER", &datosdocente::Iosper},
    {"Osplad", "OSPLAD", &datosdocente::Osplad},
    {"ULDEP", "ULDEP", &datosdocente::ULDEP},
    {"APORTEJUB", "Aporte jubilatorio", &datosdocente::APORTEJUB},
    {"cajacomp", "Caja compensadora", &datosdocente::cajacomp},
    {"Ley4035", "Ley 4035", &datosdocente::Ley4035},
    {"Seguro3011", "Seguro (3011)", &datosdocente::Seguro3011},
};

constexpr bool cadadescuentotienesumarca() {
    for (const escala::descuento& d : escala::descuentos) {
        bool esta = false;
        for (const campomarca& c : camposdemarca) esta = esta || c.campo == d.marca;
        if (!esta) return false;
    }
    return true;
}
static_assert(cadadescuentotienesumarca(), "falta en camposdemarca un campo para un descuento de la escala");

struct nombrecategoria {
    std::string_view nombre;
    categoria valor;
};
constexpr nombrecategoria categorias[] = {
    {"cargo", categoria::cargo},
    {"horasmedio", categoria::horasmedio},
    {"horassup", categoria::horassup},
};

struct errorpagina : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view texto(const rapidjson::Value& v) { return {v.GetString(), v.GetStringLength()}; }

void clavetexto(escritor& json, std::string_view clave, std::string_view valor) {
    json.Key(clave.data(), static_cast<rapidjson::SizeType>(clave.size()));
    json.String(valor.data(), static_cast<rapidjson::SizeType>(valor.size()));
}

void celda(escritor& json, std::string_view clave, const std::optional<std::string>& valor) {
    json.Key(clave.data(), static_cast<rapidjson::SizeType>(clave.size()));
    if (valor)
        json.String(valor->data(), static_cast<rapidjson::SizeType>(valor->size()));
    else
        json.Null();
}

// The position of the catalogue with its points, as the position dialog
// hands it on.
void ponercargo(std::string_view codigo, datosdocente& datos) {
    const int indice = buscarcodigo(codigo);
    if (indice < 0) throw errorpagina("«" + std::string(codigo) + "» no es un código del catálogo de cargos.");
    const itemcargo& cargo = catalogocargos[static_cast<std::size_t>(indice)];
    datos.codigocargo = cargo.codigocargo;
    datos.cargox = cargo.cargox;
    datos.puntosbasicos = datos.punbas = std::to_string(cargo.puntosbasicos);
    datos.proljor = std::to_string(cargo.proljornada);
    datos.jorcom = std::to_string(cargo.jorcompleta);
    datos.tardif = std::to_string(cargo.tareadif);
}

datosdocente leerdatos(const rapidjson::Document& linea, const escalasalarial& e) {
    if (!linea.IsObject()) throw errorpagina("Los datos no son un objeto JSON.");
    datosdocente datos;
    for (const campotexto& c : camposdetexto)
        if (const auto v = linea.FindMember(c.nombre.data()); v != linea.MemberEnd() && v->value.IsString())
            datos.*c.campo = texto(v->value);
    for (const campomarca& c : camposdemarca)
        if (const auto v = linea.FindMember(c.nombre.data()); v != linea.MemberEnd() && v->value.IsBool())
            datos.*c.campo = v->value.GetBool();
    if (const auto v = linea.FindMember("categoria"); v != linea.MemberEnd() && v->value.IsString())
        for (const nombrecategoria& c : categorias)
            if (texto(v->value) == c.nombre) datos.categoria = c.valor;
    if (datos.categoria == categoria::ninguna) throw errorpagina("Elija una categoría: un cargo o las horas de un nivel.");
    if (datos.categoria == categoria::cargo) {
        const auto v = linea.FindMember("codigo");
        if (v == linea.MemberEnd() || !v->value.IsString() || v->value.GetStringLength() == 0)
            throw errorpagina("Elija un cargo del catálogo.");
        ponercargo(texto(v->value), datos);
    }
    if (const auto v = linea.FindMember("antig"); v != linea.MemberEnd() && v->value.IsInt()) {
        const int antig = v->value.GetInt();
        if (antig < 0 || antig > 255 || escala::bandade(e, static_cast<std::uint8_t>(antig)) == nullptr)
            throw errorpagina("La antigüedad elegida no es una banda de la escala.");
        datos.antig = static_cast<std::uint8_t>(antig);
        datos.porcantig = escala::porciento(antig);
    }
    if (const auto v = linea.FindMember("zona"); v != linea.MemberEnd() && v->value.IsInt()) {
        const int zona = v->value.GetInt();
        if (zona != escala::sinzona && escala::zonade(e, zona) == nullptr)
            throw errorpagina("La ubicación elegida no es una zona de la escala.");
        datos.zona = static_cast<std::int16_t>(zona);
    }
    return datos;
}

void escribirrecibo(const recibo& r, escritor& json) {
    json.StartObject();
    json.Key("renglones");
    json.StartArray();
    for (int i = 0; i < r.usados; ++i) {
        const renglon& f = r.renglones[static_cast<std::size_t>(i)];
        json.StartObject();
        clavetexto(json, "cod", f.cod);
        celda(json, "cantidad", f.cantidad);
        clavetexto(json, "descripcion", f.descripcion);
        celda(json, "haber", f.haber);
        celda(json, "descuento", f.descuento);
        json.EndObject();
    }
    json.EndArray();
    clavetexto(json, "docente", r.docente);
    clavetexto(json, "titulonumcargo", r.titulonumcargo);
    clavetexto(json, "numcargo", r.numcargo);
    clavetexto(json, "carsel", r.carsel);
    clavetexto(json, "thaberes", r.thaberes);
    clavetexto(json, "tdescuentos", r.tdescuentos);
    clavetexto(json, "liquido", r.liquido);
    clavetexto(json, "escala", r.escala);
    json.EndObject();
}

// Every answer lives here until the next call; the page copies it at once.
std::string respuesta;

const char* responder(const rapidjson::StringBuffer& hecho) {
    respuesta.assign(hecho.GetString(), hecho.GetSize());
    return respuesta.c_str();
}

const char* fallar(std::string_view mensaje) {
    rapidjson::StringBuffer hecho;
    escritor json(hecho);
    json.StartObject();
    clavetexto(json, "error", mensaje);
    json.EndObject();
    return responder(hecho);
}

}  // namespace

extern "C" {

// What the page offers to choose: the scale's name, its seniority bands and
// zones, the ticks, and the catalogue of positions.
EMSCRIPTEN_KEEPALIVE const char* haberes_opciones() {
    const escalasalarial& e = escalaincluida();
    rapidjson::StringBuffer hecho;
    escritor json(hecho);
    json.StartObject();
    clavetexto(json, "escala", nombrecompleto(e));
    json.Key("bandas");
    json.StartArray();
    for (const escala::banda& b : e.bandas) {
        json.StartObject();
        clavetexto(json, "leyenda", b.leyenda);
        json.Key("antig");
        json.Int(b.antig);
        json.EndObject();
    }
    json.EndArray();
    json.Key("zonas");
    json.StartArray();
    for (const escala::zona& z : e.zonas) json.String(z.nombre.data(), static_cast<rapidjson::SizeType>(z.nombre.size()));
    json.EndArray();
    json.Key("marcas");
    json.StartArray();
    for (const campomarca& c : camposdemarca) {
        json.StartObject();
        clavetexto(json, "campo", c.nombre);
        clavetexto(json, "rotulo", c.rotulo);
        json.EndObject();
    }
    json.EndArray();
    json.Key("cargos");
    json.StartArray();
    for (const itemcargo& c : catalogocargos) {
        json.StartObject();
        clavetexto(json, "codigo", c.codigocargo);
        clavetexto(json, "nombre", c.cargox);
        json.Key("puntos");
        json.Int(c.puntosbasicos);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return responder(hecho);
}

// The receipt of the slip in `linea` (a JSON object of its entries), on the
// built-in scale: {"recibo": {...}}, or {"error": "..."} in Spanish.
EMSCRIPTEN_KEEPALIVE const char* haberes_liquidar(const char* linea) {
    try {
        const escalasalarial& e = escalaincluida();
        rapidjson::Document leida;
        leida.Parse(linea);
        if (leida.HasParseError()) return fallar("Los datos no son JSON válido.");
        const datosdocente datos = leerdatos(leida, e);
        const datosleidos leidos = leerentradas(datos, e, separador);
        const liquidacion liq = calcular(leidos, e);
        const recibo hecho = armarrecibo(datos, leidos, liq, e, separador);
        rapidjson::StringBuffer salida;
        escritor json(salida);
        json.StartObject();
        json.Key("recibo");
        escribirrecibo(hecho, json);
        json.EndObject();
        return responder(salida);
    } catch (const std::exception& error) {
        return fallar(error.what());
    }
}

}  // extern "C"
