/*
 * Works out how far a graded point moves between sizes and copies grading from one record to
 * another. The increments are kept along the record's own turned axes; GetShift sums the steps and
 * turns the total into drawing directions, while GetStep reads a single step unturned. The
 * per-size table hangs on m_dataX alone and holds both components of each step, so Paste has to
 * rebuild it along with the two single increments.
 */
#include "host/document/MarkPointSut.h"

#include <algorithm>
#include <cmath>

#include "host/document/GGradingSteps.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

namespace {
// One increment component under a paste mode; a scaled one is kept within what a value holds.
double Pasted(int mode, double own, double source, double factor) {
  switch (mode) {
    case MarkPointSut::PASTE_TAKE: return source;
    case MarkPointSut::PASTE_MIRROR: return -source;
    case MarkPointSut::PASTE_SCALE: return std::clamp(factor * source, -GData::kMaxMagnitude, GData::kMaxMagnitude);
    default: return own;
  }
}

// PASTE_KEEP falls outside this range too, so it and an unknown mode are handled alike; the test
// relies on the three modes being consecutive.
bool Known(int mode) { return mode >= MarkPointSut::PASTE_TAKE && mode <= MarkPointSut::PASTE_SCALE; }

// Entry k of an increment table as (X, Y), or the single increments where there is none.
void Entry(const GData& x, const GData& y, int k, double& ex, double& ey) {
  const GData2Array* table = x.GetRelData();
  if (table && k >= 0 && k < table->GetSize()) {
    ex = table->GetAt(k).GetValue(0);
    ey = table->GetAt(k).GetValue(1);
    return;
  }
  ex = x.GetValue();
  ey = y.GetValue();
}

// The increment takes the source's value: a formula stays a formula, under the own name.
void PasteValue(GData& own, const GData& source, int mode, double factor) {
  if (mode == MarkPointSut::PASTE_TAKE) {
    // Copying the whole GData brings the source's name along, so the own one is saved first and
    // put back.
    const CString name = own.GetName();
    own = source;
    own.SetName(name);
  } else if (Known(mode)) {
    own.SetValue(Pasted(mode, own.GetValue(), source.GetValue(), factor));
  }
}
}  // namespace

MarkPointSut::MarkPointSut() : m_dataX("dx", DATA_LENGTH), m_dataY("dy", DATA_LENGTH) {}

GPoint* MarkPointSut::GetPoint() const {
  return m_pPoint && m_pPoint->Is<GPoint>() ? static_cast<GPoint*>(m_pPoint) : nullptr;
}

void MarkPointSut::SetPoint(GPoint* point) { m_pPoint = point; }

double MarkPointSut::GetAngle() const { return GMath::Radian(m_degrees); }

void MarkPointSut::SetAngle(double angle) {
  const double degrees = GMath::Degree(angle);
  // An angle that is not finite is ignored and the former direction stays.
  if (std::isfinite(degrees)) m_degrees = degrees;
}

void MarkPointSut::GetAxisHandles(double& xx, double& xy, double& yx, double& yy) const {
  GetAxisHandlesAt(GetAngle(), xx, xy, yx, yy);
}

void MarkPointSut::GetAxisHandlesAt(double angle, double& xx, double& xy, double& yx, double& yy) const {
  const GPoint* p = GetPoint();
  const double px = p ? p->x : 0.0, py = p ? p->y : 0.0;
  GMath::Rotate(xx, xy, px + kAxisHandleLength, py, px, py, angle);
  GMath::Rotate(yx, yy, px, py + kAxisHandleLength, px, py, angle);
}

void MarkPointSut::GetStep(int k, double& ax, double& ay) const { Entry(m_dataX, m_dataY, k, ax, ay); }

void MarkPointSut::GetShift(int size, int base, double& dx, double& dy) const {
  double along, across;
  SumGradingSteps(m_dataX, m_dataY, size, base, along, across);
  const double angle = GetAngle();
  const double c = std::cos(angle), s = std::sin(angle);
  // Turns the sums by the axis angle: at 90 degrees, 1 along and 0 across give dx 0 and dy 1.
  dx = along * c - across * s;
  dy = along * s + across * c;
}

void MarkPointSut::Paste(const MarkPointSut* source, unsigned long options, double factor) {
  if (!source) return;
  const MarkPointSut from = *source;  // the source may be this record
  // An option word of 131073 is 2 * 65536 + 1: X is taken (1) and Y mirrored (2).
  const int modeX = static_cast<int>(options & 0xFFFF);
  const int modeY = static_cast<int>((options >> 16) & 0xFFFF);
  if (!Known(modeX) && !Known(modeY)) return;
  // std::clamp would let a NaN product through, so a factor that is not finite counts as 0.
  if (!std::isfinite(factor)) factor = 0.0;
  m_degrees = from.m_degrees;
  GData2Array table;
  // Must run before the single increments change, because GetStep falls back on them for entries
  // this record lacks.
  const bool hasTable = PastedTable(from, modeX, modeY, factor, table);
  PasteValue(m_dataX, from.m_dataX, modeX, factor);
  PasteValue(m_dataY, from.m_dataY, modeY, factor);
  if (hasTable) {
    // Follows PasteValue, which may overwrite m_dataX as a whole.
    m_dataX.CreateRelData(table.GetSize())->Copy(table);
  } else {
    m_dataX.RemoveRelData();
  }
}

// The table takes the source's length when the source has one; each entry's X and Y take
// their component under their own mode, the others keep this record's entry (or increment).
bool MarkPointSut::PastedTable(const MarkPointSut& source, int modeX, int modeY, double factor,
                               GData2Array& table) const {
  const GData2Array* theirs = source.m_dataX.GetRelData();
  const GData2Array* ours = m_dataX.GetRelData();
  if (!theirs && !ours) return false;
  const int entries = theirs ? theirs->GetSize() : ours->GetSize();
  table.SetSize(entries);
  for (int k = 0; k < entries; ++k) {
    double ownX, ownY, srcX, srcY;
    GetStep(k, ownX, ownY);
    // A source without a table answers with its single increments for each k.
    source.GetStep(k, srcX, srcY);
    GData2 entry(DATA_LENGTH);
    // With X taken and Y kept, a source entry (0.5, 0.2) and an own dy of 0.3 without a table give
    // the entry (0.5, 0.3).
    entry.SetValue(0, Pasted(modeX, ownX, srcX, factor));
    entry.SetValue(1, Pasted(modeY, ownY, srcY, factor));
    table.SetAt(k, entry);
  }
  return true;
}

void MarkPointSut::Evaluate(const GDataResolver* resolver) {
  m_dataX.Evaluate(resolver);
  m_dataY.Evaluate(resolver);
}

void MarkPointSut::Serialize(GFieldExchange& fx) {
  fx.Reference("point", m_pPoint);
  fx.Number("angle", m_degrees);
  fx.Part("x", [this](GFieldExchange& x) { m_dataX.Serialize(x); });
  fx.Part("y", [this](GFieldExchange& y) { m_dataY.Serialize(y); });
}

CString MarkPointSut::Validate() const {
  if (!std::isfinite(m_degrees)) return "angle: not a finite number";
  if (const CString fault = m_dataX.Validate(); !fault.IsEmpty()) return "x." + fault.str();
  if (const CString fault = m_dataY.Validate(); !fault.IsEmpty()) return "y." + fault.str();
  return CString();
}
