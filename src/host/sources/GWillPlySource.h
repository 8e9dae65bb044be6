// Record of a ply path: from an outline point along a chain of points and curves of the piece
// to another outline point, drawn as a closed outline. A path has no opening to correct.
#pragma once
#include "host/sources/GOutlineSource.h"

class GWillPlySource : public GOutlineSource {
  VEXA_DECLARE_CLASS(GWillPlySource)
 public:
  static constexpr int kKind = 42;
  GWillPlySource() = default;
  explicit GWillPlySource(GOutline* outline) : GOutlineSource(outline) {}

  int GetKind() const override { return kKind; }
};
