/*
 * Supplies the class macro's implementation for GComLine, with GPolyline as its base.
 */
#include "host/objects/GComLine.h"

VEXA_IMPLEMENT_CLASS(GComLine, GPolyline)
