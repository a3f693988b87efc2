// The print destinations: the test controls' printers first, then
// those of the CUPS server.
#pragma once

#include "print/print_job.h"

#include <optional>
#include <string>
#include <vector>

namespace tw::print {

struct Destinations {
    std::vector<std::string> names;
    std::string default_name; // empty: none
    std::string why;          // why there is no destination, for stderr
};
Destinations list_destinations();

// The destination `name` with its default page, or nullopt (and `why`).
std::optional<Device> find_device(const std::string& name, std::string* why);

// Sends a finished job; false (and `why`) when it could not be sent.
bool submit_job(const Device& device, const Job& job, std::string* why);

} // namespace tw::print
