// Printer drawing contexts.
#pragma once

#include "print/print_job.h"

#include "tw/types.h"

namespace tw::print {

// A new printer context for `device` (no surface: text and block transfers
// are recorded into the current page of its job).
HDC printer_dc_create(const Device& device);

} // namespace tw::print
