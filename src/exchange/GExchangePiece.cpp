#include "exchange/GExchangePiece.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNestBuilder.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOutlineSource.h"

namespace {

constexpr double kMm = GExchangePieces::kMillimetres;
// A curve's key point counts as a point of the outline when it lies this near it, cm.
constexpr double kOnContour = 1e-7;
// A notch's point counts as lying on the boundary this near it, mm.
constexpr double kOnBoundary = 1e-6;

using Places = std::unordered_map<const GPoint*, std::pair<double, double>>;

GVec2 Mm(double x, double y) { return {x * kMm, y * kMm}; }

// Where a point of the piece lies in the size: its graded place when grading moves it.
GVec2 PlaceOf(const GPoint& point, const Places* places) {
  if (places) {
    auto it = places->find(&point);
    if (it != places->end()) return Mm(it->second.first, it->second.second);
  }
  return Mm(point.x, point.y);
}

// The samples of a closed outline in mm, without a repeated last point.
std::vector<GVec2> ClosedSamples(const GPolyline& line) {
  std::vector<GVec2> points;
  for (int i = 0; i < line.GetSize(); ++i) points.push_back(Mm(line.GetX(i), line.GetY(i)));
  while (points.size() > 1 && points.back() == points.front()) points.pop_back();
  return points;
}

std::vector<GVec2> OpenSamples(const GPolyline& line) {
  std::vector<GVec2> points;
  for (int i = 0; i < line.GetSize(); ++i) points.push_back(Mm(line.GetX(i), line.GetY(i)));
  return points;
}

bool AllFinite(const std::vector<GVec2>& points) {
  for (const GVec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  }
  return true;
}

// True when every mark of the size has finite coordinates.
bool MarksFinite(const GExchangeSize& size) {
  std::vector<GVec2> marks = size.turnPoints;
  marks.insert(marks.end(), size.curvePoints.begin(), size.curvePoints.end());
  marks.insert(marks.end(), size.drillHoles.begin(), size.drillHoles.end());
  for (const GExchangeNotch& notch : size.notches) marks.push_back(notch.at);
  for (const auto& line : size.internalLines) marks.insert(marks.end(), line.begin(), line.end());
  marks.push_back(size.grainStart);
  marks.push_back(size.grainEnd);
  return AllFinite(marks);
}

double SegmentDistance(GVec2 p, GVec2 a, GVec2 b) {
  const GVec2 d = b - a;
  const double l2 = d.Dot(d);
  const double t = l2 > 0.0 ? std::clamp((p - a).Dot(d) / l2, 0.0, 1.0) : 0.0;
  return (p - (a + d * t)).Length();
}

// Distance from the point to the closed polygon's edges.
double ToClosed(GVec2 p, const std::vector<GVec2>& polygon) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < polygon.size(); ++i) {
    best = std::min(best, SegmentDistance(p, polygon[i], polygon[(i + 1) % polygon.size()]));
  }
  return best;
}

// True when the point lies inside the closed polygon (even-odd rule).
bool Inside(GVec2 p, const std::vector<GVec2>& polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const GVec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// The nearest place ahead of `from` along `direction` where the ray meets the closed boundary.
std::optional<GVec2> RayHit(GVec2 from, GVec2 direction, const std::vector<GVec2>& boundary) {
  std::optional<GVec2> best;
  double bestT = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < boundary.size(); ++i) {
    const GVec2 a = boundary[i];
    const GVec2 e = boundary[(i + 1) % boundary.size()] - a;
    const double denominator = direction.Cross(e);
    if (denominator == 0.0) continue;
    const double t = (a - from).Cross(e) / denominator;
    const double s = (a - from).Cross(direction) / denominator;
    if (t < 0.0 || s < 0.0 || s > 1.0 || t >= bestT) continue;
    bestT = t;
    best = from + direction * t;
  }
  return best;
}

// The outline's member points and the key points of its curves that lie on it, each once.
void OutlinePoints(const GPattern& piece, std::vector<const GPoint*>& turns, std::vector<const GPoint*>& curves) {
  const GOutlineSource* outline = piece.GetOutlineSource();
  if (!outline) return;
  for (int i = 0; i < outline->GetMemberCount(); ++i) {
    const GObject* member = outline->GetAtSrc(i);
    if (!member) continue;
    if (member->Is<GPoint>()) {
      turns.push_back(static_cast<const GPoint*>(member));
      continue;
    }
    const GCurveSource* curve = member->Is<GCurve>() ? dynamic_cast<const GCurveSource*>(member->GetSource()) : nullptr;
    if (!curve) continue;
    for (int k = 1; k + 1 < curve->GetPointSize(); ++k) {
      const GPoint* point = curve->GetAtPoint(k);
      if (point && curve->IsKeyPoint(k) && piece.HitDistance(point->x, point->y) <= kOnContour) curves.push_back(point);
    }
  }
}

// The point a flag mark stands at: its record's point parent.
const GPoint* FlagPoint(const GComLine& flag) {
  const GSource* record = flag.GetSource();
  if (!record) return nullptr;
  for (int i = record->GetSrcCount() - 1; i >= 0; --i) {
    const GObject* parent = record->GetAtSrc(i);
    if (parent && parent->Is<GPoint>()) return static_cast<const GPoint*>(parent);
  }
  return nullptr;
}

class GPieceCollector {
 public:
  // What is left out goes to `skipped`, a line each.
  GPieceCollector(const GPattern& piece, const GLayer& layer, std::vector<std::string>& skipped)
      : m_piece(piece), m_layer(layer), m_skipped(skipped) {
    OutlinePoints(piece, m_turns, m_curves);
  }

  // The piece with all its sizes; false, the reason in `skipped`, when it has no boundary to cut.
  bool Collect(GExchangePiece& result) const;

 private:
  bool Size(const GPolyline& outline, const GPolyline* cutLine, const Places* places, GExchangeSize& size) const;
  void Marks(const std::vector<GVec2>& boundary, const Places* places, GExchangeSize& size) const;
  // Every size of the piece's range and its grade points; false, `result` unchanged, when the
  // base size cannot be graded.
  bool Grade(const GMarkGroup& group, GExchangePiece& result) const;
  void GradePoints(const GMarkGroup& group, const std::vector<Places>& places, GExchangePiece& result) const;
  std::string Category() const;

  const GPattern& m_piece;
  const GLayer& m_layer;
  std::vector<std::string>& m_skipped;
  std::vector<const GPoint*> m_turns;
  std::vector<const GPoint*> m_curves;
};

std::string GPieceCollector::Category() const {
  for (int i = 0; i < m_layer.GetGroupCount(); ++i) {
    const GPatternGroup* group = m_layer.GetGroup(i);
    if (group && group->FindPattern(&m_piece)) return group->GetName().str();
  }
  return {};
}

bool GPieceCollector::Size(const GPolyline& outline, const GPolyline* cutLine, const Places* places,
                           GExchangeSize& size) const {
  std::vector<GVec2> contour = ClosedSamples(outline);
  if (cutLine) {
    size.boundary = ClosedSamples(*cutLine);
    size.sewLine = std::move(contour);
  } else {
    size.boundary = std::move(contour);
  }
  if (size.boundary.size() < 3 || !AllFinite(size.boundary) || !AllFinite(size.sewLine)) return false;
  Marks(size.boundary, places, size);
  return MarksFinite(size);
}

void GPieceCollector::Marks(const std::vector<GVec2>& boundary, const Places* places, GExchangeSize& size) const {
  for (const GPoint* point : m_turns) size.turnPoints.push_back(PlaceOf(*point, places));
  for (const GPoint* point : m_curves) size.curvePoints.push_back(PlaceOf(*point, places));
  for (int i = 0; i < m_piece.GetFlagPointCount(); ++i) {
    const GComLine* flag = m_piece.GetFlagPoint(i);
    const GPoint* point = flag ? FlagPoint(*flag) : nullptr;
    if (!point || flag->GetSize() < 2) continue;
    const GVec2 at = PlaceOf(*point, places);
    if (flag->GetSource()->Is<GInnerFlagSource>()) {
      size.drillHoles.push_back(at);
      continue;
    }
    const GVec2 inward = (Mm(flag->GetX(1), flag->GetY(1)) - Mm(flag->GetX(0), flag->GetY(0))).Unit();
    // A notch is cut from the boundary. Where its point lies off it, the notch starts where
    // the notch's line through the point meets the boundary: outwards from a point inside (on
    // the sew line of a piece with a seam allowance, under the cap of a trued dart), inwards
    // from a point outside (a dart leg's end that the truing cut off).
    std::optional<GVec2> cut = at;
    if (ToClosed(at, boundary) > kOnBoundary) cut = RayHit(at, Inside(at, boundary) ? inward * -1.0 : inward, boundary);
    if (cut) {
      size.notches.push_back({*cut, inward});
    } else {
      const std::string where = size.name.empty() ? std::string() : ", size \"" + size.name + "\"";
      m_skipped.push_back("piece \"" + m_piece.GetName().str() + "\"" + where + ": the notch at " +
                          point->GetName().str() + " meets no boundary, left out");
    }
  }
  for (int i = 0; i < m_piece.GetFlagLineCount(); ++i) {
    const GPolyline* line = m_piece.GetFlagLine(i);
    if (line && line->GetSize() >= 2) size.internalLines.push_back(OpenSamples(*line));
  }
  GPoint start, end;
  m_piece.GetSiLiuLine(start, end);
  size.hasGrainLine = true;
  size.grainStart = Mm(start.x, start.y);
  size.grainEnd = Mm(end.x, end.y);
}

void GPieceCollector::GradePoints(const GMarkGroup& group, const std::vector<Places>& places,
                                  GExchangePiece& result) const {
  // Every point of the outline is a grade point, moved or not, so that a reader places each
  // corner and curve point of every size instead of carrying it between graded ones.
  std::vector<const GPoint*> points = m_turns;
  points.insert(points.end(), m_curves.begin(), m_curves.end());
  for (const GPoint* point : points) {
    GExchangeGradePoint grade;
    grade.at = Mm(point->x, point->y);
    for (int i = 0; i < group.GetSizeCount(); ++i) grade.shifts.push_back(PlaceOf(*point, &places[i]) - grade.at);
    // A size graded beyond the range of a number has no rule to give.
    if (AllFinite(grade.shifts)) result.gradePoints.push_back(std::move(grade));
  }
}

bool GPieceCollector::Collect(GExchangePiece& result) const {
  result.name = m_piece.GetName().str();
  result.category = Category();
  const GCoordinate frame = m_piece.GetCoordinate();
  result.origin = Mm(frame.x, frame.y);
  result.angle = frame.angle;
  const bool placed = AllFinite({result.origin}) && std::isfinite(result.angle);
  const GMarkGroup* group = m_piece.GetPatternMark();
  if (placed && group && m_piece.GetMakData() && group->GetSizeCount() > 0 && Grade(*group, result)) return true;
  GExchangeSize piece;
  if (!placed || !Size(m_piece, m_piece.GetPatternSew(), nullptr, piece)) {
    m_skipped.push_back("piece \"" + result.name +
                        "\": no closed boundary of three points or more with every coordinate finite in mm");
    return false;
  }
  result.sizes.push_back(std::move(piece));
  return true;
}

bool GPieceCollector::Grade(const GMarkGroup& group, GExchangePiece& result) const {
  // The sizes as the piece's grading makes them now, whether or not its nest was regenerated
  // since the last change; the base size is the piece as it stands (the nest's base size
  // differs from it only by the piece's shrinkage).
  const GSewOutline* sew = m_piece.GetPatternSew();
  const GMarkNestBuilder builder(m_piece, *m_piece.GetMakData(), group);
  std::vector<std::unique_ptr<GOutline>> outlines, cutLines;
  builder.Build(sew, outlines, cutLines);
  const int count = group.GetSizeCount();
  std::vector<Places> places;
  GExchangePiece graded = result;
  for (int i = 0; i < count; ++i) {
    places.push_back(builder.PointPlaces(i));
    graded.sizeRange.push_back(group.GetSizeName(i).str());
  }
  graded.rangeBase = group.GetBaseIndex();
  bool hasBase = false;
  for (int i = 0; i < count; ++i) {
    GExchangeSize size;
    size.name = group.GetSizeName(i).str();
    const size_t k = static_cast<size_t>(i);
    const bool base = i == graded.rangeBase;
    const GPolyline* cutLine = base ? sew : sew && k < cutLines.size() ? cutLines[k].get() : nullptr;
    const GPolyline* outline = base ? &m_piece : k < outlines.size() ? outlines[k].get() : nullptr;
    const bool built = outline && (!sew || cutLine) && Size(*outline, cutLine, base ? nullptr : &places[k], size);
    if (!built) {
      m_skipped.push_back("piece \"" + result.name + "\", size \"" + size.name + "\": the size cannot be graded");
      continue;
    }
    if (base) {
      graded.baseIndex = static_cast<int>(graded.sizes.size());
      hasBase = true;
    }
    graded.sizes.push_back(std::move(size));
  }
  // Without its base size the piece goes out as it stands, ungraded.
  if (!hasBase) return false;
  GradePoints(group, places, graded);
  result = std::move(graded);
  return true;
}

}  // namespace

GExchangeDocument GExchangePieces::Collect(const GDocument& document) {
  GExchangeDocument result;
  for (int l = 0; l < document.GetLayerCount(); ++l) {
    const GLayer* layer = document.GetLayer(l);
    if (!layer) continue;
    for (const GPattern* piece : layer->GetPatterns()) {
      GExchangePiece exported;
      if (piece && GPieceCollector(*piece, *layer, result.skipped).Collect(exported)) {
        result.pieces.push_back(std::move(exported));
      }
    }
  }
  return result;
}
