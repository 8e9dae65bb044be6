// Builders of derived curves. Each copy makes a new point per point of the base curve
// (placed as its builder says, or the base point itself where shared), ties key points by the
// builder's record and free points by a GCurveFreePointSource to their neighbouring new key
// points, builds the curve and links it to its base. Callers add the returned curve and its
// record to a layer (AddCurve, AddSource). The source-layer argument is accepted and ignored.
#pragma once
#include <functional>

#include "platform/CArray.h"
#include "platform/CPtrArray.h"

class GCurve;
class GImageMap;
class GLayer;
class GObject;
class GPoint;

// A new curve through the points with their types, its record updated; in no layer.
GCurve* MakeCurve(const CPtrArray& points, const CArray<double, double>& types);
// Type 10: shares the base curve's key points and copies its free points in place.
GCurve* CopyCurveOnKeyPoints(GLayer* sourceLayer, GLayer* layer, GCurve* base);
// Type 9: as CopyCurveOnKeyPoints, bounded by start and end.
GCurve* CopyCurveOnKeyPointsLinked(GLayer* sourceLayer, GLayer* layer, GCurve* base, GObject* start, GObject* end);
// The image of a base point under the map, as the caller keeps it (one image a point).
using GPointImageOf = std::function<GPoint*(GPoint* base)>;
// The image of the base curve under the map, of the map's curve type, linked to its base
// without bounds. With `imageOf`, the key points' images are the caller's (a derived piece's
// outline and its curves then share the image of a point), the free points are made here.
GCurve* CopyCurveImage(GLayer* layer, GCurve* base, const GImageMap& map, const GPointImageOf& imageOf = nullptr);
// Type 4: carried from segment from1-from2 onto segment to1-to2.
GCurve* CopyCurveLike(GLayer* sourceLayer, GLayer* layer, GCurve* base, GPoint* from1, GPoint* from2, GPoint* to1,
                      GPoint* to2, GObject* start, GObject* end);
// Type 2: mirrored in the line axis1-axis2.
GCurve* CopyCurveSymmetric(GLayer* sourceLayer, GLayer* layer, GCurve* base, GPoint* axis1, GPoint* axis2,
                           GObject* start, GObject* end);
// Type 2: mirrored in the vertical line through centre.
GCurve* CopyCurveSymmetricVertical(GLayer* sourceLayer, GLayer* layer, GCurve* base, GPoint* centre, GObject* start,
                                   GObject* end);
// Type 3: mirrored in the line from the middle of p1-p3 to the middle of p2-p4.
GCurve* CopyCurveSymmetricMid(GLayer* sourceLayer, GLayer* layer, GCurve* base, GPoint* p1, GPoint* p2, GPoint* p3,
                              GPoint* p4, GObject* start, GObject* end);
// Type 6: turned about apex by the angle from apex-from to apex-to; no bounds.
GCurve* CopyCurveRotated(GLayer* sourceLayer, GLayer* layer, GCurve* base, GPoint* apex, GPoint* from, GPoint* to);
