// A grading frame of a piece, spanned by two outline points (the same point twice allowed).
// It holds the stretch of outline that runs forward from the first point to the second (once
// round when they are the same point): in every graded size the points of that stretch
// without a rule of their own keep their shape relative to the two points (docs/grading.md).
// Frames live in the piece's GMarkData.
#pragma once
#include "platform/CString.h"

class GDC;
class GFieldExchange;
class GObject;
class GPoint;

class GFrameData {
 public:
  // Half the side of the squares drawn at a frame's two points, in centimetres.
  static constexpr double kCornerHalfSide = 0.4;

  GFrameData() = default;
  GFrameData(const GFrameData& other) = default;
  GFrameData& operator=(const GFrameData& other) = default;
  virtual ~GFrameData();

  void SetPoint(GPoint* first, GPoint* second);
  // The two points, or null (a slot not holding a point).
  GPoint* GetFirst() const;
  GPoint* GetSecond() const;
  // How far (x, y) lies from the segment between the two points.
  double HitDistance(double x, double y) const;
  // The shift (dx, dy) of the point (x, y) in a size where the first point moves by (ax, ay)
  // and the second by (bx, by): the turn, uniform scale and shift that take both points to
  // their new places, or the first point's shift when the two points coincide.
  void CarriedShift(double x, double y, double ax, double ay, double bx, double by, double& dx, double& dy) const;

  // A square at each point and the segment between them, with the pen selected now; DrawDelete
  // draws it again marked for deletion.
  void Draw(GDC* gdc) const;
  void DrawDelete(GDC* gdc) const;

  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored frame ("second: not a point"), or empty.
  CString Validate() const;

 private:
  GObject* m_first = nullptr;  // GPoints; GObject slots so that loaders can fill them
  GObject* m_second = nullptr;
};
