// The plane vector of the seam-allowance construction and the grain line: the plane layer's
// value type under the name those classes use.
#pragma once
#include "plane/GVec2.h"

using GVector2 = GVec2;
