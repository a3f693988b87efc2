/*
 * Backs the decoder stubs: a locked set of format names keeps the message to one per format and
 * process.
 */
#include "picture/missing_format.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace tw::picture {

Decoded missing_format(const char* format, Image& out) {
    // Neither object is deleted, so calls during exit still find both.
    static std::mutex& m = *new std::mutex;
    static auto& said = *new std::set<std::string>;
    bool first;
    {
        std::lock_guard lock(m);
        first = said.insert(format).second;
    }
    if (first)
        std::fprintf(stderr, "tarnwick: this build reads no %s files (built without %s support)\n",
                     format, format);
    out = Image{};
    return Decoded::Malformed;
}

} // namespace tw::picture
