// The piece builder lives with the derived-geometry builders, where the DXF importer uses it
// too; fixtures and the sample document keep including it from here.
#pragma once
#include "geometry/GPieceBuilder.h"
