#include "archivopdf.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace archivopdf {

namespace {

// Qt's own words for these failures are English or say nothing ("Unknown
// error" on a full disk): the reason is found from the folder itself.
const QString sincarpeta = QStringLiteral("la carpeta no existe");
const QString escarpeta = QStringLiteral("ya hay una carpeta con ese nombre");
const QString sololectura = QStringLiteral("la carpeta está en un disco de solo lectura");
const QString sinpermisocarpeta = QStringLiteral("no hay permiso para escribir en esa carpeta");
const QString sinpermisoarchivo = QStringLiteral("no hay permiso para reemplazar ese archivo");
const QString lleno = QStringLiteral("el disco está lleno");
const QString desconocido = QStringLiteral("no se pudo escribir en el disco");

// Write permission for the program as it runs (its effective user).
bool puedeescribir(const QString& ruta) {
    return faccessat(AT_FDCWD, QFile::encodeName(ruta).constData(), W_OK, AT_EACCESS) == 0;
}

QString porque(const QString& ruta, qint64 tamano) {
    const QFileInfo destino(ruta);
    const QString carpeta = destino.absolutePath();
    if (!QFileInfo(carpeta).isDir()) return sincarpeta;
    if (destino.isDir()) return escarpeta;
    struct statvfs disco {};
    const bool hay = statvfs(QFile::encodeName(carpeta).constData(), &disco) == 0;
    if (hay && (disco.f_flag & ST_RDONLY)) return sololectura;
    if (!puedeescribir(carpeta)) return sinpermisocarpeta;
    if (destino.exists() && !puedeescribir(ruta)) return sinpermisoarchivo;
    if (hay && qint64(disco.f_bavail) * qint64(disco.f_frsize) < tamano) return lleno;
    return desconocido;
}

}  // namespace

std::optional<QString> guardar(const QString& ruta, const QByteArray& pdf) {
    QSaveFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly) && archivo.write(pdf) == pdf.size() && archivo.commit())
        return std::nullopt;
    archivo.cancelWriting();
    return porque(ruta, pdf.size());
}

}  // namespace archivopdf
