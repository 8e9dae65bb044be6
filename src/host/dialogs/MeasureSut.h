// One row of the measurement table: a length measured on a piece between two of its points,
// straight or along a curve through both. A plain value type.
#pragma once
#include "platform/CString.h"

class GCurve;
class GObject;
class GPattern;

struct MeasureSut {
  GPattern* pattern = nullptr;  // the piece the row belongs to
  GObject* start = nullptr;     // the first point
  GObject* end = nullptr;       // the second point
  int reserved = 0;             // 0 as the measurement tools set it
  GCurve* curve = nullptr;      // the curve along which the length is taken; null: straight
  CString name;                 // empty as the measurement tools set it
};
