// Builds without printing (TW_WITH_PRINTING=OFF): no PDF is made.
#include "print/pdf_document.h"

#include <cstdio>
#include <mutex>

namespace tw::print {

std::string render_pdf(const Device&, const Job&) {
    static std::once_flag once;
    std::call_once(once, [] {
        std::fprintf(stderr, "tarnwick: this build prints nothing (built without cairo)\n");
    });
    return {};
}

} // namespace tw::print
