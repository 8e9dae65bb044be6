// The grain line of a piece, in the piece's coordinates: a line from its end (p1) to its arrow
// head (p2). Until it is first moved it stands upright through the middle of the outline's
// bounding box, two thirds of the box high, arrow up, and follows the outline. Its three
// parts (end, head, body) are told apart by their SiLiuPartType codes.
#pragma once
#include "platform/Types.h"

class GDC;
class GFieldExchange;
class GPoint;
class GPolyline;

enum SiLiuPartType : long {
  SILIU_NONE = 0,
  SILIU_END = 0x10000000,   // the end: dragging it lengthens or shortens the line
  SILIU_HEAD = 0x20000000,  // the arrow head: it follows the pointer, turning the line about its end
  SILIU_BODY = 0x40000000,  // the line between: dragging it moves the whole line
};

class GSiLiuLine {
 public:
  // The line never gets shorter than this by dragging its end, cm.
  static constexpr double kMinLength = 1.0;

  void GetEnds(const GPolyline& outline, GPoint& p1, GPoint& p2) const;
  // Fixes the line at the given end and head (a piece read from another system); false,
  // unchanged, when a coordinate is not finite or the ends coincide.
  bool SetEnds(double x1, double y1, double x2, double y2);
  // The part under the point (x, y), within `tolerance`: the head before the end before the
  // body; SILIU_NONE when nothing is hit.
  long FindPart(const GPolyline& outline, double x, double y, double tolerance) const;
  // Drags the part by (dx, dy): the end along the line (the line never shorter than
  // kMinLength), the head freely (the line turns about its end and stretches), the body as a
  // whole.
  void Move(const GPolyline& outline, double dx, double dy, long part);
  // Turns the line about its point nearest to (x, y) until it is parallel to the line from
  // (hx, hy) to (tx, ty), keeping its sense as near as possible; false, unchanged, when that
  // line has no length.
  bool MakeParallel(const GPolyline& outline, double hx, double hy, double tx, double ty, double x, double y);
  // Direction from end to head, degrees counter-clockwise from the x axis; setting another
  // one turns the line about its middle.
  double GetAngle(const GPolyline& outline) const;
  void SetAngle(const GPolyline& outline, double degrees);
  // The line with its arrow head, in the frame attached now, with the selected pen.
  void Draw(GDC* gdc, const GPolyline& outline) const;

  void Serialize(GFieldExchange& fx);
  bool IsFinite() const;

 private:
  // The ends the line has now: its own once moved, else the default over the outline.
  void Ends(const GPolyline& outline, double& x1, double& y1, double& x2, double& y2) const;
  // Fixes the line where it stands, so that it no longer follows the outline.
  void Place(const GPolyline& outline);

  long m_placed = 0;
  double m_x1 = 0.0;
  double m_y1 = 0.0;
  double m_x2 = 0.0;
  double m_y2 = 0.0;
};
