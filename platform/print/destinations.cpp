// Destinations from the test printers and CUPS; sending finished jobs.
#include "print/destinations.h"

#include "kernel/replace_file.h"
#include "print/cups_printers.h"
#include "print/page_printer.h"
#include "print/pdf_document.h"
#include "print/test_printers.h"

namespace tw::print {

// Gathers printers from three sources in a fixed order, test printers, then the page printer, then
// CUPS, so a test or page printer becomes the default ahead of the server's own. Lookup asks the
// sources in the same order, so a name found in two of them means the earlier one. Submission then
// follows the Device: page jobs go out unrendered, while the rest become a PDF for CUPS or for the
// test observer.
Destinations list_destinations() {
    Destinations d;
    d.names = test_printer_names();
    if (std::optional<Device> page = page_printer()) d.names.push_back(page->name);
    if (!d.names.empty()) d.default_name = d.names.front();
    std::vector<std::string> cups;
    std::string cups_default, why;
    if (cups_destinations(&cups, &cups_default, &why)) {
        d.names.insert(d.names.end(), cups.begin(), cups.end());
        if (d.default_name.empty()) d.default_name = cups_default;
        if (d.default_name.empty()) d.why = why; // a stale default, when one is set
    } else if (d.names.empty()) {
        d.why = why;
    }
    if (d.default_name.empty() && d.why.empty()) d.why = "no default printer is set in CUPS";
    return d;
}

std::optional<Device> find_device(const std::string& name, std::string* why) {
    if (std::optional<Device> v = test_printer(name)) return v;
    if (std::optional<Device> page = page_printer(); page && page->name == name) return page;
    return cups_device(name, why);
}

bool submit_job(const Device& device, const Job& job, std::string* why) {
    if (device.page) return page_print(device, job, why);
    // Rendering comes before the virtual check, so when render_pdf returns nothing, a test
    // printer's job fails too and is not reported.
    const std::string pdf = render_pdf(device, job);
    if (pdf.empty()) {
        *why = "the PDF could not be made";
        return false;
    }
    if (!device.is_virtual) return cups_print_pdf(device.name, job.document, pdf, why);
    report_printed(job);
    if (!device.pdf_path.empty()) {
        return tw::replace_file(device.pdf_path, pdf, why);
    }
    return true;
}

} // namespace tw::print
