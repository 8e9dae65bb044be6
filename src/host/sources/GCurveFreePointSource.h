// Record of a curve's free (shaping) point (kind 1): the point keeps its place relative to the
// key points before and after it on the curve. Either neighbour may be absent.
#pragma once
#include "host/sources/GPointSource.h"

class GCurveFreePointSource : public GPointSource {
  VEXA_DECLARE_CLASS(GCurveFreePointSource)
 public:
  static constexpr int kKind = 1;
  GCurveFreePointSource() = default;
  // Takes the point's present place relative to its neighbours.
  GCurveFreePointSource(GPoint* point, GPoint* previous, GPoint* next);

  GPoint* GetPrevious() const { return ParentAs<GPoint>(0); }
  GPoint* GetNext() const { return ParentAs<GPoint>(1); }
  int GetKind() const override { return kKind; }
  void CollectInputs(std::vector<GObject*>& inputs) const override;
  void TakeOverPosition() override;
  BOOL MoveBy(double dx, double dy) override { return MoveResultBy(dx, dy); }
  void Serialize(GFieldExchange& fx) override;

 protected:
  // With two distinct neighbours the point keeps its coordinates (u along, v across) in the
  // frame previous->next, so it turns and scales with them; with one it keeps its offset
  // from that one; with none it stays.
  bool ComputePosition(double& x, double& y) override;

 private:
  enum Anchor : long { kNone = 0, kPrevious = 1, kNext = 2, kFrame = 3 };
  long m_anchor = kNone;
  double m_u = 0.0;
  double m_v = 0.0;
};
