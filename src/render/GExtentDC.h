// A drawing backend that keeps only how far a drawing reaches: the global box of every point
// drawn, and how far what has a fixed device size (strokes, arrow heads, point marks, icons,
// texts) may reach beyond its points, in device pixels. The document painter measures a piece
// with it, to leave a piece whose drawing lies wholly outside the painted area.
#pragma once
#include "host/objects/GDC.h"

class GObject;
class GPolyline;

class GExtentDC : public GDC {
 public:
  // How far a stroke, an arrow head, a point mark or an icon may reach beyond its points, and
  // a text beyond its anchor besides its width, in device pixels.
  static constexpr double kMarkReach = 32.0;
  // A bound of the width of one byte of a text, in text heights: no glyph is wider than one
  // and a half text heights, and a character takes at least one byte.
  static constexpr double kTextWidthPerByte = 1.5;

  void DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style) override;
  void DrawPolyline(const double* xs, const double* ys, int n) override;
  void DrawPolygon(const double* xs, const double* ys, int n) override;
  void FillPolygon(const double* xs, const double* ys, int n) override;
  void DrawCircle(double x, double y, double radius) override;
  void DrawIcon(double x, double y, UINT iconId) override;
  void DrawText(double x, double y, const CString& text) override;
  void DrawPointMark(double x, double y) override;

  // What the object draws: for the kinds that draw just their samples, the box the polyline
  // keeps of them (no pass over the samples); for any other kind, what its Draw draws.
  void IncludeDrawing(GObject* object);
  // A stroke through the polyline's samples.
  void IncludeSamples(const GPolyline& polyline);

  // The box of the drawing in device pixels of this DC's view, grown by the reach; false when
  // nothing was drawn. A point that is not finite makes the box the whole plane.
  bool DeviceBox(double& left, double& top, double& right, double& bottom);

 private:
  // The points' box in the attached frame; the box so far goes over to global coordinates
  // first when the frame changed since it started.
  void IncludePoints(const double* xs, const double* ys, int n);
  void IncludeBox(double minX, double minY, double maxX, double maxY);
  void TakeLocalBoxToGlobal();
  void IncludeGlobal(double x, double y);
  void Reach(double devicePixels);
  double PenReach() const;

  bool m_unbounded = false;
  bool m_hasLocal = false;
  GCoordinate m_localFrame;
  double m_localMinX = 0, m_localMinY = 0, m_localMaxX = 0, m_localMaxY = 0;
  bool m_hasGlobal = false;
  double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
  double m_reach = 0;
};
