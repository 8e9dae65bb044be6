// A map of the plane as one value: p -> L p + t, with L a 2x2 matrix and t a translation.
// A mirror, a rotation, a similarity carrying one segment onto another, or a translation is
// each one GAffine2, and maps compose with Then.
#pragma once
#include "plane/GVec2.h"

class GAffine2 {
 public:
  // The identity.
  GAffine2() = default;
  GAffine2(double m00, double m01, double m10, double m11, GVec2 t) : m_00(m00), m_01(m01), m_10(m10), m_11(m11), m_t(t) {}

  static GAffine2 Translation(GVec2 by);
  // Turning about the centre by the angle (radians, counter-clockwise).
  static GAffine2 Rotation(GVec2 centre, double angle);
  // The mirror in the line a-b; the identity when a and b coincide.
  static GAffine2 Mirror(GVec2 a, GVec2 b);
  // The similarity carrying from1 onto to1 and from2 onto to2; the translation by to1 - from1
  // when from1 and from2 coincide.
  static GAffine2 Similarity(GVec2 from1, GVec2 from2, GVec2 to1, GVec2 to2);

  GVec2 Apply(GVec2 p) const { return {m_00 * p.x + m_01 * p.y + m_t.x, m_10 * p.x + m_11 * p.y + m_t.y}; }
  // This map followed by `next`.
  GAffine2 Then(const GAffine2& next) const;
  // Negative for maps that reverse the running direction of an outline (mirrors).
  double Determinant() const { return m_00 * m_11 - m_01 * m_10; }

 private:
  double m_00 = 1.0, m_01 = 0.0, m_10 = 0.0, m_11 = 1.0;
  GVec2 m_t;
};
