/*
 * Loads libcups at run time the first time it is needed and drives it through servicio: the
 * constructor opens one connection to the scheduler under a deadline, buscarpredeterminada finds
 * the default destination, papelpredeterminado reads that destination's default paper and enviar
 * sends a PDF as one job. Each of those methods returns early unless cual_ is still hecho, so they
 * are meant to be called in that order and the first failure recorded is the one reported. The
 * deadline is kept by a timeout callback on the connection that marks the shared state as expired,
 * and any failure after that is reported as sinrespuesta.
 */
#include "colacups.h"

#include <sys/socket.h>

#include <cups/cups.h>

#include <QLibrary>
#include <QSizeF>

namespace colacups {

namespace {

using reloj = std::chrono::steady_clock;

// How often a blocked wait wakes to look at the deadline, in seconds.
constexpr double vistazo = 0.2;

// libcups is opened on the first printout: linking it would load it, and all
// it needs, at every start of the program.
struct funciones {
    // Each pointer has the exact type of the libcups declaration through decltype, so the cast in
    // resolver keeps the real signature.
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2 = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo = nullptr;
    decltype(&::cupsFindDestDefault) cupsFindDestDefault = nullptr;
    decltype(&::cupsGetDestMediaByName) cupsGetDestMediaByName = nullptr;
    decltype(&::pwgMediaForPWG) pwgMediaForPWG = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippGetCollection) ippGetCollection = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo = nullptr;
    decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    // True only when every pointer above resolved. The servicio constructor checks it, and no
    // later call runs unless that check passed.
    bool completas = false;
};

// Stores the symbol's address cast to the pointer's type. A missing name gives false, and the &&
// chain below stops there, leaving the remaining pointers null.
template <typename F>
bool resolver(QLibrary& biblioteca, F& f, const char* nombre) {
    f = reinterpret_cast<F>(biblioteca.resolve(nombre));
    return f != nullptr;
}

// A queue that asks for a password is refused instead of asking on a terminal.
const char* sinclave(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// The static is initialised once, on the first call, so the library is loaded at most once per
// process. A failed load is cached too and never retried. Letting the QLibrary object go out of
// scope does not unload the library, so the pointers stay valid.
const funciones& cups() {
    static const funciones f = [] {
        funciones g;
        // The 2 asks for major version 2 of the cups library.
        QLibrary biblioteca(QStringLiteral("cups"), 2);
        if (!biblioteca.load()) return g;
        g.completas = resolver(biblioteca, g.httpConnect2, "httpConnect2") &&
                      resolver(biblioteca, g.httpClose, "httpClose") &&
                      resolver(biblioteca, g.httpSetTimeout, "httpSetTimeout") &&
                      resolver(biblioteca, g.cupsServer, "cupsServer") &&
                      resolver(biblioteca, g.ippPort, "ippPort") &&
                      resolver(biblioteca, g.cupsEncryption, "cupsEncryption") &&
                      resolver(biblioteca, g.cupsSetPasswordCB2, "cupsSetPasswordCB2") &&
                      resolver(biblioteca, g.cupsGetNamedDest, "cupsGetNamedDest") &&
                      resolver(biblioteca, g.cupsFreeDests, "cupsFreeDests") &&
                      resolver(biblioteca, g.cupsCopyDestInfo, "cupsCopyDestInfo") &&
                      resolver(biblioteca, g.cupsFindDestDefault, "cupsFindDestDefault") &&
                      resolver(biblioteca, g.cupsGetDestMediaByName, "cupsGetDestMediaByName") &&
                      resolver(biblioteca, g.pwgMediaForPWG, "pwgMediaForPWG") &&
                      resolver(biblioteca, g.ippGetString, "ippGetString") &&
                      resolver(biblioteca, g.ippGetCollection, "ippGetCollection") &&
                      resolver(biblioteca, g.ippFindAttribute, "ippFindAttribute") &&
                      resolver(biblioteca, g.ippGetInteger, "ippGetInteger") &&
                      resolver(biblioteca, g.cupsFreeDestInfo, "cupsFreeDestInfo") &&
                      resolver(biblioteca, g.cupsCreateJob, "cupsCreateJob") &&
                      resolver(biblioteca, g.cupsStartDocument, "cupsStartDocument") &&
                      resolver(biblioteca, g.cupsWriteRequestData, "cupsWriteRequestData") &&
                      resolver(biblioteca, g.cupsFinishDocument, "cupsFinishDocument") &&
                      resolver(biblioteca, g.cupsCancelJob2, "cupsCancelJob2") &&
                      resolver(biblioteca, g.cupsLastError, "cupsLastError") &&
                      resolver(biblioteca, g.cupsLastErrorString, "cupsLastErrorString");
        // The password callback is installed once per process, and only when every function was
        // found.
        if (g.completas) g.cupsSetPasswordCB2(sinclave, nullptr);
        return g;
    }();
    return f;
}

// CUPS's own words come in the system's language; the usual refusals are
// told in Spanish.
QString textode(ipp_status_t estado) {
    // In fallo the status passed here is cupsLastError, so the default branch describes that same
    // error in CUPS's own words.
    switch (estado) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("la impresora no está aceptando trabajos");
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("la impresora ya no existe");
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QStringLiteral("no hay permiso para imprimir en ella");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
        return QStringLiteral("el servicio de impresión no respondió");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return QStringLiteral("la impresora no acepta documentos PDF");
    default:
        return QString::fromUtf8(cups().cupsLastErrorString());
    }
}

// Statuses past the last successful IPP code are the client and server errors.
bool fallido(ipp_status_t estado) { return estado > IPP_STATUS_OK_EVENTS_COMPLETE; }

// Multiplying hundredths of a millimetre by this gives millimetres. For example, 21000 × 29700
// becomes a 210 × 297 mm page.
constexpr double centesimasamm = 0.01;

// A size and margins in hundredths of a millimetre, as CUPS gives them.
std::optional<papel> papelde(int ancho, int largo, int izquierda, int arriba, int derecha, int abajo) {
    // A missing or zero dimension gives no paper rather than an empty page size.
    if (ancho <= 0 || largo <= 0) return std::nullopt;
    const double c = centesimasamm;
    return papel{QPageSize(QSizeF(ancho * c, largo * c), QPageSize::Millimeter),
                 QMarginsF(izquierda * c, arriba * c, derecha * c, abajo * c)};
}

// An integer member of an IPP collection, 0 when it is missing.
int entero(ipp_t* coleccion, const char* nombre) {
    // A missing margin counts as 0, meaning printable to the edge. A missing dimension makes
    // papelde give nothing.
    ipp_attribute_t* a = cups().ippFindAttribute(coleccion, nombre, IPP_TAG_INTEGER);
    return a ? cups().ippGetInteger(a, 0) : 0;
}

// The paper of media-col-default: its media-size and its margins.
std::optional<papel> papeldecoleccion(ipp_attribute_t* atributo) {
    // media-col is a collection whose media-size member is itself a collection holding x-dimension
    // and y-dimension. The margins sit beside media-size.
    ipp_t* medio = cups().ippGetCollection(atributo, 0);
    if (!medio) return std::nullopt;
    ipp_attribute_t* tamano = cups().ippFindAttribute(medio, "media-size", IPP_TAG_BEGIN_COLLECTION);
    ipp_t* medidas = tamano ? cups().ippGetCollection(tamano, 0) : nullptr;
    if (!medidas) return std::nullopt;
    return papelde(entero(medidas, "x-dimension"), entero(medidas, "y-dimension"),
                   entero(medio, "media-left-margin"), entero(medio, "media-top-margin"),
                   entero(medio, "media-right-margin"), entero(medio, "media-bottom-margin"));
}

}  // namespace

// Kept behind a pointer because its address is handed to libcups as the timeout callback's data.
// It is freed only after the destructor has closed the connection.
struct servicio::datos {
    reloj::time_point limite;
    http_t* http = nullptr;
    cups_dest_t* destino = nullptr;
    // Set once by seguir and never cleared, so an expiry stays recorded for every later call.
    bool vencido = false;

    // Called by libcups each time a wait has lasted `vistazo`: go on waiting
    // until the deadline, then give up.
    static int seguir(http_t*, void* yo) {
        // Returning 1 waits another vistazo, and returning 0 abandons the wait so the libcups call
        // in progress fails. With a 3000 ms plazo the callback runs about every 0.2 s until the
        // deadline.
        auto* d = static_cast<datos*>(yo);
        if (reloj::now() < d->limite) return 1;
        d->vencido = true;
        return 0;
    }
};

servicio::servicio(std::chrono::milliseconds plazo) : d(std::make_unique<datos>()) {
    // The deadline is fixed before connecting, so the connection attempt itself uses up part of
    // plazo.
    d->limite = reloj::now() + plazo;
    const funciones& f = cups();
    if (!f.completas) {
        cual_ = resultado::sinservicio;
        return;
    }
    // The connect attempt is bounded by the whole plazo in milliseconds, because the callback is
    // not installed yet. AF_UNSPEC accepts IPv4 or IPv6, and 1 makes the connection blocking.
    const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(plazo).count());
    d->http = f.httpConnect2(f.cupsServer(), f.ippPort(), nullptr, AF_UNSPEC, f.cupsEncryption(),
                             1, ms, nullptr);
    if (!d->http) {
        cual_ = resultado::sinservicio;
        return;
    }
    // From here on, every blocking read or write on this connection wakes every vistazo seconds
    // and asks seguir whether to go on.
    f.httpSetTimeout(d->http, vistazo, &datos::seguir, d.get());
}

servicio::~servicio() {
    // cupsGetNamedDest returns a single destination, hence the count of 1.
    if (d->destino) cups().cupsFreeDests(1, d->destino);
    if (d->http) cups().httpClose(d->http);
}

void servicio::fallo(resultado r) {
    // Whatever the caller judged, a failure seen after the deadline is reported as sinrespuesta.
    // Only a refusal also gets a reason text.
    if (d->vencido) r = resultado::sinrespuesta;
    cual_ = r;
    if (r == resultado::rechazado) porque_ = textode(cups().cupsLastError());
}

bool servicio::buscarpredeterminada() {
    if (cual_ != resultado::hecho) return false;
    const funciones& f = cups();
    // A null name and instance ask the scheduler for its default destination.
    d->destino = f.cupsGetNamedDest(d->http, nullptr, nullptr);
    if (!d->destino) {
        const ipp_status_t estado = f.cupsLastError();
        // An unavailable scheduler is told apart from one that simply has no default. Either
        // becomes sinrespuesta if the deadline passed.
        fallo(estado == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? resultado::sinservicio
                                                             : resultado::sinimpresora);
        return false;
    }
    // Kept because enviar addresses the job to this name.
    impresora_ = QString::fromUtf8(d->destino->name);
    return true;
}

std::optional<papel> servicio::papelpredeterminado() {
    if (cual_ != resultado::hecho || !d->destino) return std::nullopt;
    const funciones& f = cups();
    cups_dinfo_t* info = f.cupsCopyDestInfo(d->http, d->destino);
    // Without info and before the deadline, nothing is recorded as failed, so cual_ stays hecho
    // and enviar can still print.
    if (!info) {
        if (d->vencido) fallo(resultado::sinrespuesta);
        return std::nullopt;
    }
    // The queue's own default: media-default by name (its margins from the
    // printer's media list when it has them), else media-col-default.
    std::optional<papel> elegido;
    // The named default is first looked up in the printer's media list, which gives margins too.
    // Otherwise it is parsed as a standard PWG name such as iso_a4_210x297mm, with zero margins.
    if (ipp_attribute_t* nombre = f.cupsFindDestDefault(d->http, d->destino, info, CUPS_MEDIA)) {
        const char* medio = f.ippGetString(nombre, 0, nullptr);
        cups_size_t medida{};
        if (medio && f.cupsGetDestMediaByName(d->http, d->destino, info, medio, CUPS_MEDIA_FLAGS_DEFAULT,
                                              &medida))
            elegido = papelde(medida.width, medida.length, medida.left, medida.top, medida.right,
                                medida.bottom);
        else if (pwg_media_t* pwg = medio ? f.pwgMediaForPWG(medio) : nullptr)
            elegido = papelde(pwg->width, pwg->length, 0, 0, 0, 0);
    }
    // Only when the named default gave nothing does the media-col default get a try.
    if (!elegido) {
        if (ipp_attribute_t* col = f.cupsFindDestDefault(d->http, d->destino, info, "media-col"))
            elegido = papeldecoleccion(col);
    }
    f.cupsFreeDestInfo(info);
    // A paper may still be returned while expiry is recorded, because info was read before the
    // time ran out.
    if (d->vencido) fallo(resultado::sinrespuesta);
    return elegido;
}

bool servicio::enviar(const QByteArray& pdf, const QString& titulo) {
    if (cual_ != resultado::hecho || !d->destino) return false;
    const funciones& f = cups();
    const QByteArray nombre = impresora_.toUtf8();
    const QByteArray documento = titulo.toUtf8();
    // A job id of 0 or less means the job was not created, and the reason comes from cupsLastError
    // inside fallo.
    const int trabajo = f.cupsCreateJob(d->http, nombre.constData(), documento.constData(), 0, nullptr);
    if (trabajo <= 0) {
        fallo(resultado::rechazado);
        return false;
    }
    // The && skips writing data when starting the document already failed. The 1 marks this as the
    // last, and only, document of the job.
    const bool entregado =
        f.cupsStartDocument(d->http, nombre.constData(), trabajo, documento.constData(),
                            CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
        f.cupsWriteRequestData(d->http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // The answer must be read even when the document could not be sent whole.
    const ipp_status_t estado = f.cupsFinishDocument(d->http, nombre.constData());
    // Success needs both the whole document written and a non-error answer from the finish.
    if (entregado && !fallido(estado)) return true;
    fallo(resultado::rechazado);
    // A job left open would wait for a document forever.
    if (!d->vencido) f.cupsCancelJob2(d->http, nombre.constData(), trabajo, 0);
    return false;
}

}  // namespace colacups
