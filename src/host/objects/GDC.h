// The drawing context: view transform (zoom and pan), a stack of layer frames, pens and
// brushes, and the drawing calls. Coordinates passed to the drawing calls are in the frame
// attached last; backends (recording, SVG) override the virtual primitives, which this base
// leaves empty so that a plain GDC serves hit tests and length conversions.
#pragma once
#include <vector>

#include "host/objects/GCoordinate.h"
#include "platform/CBrush.h"
#include "platform/CDC.h"
#include "platform/CPen.h"
#include "platform/CString.h"

class GDC {
 public:
  // Hit tests accept objects within this many device pixels of the pointer.
  static constexpr double kHitPixels = 4.0;
  static constexpr double kDefaultZoom = 10.0;
  // The height of drawn text, in device pixels.
  static constexpr double kTextPixels = 10.0;

  GDC() = default;
  explicit GDC(CDC* dc) : m_pDC(dc) {}
  virtual ~GDC() = default;
  GDC(const GDC&) = delete;
  GDC& operator=(const GDC&) = delete;

  // zoom: device pixels per centimetre; (panX, panY): the global point at the device origin
  // (top left; device y grows downwards, logical y upwards).
  void SetView(double zoom, double panX, double panY);
  double GetZoom() const { return m_zoom; }
  double GetPanX() const { return m_panX; }
  double GetPanY() const { return m_panY; }
  double DToLLen(double deviceLength) const { return deviceLength / m_zoom; }
  double LToDLen(double logicalLength) const { return logicalLength * m_zoom; }
  double HitTolerance() const { return DToLLen(kHitPixels); }
  void GlobalToDevice(double x, double y, double& dx, double& dy) const;
  void DeviceToGlobal(double dx, double dy, double& x, double& y) const;
  // The device rectangle a backend that paints a window of the view can show: painters may
  // leave a part whose drawing lies wholly outside it. Without one (the default, e.g. a whole
  // drawing's backend) everything is drawn.
  void SetPaintedArea(double left, double top, double right, double bottom);
  bool GetPaintedArea(double& left, double& top, double& right, double& bottom) const;

  void SaveCoord();
  void Attach(const GCoordinate& frame);
  void RestoreCoord();
  const GCoordinate& GetCoord() const { return m_frame; }
  // Point of the attached frame to global coordinates.
  void LocalToGlobal(double& x, double& y) const { m_frame.LocalToGlobal(x, y); }

  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  const CPen& GetPen() const { return *m_pPen; }
  const CBrush& GetBrush() const { return *m_pBrush; }
  int SetDrawMode(int mode);
  int GetDrawMode() const { return m_drawMode; }
  CDC* GetDC() const { return m_pDC; }

  // The style arguments of DrawLine, one meaning for every caller and every backend: the last
  // is the line's style, the one before it its start's.
  enum LineStyle {
    kLinePlain = 0,   // as the pen draws it
    kLineArrow = 1,   // an arrow head at that end (the grain line)
    kLineDotted = 2,  // dotted, whatever the pen's style (link segments, grading axes)
  };
  virtual void DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style);
  // The pen style a line drawn with these style arguments shows.
  int LinePenStyle(int startStyle, int style) const;
  virtual void DrawPolyline(const double* xs, const double* ys, int n);
  virtual void DrawPolygon(const double* xs, const double* ys, int n);
  // Filled with the selected brush, outlined with the selected pen.
  virtual void FillPolygon(const double* xs, const double* ys, int n);
  virtual void DrawCircle(double x, double y, double radius);
  virtual void DrawIcon(double x, double y, UINT iconId);
  virtual void DrawText(double x, double y, const CString& text);
  // The size of `text` as DrawText shows it, in device pixels. This estimate (wide glyphs one
  // text height, others 0.6 of it) fits the SVG drawing; a backend with fonts measures them.
  virtual void TextExtent(const CString& text, double& width, double& height) const;
  // A point marker of fixed device size.
  virtual void DrawPointMark(double x, double y);

 private:
  CDC* m_pDC = nullptr;
  double m_zoom = kDefaultZoom;
  double m_panX = 0.0;
  double m_panY = 0.0;
  bool m_hasPaintedArea = false;
  double m_areaLeft = 0.0, m_areaTop = 0.0, m_areaRight = 0.0, m_areaBottom = 0.0;
  GCoordinate m_frame;
  std::vector<GCoordinate> m_savedFrames;
  CPen m_defaultPen;
  CBrush m_defaultBrush;
  CPen* m_pPen = &m_defaultPen;
  CBrush* m_pBrush = &m_defaultBrush;
  int m_drawMode = 0;
};
