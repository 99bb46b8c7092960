#pragma once
// A JSON line written as it goes, straight into a text the caller keeps and
// reuses: no document is built, and a line of output costs no allocation once
// the text has grown to a line's size. The bytes are those of nlohmann's
// compact dump without ASCII escaping, so the tool's output reads the same.
// RapidJSON's Writer writes the same bytes but for the hex case of \u
// escapes, the form of reals and bytes that are not UTF-8, and takes about
// three times as long to write an answer, which puts the tool's line past
// twice its calculation (bench_liquidar: soloescribir, proporcion).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace haberes {

// Appends to `destino`, which holds the line once the writer is gone (its
// room is used directly while it writes).
class escritorjson {
public:
    explicit escritorjson(std::string& destino);
    ~escritorjson();
    escritorjson(const escritorjson&) = delete;
    escritorjson& operator=(const escritorjson&) = delete;

    void abrirobjeto() { abrir('{'); }
    void cerrarobjeto() { cerrar('}'); }
    void abrirarreglo() { abrir('['); }
    void cerrararreglo() { cerrar(']'); }
    // The name of the next value of an object, escaped as a text is.
    void clave(std::string_view nombre);

    void texto(std::string_view valor);
    // One of this program's own names, with nothing to escape, and a text
    // after it, in one step; a name typed by the user goes through clave.
    void clavetexto(std::string_view nombre, std::string_view valor);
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
    // Room for `bytes` more at cursor_.
    void lugar(std::size_t bytes) {
        if (static_cast<std::size_t>(fin_ - cursor_) < bytes) crecer(bytes);
    }
    void crecer(std::size_t bytes);
    void poner(std::string_view bytes) {
        lugar(bytes.size());
        copiar(cursor_, bytes.data(), bytes.size());
        cursor_ += bytes.size();
    }
    // Most pieces of a line are a few bytes: copied in place, in at most two
    // overlapping words, rather than by a call.
    static void copiar(char* destino, const char* origen, std::size_t n) {
        if (n >= 8 && n <= 16) {
            std::memcpy(destino, origen, 8);
            std::memcpy(destino + n - 8, origen + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(destino, origen, 4);
            std::memcpy(destino + n - 4, origen + n - 4, 4);
        } else if (n < 4) {
            for (std::size_t i = 0; i < n; ++i) destino[i] = origen[i];
        } else {
            std::memcpy(destino, origen, n);
        }
    }
    void poner(char c) {
        lugar(1);
        *cursor_++ = c;
    }

    std::string& destino_;
    char* cursor_;  // where the next byte goes; destino_ is longer while writing
    char* fin_;     // the end of destino_
    bool primero_ = true;      // nothing written yet in the open object or array
    bool trasclave_ = false;   // a name was written: its value needs no comma
};

}  // namespace haberes
