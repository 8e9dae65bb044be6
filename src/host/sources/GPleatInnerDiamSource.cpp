/*
 * Registers the inner diamond's class; its behaviour is inherited or defined inline.
 */
#include "host/sources/GPleatInnerDiamSource.h"

VEXA_IMPLEMENT_CLASS(GPleatInnerDiamSource, GPleatSource)
