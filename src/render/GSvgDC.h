// The SVG drawing backend: every primitive becomes an SVG element in device pixels, placed by
// the view transform of the GDC (so logical y is up) and the frame attached at the call. Pens
// give stroke colour, width in device pixels and dash pattern; brushes give solid fills and
// hatch patterns; point marks, texts and icons keep a fixed device size.
#pragma once
#include <map>
#include <string>

#include "host/objects/GDC.h"

class GSvgDC : public GDC {
 public:
  static constexpr double kTextSize = GDC::kTextPixels;  // device pixels
  static constexpr double kPointMarkSize = 5.0;  // side of the square mark
  static constexpr double kArrowLength = 10.0;
  // Solid fills are translucent so that what lies below stays visible.
  static constexpr double kSolidFillOpacity = 0.45;

  // A canvas of width x height device pixels.
  GSvgDC(double width, double height);

  void DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style) override;
  void DrawPolyline(const double* xs, const double* ys, int n) override;
  void DrawPolygon(const double* xs, const double* ys, int n) override;
  void FillPolygon(const double* xs, const double* ys, int n) override;
  void DrawCircle(double x, double y, double radius) override;
  void DrawIcon(double x, double y, UINT iconId) override;
  void DrawText(double x, double y, const CString& text) override;
  void DrawPointMark(double x, double y) override;
  // Text at a device position, outside any frame (captions).
  void DrawDeviceText(double dx, double dy, const std::string& text, double size);

  // The complete SVG document of everything drawn so far, with its title.
  std::string GetDocument(const std::string& title) const;

 private:
  // The point of the attached frame in device pixels; false when it is not finite.
  bool ToDevice(double x, double y, double& dx, double& dy) const;
  // "x,y x,y ..." in device pixels; false when a point is not finite or there are fewer than min.
  bool PointList(const double* xs, const double* ys, int n, int min, std::string& list) const;
  // The stroke of the selected pen, drawn in `penStyle` (the pen's own by default).
  std::string StrokeAttributes(int penStyle = -1) const;
  std::string FillAttributes();
  std::string HatchPatternId(int hatch, COLORREF colour);
  void DrawArrowHead(double fromX, double fromY, double tipX, double tipY);
  void Emit(const std::string& element);

  double m_width;
  double m_height;
  std::string m_body;
  std::map<std::string, std::string> m_patterns;  // id -> definition
};
