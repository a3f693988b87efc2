/* Tarnwick classic: the pre-standard <fstream.h>. */
#ifndef TARNWICK_FSTREAM_H
#define TARNWICK_FSTREAM_H

#include "iostream.h"

#include <fstream>

using std::filebuf;
using std::fstream;
using std::ifstream;
using std::ofstream;

#endif
