#include "geometry/GCurveCopy.h"

#include <functional>
#include <vector>

#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceRotateTransPoint.h"
#include "host/sources/GSourceSymPoint.h"

namespace {
// How one copy builder places a new point and ties it to its base point.
struct CopyRule {
  // Position of the new point for a base point.
  std::function<void(const GPoint& base, double& x, double& y)> place;
  // The record of a key (or end) point; null when key points are shared, not copied.
  std::function<GSource*(GPoint* made, GPoint* base)> keyRecord;
  bool shareKeyPoints = false;  // key points are the base's own points
  bool endsAreKeys = true;      // first and last points count as key points
};

GCurve* CopyCurve(GLayer* layer, GCurve* base, const CopyRule& rule, EnumCurveType type, GObject* start,
                  GObject* end, bool alwaysBound) {
  GCurveSource* source = base ? base->GetCurveSource() : nullptr;
  const int n = source ? source->GetPointSize() : 0;
  auto isKey = [&](int i) {
    return source->IsKeyPoint(i) || (rule.endsAreKeys && (i == 0 || i == n - 1));
  };
  CPtrArray points;
  CArray<double, double> types;
  std::vector<bool> made(static_cast<size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    GPoint* basePoint = source->GetAtPoint(i);
    GPoint* point = basePoint;
    if (!(rule.shareKeyPoints && isKey(i))) {
      point = new GPoint(basePoint->x, basePoint->y);
      rule.place(*basePoint, point->x, point->y);
      layer->AddFreePoint(point);
      made[static_cast<size_t>(i)] = true;
    }
    points.Add(point);
    types.Add(source->GetAtType(i));
  }
  for (int i = 0; i < n; ++i) {
    if (!made[static_cast<size_t>(i)]) continue;
    auto* point = static_cast<GPoint*>(points.GetAt(i));
    if (isKey(i)) {
      if (GSource* record = rule.keyRecord(point, source->GetAtPoint(i))) layer->AddSource(record);
      continue;
    }
    GPoint* before = nullptr;
    GPoint* after = nullptr;
    for (int k = i - 1; k >= 0 && !before; --k) {
      if (isKey(k)) before = static_cast<GPoint*>(points.GetAt(k));
    }
    for (int k = i + 1; k < n && !after; ++k) {
      if (isKey(k)) after = static_cast<GPoint*>(points.GetAt(k));
    }
    // A free point with a key point on one side only keeps its place relative to that one.
    if (!before) before = after;
    if (!after) after = before;
    if (before) layer->AddSource(new GCurveFreePointSource(point, before, after));
  }
  GCurve* curve = MakeCurve(points, types);
  GCurveSource* record = curve->GetCurveSource();
  record->SetCurveType(type);
  if ((start && end) || alwaysBound) {
    record->SetLinkObject(base, start, end);
    record->Update();
  } else {
    record->SetLinkObject(base);
  }
  return curve;
}

CopyRule KeepPlace() {
  CopyRule rule;
  rule.place = [](const GPoint&, double&, double&) {};
  rule.keyRecord = [](GPoint*, GPoint*) -> GSource* { return nullptr; };
  rule.shareKeyPoints = true;
  rule.endsAreKeys = false;
  return rule;
}

CopyRule Mirror(GPoint* axis1, GPoint* axis2) {
  CopyRule rule;
  rule.place = [axis1, axis2](const GPoint& b, double& x, double& y) { GMath::GetSymmetryPoint(x, y, *axis1, *axis2, b); };
  rule.keyRecord = [axis1, axis2](GPoint* made, GPoint* b) -> GSource* {
    return new GSourceSymPoint(made, b, axis1, axis2);
  };
  return rule;
}
}  // namespace

GCurve* MakeCurve(const CPtrArray& points, const CArray<double, double>& types) {
  auto* curve = new GCurve();
  auto* record = new GCurveSource(curve);
  for (int i = 0; i < points.GetSize(); ++i) {
    record->Add(static_cast<GPoint*>(points.GetAt(i)), i < types.GetSize() ? types.GetAt(i) : 0.0);
  }
  record->Update();
  return curve;
}

GCurve* CopyCurveOnKeyPoints(GLayer*, GLayer* layer, GCurve* base) {
  return CopyCurve(layer, base, KeepPlace(), CURVE_ON_KEY_POINTS, nullptr, nullptr, false);
}

GCurve* CopyCurveOnKeyPointsLinked(GLayer*, GLayer* layer, GCurve* base, GObject* start, GObject* end) {
  return CopyCurve(layer, base, KeepPlace(), CURVE_ON_KEY_POINTS_LINKED, start, end, true);
}

GCurve* CopyCurveLike(GLayer*, GLayer* layer, GCurve* base, GPoint* from1, GPoint* from2, GPoint* to1, GPoint* to2,
                      GObject* start, GObject* end) {
  CopyRule rule;
  rule.place = [=](const GPoint& b, double& x, double& y) { GMath::RelativePoint(x, y, *from1, *from2, *to1, *to2, b); };
  rule.keyRecord = [=](GPoint* made, GPoint* b) -> GSource* {
    return new GSourceLikePoint(made, b, from1, from2, to1, to2);
  };
  return CopyCurve(layer, base, rule, CURVE_LIKE, start, end, false);
}

GCurve* CopyCurveSymmetric(GLayer*, GLayer* layer, GCurve* base, GPoint* axis1, GPoint* axis2, GObject* start,
                           GObject* end) {
  return CopyCurve(layer, base, Mirror(axis1, axis2), CURVE_SYMMETRIC, start, end, false);
}

GCurve* CopyCurveSymmetricVertical(GLayer*, GLayer* layer, GCurve* base, GPoint* centre, GObject* start,
                                   GObject* end) {
  CopyRule rule;
  rule.place = [centre](const GPoint& b, double& x, double& y) {
    GMath::GetSymmetryPoint(x, y, centre->x, centre->y, centre->x, centre->y + 100.0, b.x, b.y);
  };
  rule.keyRecord = [centre](GPoint* made, GPoint* b) -> GSource* { return new GSourceSymPoint(made, b, centre); };
  return CopyCurve(layer, base, rule, CURVE_SYMMETRIC, start, end, false);
}

GCurve* CopyCurveSymmetricMid(GLayer*, GLayer* layer, GCurve* base, GPoint* p1, GPoint* p2, GPoint* p3, GPoint* p4,
                              GObject* start, GObject* end) {
  CopyRule rule;
  rule.place = [=](const GPoint& b, double& x, double& y) {
    GMath::GetSymmetryPoint(x, y, (p1->x + p3->x) / 2, (p1->y + p3->y) / 2, (p2->x + p4->x) / 2, (p2->y + p4->y) / 2,
                            b.x, b.y);
  };
  rule.keyRecord = [=](GPoint* made, GPoint* b) -> GSource* { return new GSourceSymPoint(made, b, p1, p2, p3, p4); };
  return CopyCurve(layer, base, rule, CURVE_SYMMETRIC_MID, start, end, false);
}

GCurve* CopyCurveRotated(GLayer*, GLayer* layer, GCurve* base, GPoint* apex, GPoint* from, GPoint* to) {
  const double angle = GMath::Angle(*apex, *from, *to);
  CopyRule rule;
  rule.place = [=](const GPoint& b, double& x, double& y) { GMath::Rotate(x, y, b, *apex, angle); };
  rule.keyRecord = [=](GPoint* made, GPoint* b) -> GSource* {
    return new GSourceRotateTransPoint(made, b, apex, from, to);
  };
  return CopyCurve(layer, base, rule, CURVE_ROTATED, nullptr, nullptr, false);
}
