/*
 * Shows a referenced value as "name = value" at a point of a layer, and writes measured lengths
 * and angles for callers that need a quick label. The text is rebuilt from the referenced object
 * at each call, so no copy held here can go stale. The reference is kept as a plain GObject
 * pointer: Validate reports an object of the wrong class, and GetFormulaData treats it as no
 * value. The static helpers use no instance and draw straight to the context they are given.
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

VEXA_IMPLEMENT_CLASS(GFormula, GObject)

namespace {
// snprintf cuts whatever does not fit the 64 bytes, so a huge value is shortened and cannot
// overrun the buffer. 12.345678 with an empty suffix gives "12.35".
CString Number(double v, const char* suffix) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f%s", v, suffix);
  return CString(buffer);
}
}  // namespace

GFormula::GFormula(GData* data, double px, double py) : x(px), y(py), m_pData(data) {}

void GFormula::SetFormulaData(GData* data) { m_pData = data; }

GData* GFormula::GetFormulaData() const {
  // The class check must come before the cast, because loading can put any kind of object into
  // m_pData.
  return m_pData && m_pData->Is<GData>() ? static_cast<GData*>(m_pData) : nullptr;
}

CString GFormula::GetText() const {
  const GData* data = GetFormulaData();
  if (!data) return CString();
  return data->GetName() + CString(" = ") + data->GetData();
}

void GFormula::Move(double dx, double dy) {
  x += dx;
  y += dy;
}

void GFormula::Draw(GDC* gdc) { gdc->DrawText(x, y, GetText()); }

BOOL GFormula::PtInRect(double x1, double y1, double x2, double y2) const {
  // fmin and fmax accept the corners in any order, and a point on the border counts as inside.
  return x >= std::fmin(x1, x2) && x <= std::fmax(x1, x2) && y >= std::fmin(y1, y2) && y <= std::fmax(y1, y2);
}

double GFormula::HitDistance(double px, double py) const { return GMath::Distance(x, y, px, py); }

void GFormula::CollectReferences(std::vector<GObject*>& references) const {
  if (m_pData) references.push_back(m_pData);
}

bool GFormula::IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

void GFormula::Serialize(GFieldExchange& fx) {
  GObject::Serialize(fx);
  fx.Number("x", x);
  fx.Number("y", y);
  fx.Reference("data", m_pData);
}

void GFormula::DrawTextLine(GDC* gdc, const GPoint& a, const GPoint& b, int mode, int style) {
  DrawTextLine(gdc, a.x, a.y, b.x, b.y, mode, style);
}

void GFormula::DrawTextLine(GDC* gdc, double x1, double y1, double x2, double y2, int, int) {
  gdc->DrawText((x1 + x2) / 2, (y1 + y2) / 2, Number(GMath::Distance(x1, y1, x2, y2), ""));
}

void GFormula::DrawTextCircle(GDC* gdc, double cx, double cy, double x1, double y1, double x2, double y2, int,
                              int) {
  // The angle is signed, so adding half of it to a1 puts the label between the rays on either
  // side. Rays at 0 and -90 degrees give a middle of -45 and the text "-90.00°".
  const double angle = GMath::Degree(GMath::Angle(cx, cy, x1, y1, x2, y2));
  const double r = gdc->DToLLen(20.0);
  const double a1 = std::atan2(y1 - cy, x1 - cx);
  const double mid = a1 + GMath::Radian(angle) / 2;
  gdc->DrawText(cx + r * std::cos(mid), cy + r * std::sin(mid), Number(angle, "°"));
}

void GFormula::DrawTextPolyline(GDC* gdc, const GPolyline& polyline, int, int) {
  if (polyline.GetSize() == 0) return;
  // The middle is taken by index, not by length: 5 samples give index 2, and a single sample gives
  // 0.
  const int mid = polyline.GetSize() / 2;
  gdc->DrawText(polyline.GetX(mid), polyline.GetY(mid), Number(polyline.Length(), ""));
}

CString GFormula::Validate() const {
  // A null reference is valid and shows an empty text. The fault starts with "data", the key used
  // in Serialize.
  return !m_pData || m_pData->Is<GData>() ? CString() : CString("data: not a value");
}
