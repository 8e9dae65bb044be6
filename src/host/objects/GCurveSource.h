// Record of a curve (kind 13): the curve's points with their type numbers, and the curve it
// was derived from (its link) with, for a piece of an outline, the start and end objects that
// bound it. Type numbers below kFreeTypeMin mark key points (0 smooth), kFreeTypeMin and above
// free points (6 is the builders' middle shaping point).
#pragma once
#include <vector>

#include "host/objects/GSource.h"

class GCurve;
class GDC;
class GPoint;

enum EnumCurveType {
  CURVE_FREE = 0,
  CURVE_SYMMETRIC = 2,
  CURVE_SYMMETRIC_MID = 3,
  CURVE_LIKE = 4,
  CURVE_ROTATED = 6,
  CURVE_ON_KEY_POINTS_LINKED = 9,
  CURVE_ON_KEY_POINTS = 10,
};

class GCurveSource : public GSource {
  VEXA_DECLARE_CLASS(GCurveSource)
 public:
  static constexpr double kFreeTypeMin = 5.0;
  static constexpr int kKind = 13;

  GCurveSource() = default;
  explicit GCurveSource(GCurve* curve);

  void Add(GPoint* point, double type);
  // Inserts a point with its type before index i (at the end beyond the last).
  void InsertAt(int i, GPoint* point, double type);
  int GetPointSize() const { return GetSrcCount(); }
  GPoint* GetAtPoint(int i) const;
  double GetAtType(int i) const;
  void SetAtType(int i, double type);
  BOOL IsKeyPoint(int i) const;
  BOOL IsFreePoint(int i) const { return IsKeyPoint(i) ? FALSE : TRUE; }
  // Nonzero when the point is one of the curve's points.
  BOOL IsOnCurvePoint(const GPoint* point) const;
  void RemoveAll();

  // The segments of the curve run between consecutive key points (the first and last points
  // always count as key points), numbered from 1.
  int GetSegmentCount() const;
  // The point indices of the key points that bound segment `segment` (from 1); false when
  // there is no such segment.
  bool GetSegmentKeys(int segment, int& first, int& last) const;
  // The type of the segment at index i (from 0): 1 a smooth stretch through its key points
  // (no free points between them), 2 a Bezier stretch shaped by free points; 0 when there is
  // no such segment.
  int GetSegmentType(int i) const;
  // The number (from 1) of the segment whose samples pass within the hit tolerance of the
  // point (x, y) of the curve's layer, 0 when none does.
  int PtOnSegment(GDC* gdc, double x, double y) const;

  void SetLinkObject(GCurve* base);
  void SetLinkObject(GCurve* base, GObject* start, GObject* end);
  // Bounds the curve by new start and end objects, keeping its base curve.
  void SetLinkObject(GObject* start, GObject* end);
  GCurve* GetLinkCurve() const;
  GObject* GetLinkStart() const { return m_pLinkStart; }
  GObject* GetLinkEnd() const { return m_pLinkEnd; }
  void SetCurveType(EnumCurveType type) { m_curveType = type; }
  EnumCurveType GetCurveType() const { return static_cast<EnumCurveType>(m_curveType); }

  int GetKind() const override { return kKind; }
  void CollectInputs(std::vector<GObject*>& inputs) const override;
  bool CanDropInputs(const std::unordered_set<const GObject*>& gone) const override;
  void DropInputs(const std::unordered_set<const GObject*>& gone) override;
  void Serialize(GFieldExchange& fx) override;
  // Loaded records keep one type per point.
  void AfterLoad() override;
  // A curve over points, one type each, linked to a curve or to nothing.
  CString Validate() const override;

 protected:
  // Samples the points with the curve model; bounded by start and end points when both are
  // set, the result is the stretch of those samples between them.
  void Compute() override;

 private:
  std::vector<double> m_types;
  GObject* m_pLinkCurve = nullptr;  // a GCurve
  GObject* m_pLinkStart = nullptr;
  GObject* m_pLinkEnd = nullptr;
  long m_curveType = CURVE_FREE;
};
