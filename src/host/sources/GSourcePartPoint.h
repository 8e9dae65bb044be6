// Record of a point on a path of points and curves (an outline stretch), at a fraction of the
// path's length from its first member. The point is placed as soon as the record is built.
#pragma once
#include "host/sources/GPointSource.h"
#include "platform/CPtrArray.h"
#include "platform/CTypedPtrArray.h"

class GData;

class GSourcePartPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourcePartPoint)
 public:
  static constexpr int kKind = 10;
  GSourcePartPoint() = default;
  // The members are copied as the record's parents, in order.
  GSourcePartPoint(GPoint* result, CTypedPtrArray<CPtrArray, GObject*>& members, GData* ratio);

  int GetKind() const override { return kKind; }
  // The path lives on without deleted members while two of them and the ratio remain.
  bool CanDropInputs(const std::unordered_set<const GObject*>& gone) const override;
  void DropInputs(const std::unordered_set<const GObject*>& gone) override;

 protected:
  // The point at arc length ratio * length along the open path of the members (ratio
  // clamped to 0..1).
  bool ComputePosition(double& x, double& y) override;
};
