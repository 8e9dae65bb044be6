// The record of a piece whose drawing lies nearest a global point within the hit tolerance:
// the search shared by the piece's grading frames, line rules, shrinkage records and nets.
#pragma once
#include <memory>
#include <vector>

#include "host/document/GLayer.h"
#include "host/objects/GDC.h"

// Index of the record whose HitDistance to the global point (x, y), converted by `layer` (the
// piece), is smallest and within the hit tolerance; the first of equals; -1 when none is.
template <class Record>
int FindNearestRecord(const std::vector<std::unique_ptr<Record>>& records, GDC* gdc, const GLayer* layer, double x,
                      double y) {
  if (!gdc || !layer) return -1;
  layer->GToL(gdc, x, y);
  int best = -1;
  double bestDistance = gdc->HitTolerance();
  for (size_t i = 0; i < records.size(); ++i) {
    const double d = records[i]->HitDistance(x, y);
    if (d <= bestDistance && (best < 0 || d < bestDistance)) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}
