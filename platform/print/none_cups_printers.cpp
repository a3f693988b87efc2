// Builds without printing (TW_WITH_PRINTING=OFF): no printer exists.
#include "print/cups_printers.h"

// Stands in for the CUPS calls by failing every query and print with one shared reason, while the
// timeout setter ignores its value.
void tw::print::set_server_timeout(int) {}

namespace tw::print {

namespace {

constexpr const char* kWhy = "this build has no printing (built without CUPS)";

} // namespace

bool cups_destinations(std::vector<std::string>*, std::string*, std::string* why) {
    *why = kWhy;
    // list_destinations can still offer test printers after this false.
    return false;
}

std::optional<Device> cups_device(const std::string&, std::string* why) {
    *why = kWhy;
    return std::nullopt;
}

bool cups_print_pdf(const std::string&, const std::string&, const std::string&, std::string* why) {
    *why = kWhy;
    return false;
}

} // namespace tw::print
