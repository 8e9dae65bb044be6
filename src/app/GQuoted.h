// The quoting of a user's word lives in the support layer, where the DXF importer's messages
// use it too; the host keeps including it from here.
#pragma once
#include "support/GQuoted.h"
