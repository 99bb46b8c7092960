#pragma once
// A JSON line written as it goes, straight into a text the caller keeps and
// reuses: no document is built, and a line of output costs no allocation once
// the text has grown to a line's size. The bytes are those of nlohmann's
// compact dump without ASCII escaping, so the tool's output reads the same.
#include <cstdint>
#include <string>
#include <string_view>

namespace haberes {

class escritorjson {
public:
    explicit escritorjson(std::string& destino) : destino_(destino) {}

    void abrirobjeto() { abrir('{'); }
    void cerrarobjeto() { cerrar('}'); }
    void abrirarreglo() { abrir('['); }
    void cerrararreglo() { cerrar(']'); }
    // The name of the next value of an object.
    void clave(std::string_view nombre);

    void texto(std::string_view valor);
    void entero(std::int64_t valor);
    // Shortest form that reads back as the same double, "0.0" and "485.25"
    // style, an exponent only beyond 15 digits or below 0.0001.
    void real(double valor);
    void marca(bool valor);
    void nulo();

private:
    void antesdelvalor();
    void abrir(char signo);
    void cerrar(char signo);
    void comillas(std::string_view valor);

    std::string& destino_;
    bool primero_ = true;    // nothing written yet in the open object or array
    bool trasclave_ = false; // a name was written: its value needs no comma
};

}  // namespace haberes
