/* Tarnwick classic: Turbo C's dir.h, directories and file names.
 *
 * findfirst and findnext list the files a pattern names ("*.DAT",
 * "SAVE\\*.*"): DOS separators and a drive letter are taken, letters match
 * whatever their case and "*.*" matches every name, a dot or not. Names
 * come sorted. Directories come only when attrib has FA_DIREC, names
 * starting with a dot only with FA_HIDDEN. fnsplit and fnmerge take names
 * apart and put them together, with '\\' or '/'. Drive C: is the current
 * directory. */
#ifndef TARNWICK_DIR_H
#define TARNWICK_DIR_H

#include <sys/stat.h>
#include <unistd.h>

#include "tarnwick_classic.h"

#define MAXPATH 80
#define MAXDRIVE 3
#define MAXDIR 66
#define MAXFILE 9
#define MAXEXT 5

/* fnsplit's findings. */
#define WILDCARDS 0x01
#define EXTENSION 0x02
#define FILENAME 0x04
#define DIRECTORY 0x08
#define DRIVE 0x10

/* File attributes. */
#define FA_NORMAL 0x00
#define FA_RDONLY 0x01
#define FA_HIDDEN 0x02
#define FA_SYSTEM 0x04
#define FA_LABEL 0x08
#define FA_DIREC 0x10
#define FA_ARCH 0x20

/* ff_name is long enough for the system's names, not only 8.3 ones. */
struct ffblk {
    char ff_reserved[21];
    char ff_attrib;
    unsigned short ff_ftime; /* hours << 11 | minutes << 5 | seconds / 2 */
    unsigned short ff_fdate; /* (year - 1980) << 9 | month << 5 | day */
    long ff_fsize;
    char ff_name[256];
};

#ifdef __cplusplus
extern "C" {
#endif

/* 0 with the first (next) file in *ffblk, -1 when there is none more. */
TW_API int findfirst(const char* pathname, struct ffblk* ffblk, int attrib);
TW_API int findnext(struct ffblk* ffblk);

TW_API int fnsplit(const char* path, char* drive, char* dir, char* name, char* ext);
TW_API void fnmerge(char* path, const char* drive, const char* dir, const char* name,
                    const char* ext);

/* 2 (C:); setdisk returns the 3 drives there are and changes nothing. */
TW_API int getdisk(void);
TW_API int setdisk(int drive);
/* The current directory without drive and leading separator, for drive 0
 * or 3 (C:); -1 for other drives. */
TW_API int getcurdir(int drive, char* directory);

/* mkdir(path) as DOS had it, DOS separators taken; mkdir(path, mode) as
 * the system has it. */
TW_API int BGI__mkdir_dos(const char* path);
static inline int BGI__mkdir_mode(const char* path, mode_t mode) {
    return (mkdir)(path, mode);
}
#define BGI__MKDIR_PICK(a, b, name, ...) name
#define mkdir(...) BGI__MKDIR_PICK(__VA_ARGS__, BGI__mkdir_mode, BGI__mkdir_dos, _)(__VA_ARGS__)

#ifdef __cplusplus
}
#endif

#endif
