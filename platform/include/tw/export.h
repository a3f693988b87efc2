/* TW_API marks the calls and data of the library's interface (graphics.h,
 * dibutil.h, the headers they build on, the classic headers and
 * tarnwick_test.h): the libraries export these and keep every other name
 * to themselves. Installed with the library. */
#ifndef TW_EXPORT_H
#define TW_EXPORT_H

#define TW_API __attribute__((visibility("default")))

#endif
