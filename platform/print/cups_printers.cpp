// CUPS destinations, their default resolution and media, and job
// submission.
#include "print/cups_printers.h"

#include <cups/cups.h>

#include <cstring>

namespace tw::print {

namespace {

// Turns libcups calls into the program's own printer list, Device records and submitted jobs.
// Listing yields plain names; those names are later looked up again to read a printer's geometry
// or to send it a finished PDF. The functions here share no state: each asks the default CUPS
// connection afresh and frees what it got. DestList does that freeing for the list, whichever way
// the listing returns.
struct DestList {
    cups_dest_t* dests = nullptr;
    int count = 0;
    ~DestList() { cupsFreeDests(count, dests); }
};

// The server as a user would name it: a socket path or host:port.
std::string server_name() {
    // A leading slash marks a domain socket path, which has no port to append.
    const char* server = cupsServer();
    if (server[0] == '/') return server;
    return std::string(server) + ":" + std::to_string(ippPort());
}

// Reads the last error libcups recorded, so call it straight after the failing call, before
// another CUPS call can replace that error.
std::string server_error(const char* what) {
    return std::string(what) + " (CUPS server " + server_name() + ": " + cupsLastErrorString() +
           ")";
}

// Resolution in dots per inch from a resolution attribute, 0 when unusable.
void resolution_of(ipp_attribute_t* attr, int* dpi_x, int* dpi_y) {
    // On an unusable attribute the outputs keep their earlier values, so a Device stays at its 300
    // dpi.
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return;
    ipp_res_t units;
    int y = 0;
    int x = ippGetResolution(attr, 0, &y, &units);
    // Integer arithmetic rounds down: 118 dots per cm become 118 * 254 / 100 = 299 dpi.
    if (units == IPP_RES_PER_CM) {
        x = x * 254 / 100;
        y = y * 254 / 100;
    }
    // Both axes must be in range before either is stored. The dpi values are divisors when the PDF
    // is rendered, so zero must not get through.
    if (x > 0 && y > 0 && x <= 10000 && y <= 10000) {
        *dpi_x = x;
        *dpi_y = y;
    }
}

} // namespace

bool cups_destinations(std::vector<std::string>* names, std::string* default_name,
                       std::string* why) {
    DestList list;
    list.count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list.dests);
    if (list.count <= 0) {
        const ipp_status_t status = cupsLastError();
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
            *why = "no CUPS server answers at " + server_name();
        else
            *why = "the CUPS server at " + server_name() + " has no printer";
        return false;
    }
    for (int i = 0; i < list.count; ++i) {
        // An instance is a saved set of options for a destination, and the lookups below pass no
        // instance, so only plain destinations are listed.
        if (list.dests[i].instance) continue;
        names->push_back(list.dests[i].name);
        if (list.dests[i].is_default) *default_name = list.dests[i].name;
    }
    return !names->empty();
}

std::optional<Device> cups_device(const std::string& name, std::string* why) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (!dest) {
        *why = server_error(("no printer \"" + name + "\"").c_str());
        return std::nullopt;
    }
    Device d;
    d.name = name;
    // Without this information the Device is still returned, with its default resolution and
    // Letter page.
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        resolution_of(cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution"),
                      &d.dpi_x, &d.dpi_y);
        // The printer's own default media; cupsGetDestMediaDefault prefers
        // the client's locale.
        cups_size_t size{};
        ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media");
        const char* media_name = media ? ippGetString(media, 0, nullptr) : nullptr;
        // The fallback runs when the printer names no default media or when that name cannot be
        // resolved to a size.
        const bool found = (media_name && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info,
                                                                 media_name, 0, &size)) ||
                           cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size);
        if (found && size.width > 0 && size.length > 0) {
            // CUPS sizes are already in hundredths of a millimetre, the unit of Device, so they
            // are copied unscaled.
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

bool cups_print_pdf(const std::string& printer, const std::string& title, const std::string& pdf,
                    std::string* why) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
    if (!dest) {
        *why = server_error(("no printer \"" + printer + "\"").c_str());
        return false;
    }
    bool ok = false;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    int job = 0;
    // The steps depend on each other: the job needs the printer information, and the document
    // needs the job number. The first failure ends the chain with its own message.
    if (!info) {
        *why = server_error("no printer information");
    } else if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &job, title.c_str(), 0, nullptr) !=
               IPP_STATUS_OK) {
        *why = server_error("the job was refused");
    } else if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, job, title.c_str(),
                                     CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        *why = server_error("the document was refused");
        // The job already exists here, so it is cancelled rather than left without a document. The
        // message is built first because it reads the last CUPS error.
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, job);
    } else {
        const bool written =
            cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
        // Finishing stands left of && so that it also runs after a failed write and closes the
        // request.
        ok = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info) == IPP_STATUS_OK && written;
        if (!ok) *why = server_error("the document was not sent");
    }
    if (info) cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
    return ok;
}

} // namespace tw::print
