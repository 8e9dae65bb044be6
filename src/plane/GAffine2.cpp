/*
 * Builds each map from its 2x2 matrix first, then picks the translation that sends a chosen fixed
 * or source point where it must go.
 */
#include "plane/GAffine2.h"

GAffine2 GAffine2::Translation(GVec2 by) { return GAffine2(1.0, 0.0, 0.0, 1.0, by); }

GAffine2 GAffine2::Rotation(GVec2 centre, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // The centre minus its own turned image, so Apply returns the centre unchanged.
  return GAffine2(c, -s, s, c, centre - GVec2{c * centre.x - s * centre.y, s * centre.x + c * centre.y});
}

GAffine2 GAffine2::Mirror(GVec2 a, GVec2 b) {
  const GVec2 d = b - a;
  const double len2 = GVec2::Dot(d, d);
  if (len2 == 0.0) return GAffine2();
  // Cosine and sine of twice the line's angle: direction (1,1) gives 0 and 1, which swaps x and y.
  const double c = (d.x * d.x - d.y * d.y) / len2, s = 2.0 * d.x * d.y / len2;
  return GAffine2(c, s, s, -c, a - GVec2{c * a.x + s * a.y, s * a.x - c * a.y});
}

GAffine2 GAffine2::Similarity(GVec2 from1, GVec2 from2, GVec2 to1, GVec2 to2) {
  const GVec2 f = from2 - from1, t = to2 - to1;
  const double f2 = GVec2::Dot(f, f);
  if (f2 == 0.0) return Translation(to1 - from1);
  const double a = GVec2::Dot(t, f) / f2, b = GVec2::Cross(f, t) / f2;
  return GAffine2(a, -b, b, a, to1 - GVec2{a * from1.x - b * from1.y, b * from1.x + a * from1.y});
}

GAffine2 GAffine2::Then(const GAffine2& next) const {
  // next(L p + t) is next's matrix times L, plus next.Apply(t).
  return GAffine2(next.m_00 * m_00 + next.m_01 * m_10, next.m_00 * m_01 + next.m_01 * m_11,
                  next.m_10 * m_00 + next.m_11 * m_10, next.m_10 * m_01 + next.m_11 * m_11, next.Apply(m_t));
}
