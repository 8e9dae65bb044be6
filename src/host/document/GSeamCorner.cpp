#include "host/document/GSeamCorner.h"

#include <algorithm>

#include "host/document/PointSewTypeEum.h"

namespace {
// Turns smaller than this (as the cross product of unit tangents) count as straight on.
constexpr double kStraightOn = 1e-9;
// Slack for the side tests of points built by intersection, cm.
constexpr double kSlack = 1e-9;
}  // namespace

GSeamCorner::GSeamCorner(const GVector2& at, const GSeamSide& in, const GSeamSide& out, double outwardSign)
    : m_at(at), m_in(in), m_out(out), m_outwardSign(outwardSign) {}

bool GSeamCorner::IsConvex() const { return m_in.tangent.Cross(m_out.tangent) * m_outwardSign < -kStraightOn; }

bool GSeamCorner::WithinLimit(const GVector2& point) const {
  return (point - m_at).Length() <= kMiterLimit * std::max(m_in.width, m_out.width);
}

// The corner is shaped by the treatment of the in side's end, or by that of the out side's
// start when the in side's is plain; a treatment that cannot be built here falls back to plain.
void GSeamCorner::Fill(std::vector<GSeamPolygon>& polygons) const {
  if (!IsConvex() || std::max(m_in.width, m_out.width) <= 0.0) return;
  const bool inOwns = m_in.type != SEW_PLAIN;
  const GSeamSide& owner = inOwns ? m_in : m_out;
  const GSeamSide& neighbour = inOwns ? m_out : m_in;
  bool done = false;
  if (owner.type == SEW_SQUARE) done = FillSquare(owner, neighbour, polygons);
  if (owner.type == SEW_FOLD) done = FillFold(owner, neighbour, polygons);
  if (owner.type == SEW_CUT) done = FillCut(owner.extra, polygons);
  if (!done) FillPlain(polygons);
}

bool GSeamCorner::Miter(GVector2& crossing) const {
  const GVector2 endIn = OffsetEnd(m_in);
  const GVector2 endOut = OffsetEnd(m_out);
  if (!GVector2::Intersect(endIn, m_in.cutDirection, endOut, m_out.cutDirection, crossing)) return false;
  const bool ordered = (crossing - endIn).Dot(m_in.cutDirection) >= -kSlack &&
                       (crossing - endOut).Dot(m_out.cutDirection) <= kSlack;
  return ordered && WithinLimit(crossing);
}

// Plain: both cut lines run on to their crossing; past the miter limit, or when the crossing
// would lie behind an offset end, the corner is closed straight between the offset ends.
void GSeamCorner::FillPlain(std::vector<GSeamPolygon>& polygons) const {
  GVector2 crossing;
  if (Miter(crossing)) {
    polygons.push_back({m_at, OffsetEnd(m_in), crossing, OffsetEnd(m_out)});
  } else {
    polygons.push_back({m_at, OffsetEnd(m_in), OffsetEnd(m_out)});
  }
}

bool GSeamCorner::CutLineMeetsNeighbour(const GSeamSide& owner, const GSeamSide& neighbour, GVector2& meeting) const {
  if (!GVector2::Intersect(OffsetEnd(owner), owner.cutDirection, m_at, neighbour.tangent, meeting)) return false;
  // The neighbour's body lies behind P along its tangent when it leaves P, ahead when it arrives.
  const GVector2 away = &neighbour == &m_out ? neighbour.tangent * -1.0 : neighbour.tangent;
  return (meeting - m_at).Dot(away) >= -kSlack && WithinLimit(meeting);
}

// Square: the owner's cut line runs on to the neighbour's line; from there the neighbour's
// allowance starts with an edge square to the neighbour.
bool GSeamCorner::FillSquare(const GSeamSide& owner, const GSeamSide& neighbour,
                             std::vector<GSeamPolygon>& polygons) const {
  GVector2 meeting, square;
  if (!CutLineMeetsNeighbour(owner, neighbour, meeting)) return false;
  if (!GVector2::Intersect(meeting, neighbour.normal, OffsetEnd(neighbour), neighbour.cutDirection, square)) return false;
  if (!WithinLimit(square)) return false;
  polygons.push_back({m_at, OffsetEnd(owner), meeting});
  polygons.push_back({m_at, meeting, square, OffsetEnd(neighbour)});
  return true;
}

// Fold: the owner's cut line runs on to the neighbour's line and on from there as its mirror
// image in that line, to the neighbour's cut line; the owner's seam line mirrored the same way
// closes the allowance, so that the neighbour's allowance folded back along its line lies on
// the owner's.
bool GSeamCorner::FillFold(const GSeamSide& owner, const GSeamSide& neighbour,
                           std::vector<GSeamPolygon>& polygons) const {
  GVector2 meeting, mirroredCut, mirroredSeam;
  if (!CutLineMeetsNeighbour(owner, neighbour, meeting)) return false;
  const GVector2 end = OffsetEnd(neighbour);
  if (!GVector2::Intersect(meeting, owner.cutDirection.ReflectedIn(neighbour.tangent), end, neighbour.cutDirection,
                           mirroredCut) ||
      !GVector2::Intersect(m_at, owner.tangent.ReflectedIn(neighbour.tangent), end, neighbour.cutDirection,
                           mirroredSeam)) {
    return false;
  }
  if (!WithinLimit(mirroredCut) || !WithinLimit(mirroredSeam)) return false;
  polygons.push_back({m_at, OffsetEnd(owner), meeting});
  polygons.push_back({m_at, meeting, mirroredCut, mirroredSeam});
  polygons.push_back({m_at, mirroredSeam, end});
  return true;
}

// Cut: the plain corner with its tip cut off straight, `length` back from the crossing along
// each cut line (at most to the offset ends).
bool GSeamCorner::FillCut(double length, std::vector<GSeamPolygon>& polygons) const {
  GVector2 crossing;
  if (length <= 0.0 || !Miter(crossing)) return false;
  const GVector2 endIn = OffsetEnd(m_in);
  const GVector2 endOut = OffsetEnd(m_out);
  const GVector2 backIn = crossing + (endIn - crossing).Unit() * std::min(length, (endIn - crossing).Length());
  const GVector2 backOut = crossing + (endOut - crossing).Unit() * std::min(length, (endOut - crossing).Length());
  polygons.push_back({m_at, endIn, backIn, backOut, endOut});
  return true;
}
