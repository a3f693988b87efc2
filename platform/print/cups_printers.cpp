// CUPS destinations, their default resolution and media, and job
// submission.
#include "print/cups_printers.h"

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// How long the server may take to accept a connection, and to answer each
// request, before it counts as not answering.
std::atomic<int> server_timeout_ms{10000};

} // namespace

// Zero or a negative value restores ten seconds. A Connection reads the limit once, when it is
// built, so a change does not affect one already open.
void tw::print::set_server_timeout(int ms) {
    server_timeout_ms.store(ms > 0 ? ms : 10000);
}

namespace tw::print {

namespace {

// Owns the array that cupsGetDests2 allocates. Null and 0 make the destructor a no-op if nothing
// was filled in; a copy would free the same array twice.
struct DestList {
    cups_dest_t* dests = nullptr;
    int count = 0;
    ~DestList() { cupsFreeDests(count, dests); }
};

// The server as a user would name it: a socket path or host:port.
std::string server_name() {
    const char* server = cupsServer();
    // A socket path has no port and is returned as it is; a host name gets one, as in
    // localhost:631.
    if (server[0] == '/') return server;
    return std::string(server) + ":" + std::to_string(ippPort());
}

// A connection to the server on which connecting and all answers together
// take at most server_timeout_ms; null, with the reason, when it cannot be
// made. Its waits look at the clock every tenth of a second.
struct Connection {
    http_t* http = nullptr;
    std::string why;
    std::chrono::steady_clock::time_point deadline;
    // Stays set once the deadline has passed, so timed_out() still gives the right reason after
    // later requests have replaced the last CUPS error.
    bool gave_up = false;

    Connection() {
        const int ms = server_timeout_ms.load();
        // Fixed before connecting, so a slow connect uses up time for the answers: of 10000 ms, a
        // connect of 3 s leaves 7 s.
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        int cancel = 0;
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ms,
                            &cancel);
        if (!http) {
            // errno is read before the message is built, since the calls that build it may change
            // it.
            const bool slow = errno == ETIMEDOUT || errno == EINPROGRESS || errno == EAGAIN;
            why = slow ? "the CUPS server at " + server_name() + " does not answer"
                       : "no CUPS server answers at " + server_name() +
                             " (it is not running, or is gone)";
            return;
        }
        // The callback runs whenever a wait of this length ends without data: 0.1 s for a limit of
        // 10000 ms, 0.05 s for one of 50 ms.
        httpSetTimeout(http, std::min(ms, 100) / 1000.0, still_waiting, this);
    }
    // Past the deadline every wait ends, and the connection is shut so the
    // requests after it fail instead of waiting again.
    static int still_waiting(http_t* http, void* self) {
        auto* c = static_cast<Connection*>(self);
        // 1 tells CUPS to go on waiting, 0 ends the wait as timed out.
        if (!c->gave_up && std::chrono::steady_clock::now() < c->deadline) return 1;
        c->gave_up = true;
        httpShutdown(http);
        return 0;
    }
    ~Connection() {
        if (http) httpClose(http);
    }
    // The destructor closes `http`, and CUPS keeps a pointer to this object for still_waiting, so
    // it must be neither copied nor moved.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // Whether the last request ended for want of an answer.
    bool timed_out() const {
        // cupsLastError() belongs to the thread, not to this connection, so ask before making
        // another CUPS request.
        return gave_up || (http && (httpError(http) == ETIMEDOUT ||
                                    cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
                                    cupsLastError() == IPP_STATUS_ERROR_INTERNAL));
    }
};

// Call it straight after the request that failed, while the last CUPS error is still that one. On
// a timeout `what` is dropped, because the refusal it describes was never received.
std::string server_error(const Connection& c, const char* what) {
    if (c.timed_out()) return "the CUPS server at " + server_name() + " does not answer";
    return std::string(what) + " (CUPS server " + server_name() + ": " + cupsLastErrorString() +
           ")";
}

// The default printer the user's ~/.cups/lpoptions names, "" for none.
std::string lpoptions_default() {
    const char* home = std::getenv("HOME");
    if (!home) return "";
    std::ifstream f(std::string(home) + "/.cups/lpoptions");
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream words(line);
        std::string key, name;
        // "Default office/draft sides=one-sided" gives "office": the instance after the slash is
        // cut off. Without a slash, find returns npos and substr keeps the whole name.
        if (words >> key >> name && key == "Default") return name.substr(0, name.find('/'));
    }
    return "";
}

// Resolution in dots per inch from a resolution attribute, 0 when unusable.
void resolution_of(ipp_attribute_t* attr, int* dpi_x, int* dpi_y) {
    // An absent attribute or one of another type leaves both outputs as the caller set them.
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return;
    ipp_res_t units;
    int y = 0;
    int x = ippGetResolution(attr, 0, &y, &units);
    if (units == IPP_RES_PER_CM) {
        // An inch is 2.54 cm: 118 dots per cm become 118 * 254 / 100 = 299 dpi, rounded down.
        x = x * 254 / 100;
        y = y * 254 / 100;
    }
    // Both axes are taken or neither, so a half-usable answer cannot mix with the caller's values.
    if (x > 0 && y > 0 && x <= 10000 && y <= 10000) {
        *dpi_x = x;
        *dpi_y = y;
    }
}

} // namespace

// Appends to `names`, and expects `default_name` to be empty on entry, since the check at the end
// reads it.
bool cups_destinations(std::vector<std::string>* names, std::string* default_name,
                       std::string* why) {
    Connection c;
    if (!c.http) {
        *why = c.why;
        return false;
    }
    DestList list;
    list.count = cupsGetDests2(c.http, &list.dests);
    if (list.count <= 0) {
        *why = c.timed_out() ? "the CUPS server at " + server_name() + " does not answer"
                             : "the CUPS server at " + server_name() + " has no printer";
        return false;
    }
    for (int i = 0; i < list.count; ++i) {
        // An instance such as office/draft is another set of options for the same printer, not a
        // printer of its own.
        if (list.dests[i].instance) continue;
        names->push_back(list.dests[i].name);
        if (list.dests[i].is_default) *default_name = list.dests[i].name;
    }
    // The call can still return true after this, with *why holding a note about the default rather
    // than a failure.
    if (default_name->empty()) {
        const std::string stale = lpoptions_default();
        if (!stale.empty())
            *why = "the default printer \"" + stale +
                   "\" set in ~/.cups/lpoptions does not exist; choose another with lpoptions -d";
    }
    return !names->empty();
}

std::optional<Device> cups_device(const std::string& name, std::string* why) {
    Connection c;
    if (!c.http) {
        *why = "printer \"" + name + "\" not reached: " + c.why;
        return std::nullopt;
    }
    cups_dest_t* dest = cupsGetNamedDest(c.http, name.c_str(), nullptr);
    if (!dest) {
        *why = server_error(c, ("no printer \"" + name + "\"").c_str());
        return std::nullopt;
    }
    Device d;
    d.name = name;
    // Capabilities are optional: if they cannot be read, the Device is still returned, with the
    // initial values of its resolution and page fields.
    if (cups_dinfo_t* info = cupsCopyDestInfo(c.http, dest)) {
        resolution_of(cupsFindDestDefault(c.http, dest, info, "printer-resolution"), &d.dpi_x,
                      &d.dpi_y);
        // The printer's own default media; cupsGetDestMediaDefault prefers
        // the client's locale.
        cups_size_t size{};
        ipp_attribute_t* media = cupsFindDestDefault(c.http, dest, info, "media");
        const char* media_name = media ? ippGetString(media, 0, nullptr) : nullptr;
        const bool found =
            (media_name && cupsGetDestMediaByName(c.http, dest, info, media_name, 0, &size)) ||
            cupsGetDestMediaDefault(c.http, dest, info, 0, &size);
        // cups_size_t counts hundredths of a millimetre, so A4 is 21000 x 29700; the numbers are
        // passed on unconverted.
        if (found && size.width > 0 && size.length > 0) {
            d.page_width = size.width;
            d.page_length = size.length;
            d.margin_left = size.left;
            d.margin_top = size.top;
            d.margin_right = size.right;
            d.margin_bottom = size.bottom;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return d;
}

// The steps must run in this order: create the job, start its document, write the data, finish.
// The first that fails sets *why and skips the rest, and both CUPS objects are freed on either
// outcome.
bool cups_print_pdf(const std::string& printer, const std::string& title, const std::string& pdf,
                    std::string* why) {
    Connection c;
    if (!c.http) {
        *why = c.why;
        return false;
    }
    cups_dest_t* dest = cupsGetNamedDest(c.http, printer.c_str(), nullptr);
    if (!dest) {
        *why = server_error(c, ("no printer \"" + printer + "\"").c_str());
        return false;
    }
    bool ok = false;
    cups_dinfo_t* info = cupsCopyDestInfo(c.http, dest);
    int job = 0;
    if (!info) {
        *why = server_error(c, "no printer information");
    } else if (cupsCreateDestJob(c.http, dest, info, &job, title.c_str(), 0, nullptr) !=
               IPP_STATUS_OK) {
        *why = server_error(c, "the job was refused");
    } else if (cupsStartDestDocument(c.http, dest, info, job, title.c_str(), CUPS_FORMAT_PDF, 0,
                                     nullptr, 1) != HTTP_STATUS_CONTINUE) {
        *why = server_error(c, "the document was refused");
        // The job already exists on the server, so it is cancelled rather than left without a
        // document. The reason is saved first, because this request replaces the last error.
        cupsCancelDestJob(c.http, dest, job);
    } else {
        const bool written =
            cupsWriteRequestData(c.http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
        // The finish call stands before `written` so that a failed write does not short-circuit
        // past it; the request has to be ended either way.
        ok = cupsFinishDestDocument(c.http, dest, info) == IPP_STATUS_OK && written;
        if (!ok) *why = server_error(c, "the document was not sent");
    }
    if (info) cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
    return ok;
}

} // namespace tw::print
