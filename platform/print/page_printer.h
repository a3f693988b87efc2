// The browser's print of the page, where the program runs in one: its one
// printer, whose jobs become sheets the browser prints.
#pragma once

#include "print/print_job.h"

#include <optional>
#include <string>

namespace tw::print {

// The page's printer; nullopt outside a web page.
std::optional<Device> page_printer();

// Shows the job's sheets in the browser's print; false with `why` when
// there is no page.
bool page_print(const Device& device, const Job& job, std::string* why);

} // namespace tw::print
