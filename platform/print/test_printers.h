// The test controls' printers: destinations the controls list, whose
// finished jobs go to the controls' observer instead of CUPS.
#pragma once

#include "print/print_job.h"

#include "tw/test_hooks.h"

#include <optional>
#include <string>
#include <vector>

namespace tw::print {

void set_test_printers(const BGI__TestPrinter* printers, size_t count);
using PrintedObserver = void (*)(const BGI__PrintedJob* job);
void set_printed_observer(PrintedObserver observer);

std::vector<std::string> test_printer_names();
std::optional<Device> test_printer(const std::string& name);
// Shows the observer a job finished on a test printer.
void report_printed(const Job& job);

} // namespace tw::print
