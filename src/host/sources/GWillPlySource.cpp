/*
 * Holds only the class macro; GOutlineSource supplies the behaviour beyond the kind.
 */
#include "host/sources/GWillPlySource.h"

VEXA_IMPLEMENT_CLASS(GWillPlySource, GOutlineSource)
