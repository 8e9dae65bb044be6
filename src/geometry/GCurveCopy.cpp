/*
 * Derives new curves from a base curve, through one builder that the public copy functions call
 * with different maps, types and bounds. CopyCurve first settles a point for every index of the
 * base, then gives each point it made a record, and last builds the curve with MakeCurve and links
 * it to the base. The new points and their records go into the layer on the way, while the curve
 * and its record are left for the caller to add.
 */
#include "geometry/GCurveCopy.h"

#include <vector>

#include "geometry/GImageMap.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"
#include "host/sources/GCurveFreePointSource.h"

namespace {
// One copy builder: a key-point copy (no map: key points are the base's own, only free points
// are copied in place) or an image under a map (every point imaged, ends counted as keys).
GCurve* CopyCurve(GLayer* layer, GCurve* base, const GImageMap* map, EnumCurveType type, GObject* start,
                  GObject* end, bool alwaysBound, const GPointImageOf& imageOf = nullptr) {
  GCurveSource* source = base ? base->GetCurveSource() : nullptr;
  const int n = source ? source->GetPointSize() : 0;
  // Under a map the two ends count as keys whatever the base says, so every free point between
  // them has a key on both sides. Without a map only the base's own answer counts.
  auto isKey = [&](int i) { return source->IsKeyPoint(i) || (map && (i == 0 || i == n - 1)); };
  CPtrArray points;
  CArray<double, double> types;
  // Marks the points created here. Shared base points and images supplied by imageOf stay false,
  // so the second pass adds no record for them.
  std::vector<bool> made(static_cast<size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    GPoint* basePoint = source->GetAtPoint(i);
    GPoint* point = basePoint;
    if (map && imageOf && isKey(i)) {
      point = imageOf(basePoint);
    } else if (map || !isKey(i)) {
      point = new GPoint(basePoint->x, basePoint->y);
      if (map) {
        const GVec2 placed = map->Place(*basePoint);
        point->x = placed.x;
        point->y = placed.y;
      }
      layer->AddFreePoint(point);
      made[static_cast<size_t>(i)] = true;
    }
    points.Add(point);
    types.Add(source->GetAtType(i));
  }
  // A second pass is needed because a free point's record refers to the key point after it, which
  // the first pass had not yet placed.
  for (int i = 0; i < n; ++i) {
    if (!made[static_cast<size_t>(i)]) continue;
    auto* point = static_cast<GPoint*>(points.GetAt(i));
    if (isKey(i)) {
      // A key point is made here only under a map, so map is not null on this path.
      layer->AddSource(map->NewPointRecord(point, source->GetAtPoint(i)));
      continue;
    }
    GPoint* before = nullptr;
    GPoint* after = nullptr;
    // Both searches stop at the nearest key. With keys at 0, 2 and 4 of five points, point 1 is
    // tied to 0 and 2. With keys at 1 and 3 only and no map, point 0 finds nothing before it and
    // uses point 1 for both.
    for (int k = i - 1; k >= 0 && !before; --k) {
      if (isKey(k)) before = static_cast<GPoint*>(points.GetAt(k));
    }
    for (int k = i + 1; k < n && !after; ++k) {
      if (isKey(k)) after = static_cast<GPoint*>(points.GetAt(k));
    }
    // A free point with a key point on one side only keeps its place relative to that one.
    if (!before) before = after;
    if (!after) after = before;
    // A base without any key point, copied without a map, leaves its free points with no record.
    if (before) layer->AddSource(new GCurveFreePointSource(point, before, after));
  }
  GCurve* curve = MakeCurve(points, types);
  GCurveSource* record = curve->GetCurveSource();
  record->SetCurveType(type);
  // Bounds count only as a pair: a start without an end is ignored unless alwaysBound is set.
  // MakeCurve updated the record before it had bounds, so the bounded case updates it again.
  if ((start && end) || alwaysBound) {
    record->SetLinkObject(base, start, end);
    record->Update();
  } else {
    record->SetLinkObject(base);
  }
  return curve;
}

GCurve* CopyImage(GLayer* layer, GCurve* base, const GImageMap& map, GObject* start, GObject* end,
                  const GPointImageOf& imageOf = nullptr) {
  return CopyCurve(layer, base, &map, map.CurveType(), start, end, false, imageOf);
}
}  // namespace

GCurve* MakeCurve(const CPtrArray& points, const CArray<double, double>& types) {
  auto* curve = new GCurve();
  auto* record = new GCurveSource(curve);
  for (int i = 0; i < points.GetSize(); ++i) {
    // Points beyond the end of the type list get type 0.
    record->Add(static_cast<GPoint*>(points.GetAt(i)), i < types.GetSize() ? types.GetAt(i) : 0.0);
  }
  record->Update();
  return curve;
}

GCurve* CopyCurveOnKeyPoints(GLayer*, GLayer* layer, GCurve* base) {
  return CopyCurve(layer, base, nullptr, CURVE_ON_KEY_POINTS, nullptr, nullptr, false);
}

GCurve* CopyCurveOnKeyPointsLinked(GLayer*, GLayer* layer, GCurve* base, GObject* start, GObject* end) {
  return CopyCurve(layer, base, nullptr, CURVE_ON_KEY_POINTS_LINKED, start, end, true);
}

GCurve* CopyCurveImage(GLayer* layer, GCurve* base, const GImageMap& map, const GPointImageOf& imageOf) {
  return CopyImage(layer, base, map, nullptr, nullptr, imageOf);
}

GCurve* CopyCurveLike(GLayer*, GLayer* layer, GCurve* base, GPoint* from1, GPoint* from2, GPoint* to1, GPoint* to2,
                      GObject* start, GObject* end) {
  return CopyImage(layer, base, GImageMap::Like(from1, from2, to1, to2), start, end);
}

GCurve* CopyCurveSymmetric(GLayer*, GLayer* layer, GCurve* base, GPoint* axis1, GPoint* axis2, GObject* start,
                           GObject* end) {
  return CopyImage(layer, base, GImageMap::Mirror(axis1, axis2), start, end);
}

GCurve* CopyCurveSymmetricVertical(GLayer*, GLayer* layer, GCurve* base, GPoint* centre, GObject* start,
                                   GObject* end) {
  return CopyImage(layer, base, GImageMap::MirrorVertical(centre), start, end);
}

GCurve* CopyCurveSymmetricMid(GLayer*, GLayer* layer, GCurve* base, GPoint* p1, GPoint* p2, GPoint* p3, GPoint* p4,
                              GObject* start, GObject* end) {
  return CopyImage(layer, base, GImageMap::MirrorMid(p1, p2, p3, p4), start, end);
}

GCurve* CopyCurveRotated(GLayer*, GLayer* layer, GCurve* base, GPoint* apex, GPoint* from, GPoint* to) {
  return CopyImage(layer, base, GImageMap::Rotation(apex, from, to), nullptr, nullptr);
}
