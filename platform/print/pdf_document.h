// A job's pages as a PDF document (cairo).
#pragma once

#include "print/print_job.h"

#include <string>

namespace tw::print {

// The PDF bytes, empty on failure. Each page is the device's whole sheet;
// items sit at the printable area's corner plus their position. Pictures are
// embedded at their own pixel size and scaled without smoothing; text is
// real text in the default font.
std::string render_pdf(const Device& device, const Job& job);

// The size of the default font, in points.
constexpr double kTextPoints = 12.0;

} // namespace tw::print
