// The drawing backend of the desktop view: every primitive painted antialiased on a QPainter,
// placed by the view transform of the GDC and the frame attached at the call, drawn as the SVG
// backend draws it (pens with their colour, width and dashes, solid fills translucent, hatch
// brushes, point marks, texts and icons of a fixed device size, arrow heads). Primitives that
// lie wholly outside the painted area are skipped, so that a view zoomed into a large document
// paints only what it shows.
#pragma once
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include "host/objects/GDC.h"

class GQtDC : public GDC {
 public:
  // The painter stays the caller's; it is set to antialiased drawing.
  explicit GQtDC(QPainter& painter);

  void DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style) override;
  void DrawPolyline(const double* xs, const double* ys, int n) override;
  void DrawPolygon(const double* xs, const double* ys, int n) override;
  void FillPolygon(const double* xs, const double* ys, int n) override;
  void DrawCircle(double x, double y, double radius) override;
  void DrawIcon(double x, double y, UINT iconId) override;
  void DrawText(double x, double y, const CString& text) override;
  void DrawPointMark(double x, double y) override;

 private:
  // The cosine and sine of the attached frame's angle, computed again only when it changes.
  void Turn(double& c, double& s) const;
  // A point of the attached frame, turned by (c, s), in device pixels: the view transform of
  // GCoordinate::LocalToGlobal and GDC::GlobalToDevice.
  QPointF Transformed(double x, double y, double c, double s) const;
  // The point of the attached frame in device pixels; false when it is not finite.
  bool ToDevice(double x, double y, QPointF& device) const;
  // The points in device pixels; false when one is not finite, there are fewer than `min`, or
  // the shape they make lies wholly outside the painted area.
  bool ToDevice(const double* xs, const double* ys, int n, int min, QPolygonF& polygon) const;
  // The selected pen, drawn in `penStyle` (the pen's own by default).
  QPen StrokePen(int penStyle = -1) const;
  QBrush FillBrush() const;
  void DrawArrowHead(const QPointF& from, const QPointF& tip);
  // False when a shape within this device box, with its stroke, would not reach the painted area.
  bool Reaches(const QRectF& box) const;

  QPainter& m_painter;
  QRectF m_area;  // what the painter paints, grown by a margin for strokes and arrow heads
  QFont m_textFont;
  QFont m_iconFont;
  mutable double m_turnAngle = 0.0;
  mutable double m_turnCos = 1.0;
  mutable double m_turnSin = 0.0;
};
