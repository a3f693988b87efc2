/* Tarnwick classic: the pre-standard <iomanip.h>. */
#ifndef TARNWICK_IOMANIP_H
#define TARNWICK_IOMANIP_H

#include "iostream.h"

#include <iomanip>

using std::resetiosflags;
using std::setbase;
using std::setfill;
using std::setiosflags;
using std::setprecision;
using std::setw;

#endif
