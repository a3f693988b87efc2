// Builds outside the browser: no page prints.
#include "print/page_printer.h"

namespace tw::print {

std::optional<Device> page_printer() {
    return std::nullopt;
}

bool page_print(const Device&, const Job&, std::string* why) {
    *why = "the program does not run in a web page";
    return false;
}

} // namespace tw::print
