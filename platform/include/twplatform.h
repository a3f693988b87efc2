/* The platform API the library is written against: Win32-style windows,
 * messages, drawing contexts, kernel objects and text. */
#ifndef TWPLATFORM_H
#define TWPLATFORM_H

#include "tw/types.h"
#include "tw/kernel.h"
#include "tw/user.h"
#include "tw/gdi.h"
#include "tw/text.h"
#include "tw/dib.h"
#include "tw/dialogs.h"
#include "tw/picture.h"

#endif
