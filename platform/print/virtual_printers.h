// Virtual printers of the test controls: destinations that keep their jobs.
#pragma once

#include "print/print_job.h"

#include <optional>
#include <string>
#include <vector>

namespace tw::print {

std::vector<std::string> virtual_printer_names();
std::optional<Device> virtual_printer(const std::string& name);
// Keeps a finished job of a virtual printer.
void keep_virtual_job(const Job& job);

} // namespace tw::print
