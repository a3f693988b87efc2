// The file a program's file name stands for.
#pragma once

#include <string>

// Under the classic layer, DOS and Windows names (a drive, '\\' between
// folders, folders and files in any case: "IMAGES\\BALL.BMP") become the
// system's names of the files they name; without it, and for plain names,
// the name itself.
std::string BGI__ProgramFileName(const char* name);
