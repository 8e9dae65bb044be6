/*
 * Tests and edits the points of a curve through its GCurveSource. Each call checks its arguments
 * first and returns 0 or null before touching anything, so a refused edit leaves the curve as it
 * was. Edits made directly on the source finish with Update(), while deletion is handed to
 * GLayer::DeleteObject.
 */
#include "host/document/GCurveOperate.h"

#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GCurveFreePointSource.h"

int GCurveOperate::IsFreePointOf(const GCurve* curve, const GPoint* point) {
  const GCurveSource* source = curve ? curve->GetCurveSource() : nullptr;
  if (!source || !point) return 0;
  const int i = source->FindSrc(point);
  // Both ends are excluded: with three points only index 1 passes, with two or fewer none does.
  const bool inner = i > 0 && i < source->GetPointSize() - 1;
  return inner && source->IsFreePoint(i) ? 1 : 0;
}

int GCurveOperate::DeleteFreePoint(GLayer* layer, GCurve* curve, GPoint* point) {
  if (!layer || !IsFreePointOf(curve, point)) return 0;
  // The curve drops a deleted member it can do without, so the deletion removes the point
  // from it and takes along the point's own record.
  GLayer::DeleteObject(layer, point);
  return 1;
}

namespace {
constexpr double kMiddleFreeType = 6.0;
}  // namespace

int GCurveOperate::ReversePointType(GLayer*, GCurve* curve, int i) {
  GCurveSource* source = curve ? curve->GetCurveSource() : nullptr;
  if (!source || i <= 0 || i >= source->GetPointSize() - 1) return 0;
  source->SetAtType(i, source->IsKeyPoint(i) ? kMiddleFreeType : 0.0);
  source->Update();
  return 1;
}

GPoint* GCurveOperate::InsertAtFreePoint(GLayer*, GLayer* layer, GCurve* curve, int segment, double type,
                                         const GPoint& at) {
  GCurveSource* source = curve ? curve->GetCurveSource() : nullptr;
  int first = 0, last = 0;
  if (!source || !layer || !source->GetSegmentKeys(segment, first, last)) return nullptr;
  GPoint* previous = source->GetAtPoint(first);
  GPoint* next = source->GetAtPoint(last);
  if (!previous || !next) return nullptr;
  // Between control points k-1 and k the detour through `at` is the added length.
  int bestIndex = first + 1;
  double bestDetour = 0.0;
  // Keys at 2 and 5 give candidates 3, 4 and 5, so the new point lands between them.
  for (int k = first + 1; k <= last; ++k) {
    const GPoint* a = source->GetAtPoint(k - 1);
    const GPoint* b = source->GetAtPoint(k);
    if (!a || !b) continue;
    // From (0,0) to (4,0), a point at (0,3) adds 3 + 5 - 4 = 4, and one at (2,0) adds 0.
    const double detour = GMath::Distance(*a, at) + GMath::Distance(at, *b) - GMath::Distance(*a, *b);
    // The first pair is taken unconditionally because a detour hardly ever falls below the initial
    // 0.0; ties keep the earlier slot.
    if (k == first + 1 || detour < bestDetour) {
      bestIndex = k;
      bestDetour = detour;
    }
  }
  auto* point = new GPoint(at.x, at.y);
  auto* record = new GCurveFreePointSource(point, previous, next);
  source->InsertAt(bestIndex, point, type < GCurveSource::kFreeTypeMin ? kMiddleFreeType : type);
  layer->AddPoint(point);
  layer->AddSource(record);
  source->Update();
  return point;
}

int GCurveOperate::MoveFreePointPos(GLayer*, GCurve* curve, int i) {
  GCurveSource* source = curve ? curve->GetCurveSource() : nullptr;
  if (!source || i < 0 || i >= source->GetPointSize()) return 0;
  // No coordinates are written here, so the caller must move the point first.
  source->Update();
  return 1;
}
