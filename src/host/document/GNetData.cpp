/*
 * Builds, hit-tests, draws and stores one grading net, a grid of lines squared to the segment
 * between two points. Create takes the contour from the piece and the evaluated spacing and hands
 * them to AddLines, which finds how far the contour reaches and clips rows and columns to it;
 * AddStretches appends the pieces as groups of four coordinates in m_lines. HitDistance and Draw
 * read that list together with the live points, so after a point moves the segment follows at once
 * while the lines wait for the next Create.
 */
#include "host/document/GNetData.h"

#include <algorithm>
#include <cmath>

#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSegment.h"
#include "plane/GPolylineSampling.h"
#include "platform/CPen.h"

namespace {
// Null for an empty slot and for an object of another kind, so callers need a single null check.
GPoint* AsPoint(GObject* o) { return o && o->Is<GPoint>() ? static_cast<GPoint*>(o) : nullptr; }
// Two points closer than this span no line: the net has none.
constexpr double kCoincident = 1e-9;

}  // namespace

GNetData::GNetData() : m_spacing("spacing", DATA_LENGTH) { m_spacing.SetValue(kDefaultSpacing); }

GNetData::~GNetData() = default;

// Stores the pointers without taking ownership and leaves the lines as they were; Create must run
// before they match the new points.
void GNetData::SetPoint(GPoint* first, GPoint* second) {
  m_first = first;
  m_second = second;
}

GPoint* GNetData::GetFirst() const { return AsPoint(m_first); }
GPoint* GNetData::GetSecond() const { return AsPoint(m_second); }

void GNetData::SetSpaceData(const GData& spacing) {
  m_spacing = spacing;
  // The assignment brings the source's type along, so the length type is set again afterwards.
  m_spacing.SetType(DATA_LENGTH);
}

void GNetData::Create(GPattern* piece) {
  // Cleared before any check, so a null piece, a bad spacing or a missing point leaves an empty
  // net rather than the old lines.
  m_lines.clear();
  if (!piece) return;
  // The value is read after this call, because evaluating against the piece may change it.
  m_spacing.Evaluate(piece);
  const double spacing = m_spacing.GetValue();
  if (!IsValidSpacing(spacing) || !GetFirst() || !GetSecond()) return;
  std::vector<double> xs, ys;
  for (int i = 0; i < piece->GetSize(); ++i) {
    xs.push_back(piece->GetX(i));
    ys.push_back(piece->GetY(i));
  }
  AddLines(xs, ys, spacing);
}

// With u the unit direction first -> second and n its normal on the net's side, the piece's
// part on that side is crossed by the lines first + k h n + s u (k = 0, 1, ...) and the lines
// first + j h u + t n (t >= 0, j of either sign), each kept where it lies inside the contour.
void GNetData::AddLines(const std::vector<double>& xs, const std::vector<double>& ys, double h) {
  const GPoint& a = *GetFirst();
  const GPoint& b = *GetSecond();
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // Written as a negated comparison so that a NaN length also ends here, before the division.
  // Fewer than three contour points enclose no area.
  if (!(length > kCoincident) || xs.size() < 3) return;
  const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
  const double side = m_side < 0 ? -1.0 : 1.0;
  // With first (0, 0) and second (10, 0), u is (1, 0) and n is (0, 1) on the left side, (0, -1) on
  // the right.
  const double nx = -uy * side, ny = ux * side;
  // The along range is replaced by the first contour point, but acrossMax starts from 0: a contour
  // wholly on the other side leaves it at 0 and no lines are built.
  double alongMin = 0.0, alongMax = 0.0, acrossMax = 0.0;
  for (size_t i = 0; i < xs.size(); ++i) {
    const double along = (xs[i] - a.x) * ux + (ys[i] - a.y) * uy;
    const double across = (xs[i] - a.x) * nx + (ys[i] - a.y) * ny;
    alongMin = i == 0 ? along : std::min(alongMin, along);
    alongMax = i == 0 ? along : std::max(alongMax, along);
    acrossMax = std::max(acrossMax, across);
  }
  if (!(acrossMax > 0.0)) return;
  // With h = 5, a contour reaching 12 across and from -7 to 23 along gives floor(2.4) + 1 = 3 rows
  // at 0, 5 and 10, a first column of ceil(-1.4) = -1, and 4 + 1 + 1 = 6 columns from -5 to 20.
  const double rows = std::floor(acrossMax / h) + 1;
  const double firstColumn = std::ceil(alongMin / h);
  const double columns = std::floor(alongMax / h) - firstColumn + 1;
  // The counts are compared as doubles before they are cast to int, so a tiny spacing cannot
  // overflow the cast; a NaN count fails the test as well.
  if (!(rows + columns <= kMaxLines)) return;
  const int n = static_cast<int>(xs.size());
  // Rows: levels k h across, stretches along u; columns: levels j h along, stretches across.
  const auto rowStretches = GPolylineSampling::ParallelLinesInside(xs.data(), ys.data(), n, a.x, a.y, ux, uy, nx, ny,
                                                                   h, 0, static_cast<int>(rows), true);
  for (size_t k = 0; k < rowStretches.size(); ++k) {
    // Rows already lie on the net's side, so the lower limit of minus infinity leaves their
    // stretches uncut.
    AddStretches(a.x + k * h * nx, a.y + k * h * ny, ux, uy, rowStretches[k], -HUGE_VAL);
  }
  const auto columnStretches = GPolylineSampling::ParallelLinesInside(
      xs.data(), ys.data(), n, a.x, a.y, nx, ny, ux, uy, h, static_cast<long>(firstColumn), static_cast<int>(columns),
      true);
  for (size_t c = 0; c < columnStretches.size(); ++c) {
    // The results start at index 0 while the levels start at firstColumn: with firstColumn -1,
    // entry 2 is level 1, one spacing from the first point.
    const double j = firstColumn + static_cast<double>(c);
    // A column runs on through the whole contour; starting at 0 cuts off what lies beyond the base
    // line.
    AddStretches(a.x + j * h * ux, a.y + j * h * uy, nx, ny, columnStretches[c], 0.0);
  }
}

void GNetData::AddStretches(double ox, double oy, double ux, double uy,
                            const std::vector<std::pair<double, double>>& stretches, double from) {
  for (const auto& [in, out] : stretches) {
    // With from = 0, the stretch (-3, 8) becomes (0, 8), while (-6, -2) would start after its end
    // and is dropped.
    const double start = std::max(in, from);
    if (!(out > start)) continue;
    m_lines.insert(m_lines.end(), {ox + start * ux, oy + start * uy, ox + out * ux, oy + out * uy});
  }
}

double GNetData::HitDistance(double x, double y) const {
  // Without both points and without lines the result stays kNoHit.
  double best = GObject::kNoHit;
  if (const GPoint *a = GetFirst(), *b = GetSecond(); a && b) best = GSegment::Distance(x, y, a->x, a->y, b->x, b->y);
  for (size_t i = 0; i + 3 < m_lines.size(); i += 4) {
    best = std::min(best, GSegment::Distance(x, y, m_lines[i], m_lines[i + 1], m_lines[i + 2], m_lines[i + 3]));
  }
  return best;
}

void GNetData::Draw(GDC* gdc) const {
  if (!gdc) return;
  if (const GPoint *a = GetFirst(), *b = GetSecond(); a && b) {
    gdc->DrawLine(a->x, a->y, b->x, b->y, GDC::kLinePlain, GDC::kLinePlain);
  }
  for (size_t i = 0; i + 3 < m_lines.size(); i += 4) {
    gdc->DrawLine(m_lines[i], m_lines[i + 1], m_lines[i + 2], m_lines[i + 3], GDC::kLinePlain, GDC::kLinePlain);
  }
}

void GNetData::DrawDelete(GDC* gdc) const {
  if (!gdc) return;
  CPen pen(PS_SOLID, 2, RGB(200, 50, 50));
  CPen* old = gdc->SelectObject(&pen);
  Draw(gdc);
  // The previous pen goes back before the local one is destroyed, so the context is not left
  // holding a dead pen.
  gdc->SelectObject(old);
}

void GNetData::Serialize(GFieldExchange& fx) {
  fx.Reference("first", m_first);
  fx.Reference("second", m_second);
  fx.Integer("side", m_side);
  fx.Part("spacing", [this](GFieldExchange& spacing) { m_spacing.Serialize(spacing); });
  // The document file rebuilds the lines on load (GNetDataArray::Create).
  if (fx.KeepsDerived()) fx.Numbers("lines", m_lines);
  // Lines held from before the load belong to the old points and spacing, so they are dropped and
  // the net stays empty until Create.
  if (fx.IsLoading() && !fx.KeepsDerived()) m_lines.clear();
}

// Reports the first fault found. The points come first, since the array's own check relies on both
// being non-null points.
CString GNetData::Validate() const {
  if (!GetFirst()) return "first: not a point";
  if (!GetSecond()) return "second: not a point";
  if (m_side < -1 || m_side > 1) return "side: -1, 0 or 1 expected";
  if (const CString fault = m_spacing.Validate(); !fault.IsEmpty()) return "spacing." + fault.str();
  if (!IsValidSpacing(m_spacing.GetValue())) return "spacing.value: a spacing greater than 0 expected";
  if (m_lines.size() % 4 != 0) return "lines: four numbers a line expected";
  return CString();
}
