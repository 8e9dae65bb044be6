// Parallel: the separate tool's path and half, pushed away from the rest of the piece. Only the
// part of the drag across the path's chord P1-Pk counts: the new piece ("平移") keeps the other
// half, carries the chosen half by that length across the chord, and bridges the gap by two
// straight edges, P1 to M and Pk to H. The length is a value of the new piece ("平行长度"),
// confirmed in the value editor; with the settings the gap is recorded as a ply with flag
// points and trued at both ends.
#pragma once
#include "tools/piece/GToolSeparatePattern.h"

class GToolParallelPattern : public GToolSeparatePattern {
 public:
  GToolParallelPattern(GDocument* pDoc, GDesignView* pView) : GToolSeparatePattern(pDoc, pView) {}
  ~GToolParallelPattern() override;

  void OnDraw(GDC* gdc) override;
  int AddToDocument() override;

  // Sets `out` to the foot of the perpendicular from d onto the line through c that is
  // perpendicular to a-b: c moved by the part of d - c across a-b.
  static void GetVertPoint(GPoint* out, GPoint a, GPoint b, GPoint c, GPoint d);

  static const char* const kLengthName;
  static const char* const kPieceName;

 private:
  // The push the drag gives: the part of drag point - drag start across P1-Pk.
  GPoint PushOffset() const;
};
