/*
 * Views the caller's int pairs as points in place, without copying.
 */
#include "draw/point_list.h"

#include "graphics.h"

const POINT* PointList(int numpoints, const int* polypoints, std::atomic<int>* error_code) {
    // Tested first: a null array with count 0 sets no error.
    if (numpoints <= 0) return NULL;
    if (polypoints == NULL) {
        *error_code = grError;
        return NULL;
    }
    return reinterpret_cast<const POINT*>(polypoints);
}
