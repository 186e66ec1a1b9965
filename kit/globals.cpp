/*
 * Resets every shared value to its default: scalars and both arrays to 0, Exports emptied.
 */
#include "kit/globals.h"

namespace Globals {

void setDefaults()
{
    Temp_global = Temp_global2 = Temp_global3 = Pres_global = Temp_global4 = 0.0;
    Mode_global = 0;
    Isoc_global = 0;
    Homogenizations = {};
    Intersections = {};
    Exports.clear();
}

}  // namespace Globals
