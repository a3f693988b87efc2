// setgraphbufsize: old drivers kept the flood fill's work in a buffer of
// this size; the fill here needs none, so only the number is kept.
#include <atomic>

#include "graphics.h"

namespace {
std::atomic<unsigned> buffer_size{4096};
} // namespace

extern "C" unsigned setgraphbufsize(unsigned bufsize) {
    return buffer_size.exchange(bufsize);
}
