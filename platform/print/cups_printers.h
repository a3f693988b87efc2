// Destinations and jobs on the CUPS server (libcups).
#pragma once

#include "print/print_job.h"

#include <optional>
#include <string>
#include <vector>

namespace tw::print {

// Destination names and the default; false when the server cannot be
// reached or has no destination (`why` says which).
bool cups_destinations(std::vector<std::string>* names, std::string* default_name,
                       std::string* why);

// The destination's default resolution (300 dpi when it states none) and
// default media with its margins (Letter without margins when none).
std::optional<Device> cups_device(const std::string& name, std::string* why);

// The longest wait, in milliseconds, for the server to accept a connection
// and for each of its answers (10000; 0 restores that).
void set_server_timeout(int ms);

// One job of the PDF document `pdf` titled `title`.
bool cups_print_pdf(const std::string& printer, const std::string& title, const std::string& pdf,
                    std::string* why);

} // namespace tw::print
