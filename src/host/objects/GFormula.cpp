/*
 * Shows a value's text at an anchor point, with an optional dimension line, and offers static
 * helpers that label measured lengths and angles. The text is built from the linked GData on each
 * call, so it follows changes of the value. Drawing and hit testing share TextFrame, which turns
 * the text's pixel size into layer units; the frame therefore depends on the view and is not
 * stored. Only the anchor, the line, the two styles and the reference are serialized.
 */
#include "host/objects/GFormula.h"

#include <cmath>
#include <cstdio>

#include "host/objects/GDC.h"
#include "host/objects/GData.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/objects/GPolyline.h"
#include "host/objects/GSegment.h"

VEXA_IMPLEMENT_CLASS(GFormula, GObject)

namespace {
CString Number(double v, const char* suffix) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f%s", v, suffix);
  return CString(buffer);
}
}  // namespace

GFormula::GFormula(GData* data, double px, double py) : x(px), y(py), m_pData(data) {}

void GFormula::SetFormulaData(GData* data) { m_pData = data; }

// The link is held as a plain GObject because loading can bind it to an object of another class;
// checking the class here makes such a link read as none.
GData* GFormula::GetFormulaData() const {
  return m_pData && m_pData->Is<GData>() ? static_cast<GData*>(m_pData) : nullptr;
}

// GetData returns the formula text when there is one, so a formula is shown as written and not as
// its result.
CString GFormula::GetText() const {
  const GData* data = GetFormulaData();
  if (!data) return CString();
  return data->GetName() + CString(" = ") + data->GetData();
}

void GFormula::SetDimensionLine(double x1, double y1, double x2, double y2) {
  m_line[0] = x1;
  m_line[1] = y1;
  m_line[2] = x2;
  m_line[3] = y2;
}

// The comparison is exact: only a line whose ends coincide counts as none, and it is then neither
// drawn nor hit.
bool GFormula::HasDimensionLine() const { return m_line[0] != m_line[2] || m_line[1] != m_line[3]; }

// The text keeps its pixel size at every zoom, so the frame shrinks in layer units as the zoom
// grows: 60 by 10 pixels at zoom 10 is 6 by 1. Logical y points up, hence the bottom is y minus
// the height.
void GFormula::TextFrame(const GDC& gdc, double& left, double& bottom, double& right, double& top) const {
  double width = 0.0, height = 0.0;
  gdc.TextExtent(GetText(), width, height);
  left = x;
  top = y;
  right = x + gdc.DToLLen(width);
  bottom = y - gdc.DToLLen(height);
}

long GFormula::PartsAt(const GDC& gdc, double px, double py) const {
  const double tolerance = gdc.HitTolerance();
  long parts = 0;
  double left, bottom, right, top;
  TextFrame(gdc, left, bottom, right, top);
  const bool inside = px >= left && px <= right && py >= bottom && py <= top;
  if (inside) parts |= kPartText;
  // The border is a band about the frame's edge: the hit tolerance outside, one pixel inside,
  // so that the text of a small frame stays reachable.
  const double margin = gdc.DToLLen(1.0);
  const bool nearFrame = px >= left - tolerance && px <= right + tolerance && py >= bottom - tolerance &&
                         py <= top + tolerance;
  // In a frame no more than two pixels wide or high no point is deep inside, so all of it counts
  // as border as well as text.
  const bool deepInside = px > left + margin && px < right - margin && py > bottom + margin && py < top - margin;
  if (nearFrame && !deepInside) parts |= kPartBorder;
  if (HasDimensionLine() &&
      GSegment::Distance(px, py, m_line[0], m_line[1], m_line[2], m_line[3]) <= tolerance) {
    parts |= kPartLine;
  }
  return parts;
}

BOOL GFormula::PtIsInText(const GDC& gdc, double px, double py) const {
  return (PartsAt(gdc, px, py) & kPartText) ? TRUE : FALSE;
}

void GFormula::MoveTextFrame(const GPoint& from, const GPoint& to) {
  x += to.x - from.x;
  y += to.y - from.y;
}

void GFormula::MoveFormulaLine(const GPoint& from, const GPoint& to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  SetDimensionLine(m_line[0] + dx, m_line[1] + dy, m_line[2] + dx, m_line[3] + dy);
}

// The modulo wraps the last style to the first, which keeps the result within the range Validate
// accepts.
void GFormula::EditTextFrameStyle() { m_frameStyle = (m_frameStyle + 1) % kFrameStyles; }
void GFormula::EditFormulaLineStyle() { m_lineStyle = (m_lineStyle + 1) % kLineStyles; }

// Unlike the two drag methods, this shifts text and dimension line together, keeping their
// relative place.
void GFormula::Move(double dx, double dy) {
  x += dx;
  y += dy;
  if (HasDimensionLine()) SetDimensionLine(m_line[0] + dx, m_line[1] + dy, m_line[2] + dx, m_line[3] + dy);
}

void GFormula::Draw(GDC* gdc) {
  gdc->DrawText(x, y, GetText());
  if (m_frameStyle == kFrameBox) {
    double left, bottom, right, top;
    TextFrame(*gdc, left, bottom, right, top);
    const double xs[] = {left, right, right, left};
    const double ys[] = {top, top, bottom, bottom};
    gdc->DrawPolygon(xs, ys, 4);
  }
  if (!HasDimensionLine()) return;
  const int style = m_lineStyle == kLineArrows   ? GDC::kLineArrow
                    : m_lineStyle == kLineDotted ? GDC::kLineDotted
                                                 : GDC::kLinePlain;
  // The same style goes to both ends, which puts an arrow head on each.
  gdc->DrawLine(m_line[0], m_line[1], m_line[2], m_line[3], style, style);
}

// Tests the anchor corner only, not the text's extent, which would need a view. The rectangle's
// corners may come in any order.
BOOL GFormula::PtInRect(double x1, double y1, double x2, double y2) const {
  return x >= std::fmin(x1, x2) && x <= std::fmax(x1, x2) && y >= std::fmin(y1, y2) && y <= std::fmax(y1, y2);
}

double GFormula::HitDistance(double px, double py) const { return GMath::Distance(x, y, px, py); }

void GFormula::CollectReferences(std::vector<GObject*>& references) const {
  if (m_pData) references.push_back(m_pData);
}

bool GFormula::IsFinite() const {
  for (double v : m_line) {
    if (!std::isfinite(v)) return false;
  }
  return std::isfinite(x) && std::isfinite(y);
}

void GFormula::Serialize(GFieldExchange& fx) {
  GObject::Serialize(fx);
  fx.Number("x", x);
  fx.Number("y", y);
  // The exchange may bind any object here; Validate reports one that is not a GData.
  fx.Reference("data", m_pData);
  // The frame and the dimension line came with file version 3.
  if (fx.Holds("frameStyle")) fx.Integer("frameStyle", m_frameStyle);
  // When the part is absent, the line keeps its equal default ends and so stays hidden.
  if (fx.Holds("dimension")) {
    fx.Part("dimension", [this](GFieldExchange& part) {
      part.Number("x1", m_line[0]);
      part.Number("y1", m_line[1]);
      part.Number("x2", m_line[2]);
      part.Number("y2", m_line[3]);
      part.Integer("style", m_lineStyle);
    });
  }
}

void GFormula::DrawTextLine(GDC* gdc, const GPoint& a, const GPoint& b, int mode, int style) {
  DrawTextLine(gdc, a.x, a.y, b.x, b.y, mode, style);
}

void GFormula::DrawTextLine(GDC* gdc, double x1, double y1, double x2, double y2, int, int) {
  gdc->DrawText((x1 + x2) / 2, (y1 + y2) / 2, Number(GMath::Distance(x1, y1, x2, y2), ""));
}

void GFormula::DrawTextCircle(GDC* gdc, double cx, double cy, double x1, double y1, double x2, double y2, int,
                              int) {
  const double angle = GMath::Degree(GMath::Angle(cx, cy, x1, y1, x2, y2));
  // A radius in pixels keeps the label equally far from the vertex on screen at every zoom.
  const double r = gdc->DToLLen(20.0);
  const double a1 = std::atan2(y1 - cy, x1 - cx);
  // The label sits on the bisector: with the first ray at 0 and an angle of 90 degrees, it is
  // placed at 45.
  const double mid = a1 + GMath::Radian(angle) / 2;
  gdc->DrawText(cx + r * std::cos(mid), cy + r * std::sin(mid), Number(angle, "°"));
}

void GFormula::DrawTextPolyline(GDC* gdc, const GPolyline& polyline, int, int) {
  if (polyline.GetSize() == 0) return;
  // The middle is taken by index, not by length: both 4 and 5 samples give index 2, so uneven
  // spacing shifts the label.
  const int mid = polyline.GetSize() / 2;
  gdc->DrawText(polyline.GetX(mid), polyline.GetY(mid), Number(polyline.Length(), ""));
}

// A missing value is valid. The styles are checked because loading stores whatever number it
// reads; the first fault found is returned.
CString GFormula::Validate() const {
  if (m_pData && !m_pData->Is<GData>()) return CString("data: not a value");
  if (m_frameStyle < 0 || m_frameStyle >= kFrameStyles) return CString("frameStyle: out of range");
  if (m_lineStyle < 0 || m_lineStyle >= kLineStyles) return CString("dimension.style: out of range");
  return CString();
}
