#include "host/document/GCurveOperate.h"

#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"

int GCurveOperate::IsFreePointOf(const GCurve* curve, const GPoint* point) {
  const GCurveSource* source = curve ? curve->GetCurveSource() : nullptr;
  if (!source || !point) return 0;
  const int i = source->FindSrc(point);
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
