/*
 * Stores a point's place on a curve as a fraction of its arc length, so the point follows when the
 * curve changes. TakeOverPosition measures the fraction from the point's coordinates, and
 * ComputePosition maps it back to coordinates.
 */
#include "host/sources/GCurveSlipPointSource.h"

#include <algorithm>

#include "host/objects/GCurve.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GCurveSlipPointSource, GPointSource)

GCurveSlipPointSource::GCurveSlipPointSource(GPoint* result, GCurve* curve) : GPointSource(result) {
  AddSrc(curve);
  // Must come before Update, which would otherwise evaluate with the default scale 0, the curve's
  // start.
  TakeOverPosition();
  Update();
}

GCurve* GCurveSlipPointSource::GetCurve() const { return ParentAs<GCurve>(0); }

void GCurveSlipPointSource::TakeOverPosition() {
  const GCurve* curve = GetCurve();
  const GPoint* point = GetPoint();
  // Without a curve, a point or any length there is nothing to measure, so the old scale stays.
  if (curve && point && curve->Length() > 0.0) m_scale = curve->ScaleOfPoint(point->x, point->y);
}

bool GCurveSlipPointSource::ComputePosition(double& x, double& y) {
  const GCurve* curve = GetCurve();
  if (!curve) return Fail("slip point needs a curve");
  if (curve->Length() == 0.0) return Fail("curve has zero length");
  curve->MapScalePoint(&x, &y, m_scale, 0);
  return true;
}

void GCurveSlipPointSource::Serialize(GFieldExchange& fx) {
  GPointSource::Serialize(fx);
  fx.Number("scale", m_scale);
  // A loaded scale of 1.2 becomes 1.0, the end of the curve.
  if (fx.IsLoading()) m_scale = std::clamp(m_scale, 0.0, 1.0);
}
