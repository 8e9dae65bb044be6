// Record of an outline (a piece's contour, a ply, a pleat): an ordered list of points and
// curves. Consecutive points are joined by straight edges; a curve stands between its two
// end points and contributes its stretch between them. The list may end with its first
// element repeated.
#pragma once
#include "host/objects/GOutline.h"
#include "host/objects/GSource.h"

class GDC;

class GOutlineSource : public GSource {
  VEXA_DECLARE_CLASS(GOutlineSource)
 public:
  static constexpr int kKind = 20;
  GOutlineSource() = default;
  explicit GOutlineSource(GOutline* outline);

  void Add(GObject* element) { AddSrc(element); }
  void SetAt(int i, GObject* element) { SetAtSrc(i, element); }
  void RemoveAll() { RemoveAllSrc(); }
  GOutline* GetOutline() const { return ResultAs<GOutline>(); }
  // The number of elements (GetAtSrc), not counting a repeated closing element.
  int GetMemberCount() const { return MemberCount(); }

  // For a position in the outline's coordinates: a non-negative index when a straight edge
  // lies under it (within the hit tolerance of gdc), with its end points in a and b.
  int FindLine(GDC* gdc, double x, double y, GObject** a, GObject** b) const;
  // The index of the first end of the straight edge joining a and b, or -1.
  int FindLine(const GObject* a, const GObject* b) const;
  // The index of the element after which a point at (x, y) belongs: a straight edge's first
  // point (onCurve 0) or the curve it lies on (onCurve 1); -1 when off the outline.
  int PtOnSegment(double x, double y, int* onCurve) const;
  // As PtOnSegment, within the hit tolerance of gdc; the curve's own index for curves.
  int PtIsOnSegment(GDC* gdc, double x, double y, int* flag) const;

  int GetKind() const override { return kKind; }
  // An outline over points and curves.
  CString Validate() const override;
  bool CanDropInputs(const std::unordered_set<const GObject*>& gone) const override;
  void DropInputs(const std::unordered_set<const GObject*>& gone) override;

 protected:
  // Samples the contour: each point, and each curve's stretch between its neighbours.
  void Compute() override;
  // The members in contour order (the parents without a repeated closing element); records
  // that keep their parents in another order answer their own.
  virtual std::vector<GObject*> ContourMembers() const;
  // The number of members, not counting a repeated closing element.
  int MemberCount() const;
  // Dart and ply records: fills D, E, F, G from members i, j, k, l when all four are points
  // (and every output is given); 1 when it did.
  int LegsFromMembers(int i, int j, int k, int l, GPoint** d, GPoint** e, GPoint** f, GPoint** g) const;

 private:
  int FindSegment(double x, double y, double tolerance, int* onCurve) const;
};
