// The paid slip of a line and the comparison written beside the receipt.
#include "comparar.h"

#include "cita.h"
#include "entrada.h"
#include "escalas.h"

namespace haberes {
namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

constexpr char puntodecimal = '.';

std::string_view nombreestado(estado e) {
    switch (e) {
        case estado::igual: return "igual";
        case estado::difiere: return "difiere";
        case estado::solocalculado: return "solocalculado";
        case estado::solocobrado: return "solocobrado";
        case estado::ilegible: return "ilegible";
    }
    return {};
}

ojson importeonulo(const std::optional<importe>& monto) {
    return monto ? ojson(monto->texto(puntodecimal)) : ojson(nullptr);
}

ojson escribirfila(const filacomparada& f, const causasfila* causas) {
    ojson fila = ojson::object();
    fila["cod"] = f.cod;
    fila["descripcion"] = f.descripcion;
    fila["calculado"] = importeonulo(f.calculado);
    fila["cobrado"] = f.textocobrado.empty() && !f.cobro ? ojson(nullptr)
                      : f.textocobrado.empty()            ? ojson(f.cobro->monto.texto(puntodecimal))
                                                          : ojson(f.textocobrado);
    fila["diferencia"] = f.diferencia.texto(puntodecimal);
    fila["estado"] = nombreestado(f.estado);
    ojson explicaciones = ojson::array();
    if (causas != nullptr) {
        for (const causa& c : causas->causas) explicaciones.push_back(c.texto);
        if (!causas->sincausa.empty()) explicaciones.push_back(causas->sincausa);
    }
    fila["explicaciones"] = std::move(explicaciones);
    return fila;
}

}  // namespace

cobrado leercobrados(const json& valor, char separador, bool legibles) {
    if (!valor.is_object())
        throw errorcampo("el campo " + citar(campocobrado) +
                         " debe ser un objeto con los importes cobrados por código, como {\"001\": \"1557,27\"}");
    cobrado leidos;
    for (const auto& [cod, importe] : valor.items()) {
        const std::string campo = std::string(campocobrado) + "." + cod;
        if (cod.empty()) throw errorcampo("el campo " + citar(campocobrado) + " tiene un código vacío");
        if (!importe.is_string())
            throw errorcampo("el campo " + citar(campo) + " debe ser el importe entre comillas, como \"1557" +
                             separador + "27\"");
        const std::string& texto = importe.get_ref<const std::string&>();
        if (legibles && !leercobrado(texto, separador))
            throw errorcampo("el campo " + citar(campo) + " no es un importe (" + citar(texto) +
                             "): escriba pesos con " + std::string(1, separador) +
                             " como separador decimal y sin separador de miles, como \"1557" + separador + "27\"");
        leidos.push_back({cod, texto});
    }
    return leidos;
}

void revisarescala(const json& valor, const escalasalarial& escala) {
    if (!valor.is_string())
        throw errorcampo("el campo " + citar(campoescala) + " debe ser el nombre de la escala entre comillas");
    const std::string& nombrada = valor.get_ref<const std::string&>();
    if (nombrada != nombrecompleto(escala))
        throw errorcampo("el campo " + citar(campoescala) + " nombra la escala " + citar(nombrada) +
                         ", pero se liquida con " + citar(nombrecompleto(escala)) +
                         ": elija esa escala con --escala o quite el campo");
}

ojson escribircomparacion(const comparacion& comparada, const diagnostico& causas) {
    ojson salida = ojson::object();
    salida["resumen"] = causas.resumen;
    ojson& filas = salida["renglones"] = ojson::array();
    for (const filacomparada& f : comparada.filas) {
        const causasfila* suyas = nullptr;
        for (const causasfila& c : causas.filas)
            if (c.cod == f.cod) suyas = &c;
        filas.push_back(escribirfila(f, suyas));
    }
    ojson& totales = salida["totales"] = ojson::array();
    for (const filacomparada& t : comparada.totales) totales.push_back(escribirfila(t, nullptr));
    return salida;
}

}  // namespace haberes
