/*
 * Keeps a point in place relative to up to two neighbouring points. TakeOverPosition turns the
 * point's present coordinates into an anchor kind and two numbers, and ComputePosition turns these
 * back into coordinates from wherever the neighbours are now. The constructor therefore takes the
 * position over before its first Update.
 */
#include "host/sources/GCurveFreePointSource.h"

#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GCurveFreePointSource, GPointSource)

GCurveFreePointSource::GCurveFreePointSource(GPoint* point, GPoint* previous, GPoint* next) : GPointSource(point) {
  AddSrc(previous);
  AddSrc(next);
  TakeOverPosition();
  Update();
}

// A missing neighbour is part of the record's form, not a lost parent.
void GCurveFreePointSource::CollectInputs(std::vector<GObject*>& inputs) const {
  for (GObject* p : m_parents) {
    if (p) inputs.push_back(p);
  }
  inputs.insert(inputs.end(), m_data.begin(), m_data.end());
}

void GCurveFreePointSource::TakeOverPosition() {
  const GPoint* point = GetPoint();
  const GPoint* a = GetPrevious();
  const GPoint* b = GetNext();
  m_anchor = kNone;
  if (!point) return;
  const double dx = b && a ? b->x - a->x : 0.0, dy = b && a ? b->y - a->y : 0.0;
  const double len2 = dx * dx + dy * dy;
  if (a && b && len2 > 0.0) {
    const double px = point->x - a->x, py = point->y - a->y;
    m_anchor = kFrame;
    // With a at (0,0), b at (4,0) and the point at (1,2), len2 is 16, u is 4/16 = 0.25 and v is
    // 8/16 = 0.5. If b then moves to (8,0), ComputePosition gives (2,4).
    m_u = (px * dx + py * dy) / len2;
    m_v = (py * dx - px * dy) / len2;
  } else if (a || b) {
    // Also reached when both neighbours are present but coincide; the offset is then taken from
    // the previous one.
    const GPoint* one = a ? a : b;
    m_anchor = a ? kPrevious : kNext;
    m_u = point->x - one->x;
    m_v = point->y - one->y;
  }
}

bool GCurveFreePointSource::ComputePosition(double& x, double& y) {
  const GPoint* a = GetPrevious();
  const GPoint* b = GetNext();
  switch (m_anchor) {
    case kFrame: {
      if (!a || !b) return Fail("free point lost a neighbour");
      const double dx = b->x - a->x, dy = b->y - a->y;
      // With a zero frame u and v have no effect, and the point would collapse onto its
      // neighbours.
      if (dx == 0.0 && dy == 0.0) return Fail("free point's neighbours coincide");
      x = a->x + m_u * dx - m_v * dy;
      y = a->y + m_u * dy + m_v * dx;
      return true;
    }
    case kPrevious:
    case kNext: {
      const GPoint* one = m_anchor == kPrevious ? a : b;
      if (!one) return Fail("free point lost its neighbour");
      x = one->x + m_u;
      y = one->y + m_v;
      return true;
    }
    default:
      return true;
  }
}

void GCurveFreePointSource::Serialize(GFieldExchange& fx) {
  GPointSource::Serialize(fx);
  fx.Integer("anchor", m_anchor);
  fx.Number("u", m_u);
  fx.Number("v", m_v);
  // A loaded anchor outside 0 to 3 becomes kNone, which leaves x and y as they were passed in.
  if (fx.IsLoading() && (m_anchor < kNone || m_anchor > kFrame)) m_anchor = kNone;
}
