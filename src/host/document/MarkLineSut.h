// The grading rule of a line laid across a piece: two ends of its own (positions in the
// piece's coordinates, not objects of the piece) and two increments, the spread per size step
// at each end. The part of the piece on the left of the line (going from the first end to the
// second) moves away from it; see docs/grading.md. Lines live in the piece's GMarkData.
#pragma once
#include "host/objects/GData.h"
#include "host/objects/GPoint.h"

class GDataResolver;
class GFieldExchange;

class MarkLineSut {
 public:
  // Length of the ticks drawn at the ends of a line, in centimetres.
  static constexpr double kTickLength = 4.0;

  // Both ends at the origin, both increments 0 (lengths named "d1" and "d2").
  MarkLineSut();
  MarkLineSut(const MarkLineSut& other) = default;
  MarkLineSut& operator=(const MarkLineSut& other) = default;

  GPoint GetPoint1() const { return m_point1; }
  GPoint GetPoint2() const { return m_point2; }
  void SetPoint1(GPoint point);
  void SetPoint2(GPoint point);
  GData* GetData1() { return &m_data1; }
  GData* GetData2() { return &m_data2; }
  const GData* GetData1() const { return &m_data1; }
  const GData* GetData2() const { return &m_data2; }

  // The side the ticks are drawn on, +1 (left of first -> second end) or -1: the sign of the
  // first increment, or of the second when the first is exactly 0 (-1 when both are).
  int GetTickSign() const;
  // Ends of the two ticks: each end moved kTickLength x GetTickSign() to the left of the line.
  void GetTicks(double& ax, double& ay, double& bx, double& by) const;
  // Distance from the local point to the segment between the ends.
  double HitDistance(double x, double y) const;
  // How far the local point (x, y) of the base size moves in size index `size` (base size
  // index `base`): on the left of the line, by the spread at its place along the line, across
  // the line to the left; elsewhere not at all.
  void GetShift(double x, double y, int size, int base, double& dx, double& dy) const;

  void Evaluate(const GDataResolver* resolver);
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored ends or increments ("x1: not a finite number"), or empty.
  CString Validate() const;

 private:
  GPoint m_point1;
  GPoint m_point2;
  GData m_data1;
  GData m_data2;
};
