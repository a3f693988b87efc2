// A prompt written without a newline shows before the program reads its
// answer: with standard input and output both line buffered (as on a
// terminal), the C library writes out standard output whenever it reads
// standard input (scanf, getchar, gets), also when either is a pipe or a
// file. The key and delay calls flush it themselves.
#include <stdio.h>

namespace {

__attribute__((constructor)) void prompts_before_reads() {
    setvbuf(stdin, NULL, _IOLBF, BUFSIZ);
    setvbuf(stdout, NULL, _IOLBF, BUFSIZ);
}

} // namespace
