// Record of a straight outline edge: the line runs from its head point to its tail point.
#pragma once
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

class GLine;

class GLineSource : public GSource {
  VEXA_DECLARE_CLASS(GLineSource)
 public:
  static constexpr int kKind = 14;
  GLineSource() = default;
  GLineSource(GLine* line, GPoint* head, GPoint* tail);

  GPoint* GetHeadPoint() const { return ParentAs<GPoint>(0); }
  GPoint* GetTailPoint() const { return ParentAs<GPoint>(1); }
  int GetKind() const override { return kKind; }
  // A line joining two points.
  CString Validate() const override;

 protected:
  // The line joins the head point to the tail point.
  void Compute() override;
};
