// A flag mark of a piece (notch or drill mark): a short polyline that its flag record places.
#pragma once
#include "host/objects/GPolyline.h"

class GComLine : public GPolyline {
  VEXA_DECLARE_CLASS(GComLine)
 public:
  GComLine() = default;
};
