// SaveDIB and LoadDIB of a 1920 x 1080 24-bit DIB against writing and
// reading the same file bytes with plain fwrite and fread, in a scratch
// folder (the page cache, as for any small file a program writes).
#include "bench_ratios.h"

#include "dibutil.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080;

// Holds what the four benchmarks share: the scratch folder, a DIB with known pixels, and the bytes
// of the file SaveDIB makes from it, so that the plain writes handle the same content.
struct Files {
    Files() {
        char tmpl[] = "/tmp/tw-dib-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        dib = CreateDIB(kW, kH, 24);
        char* p = static_cast<char*>(GlobalLock(dib));
        // The handle's memory is addressed through the pointer GlobalLock returns, so the pixels
        // are filled before GlobalUnlock.
        BYTE* bits = reinterpret_cast<BYTE*>(FindDIBBits(p));
        // Rows are padded to a multiple of 4 bytes: (24 * 1920 + 31) / 32 * 4 = 5760 bytes, times
        // 1080 rows gives 6220800.
        const size_t image = size_t{(24 * kW + 31) / 32 * 4} * kH;
        // i * 31 alone repeats every 256 bytes; adding i >> 9 shifts the pattern after each 512
        // bytes.
        for (size_t i = 0; i < image; ++i)
            bits[i] = static_cast<BYTE>(i * 31 + (i >> 9));
        GlobalUnlock(dib);
        SaveDIB(dib, (dir + "/ours.bmp").c_str());
        FILE* f = std::fopen((dir + "/ours.bmp").c_str(), "rb");
        // A 14-byte file header, a 40-byte info header and the pixels, with no colour table at 24
        // bits: 6220854 bytes. A shorter file ends the program, as no comparison could follow.
        bytes.resize(14 + 40 + image);
        if (!f || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
        std::fclose(f);
    }
    // rmdir removes only an empty folder, so both files go first.
    ~Files() {
        DestroyDIB(dib);
        std::remove((dir + "/ours.bmp").c_str());
        std::remove((dir + "/plain.bmp").c_str());
        rmdir(dir.c_str());
    }
    std::string dir;
    HDIB dib;
    std::vector<uint8_t> bytes; // the file SaveDIB writes
};

// Built on the first call, which each benchmark makes before its loop, so the set-up is not timed.
Files& files() {
    static Files f;
    return f;
}

void BM_SaveDIB(benchmark::State& st) {
    Files& f = files();
    const std::string path = f.dir + "/ours.bmp";
    for (auto _ : st)
        if (SaveDIB(f.dib, path.c_str()) != 0) st.SkipWithError("SaveDIB failed");
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.bytes.size()));
}

void BM_fwrite(benchmark::State& st) {
    Files& f = files();
    const std::string path = f.dir + "/plain.bmp";
    for (auto _ : st) {
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(f.bytes.data(), 1, f.bytes.size(), out) != f.bytes.size())
            st.SkipWithError("fwrite failed");
        // Closing inside the loop counts the flush of the stream's buffer in the time.
        if (out) std::fclose(out);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.bytes.size()));
}

void BM_LoadDIB(benchmark::State& st) {
    Files& f = files();
    SaveDIB(f.dib, (f.dir + "/ours.bmp").c_str());
    const std::string path = f.dir + "/ours.bmp";
    for (auto _ : st) {
        HDIB dib = LoadDIB(path.c_str());
        if (!dib) st.SkipWithError("LoadDIB failed");
        benchmark::DoNotOptimize(dib);
        // The DIB is released within the timed loop, just as BM_fread frees its buffer, so both
        // sides pay for getting and returning memory.
        DestroyDIB(dib);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.bytes.size()));
}

void BM_fread(benchmark::State& st) {
    Files& f = files();
    const std::string path = f.dir + "/ours.bmp";
    for (auto _ : st) {
        FILE* in = std::fopen(path.c_str(), "rb");
        // A new buffer in each round mirrors LoadDIB, which hands back a new DIB each time.
        auto* buf = static_cast<uint8_t*>(std::malloc(f.bytes.size()));
        if (!in || !buf || std::fread(buf, 1, f.bytes.size(), in) != f.bytes.size())
            st.SkipWithError("fread failed");
        benchmark::DoNotOptimize(buf);
        std::free(buf);
        if (in) std::fclose(in);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * f.bytes.size()));
}

BENCHMARK(BM_SaveDIB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fwrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDIB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fread)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return run_benchmarks_with_ratios(argc, argv,
                                      {{"BM_SaveDIB", "BM_fwrite"}, {"BM_LoadDIB", "BM_fread"}});
}
