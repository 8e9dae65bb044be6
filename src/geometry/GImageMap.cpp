/*
 * Represents a plane map as a kind and up to four points, and answers every question about it by
 * switching on that kind. Each factory fills the slots of m_p in a fixed order that all the
 * switches rely on, so a change of order must be made in all of them. Results follow the points'
 * present positions, except that a rotation's angle is stored when the map is made. The mirror
 * kinds differ only in the line MirrorLine gives them.
 */
#include "geometry/GImageMap.h"

#include <algorithm>
#include <iterator>

#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceRotateTransPoint.h"
#include "host/sources/GSourceSymPoint.h"
#include "plane/GPlane.h"

namespace {
GVec2 V(const GPoint* p) { return {p->x, p->y}; }
}  // namespace

GImageMap GImageMap::Mirror(GPoint* axis1, GPoint* axis2) {
  return GImageMap(Kind::Mirror, axis1, axis2, nullptr, nullptr);
}

GImageMap GImageMap::MirrorVertical(GPoint* centre) {
  return GImageMap(Kind::MirrorVertical, centre, nullptr, nullptr, nullptr);
}

GImageMap GImageMap::MirrorMid(GPoint* p1, GPoint* p2, GPoint* p3, GPoint* p4) {
  return GImageMap(Kind::MirrorMid, p1, p2, p3, p4);
}

GImageMap GImageMap::Rotation(GPoint* apex, GPoint* from, GPoint* to) {
  GImageMap map(Kind::Rotation, apex, from, to, nullptr);
  // Place and Affine keep turning by this stored angle even if `from` or `to` moves later.
  map.m_angle = GMath::Angle(*apex, *from, *to);
  return map;
}

GImageMap GImageMap::Like(GPoint* from1, GPoint* from2, GPoint* to1, GPoint* to2) {
  return GImageMap(Kind::Like, from1, from2, to1, to2);
}

void GImageMap::MirrorLine(GVec2& a, GVec2& b) const {
  switch (m_kind) {
    case Kind::MirrorVertical:
      a = V(m_p[0]);
      // Only the direction counts, so any non-zero height would do: a centre at (30, 40) gives b =
      // (30, 140).
      b = {m_p[0]->x, m_p[0]->y + 100.0};
      return;
    case Kind::MirrorMid:
      // Slots 0 and 2 are p1 and p3: (0, 0) and (10, 0) give a = (5, 0).
      a = {(m_p[0]->x + m_p[2]->x) / 2, (m_p[0]->y + m_p[2]->y) / 2};
      b = {(m_p[1]->x + m_p[3]->x) / 2, (m_p[1]->y + m_p[3]->y) / 2};
      return;
    default:
      a = V(m_p[0]);
      b = V(m_p[1]);
      return;
  }
}

GVec2 GImageMap::Place(const GPoint& base) const {
  switch (m_kind) {
    case Kind::Rotation: return GPlane::Rotate(V(&base), V(m_p[0]), m_angle);
    case Kind::Like: return GPlane::Similar(V(&base), V(m_p[0]), V(m_p[1]), V(m_p[2]), V(m_p[3]));
    default: {
      GVec2 a, b;
      MirrorLine(a, b);
      return GPlane::Reflect(V(&base), a, b);
    }
  }
}

GSource* GImageMap::NewPointRecord(GPoint* image, GPoint* base) const {
  switch (m_kind) {
    case Kind::Mirror: return new GSourceSymPoint(image, base, m_p[0], m_p[1]);
    case Kind::MirrorVertical: return new GSourceSymPoint(image, base, m_p[0]);
    case Kind::MirrorMid: return new GSourceSymPoint(image, base, m_p[0], m_p[1], m_p[2], m_p[3]);
    case Kind::Rotation: return new GSourceRotateTransPoint(image, base, m_p[0], m_p[1], m_p[2]);
    case Kind::Like: return new GSourceLikePoint(image, base, m_p[0], m_p[1], m_p[2], m_p[3]);
  }
  // Reached only if m_kind holds none of the listed kinds.
  return nullptr;
}

EnumCurveType GImageMap::CurveType() const {
  switch (m_kind) {
    case Kind::MirrorMid: return CURVE_SYMMETRIC_MID;
    case Kind::Rotation: return CURVE_ROTATED;
    case Kind::Like: return CURVE_LIKE;
    default: return CURVE_SYMMETRIC;
  }
}

GAffine2 GImageMap::Affine() const {
  switch (m_kind) {
    case Kind::Rotation: return GAffine2::Rotation(V(m_p[0]), m_angle);
    case Kind::Like: return GAffine2::Similarity(V(m_p[0]), V(m_p[1]), V(m_p[2]), V(m_p[3]));
    default: {
      GVec2 a, b;
      MirrorLine(a, b);
      return GAffine2::Mirror(a, b);
    }
  }
}

bool GImageMap::operator==(const GImageMap& other) const {
  // Points are compared by address, not by coordinates. Rotations over the same points, made
  // before and after one of them moved, can differ in angle and then count as different maps.
  return m_kind == other.m_kind && std::equal(std::begin(m_p), std::end(m_p), std::begin(other.m_p)) &&
         m_angle == other.m_angle;
}
