// A shrinkage record of a piece: a begin pair and an end pair of points of the piece and a
// shrinkage ratio in percent. Fabric that shrinks by r % after cutting needs a pattern that
// is longer by the factor 100 / (100 - r) along the shrinking direction; the graded outlines
// take that stretch between the two pairs (docs/grading.md). Records live in the piece's
// GShrinkDataArray.
#pragma once
#include "host/objects/GData.h"

class GDC;
class GDataResolver;
class GFieldExchange;
class GObject;
class GPoint;

// The stretch one record gives in one size: positions beyond the begin station, measured along
// the direction from the begin station to the end station, move along it by (factor - 1) times
// their distance from the begin station, clamped to the distance between the stations.
struct GShrinkBand {
  double x = 0.0, y = 0.0;    // the begin station
  double ux = 1.0, uy = 0.0;  // unit direction towards the end station
  double length = 0.0;        // distance between the stations; 0 stretches nothing
  double factor = 1.0;

  // The band between the midpoints of the pairs (b1, b2) and (e1, e2).
  static GShrinkBand Between(double b1x, double b1y, double b2x, double b2y, double e1x, double e1y, double e2x,
                             double e2y, double factor);
  void Apply(double& px, double& py) const;
};

class GShrinkData {
 public:
  // A ratio is taken only strictly within ±this many percent: 100 % or more leaves no fabric
  // to cut (the stretch grows without bound or turns the piece inside out), and no fabric
  // grows to twice its length.
  static constexpr double kMaxRatio = 100.0;
  static constexpr int kPoints = 4;

  // No points; the ratio 0 % (a ratio named "shrinkage").
  GShrinkData();
  GShrinkData(const GShrinkData& other) = default;
  GShrinkData& operator=(const GShrinkData& other) = default;
  virtual ~GShrinkData();

  void SetBPoint(GPoint* first, GPoint* second);
  void SetEPoint(GPoint* first, GPoint* second);
  // The points of the pairs, or null (a slot not holding a point): 0 and 1 the begin pair, 2 and
  // 3 the end pair.
  GPoint* GetPoint(int i) const;
  // The stored key of point i ("begin1", "begin2", "end1", "end2").
  static const char* PointKey(int i);
  GData GetShrinkRatioData() const { return m_ratio; }
  void SetShrinkRatioData(const GData& ratio);
  const GData* GetRatio() const { return &m_ratio; }
  // Whether the ratio in percent lies strictly within ±kMaxRatio.
  static bool IsValidRatio(double percent);
  // 100 / (100 - ratio): the stretch that the shrinkage takes back; 0 for an invalid ratio.
  double GetFactor() const;

  // How far (x, y) lies from the nearest side of the record as drawn (the two pairs and the
  // sides joining their first and their second points).
  double HitDistance(double x, double y) const;
  // The pairs dotted, their joining sides plain, in the pen selected now; DrawDelete draws the
  // record again marked for deletion.
  void Draw(GDC* gdc) const;
  void DrawDelete(GDC* gdc) const;

  void Evaluate(const GDataResolver* resolver) { m_ratio.Evaluate(resolver); }
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored record ("begin2: not a point"), or empty.
  CString Validate() const;

 private:
  GObject* m_points[kPoints] = {};  // GPoints; GObject slots so that loaders can fill them
  GData m_ratio;
};
