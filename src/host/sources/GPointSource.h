// Common base of the records whose result is a point: the subclass computes a position from
// its parents and values, and the base writes it into the result only when it is finite.
#pragma once
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

class GPointSource : public GSource {
  VEXA_DECLARE_CLASS(GPointSource)
 public:
  GPointSource() = default;
  explicit GPointSource(GPoint* result);

  GPoint* GetPoint() const;

 protected:
  // Fills (x, y) and returns true, or sets the status (Fail) and returns false.
  virtual bool ComputePosition(double& x, double& y) = 0;
  void Compute() override;
  bool Fail(const char* why);
  // Parent i as a point, or null.
  const GPoint* PointAt(int i) const { return ParentAs<GPoint>(i); }
  // Value i in its stored unit; false when the value is missing.
  bool ValueAt(int i, double& value) const;
  // MoveBy of the records that take a moved position over: the point moves, the record
  // adopts the place and evaluates.
  BOOL MoveResultBy(double dx, double dy);
  // A value the tool created without a number of its own (a plain 0) takes `value`, so that
  // the record keeps its result where the tool placed it.
  void AdoptUnsetValue(int i, double value);
};
