// Checks the import tests share: an imported document is sound (the random-event runs'
// invariants hold, it saves and loads back to the same bytes), and the parts of an imported
// piece looked up by where they lie.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DocumentInvariants.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/sources/GLineSource.h"
#include "io/GDocumentFile.h"

namespace ImportChecks {

inline testing::AssertionResult IsSound(GDocument& document) {
  for (const std::string& broken : DocumentInvariants::Check(document)) {
    return testing::AssertionFailure() << "invariant: " << broken;
  }
  std::string first, second;
  if (!GDocumentFile::Format(document, first)) return testing::AssertionFailure() << "the document does not save";
  GDocument loaded;
  const GDocumentFileResult result = GDocumentFile::Parse(first, loaded);
  if (!result) return testing::AssertionFailure() << "the saved document does not load: " << result.error;
  if (!GDocumentFile::Format(loaded, second) || second != first) {
    return testing::AssertionFailure() << "the loaded document saves to other bytes";
  }
  return testing::AssertionSuccess();
}

inline bool Near(double x, double y, double ex, double ey, double tolerance) {
  return std::hypot(x - ex, y - ey) <= tolerance;
}

// The flag point (notch or drill mark) whose sample `sample` lies at (x, y), or null.
inline const GComLine* FlagAt(const GPattern& piece, int sample, double x, double y, double tolerance) {
  for (int i = 0; i < piece.GetFlagPointCount(); ++i) {
    const GComLine* flag = piece.GetFlagPoint(i);
    if (flag->GetSize() > sample && Near(flag->GetX(sample), flag->GetY(sample), x, y, tolerance)) return flag;
  }
  return nullptr;
}

// True when a line record or a curve of the piece runs from (x1, y1) to (x2, y2).
inline bool HasStroke(const GPattern& piece, double x1, double y1, double x2, double y2, double tolerance) {
  for (GSource* record : piece.GetSources()) {
    if (!record->Is<GLineSource>()) continue;
    const auto* line = static_cast<GLineSource*>(record);
    const GPoint *a = line->GetHeadPoint(), *b = line->GetTailPoint();
    if (Near(a->x, a->y, x1, y1, tolerance) && Near(b->x, b->y, x2, y2, tolerance)) return true;
  }
  for (GObject* object : piece.GetObjects()) {
    if (!object->Is<GCurve>()) continue;
    const auto* curve = static_cast<GCurve*>(object);
    const int last = curve->GetSize() - 1;
    if (last > 0 && Near(curve->GetX(0), curve->GetY(0), x1, y1, tolerance) &&
        Near(curve->GetX(last), curve->GetY(last), x2, y2, tolerance)) {
      return true;
    }
  }
  return false;
}

}  // namespace ImportChecks
