/* Tarnwick classic: the pre-standard <iostream.h>, with the stream names
 * it made global. */
#ifndef TARNWICK_IOSTREAM_H
#define TARNWICK_IOSTREAM_H

#ifndef __cplusplus
#error "iostream.h is a C++ header"
#endif

#include <iostream>

using std::cerr;
using std::cin;
using std::clog;
using std::cout;
using std::dec;
using std::endl;
using std::ends;
using std::flush;
using std::hex;
using std::ios;
using std::iostream;
using std::istream;
using std::oct;
using std::ostream;
using std::streambuf;
using std::ws;

/* Turbo C++'s ios::nocreate: the file must be there, as for ios::in (which
 * it adds). */
#define nocreate in

#endif
