// Record of a slip point: a point that stays on a curve at the relative arc position (0 at
// the curve's first sample, 1 at its last) where it was placed.
#pragma once
#include "host/sources/GPointSource.h"

class GCurve;

class GCurveSlipPointSource : public GPointSource {
  VEXA_DECLARE_CLASS(GCurveSlipPointSource)
 public:
  static constexpr int kKind = 12;
  GCurveSlipPointSource() = default;
  // Takes the relative position of the curve point nearest to the result.
  GCurveSlipPointSource(GPoint* result, GCurve* curve);

  GCurve* GetCurve() const;
  double GetScale() const { return m_scale; }
  int GetKind() const override { return kKind; }
  void TakeOverPosition() override;
  BOOL MoveBy(double dx, double dy) override { return MoveResultBy(dx, dy); }
  void Serialize(GFieldExchange& fx) override;

 protected:
  // The curve point at relative arc position `scale`.
  bool ComputePosition(double& x, double& y) override;

 private:
  double m_scale = 0.0;
};
