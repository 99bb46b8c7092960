#include "archivopdf.h"

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace archivopdf {

namespace {

constexpr const char* sincarpeta = "la carpeta no existe";
constexpr const char* escarpeta = "ya hay una carpeta con ese nombre";

// The system's reasons, which Qt gives in the system's words, in Spanish.
struct razon {
    int codigo;
    const char* texto;
};
constexpr razon razones[] = {
    {ENOSPC, "el disco está lleno"},
    {EDQUOT, "se agotó el espacio permitido en el disco"},
    {EROFS, "la carpeta está en un disco de solo lectura"},
    {EACCES, "no hay permiso para escribir en esa carpeta"},
    {EPERM, "no hay permiso para escribir en esa carpeta"},
    {ENOENT, sincarpeta},
    {ENOTDIR, sincarpeta},
    {EISDIR, escarpeta},
    {ENAMETOOLONG, "el nombre es demasiado largo"},
    {EIO, "hubo un error al escribir en el disco"},
};
const QString desconocido = QStringLiteral("no se pudo escribir en el disco");

QString porque(const QString& ruta, const QSaveFile& archivo) {
    const QFileInfo destino(ruta);
    if (!destino.absoluteDir().exists()) return QString::fromUtf8(sincarpeta);
    if (destino.isDir()) return QString::fromUtf8(escarpeta);
    const QString delsistema = archivo.errorString();
    for (const razon& r : razones)
        if (delsistema.contains(qt_error_string(r.codigo))) return QString::fromUtf8(r.texto);
    return desconocido;
}

}  // namespace

std::optional<QString> guardar(const QString& ruta, const QByteArray& pdf) {
    QSaveFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly) && archivo.write(pdf) == pdf.size() && archivo.commit())
        return std::nullopt;
    const QString motivo = porque(ruta, archivo);
    archivo.cancelWriting();
    return motivo;
}

}  // namespace archivopdf
