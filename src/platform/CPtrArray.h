// Array of untyped pointers: the tools' pick lists and the outline lists.
#pragma once
#include "platform/CArray.h"

class CPtrArray : public CArray<void*, void*> {};
