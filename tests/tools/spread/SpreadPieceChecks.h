// Checks the spread tests share on a new piece: the lines its records draw between two points,
// and that images keep every distance between their originals (a rigid movement).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "host/document/GPattern.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

namespace spread_checks {

// Lines of the new piece whose record joins p and q (either way).
inline int LinesBetween(GPattern* made, const GPoint* p, const GPoint* q) {
  int n = 0;
  for (GObject* o : made->GetObjects()) {
    GSource* record = o->Is<GLine>() ? o->GetSource() : nullptr;
    if (!record) continue;
    const GObject *h = record->GetAtSrc(0), *e = record->GetAtSrc(1);
    n += (h == p && e == q) || (h == q && e == p) ? 1 : 0;
  }
  return n;
}

// The images keep every distance between the originals, within `tolerance`.
inline void ExpectRigid(const std::vector<GPoint*>& originals, const std::vector<GPoint*>& images, double tolerance) {
  ASSERT_EQ(originals.size(), images.size());
  for (size_t i = 0; i < originals.size(); ++i) {
    ASSERT_NE(images[i], nullptr) << "image " << i;
    for (size_t j = i + 1; j < originals.size(); ++j) {
      EXPECT_NEAR(GMath::Distance(*images[i], *images[j]), GMath::Distance(*originals[i], *originals[j]), tolerance)
          << "points " << i << " and " << j;
    }
  }
}

}  // namespace spread_checks
