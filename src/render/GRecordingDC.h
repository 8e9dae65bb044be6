// A drawing backend that keeps every primitive with its pen, brush and frame, so that a test
// can assert what a tool's OnDraw drew, and the SVG renderer can measure a drawing first.
#pragma once
#include <vector>

#include "host/objects/GDC.h"
#include "render/GRecordedPrimitive.h"

class GRecordingDC : public GDC {
 public:
  GRecordingDC() = default;

  // A line's pen is recorded in the style it shows (dotted for the dotted line style).
  void DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style) override;
  void DrawPolyline(const double* xs, const double* ys, int n) override;
  void DrawPolygon(const double* xs, const double* ys, int n) override;
  void FillPolygon(const double* xs, const double* ys, int n) override;
  void DrawCircle(double x, double y, double radius) override;
  void DrawIcon(double x, double y, UINT iconId) override;
  void DrawText(double x, double y, const CString& text) override;
  void DrawPointMark(double x, double y) override;

  const std::vector<GRecordedPrimitive>& GetPrimitives() const { return m_primitives; }
  std::vector<const GRecordedPrimitive*> OfKind(GPrimitiveKind kind) const;
  int Count(GPrimitiveKind kind) const;
  void Clear() { m_primitives.clear(); }
  // The box of every recorded global point (a circle counts with its radius); false when
  // nothing with a position was drawn.
  bool GetBounds(double& minX, double& minY, double& maxX, double& maxY) const;

 private:
  GRecordedPrimitive& Record(GPrimitiveKind kind, const double* xs, const double* ys, int n);

  std::vector<GRecordedPrimitive> m_primitives;
};
