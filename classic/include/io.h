/* Tarnwick classic: Turbo C's io.h, files by handle: the system's open,
 * read, write, close, lseek and access, with DOS's filelength, eof, tell,
 * chsize and setmode. Files have no text mode here: O_TEXT and O_BINARY
 * change nothing, and setmode returns the mode it was given. */
#ifndef TARNWICK_IO_H
#define TARNWICK_IO_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tarnwick_classic.h"

/* The file's length in bytes, or -1. */
static inline long filelength(int handle) {
    struct stat st;
    return fstat(handle, &st) == 0 ? (long)st.st_size : -1L;
}
static inline long tell(int handle) {
    return (long)lseek(handle, 0, SEEK_CUR);
}
/* 1 at the end of the file, 0 before it, -1 on error. */
static inline int eof(int handle) {
    const long at = tell(handle), length = filelength(handle);
    return at < 0 || length < 0 ? -1 : at >= length;
}
static inline int chsize(int handle, long size) {
    return ftruncate(handle, (off_t)size);
}
static inline int setmode(int handle, int amode) {
    return fcntl(handle, F_GETFL) == -1 ? -1 : amode;
}

#endif
