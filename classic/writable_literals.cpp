// Turbo C's string literals could be written to (char *s = "    ";
// itoa(score, s, 10)): on the DOS display the program's read-only data is
// made writable before main, as its data is.
#include "tarnwick_classic.h"

#if defined(__linux__)
#include <link.h>
#include <stdint.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int program_only(struct dl_phdr_info* info, size_t, void*) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || (p.p_flags & (PF_X | PF_W)) != 0 || p.p_memsz == 0) continue;
        uintptr_t start = (info->dlpi_addr + p.p_vaddr) & ~(page - 1);
        const uintptr_t end = info->dlpi_addr + p.p_vaddr + p.p_memsz;
        // A page shared with the code stays as it is.
        for (int j = 0; j < info->dlpi_phnum; ++j) {
            const ElfW(Phdr)& x = info->dlpi_phdr[j];
            if (x.p_type != PT_LOAD || !(x.p_flags & PF_X)) continue;
            const uintptr_t code_end = info->dlpi_addr + x.p_vaddr + x.p_memsz;
            if (code_end > start && code_end <= end) start = (code_end + page - 1) & ~(page - 1);
        }
        if (end > start)
            mprotect(reinterpret_cast<void*>(start), end - start, PROT_READ | PROT_WRITE);
    }
    return 1; // the program comes first; the libraries keep theirs
}

} // namespace

extern "C" TW_API void BGI__WritableLiterals(void) {
    dl_iterate_phdr(program_only, nullptr);
}
#else
extern "C" TW_API void BGI__WritableLiterals(void) {}
#endif
