/*
 * Finds a curve's record, checking the source's class before the cast.
 */
#include "host/objects/GCurve.h"

#include "host/objects/GCurveSource.h"

VEXA_IMPLEMENT_CLASS(GCurve, GPolyline)

GCurveSource* GCurve::GetCurveSource() const {
  GSource* source = GetSource();
  return source && source->Is<GCurveSource>() ? static_cast<GCurveSource*>(source) : nullptr;
}
