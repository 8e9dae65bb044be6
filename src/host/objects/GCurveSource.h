// Record of a curve (kind 13): the curve's points with their type numbers, and the curve it
// was derived from (its link) with, for a piece of an outline, the start and end objects that
// bound it. Type numbers below kFreeTypeMin mark key points (0 smooth), kFreeTypeMin and above
// free points (6 is the builders' middle shaping point).
#pragma once
#include <vector>

#include "host/objects/GSource.h"

class GCurve;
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
  int GetPointSize() const { return GetSrcCount(); }
  GPoint* GetAtPoint(int i) const;
  double GetAtType(int i) const;
  void SetAtType(int i, double type);
  BOOL IsKeyPoint(int i) const;
  BOOL IsFreePoint(int i) const { return IsKeyPoint(i) ? FALSE : TRUE; }
  // Nonzero when the point is one of the curve's points.
  BOOL IsOnCurvePoint(const GPoint* point) const;
  void RemoveAll();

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
