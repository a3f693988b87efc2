/*
 * Keeps the list of test printers and passes jobs finished on them to an observer. One mutex
 * guards the list, and lookups return copies, so a Device in use survives a later replacement of
 * the list. The observer is a separate atomic pointer and is called without the mutex held, so it
 * may itself replace the printers.
 */
#include "print/test_printers.h"

#include <atomic>
#include <mutex>

namespace tw::print {

namespace {

struct State {
    std::mutex m;
    std::vector<Device> printers;
};

State& state() {
    // Never deleted, so the state stays usable while other static objects are destroyed at exit.
    static auto* s = new State;
    return *s;
}

std::atomic<PrintedObserver> observer{nullptr};

} // namespace

void set_test_printers(const BGI__TestPrinter* printers, size_t count) {
    std::vector<Device> devices;
    // A null array or a count of 0 yields an empty list, which removes the earlier printers.
    for (size_t i = 0; printers && i < count; ++i) {
        const BGI__TestPrinter& p = printers[i];
        Device d;
        d.name = p.name ? p.name : "";
        d.is_virtual = true;
        d.dpi_x = p.dpi_x;
        d.dpi_y = p.dpi_y;
        d.bitblt = p.bitblt != 0;
        if (p.pdf_path) d.pdf_path = p.pdf_path;
        devices.push_back(std::move(d));
    }
    State& s = state();
    std::lock_guard lock(s.m);
    s.printers = std::move(devices);
}

void set_printed_observer(PrintedObserver o) {
    observer.store(o);
}

std::vector<std::string> test_printer_names() {
    State& s = state();
    std::lock_guard lock(s.m);
    std::vector<std::string> names;
    for (const Device& d : s.printers)
        names.push_back(d.name);
    return names;
}

std::optional<Device> test_printer(const std::string& name) {
    State& s = state();
    std::lock_guard lock(s.m);
    for (const Device& d : s.printers)
        if (d.name == name) return d;
    return std::nullopt;
}

void report_printed(const Job& job) {
    // Loaded once, so the null test and the call use the same pointer.
    PrintedObserver o = observer.load();
    if (!o) return;
    std::vector<std::vector<BGI__PrintedItem>> items(job.pages.size());
    std::vector<BGI__PrintedPage> pages(job.pages.size());
    for (size_t p = 0; p < job.pages.size(); ++p) {
        for (const Item& it : job.pages[p].items) {
            BGI__PrintedItem out = {};
            out.kind = it.kind == Item::Text ? TWTEST_PRINTED_TEXT : TWTEST_PRINTED_PICTURE;
            out.x = it.x;
            out.y = it.y;
            out.width = it.width;
            out.height = it.height;
            out.source_width = it.source_width;
            out.source_height = it.source_height;
            out.text = it.text.c_str();
            out.pixels = it.pixels.data();
            out.pixel_count = it.pixels.size();
            items[p].push_back(out);
        }
        // Taken only after the page's last push_back, because growth would move the items. The
        // pointers lead into job and these local vectors, so the observer must copy what it keeps.
        pages[p] = {items[p].data(), items[p].size()};
    }
    const BGI__PrintedJob printed = {job.printer.c_str(), job.document.c_str(), pages.data(),
                                     pages.size()};
    o(&printed);
}

} // namespace tw::print
