// How a derived member images its base member: one value per map (a mirror in a line, a turn
// about an apex, a similarity carrying one segment onto another), holding the points that
// define it. It places an image, makes the derivation record that keeps the image following
// those points, and names the curve type of curve images; Affine gives the same map as one
// plane transform.
#pragma once
#include "host/objects/GCurveSource.h"
#include "plane/GAffine2.h"

class GPoint;
class GSource;

class GImageMap {
 public:
  // Mirror in the line axis1-axis2 (GSourceSymPoint, curve type 2).
  static GImageMap Mirror(GPoint* axis1, GPoint* axis2);
  // Mirror in the vertical line through centre (GSourceSymPoint, curve type 2).
  static GImageMap MirrorVertical(GPoint* centre);
  // Mirror in the line from the middle of p1-p3 to the middle of p2-p4 (GSourceSymPoint, type 3).
  static GImageMap MirrorMid(GPoint* p1, GPoint* p2, GPoint* p3, GPoint* p4);
  // Turn about the apex by the angle from apex-from to apex-to, taken now
  // (GSourceRotateTransPoint, type 6).
  static GImageMap Rotation(GPoint* apex, GPoint* from, GPoint* to);
  // The similarity carrying from1 onto to1 and from2 onto to2 (GSourceLikePoint, type 4).
  static GImageMap Like(GPoint* from1, GPoint* from2, GPoint* to1, GPoint* to2);

  // Where the image of a point at `base` stands now.
  GVec2 Place(const GPoint& base) const;
  // The record that keeps `image` the image of `base`; it positions the image at once.
  GSource* NewPointRecord(GPoint* image, GPoint* base) const;
  EnumCurveType CurveType() const;
  // The map as one plane transform, at the points' present positions.
  GAffine2 Affine() const;
  // The same map: the same kind over the same points (and angle).
  bool operator==(const GImageMap& other) const;

 private:
  enum class Kind { Mirror, MirrorVertical, MirrorMid, Rotation, Like };
  GImageMap(Kind kind, GPoint* p1, GPoint* p2, GPoint* p3, GPoint* p4) : m_kind(kind), m_p{p1, p2, p3, p4} {}
  // The two points of the mirror line.
  void MirrorLine(GVec2& a, GVec2& b) const;

  Kind m_kind;
  GPoint* m_p[4];
  double m_angle = 0.0;  // of a rotation
};
