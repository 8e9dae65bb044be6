/*
 * Turns a parsed drawing into pieces in centimetres, with outline, marks, grain line and, where
 * the file gives them, graded sizes. GDrawingReader settles the unit and the sample size, makes a
 * GBlockReading for each usable block and groups the blocks that are sizes of one piece. For each
 * group a GPieceReader on the base size yields the outline, then the grading comes from the other
 * sizes or the rule table, then the marks are read. Marks come after grading because placing a
 * notch can insert an outline vertex, whose shifts are worked out from its neighbours'. Problems
 * go as notes into one list the readers share.
 */
#include "exchange/GDxfImportPieces.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "exchange/GAamaLayer.h"
#include "exchange/GDxfImportCurves.h"
#include "host/document/GMarkGroup.h"
#include "plane/GPolylineSampling.h"
#include "support/GQuoted.h"

namespace {

// Most notches, drill holes, internal lines and rule numbers one piece takes of each kind.
constexpr int kMaxMarks = 10000;
// How far a notch drawn on the cut line of a piece whose outline is its sew line may lie from
// the outline, cm: one seam allowance.
constexpr double kNotchReach = 5.0;
// A notch this close to the outline (cm) marks the outline there.
constexpr double kNotchSnap = 0.01;

// Finds the nearest of a set of positions within kSamePlace, in constant time per look-up.
class GPlaceGrid {
 public:
  // Indices are the caller's, here positions in a chain's vertex list, so inserting a vertex makes
  // the grid stale and it has to be built again.
  void Add(GVec2 at, int index) { m_cells[Key(Cell(at.x), Cell(at.y))].push_back({at, index}); }
  // The index of the nearest position within kSamePlace, or -1.
  int Find(GVec2 at) const {
    // A cell is kSamePlace wide, so a position within that distance lies in the same cell or one
    // of its eight neighbours. Places at 0.9 and 1.1 times kSamePlace fall in cells 0 and 1
    // although they are close, which is why one cell is not enough.
    const long long cx = Cell(at.x), cy = Cell(at.y);
    int found = -1;
    double best = GDxfImportPieces::kSamePlace;
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        auto cell = m_cells.find(Key(cx + dx, cy + dy));
        if (cell == m_cells.end()) continue;
        for (const auto& [place, index] : cell->second) {
          const double d = (place - at).Length();
          // Starting `best` at kSamePlace makes the limit inclusive, and at equal distance the
          // entry met later wins.
          if (d <= best) {
            best = d;
            found = index;
          }
        }
      }
    }
    return found;
  }

 private:
  struct Entry {
    GVec2 at;
    int index;
  };
  // Rounding down rather than toward zero keeps the cells on both sides of zero the same width.
  static long long Cell(double v) { return static_cast<long long>(std::floor(v / GDxfImportPieces::kSamePlace)); }
  static unsigned long long Key(long long x, long long y) {
    // Two cells may share a key, since the product wraps and the parts are merged. That does no
    // harm, because Find measures the real distance to every entry it meets.
    return static_cast<unsigned long long>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<unsigned long long>(y);
  }
  std::unordered_map<unsigned long long, std::vector<Entry>> m_cells;
};

std::string Lower(std::string text) {
  // The parameter is unsigned because tolower is undefined for negative values, which a plain char
  // can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value of a piece text "Key: value" (the key in any case), or nullopt.
std::optional<std::string> Field(const std::string& text, const std::string& key) {
  // Only the first colon splits the text, so "Size: 12:30" has the value "12:30". The caller must
  // give `key` in lower case, as only the text's side is lowered. A text with nothing after the
  // colon yields an empty string, not nullopt.
  const auto colon = text.find(':');
  if (colon == std::string::npos || Lower(Trim(text.substr(0, colon))) != key) return std::nullopt;
  return Trim(text.substr(colon + 1));
}

// The rule number of a text "# N", or nullopt.
std::optional<int> RuleNumber(const std::string& text) {
  const std::string t = Trim(text);
  if (t.size() < 2 || t[0] != '#') return std::nullopt;
  const std::string digits = Trim(t.substr(1));
  int number = 0;
  // The whole rest must be one number that fits an int: "# 12" gives 12, while "# 12a" stops
  // before the end, "# -3" is negative and a number too long for int sets the error, so all three
  // are refused.
  auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || last != digits.data() + digits.size() || number < 0) {
    return std::nullopt;
  }
  return number;
}

// Centimetres per unit of the drawing: a "Units:" text decides, else the header.
double CmPerUnit(const GDxfDrawing& drawing) {
  // The first text with a known unit wins, looking outside the blocks before the blocks in file
  // order. An unknown unit name does not end the search.
  auto fromText = [](const GDxfBlock& block) -> std::optional<double> {
    for (const GDxfTextEntity& text : block.texts) {
      if (auto units = Field(text.text, "units")) {
        const std::string u = Lower(*units);
        if (u == "english" || u == "inch" || u == "inches") return 2.54;
        if (u == "metric" || u == "mm" || u == "millimetres" || u == "millimeters") return 0.1;
      }
    }
    return std::nullopt;
  };
  if (auto cm = fromText(drawing.loose)) return *cm;
  for (const GDxfBlock& block : drawing.blocks) {
    if (auto cm = fromText(block)) return *cm;
  }
  switch (drawing.insUnits) {
    case 1: return 2.54;
    case 5: return 1.0;
    // Millimetres serve for an unstated unit and for every code not listed above.
    default: return 0.1;
  }
}

std::string LineOf(int line) { return "line " + std::to_string(line); }

std::string Entities(int count) { return std::to_string(count) + (count == 1 ? " entity" : " entities"); }

// One block's reading: the piece's texts, its frame and the map from the file's coordinates.
struct GBlockReading {
  // Borrowed from the drawing, which must outlive the reading.
  const GDxfBlock* block = nullptr;
  std::string pieceName;
  std::string size;
  // Where the piece stands in the drawing. Local does not apply it: the piece's points stay
  // relative to the block's base point and the frame is handed on beside them.
  GCoordinate frame;
  double cm = 0.1;
  // How notes name this block; each note of a GPieceReader starts with it.
  std::string place;

  // A block position in the piece's frame, cm; nullopt beyond kMaxCoordinate.
  std::optional<GVec2> Local(GVec2 at) const {
    const GVec2 local = (at - block->base) * cm;
    // The finiteness tests are needed beside the range tests because a NaN compares false with
    // everything and would pass as being in range.
    if (!std::isfinite(local.x) || !std::isfinite(local.y) || std::abs(local.x) > GDxfImportPieces::kMaxCoordinate ||
        std::abs(local.y) > GDxfImportPieces::kMaxCoordinate) {
      return std::nullopt;
    }
    return local;
  }
};

class GPieceReader {
 public:
  // Keeps references to both arguments, so the reading and the list of notes must outlive the
  // reader. A reader serves one block; a piece with several sizes gets one for each size that is
  // read.
  GPieceReader(const GBlockReading& reading, std::vector<std::string>& notes) : m_r(reading), m_notes(notes) {}

  void Note(const std::string& what) { m_notes.push_back(m_r.place + ": " + what); }

  // The polyline of the outline: the sew line when there is one, else the boundary.
  const GDxfPolylineEntity* OutlinePolyline() {
    const GDxfPolylineEntity* boundary = nullptr;
    const GDxfPolylineEntity* sewLine = nullptr;
    // The first polyline on each layer counts; later ones on the same layer do not replace it.
    for (const GDxfPolylineEntity& polyline : m_r.block->polylines) {
      const auto layer = ParseAamaLayer(polyline.layer);
      if (layer == GAamaLayer::Boundary && !boundary) boundary = &polyline;
      if (layer == GAamaLayer::SewLines && !sewLine) sewLine = &polyline;
    }
    if (!boundary && !sewLine) {
      Note("no boundary (a polyline on layer 1)");
      return nullptr;
    }
    return sewLine ? sewLine : boundary;
  }

  // The outline's vertices in the piece's frame, without repeats; nullopt (with a note) when
  // the polyline is open, too large, out of range or has no area.
  std::optional<std::vector<GVec2>> OutlineVertices(const GDxfPolylineEntity& polyline) {
    const std::string what = "the outline at " + LineOf(polyline.line);
    if (polyline.vertices.size() > static_cast<size_t>(GDxfImportPieces::kMaxVertices)) {
      Note(what + " has " + std::to_string(polyline.vertices.size()) + " vertices, more than " +
           std::to_string(GDxfImportPieces::kMaxVertices));
      return std::nullopt;
    }
    std::optional<std::vector<GVec2>> vertices = LocalVertices(polyline, what);
    if (!vertices) return std::nullopt;
    // Many outlines repeat their first vertex at the end, as A B C D A. That closes the polyline
    // even without its closed flag, and the repeat is then removed to leave A B C D, as the chain
    // itself links its last vertex to its first.
    const bool ends = vertices->size() > 1 && (vertices->front() - vertices->back()).Length() <= GDxfImportPieces::kSamePlace;
    if (!polyline.closed && !ends) {
      Note(what + " is open (not closed and its ends apart)");
      return std::nullopt;
    }
    if (ends) vertices->pop_back();
    // Counted after the repeats are gone, so A B A does not pass as three vertices.
    if (vertices->size() < 3) {
      Note(what + " has fewer than three distinct vertices");
      return std::nullopt;
    }
    if (polyline.bulged) Note(what + " has arc segments, read as straight");
    return vertices;
  }

  // The polyline's vertices in the piece's frame, consecutive repeats dropped.
  std::optional<std::vector<GVec2>> LocalVertices(const GDxfPolylineEntity& polyline, const std::string& what) {
    std::vector<GVec2> vertices;
    for (GVec2 at : polyline.vertices) {
      const std::optional<GVec2> local = m_r.Local(at);
      if (!local) {
        Note(what + " has a coordinate beyond " + Range());
        return std::nullopt;
      }
      // Compared with the last vertex kept, not the last one read, so a run of tiny steps cannot
      // vanish as a whole: steps of 0.6 kSamePlace at 0, 0.6 and 1.2 keep 0 and 1.2.
      if (!vertices.empty() && (vertices.back() - *local).Length() <= GDxfImportPieces::kSamePlace) continue;
      vertices.push_back(*local);
    }
    return vertices;
  }

  // The literal is split because a hex escape takes all the hex digits that follow, so the "10"
  // would be read as part of it.
  static std::string Range() { return "\xC2\xB1" "10 km"; }

  // Marks the vertices by the turn points (layer 2) and curve points (layer 3) on them: a turn
  // point makes a corner, a curve point a point of a curve, and a vertex with neither is a
  // sample of a curve. Without any mark on the chain every vertex is a corner; an open
  // chain's ends always are.
  void MarkCurves(GImportedChain& chain, const GPlaceGrid& grid) {
    // Marks are gathered first and applied afterwards, since a vertex may carry both kinds and the
    // points come in any order.
    std::vector<int> turn(chain.vertices.size(), 0), curve(chain.vertices.size(), 0);
    bool marked = false;
    for (const GDxfPointEntity& point : m_r.block->points) {
      const auto layer = ParseAamaLayer(point.layer);
      if (layer != GAamaLayer::TurnPoints && layer != GAamaLayer::CurvePoints) continue;
      const std::optional<GVec2> local = m_r.Local(point.at);
      const int index = local ? grid.Find(*local) : -1;
      // A point on no vertex of this chain is passed over without a note: the block's points serve
      // its outline and its internal lines alike, so most chains see points that belong to
      // another.
      if (index < 0) continue;
      (layer == GAamaLayer::TurnPoints ? turn : curve)[index] = 1;
      marked = true;
    }
    if (!marked) return;
    for (size_t i = 0; i < chain.vertices.size(); ++i) {
      // A turn point outweighs a curve point on the same vertex. With turn points on vertices 0
      // and 4 and a curve point on 2, vertices 0 and 4 are corners, 2 is a curve point, and 1 and
      // 3 are samples.
      chain.vertices[i].curve = !turn[i];
      chain.vertices[i].sample = !turn[i] && !curve[i];
    }
    if (!chain.closed) {
      // Rebuilding the vertex from its position alone clears whatever the marks set. The chain has
      // vertices here, since some point was found on one.
      for (GImportedVertex* end : {&chain.vertices.front(), &chain.vertices.back()}) *end = GImportedVertex{end->at};
    }
  }

  static GPlaceGrid GridOf(const GImportedChain& chain) {
    GPlaceGrid grid;
    for (size_t i = 0; i < chain.vertices.size(); ++i) grid.Add(chain.vertices[i].at, static_cast<int>(i));
    return grid;
  }

  void ReadMarks(GImportedPiece& piece) {
    // The lines and points are sorted by layer first, and only then are notches placed on the
    // outline. NotchPlace and DistanceToOutline thus measure against the outline as it was read,
    // before any vertex is inserted. Shifts must already be set when this runs.
    int extraGrains = 0;
    std::map<std::string, int> otherLayers;
    GPlaceGrid grid = GridOf(piece.outline);
    std::map<std::string, int> dropped;
    // Adds a place while the list has room and counts the rest for one note at the end. Notches on
    // and off the outline go to separate lists, so the limit applies to each.
    auto take = [&](std::vector<GVec2>& list, GVec2 at, const char* kind) {
      if (list.size() < static_cast<size_t>(kMaxMarks)) {
        list.push_back(at);
      } else {
        ++dropped[kind];
      }
    };
    std::vector<GVec2> notchPlaces, offOutline;
    // With a sew line, the boundary is the cut line, and notches start on it.
    const bool cutLine = std::any_of(m_r.block->polylines.begin(), m_r.block->polylines.end(),
                                     [](const GDxfPolylineEntity& p) { return ParseAamaLayer(p.layer) == GAamaLayer::SewLines; });
    for (const GDxfLineEntity& line : m_r.block->lines) {
      const auto layer = ParseAamaLayer(line.layer);
      const std::optional<GVec2> from = m_r.Local(line.from), to = m_r.Local(line.to);
      if (!from || !to) {
        Note("the line at " + LineOf(line.line) + " has a coordinate beyond " + Range() + ": skipped");
        continue;
      }
      if (layer == GAamaLayer::Notches) {
        const std::optional<GVec2> on = NotchPlace(piece.outline, *from, *to, cutLine);
        take(on ? notchPlaces : offOutline, on ? *on : *from, "notches");
      } else if (layer == GAamaLayer::GrainLine) {
        // A line without length gives no direction, so it does not become the grain line and a
        // later one still can.
        if (piece.hasGrain || (*to - *from).Length() <= 0.0) {
          ++extraGrains;
          continue;
        }
        piece.hasGrain = true;
        // The direction is the one drawn: the line's first point is the end, its second the head.
        piece.grainEnd = *from;
        piece.grainHead = *to;
      } else if (layer == GAamaLayer::InternalLines) {
        if (piece.internals.size() < static_cast<size_t>(kMaxMarks)) {
          piece.internals.push_back(GImportedChain{{{*from, false}, {*to, false}}, false});
        } else {
          ++dropped["internal lines"];
        }
      } else {
        ++otherLayers[line.layer];
      }
    }
    for (const GDxfPointEntity& point : m_r.block->points) {
      const auto layer = ParseAamaLayer(point.layer);
      if (layer == GAamaLayer::TurnPoints || layer == GAamaLayer::CurvePoints) continue;
      const std::optional<GVec2> at = m_r.Local(point.at);
      if (!at) {
        Note("the point at " + LineOf(point.line) + " has a coordinate beyond " + Range() + ": skipped");
        continue;
      }
      if (layer == GAamaLayer::Notches) {
        // A point has no direction to follow, so unlike a notch line it is on the outline only
        // when it lies within kNotchSnap of it, and is otherwise kept as a free notch.
        const bool on = DistanceToOutline(piece.outline, *at) <= kNotchSnap;
        take(on ? notchPlaces : offOutline, *at, "notches");
      } else if (layer == GAamaLayer::DrillHoles) {
        take(piece.drillHoles, *at, "drill holes");
      } else {
        ++otherLayers[point.layer];
      }
    }
    ReadInternalPolylines(piece, otherLayers, dropped);
    // The places are positions, not indices, so they stay valid while earlier ones insert
    // vertices. The indices already in `notches` are kept right by PlaceOnOutline itself.
    for (GVec2 place : notchPlaces) piece.notches.push_back(PlaceOnOutline(piece, grid, place));
    piece.freeNotches = std::move(offOutline);
    for (const auto& [kind, count] : dropped) {
      Note(std::to_string(count) + " " + kind + " beyond the first " + std::to_string(kMaxMarks) + " dropped");
    }
    if (extraGrains) Note(std::to_string(extraGrains) + " more grain lines: only the first kept");
    for (const auto& [layer, count] : otherLayers) {
      Note(Entities(count) + " on layer " + GQuoted::Of(layer) + " not imported");
    }
    for (const auto& [kind, skipped] : m_r.block->skipped) {
      Note(kind + ": " + Entities(skipped.count) + " skipped (the first at " + LineOf(skipped.firstLine) + ")");
    }
  }

  void ReadInternalPolylines(GImportedPiece& piece, std::map<std::string, int>& otherLayers,
                             std::map<std::string, int>& dropped) {
    // This repeats the choice made for the outline, so it adds no second note about a missing
    // boundary: a block without one never gets as far as its marks.
    const GDxfPolylineEntity* outline = OutlinePolyline();
    for (const GDxfPolylineEntity& polyline : m_r.block->polylines) {
      const auto layer = ParseAamaLayer(polyline.layer);
      if (&polyline == outline || layer == GAamaLayer::Boundary || layer == GAamaLayer::SewLines) continue;
      if (layer != GAamaLayer::InternalLines) {
        ++otherLayers[polyline.layer];
        continue;
      }
      const std::string what = "the internal line at " + LineOf(polyline.line);
      if (piece.internals.size() >= static_cast<size_t>(kMaxMarks)) {
        ++dropped["internal lines"];
        continue;
      }
      if (polyline.vertices.size() > static_cast<size_t>(GDxfImportPieces::kMaxVertices)) {
        Note(what + " has more than " + std::to_string(GDxfImportPieces::kMaxVertices) + " vertices: skipped");
        continue;
      }
      std::optional<std::vector<GVec2>> vertices = LocalVertices(polyline, what);
      if (!vertices) continue;
      // A closed line is written out back to its start, A B C becoming A B C A. With only two
      // vertices it would just run back over itself, so it stays a single segment.
      if (polyline.closed && vertices->size() > 2) vertices->push_back(vertices->front());
      // Dropping repeats can leave a single vertex, which makes no line.
      if (vertices->size() < 2) continue;
      GImportedChain chain;
      for (GVec2 at : *vertices) chain.vertices.push_back({at, false});
      // The grid has to come from this chain, since MarkCurves uses the indices it finds on the
      // chain's own vertices.
      MarkCurves(chain, GridOf(chain));
      piece.internals.push_back(std::move(chain));
    }
  }

  // Where a notch line marks the outline: the end that lies on it, or, for a line drawn from
  // outside the cut line of a piece whose outline is its sew line (`cutLine`), the first outline
  // vertex the line, run on through its second end, passes through, else where it first
  // meets the outline; nullopt for a notch that marks a place off the outline: its first end.
  static std::optional<GVec2> NotchPlace(const GImportedChain& outline, GVec2 from, GVec2 to, bool cutLine) {
    const double dFrom = DistanceToOutline(outline, from), dTo = DistanceToOutline(outline, to);
    // When both ends lie within kNotchSnap the nearer one is taken, and the first end if they are
    // equally near.
    if (std::min(dFrom, dTo) <= kNotchSnap) return dFrom <= dTo ? from : to;
    // Only a line that starts outside the outline can be a notch drawn from the cut line inward.
    // On nullopt ReadMarks keeps the first end as a free notch.
    if (!cutLine || Inside(outline, from)) return std::nullopt;
    const GVec2 direction = (to - from).Unit();
    std::optional<GVec2> vertex;
    double nearestVertex = INFINITY;
    for (const GImportedVertex& v : outline.vertices) {
      const double along = (v.at - from).Dot(direction);
      if (along > 0.0 && along < nearestVertex && std::abs((v.at - from).Cross(direction)) <= GDxfImportPieces::kSamePlace) {
        nearestVertex = along;
        vertex = v.at;
      }
    }
    if (vertex) return vertex;
    const size_t n = outline.vertices.size();
    // Starting at the reach rather than at infinity makes the loop ignore meetings farther than 5
    // cm from the line's first end, and lowering it at each hit leaves the first meeting.
    double nearest = kNotchReach;
    std::optional<GVec2> met;
    for (size_t i = 0; i < n && direction.Length() > 0.0; ++i) {
      const GVec2 a = outline.vertices[i].at, edge = outline.vertices[(i + 1) % n].at - a;
      GVec2 at;
      if (!GVec2::Intersect(from, direction, a, edge, at)) continue;
      // As `direction` has unit length, `along` is a distance in cm, while `t` is a fraction of
      // the edge. A notch from (0,-1) to (0,-0.5) under an edge from (-2,0) to (2,0) meets it at
      // (0,0) with `along` 1 and `t` 0.5, so it counts.
      const double along = (at - from).Dot(direction);
      const double t = (at - a).Dot(edge) / edge.Dot(edge);
      if (along >= 0.0 && along <= nearest && t >= 0.0 && t <= 1.0) {
        nearest = along;
        met = at;
      }
    }
    return met;
  }

  // Whether the point lies inside the closed chain (crossings of a ray to the right).
  static bool Inside(const GImportedChain& outline, GVec2 p) {
    bool inside = false;
    const size_t n = outline.vertices.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const GVec2 a = outline.vertices[i].at, b = outline.vertices[j].at;
      // Comparing strictly on both ends counts a vertex level with the point for one of two edges
      // that pass through it, not both. It also means the edge is not horizontal, so the division
      // is by a nonzero height.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
  }

  static double DistanceToOutline(const GImportedChain& outline, GVec2 at) {
    double best = INFINITY;
    const size_t n = outline.vertices.size();
    for (size_t i = 0; i < n; ++i) {
      best = std::min(best, DistanceToSegment(at, outline.vertices[i].at, outline.vertices[(i + 1) % n].at));
    }
    return best;
  }

  static double DistanceToSegment(GVec2 p, GVec2 a, GVec2 b) {
    const GVec2 d = b - a;
    const double l2 = d.Dot(d);
    // Clamping keeps the foot on the segment. For p (5,1) and the segment (0,0) to (4,0), 20/16 is
    // cut to 1 and the distance is taken to the end (4,0), about 1.41. A segment without length is
    // measured as its first point.
    const double t = l2 > 0.0 ? std::clamp((p - a).Dot(d) / l2, 0.0, 1.0) : 0.0;
    return (a + d * t - p).Length();
  }

  // The outline vertex at a place on the outline: an existing one, else one inserted on the
  // nearest edge, its shifts taken in proportion (and the grid of the vertices made anew).
  static int PlaceOnOutline(GImportedPiece& piece, GPlaceGrid& grid, GVec2 place) {
    const int found = grid.Find(place);
    if (found >= 0) return found;
    std::vector<GImportedVertex>& v = piece.outline.vertices;
    const size_t n = v.size();
    size_t edge = 0;
    double best = INFINITY;
    for (size_t i = 0; i < n; ++i) {
      const double d = DistanceToSegment(place, v[i].at, v[(i + 1) % n].at);
      if (d < best) {
        best = d;
        edge = i;
      }
    }
    const GVec2 a = v[edge].at, d = v[(edge + 1) % n].at - a;
    const double t = std::clamp((place - a).Dot(d) / d.Dot(d), 0.0, 1.0);
    // The place may lie slightly off the outline, so its foot on the edge can fall on an end that
    // Find was too far away to match. Taking that vertex avoids two neighbours within kSamePlace
    // of each other.
    if (t * d.Length() <= GDxfImportPieces::kSamePlace) return static_cast<int>(edge);
    if ((1.0 - t) * d.Length() <= GDxfImportPieces::kSamePlace) return static_cast<int>((edge + 1) % n);
    const bool curved = v[edge].curve && v[(edge + 1) % n].curve;
    // On an edge from vertex 2 at (0,0) to vertex 3 at (10,0), the place (4,0.005) gives t 0.4 and
    // a new vertex 3 at (4,0). On the closing edge the new vertex goes to the end of the list, so
    // vertex 0 keeps its index.
    v.insert(v.begin() + static_cast<long>(edge) + 1, GImportedVertex{a + d * t, curved});
    if (!piece.shifts.empty()) {
      const std::vector<GVec2>& s0 = piece.shifts[edge];
      const std::vector<GVec2>& s1 = piece.shifts[(edge + 1) % n];
      std::vector<GVec2> shift;
      // Shifts of (1,0) and (2,0) at the ends give (1.4,0) at t 0.4. If either end has no shifts
      // the new vertex gets an empty entry too, which keeps one entry per vertex.
      if (!s0.empty() && !s1.empty()) {
        for (size_t k = 0; k < s0.size(); ++k) shift.push_back(s0[k] + (s1[k] - s0[k]) * t);
      }
      piece.shifts.insert(piece.shifts.begin() + static_cast<long>(edge) + 1, shift);
    }
    // Notches placed earlier hold indices, and those behind the new vertex have moved up by one.
    // The new notch is not in the list yet; the caller adds it from the returned index.
    for (int& notch : piece.notches) {
      if (notch > static_cast<int>(edge)) ++notch;
    }
    grid = GridOf(piece.outline);
    return static_cast<int>(edge) + 1;
  }

  // The rule numbers at outline vertices ("# N" texts placed on them).
  std::vector<int> RuleNumbers(const GImportedChain& outline) {
    // One entry per outline vertex, with -1 for no rule; RuleNumber refuses negatives, so the two
    // cannot be confused. Of several numbers on one vertex the last in the file stays.
    std::vector<int> numbers(outline.vertices.size(), -1);
    const GPlaceGrid grid = GridOf(outline);
    int away = 0;
    for (const GDxfTextEntity& text : m_r.block->texts) {
      const std::optional<int> number = RuleNumber(text.text);
      if (!number) continue;
      const std::optional<GVec2> at = m_r.Local(text.at);
      const int index = at ? grid.Find(*at) : -1;
      if (index < 0) {
        ++away;
        continue;
      }
      numbers[index] = *number;
    }
    if (away) Note(std::to_string(away) + " rule numbers lie on no outline vertex: skipped");
    return numbers;
  }

 private:
  const GBlockReading& m_r;
  std::vector<std::string>& m_notes;
};

// The outline chain of a block: turned clockwise when `reversed` is unset (which then says
// whether the file's order was turned), else turned as `reversed` says (a size as its base size).
std::optional<GImportedChain> ReadOutline(GPieceReader& reader, std::optional<bool>& reversed) {
  const GDxfPolylineEntity* polyline = reader.OutlinePolyline();
  if (!polyline) return std::nullopt;
  std::optional<std::vector<GVec2>> vertices = reader.OutlineVertices(*polyline);
  if (!vertices) return std::nullopt;
  if (!reversed) {
    std::vector<double> xs, ys;
    for (GVec2 v : *vertices) {
      xs.push_back(v.x);
      ys.push_back(v.y);
    }
    // The sign tells the winding: above zero is counter-clockwise, and zero means there is no area
    // to tell a winding from.
    const int direction = GPolylineSampling::Direction(xs.data(), ys.data(), static_cast<int>(xs.size()));
    if (direction == 0) {
      reader.Note("the outline at " + LineOf(polyline->line) + " has no area");
      return std::nullopt;
    }
    reversed = direction > 0;  // the host's outlines run clockwise
  }
  // The first vertex stays in place while the rest turn round, A B C D becoming A D C B, so the
  // outline still starts where the file starts it.
  if (*reversed) std::reverse(vertices->begin() + 1, vertices->end());
  GImportedChain chain;
  chain.closed = true;
  for (GVec2 at : *vertices) chain.vertices.push_back({at, false});
  return chain;
}

GBlockReading ReadingOf(const GDxfBlock& block, const GDxfDrawing& drawing, double cm) {
  GBlockReading reading;
  reading.block = &block;
  reading.cm = cm;
  reading.pieceName = block.name.empty() ? "Piece" : block.name;
  reading.place = block.name.empty() ? "the entities outside blocks" : "block " + GQuoted::Of(block.name) + " (" + LineOf(block.line) + ")";
  for (const GDxfTextEntity& text : block.texts) {
    // An empty value leaves the block's name in place, and of several such texts the last counts.
    if (auto name = Field(text.text, "piece name"); name && !name->empty()) reading.pieceName = *name;
    if (auto size = Field(text.text, "size"); size && !size->empty()) reading.size = *size;
  }
  // Without a usable INSERT the piece stands at its own base point, unrotated.
  reading.frame = GCoordinate(block.base.x * cm, block.base.y * cm);
  for (const GDxfInsert& insert : drawing.inserts) {
    if (insert.block != block.name) continue;
    const GVec2 at = insert.at * cm;
    if (std::isfinite(at.x) && std::isfinite(at.y) && std::abs(at.x) <= GDxfImportPieces::kMaxCoordinate &&
        std::abs(at.y) <= GDxfImportPieces::kMaxCoordinate && std::isfinite(insert.angle)) {
      // The remainder keeps the sign of the angle, so -450 degrees becomes -90.
      reading.frame = GCoordinate(at.x, at.y, std::fmod(insert.angle, 360.0));
    }
    // The block's first INSERT decides even when its position is out of range; later ones are not
    // tried.
    break;
  }
  return reading;
}

bool HoldsAnything(const GDxfBlock& block) {
  // A block with only skipped entities counts as holding something, so it gets a note about its
  // missing boundary rather than being passed over.
  return !block.polylines.empty() || !block.points.empty() || !block.lines.empty() || !block.texts.empty() ||
         !block.skipped.empty();
}

class GDrawingReader {
 public:
  GDrawingReader(const GDxfDrawing& drawing, const GAamaRuleTable* rules) : m_drawing(drawing), m_rules(rules) {}

  GImportedPieces Read() {
    const double cm = CmPerUnit(m_drawing);
    // Must be complete before the grouping below, because the groups hold pointers into it and a
    // vector that grows may move its elements.
    std::vector<GBlockReading> readings;
    for (const GDxfBlock& block : m_drawing.blocks) {
      if (!block.name.empty() && block.name[0] == '*') continue;  // the model and paper spaces
      if (HoldsAnything(block)) readings.push_back(ReadingOf(block, m_drawing, cm));
    }
    // Entities outside the blocks make a piece only if they include a boundary. Otherwise just the
    // kinds skipped among them are noted.
    if (HoldsBoundary(m_drawing.loose)) {
      readings.push_back(ReadingOf(m_drawing.loose, m_drawing, cm));
    } else {
      NoteLooseSkips();
    }
    FindSampleSize();
    // The blocks of one piece (its sizes) in file order, grouped under the piece's name; a size
    // that the group already has starts another piece of the same name.
    std::vector<std::vector<const GBlockReading*>> groups;
    std::map<std::string, size_t> groupOf;
    for (const GBlockReading& reading : readings) {
      // A block without a size is always a piece of its own. Blocks of one name with sizes S, M,
      // L, S, M give two pieces: the second S starts a new group, and the name then leads to that
      // group, so the second M joins it.
      auto it = groupOf.find(reading.pieceName);
      const bool repeated = it != groupOf.end() && std::any_of(groups[it->second].begin(), groups[it->second].end(),
                                                               [&](const GBlockReading* r) { return r->size == reading.size; });
      if (reading.size.empty() || it == groupOf.end() || repeated) {
        groups.push_back({&reading});
        if (!reading.size.empty()) groupOf[reading.pieceName] = groups.size() - 1;
      } else {
        groups[it->second].push_back(&reading);
      }
    }
    for (const auto& group : groups) ReadPiece(group);
    // A member is not moved by a plain return, so the move is written out. It empties the result,
    // which makes Read a one-time call.
    return std::move(m_result);
  }

 private:
  static bool HoldsBoundary(const GDxfBlock& block) {
    return std::any_of(block.polylines.begin(), block.polylines.end(), [](const GDxfPolylineEntity& p) {
      return ParseAamaLayer(p.layer) == GAamaLayer::Boundary;
    });
  }

  void NoteLooseSkips() {
    for (const auto& [kind, skipped] : m_drawing.loose.skipped) {
      m_result.notes.push_back(kind + ": " + Entities(skipped.count) + " outside blocks skipped (the first at " +
                               LineOf(skipped.firstLine) + ")");
    }
  }

  void FindSampleSize() {
    auto find = [&](const GDxfBlock& block) {
      for (const GDxfTextEntity& text : block.texts) {
        // The last "Sample size" in the file's order wins, with blocks coming after the loose
        // entities. The blocks whose names start with '*' are searched too, though they make no
        // piece.
        if (auto size = Field(text.text, "sample size"); size && !size->empty()) m_sampleSize = *size;
      }
    };
    find(m_drawing.loose);
    for (const GDxfBlock& block : m_drawing.blocks) find(block);
  }

  void ReadPiece(const std::vector<const GBlockReading*>& sizes) {
    // Without a matching sample size the middle one is the base, and the lower of the two middles
    // for an even count: index 2 of five, index 1 of four. A match must be exact, including case.
    int base = (static_cast<int>(sizes.size()) - 1) / 2;
    for (size_t i = 0; i < sizes.size(); ++i) {
      if (!m_sampleSize.empty() && sizes[i]->size == m_sampleSize) base = static_cast<int>(i);
    }
    const GBlockReading& reading = *sizes[base];
    GPieceReader reader(reading, m_result.notes);
    // Unset, so the base size's own winding decides. ReadSizes passes the same value on, so the
    // other sizes are turned alike and their vertices still correspond.
    std::optional<bool> reversed;
    std::optional<GImportedChain> outline = ReadOutline(reader, reversed);
    if (!outline) {
      // Each way ReadOutline fails adds a note last, so the note extended here is about this
      // block. A new failure path there needs its own note, or this would extend another piece's
      // or reach into an empty list.
      m_result.notes.back() += ": piece skipped";
      return;
    }
    GImportedPiece piece;
    piece.name = reading.pieceName;
    piece.place = reading.place;
    piece.frame = reading.frame;
    piece.outline = std::move(*outline);
    reader.MarkCurves(piece.outline, GPieceReader::GridOf(piece.outline));
    GDxfImportCurves::EnsureTwoCorners(piece.outline);
    if (sizes.size() > 1) {
      ReadSizes(sizes, base, reversed, piece, reader);
    } else {
      // Rule numbers are looked up only for a piece with a single block; several sizes already
      // show the grading themselves.
      ReadRules(piece, reader);
    }
    reader.ReadMarks(piece);
    GDxfImportCurves::DropRedundantSamples(piece);
    m_result.pieces.push_back(std::move(piece));
  }

  // Every size's outline as the shifts of the base size's vertices, which correspond through
  // their turn and curve points.
  void ReadSizes(const std::vector<const GBlockReading*>& sizes, int base, std::optional<bool>& reversed,
                 GImportedPiece& piece, GPieceReader& reader) {
    if (sizes.size() > static_cast<size_t>(GMarkGroup::kMaxSizes)) {
      reader.Note("more than " + std::to_string(GMarkGroup::kMaxSizes) + " sizes: the piece is imported in its base size, ungraded");
      return;
    }
    // Holds one outline per size in the order of `sizes`, the base at its own index. Each early
    // return leaves the piece's sizes and shifts unset, so the piece goes on ungraded with its
    // marks.
    std::vector<GImportedChain> outlines;
    for (size_t s = 0; s < sizes.size(); ++s) {
      if (static_cast<int>(s) == base) {
        outlines.push_back(piece.outline);
        continue;
      }
      GPieceReader sizeReader(*sizes[s], m_result.notes);
      std::optional<GImportedChain> outline = ReadOutline(sizeReader, reversed);
      if (!outline) {
        reader.Note("the sizes do not match: the piece is imported in its base size, ungraded");
        return;
      }
      sizeReader.MarkCurves(*outline, GPieceReader::GridOf(*outline));
      outlines.push_back(std::move(*outline));
    }
    std::vector<std::vector<GVec2>> shifts;
    if (!GDxfImportCurves::GradeBySizes(piece.outline, outlines, shifts)) {
      reader.Note("the sizes have other turn and curve points than the base size: the piece is imported in its base size, ungraded");
      return;
    }
    // The sizes, base index and shifts are set together and only once the grading has succeeded,
    // so a piece is never graded in part.
    for (const GBlockReading* size : sizes) piece.sizes.push_back(size->size);
    piece.baseSize = base;
    piece.shifts = std::move(shifts);
  }

  // The rule numbers at the vertices with the rule file's table (AAMA grading).
  void ReadRules(GImportedPiece& piece, GPieceReader& reader) {
    const std::vector<int> numbers = reader.RuleNumbers(piece.outline);
    const bool numbered = std::any_of(numbers.begin(), numbers.end(), [](int n) { return n >= 0; });
    if (!numbered) return;
    // The table may be null, which matters only once a number is found. Fewer than two sizes leave
    // nothing to grade between.
    if (!m_rules || m_rules->sizes.size() < 2) {
      reader.Note("rule numbers but no rule table: the piece is imported ungraded");
      return;
    }
    // One entry per outline vertex; it stays empty where the vertex has no number or an unknown
    // one.
    std::vector<std::vector<GVec2>> shifts(numbers.size());
    int unknown = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
      if (numbers[i] < 0) continue;
      auto rule = m_rules->rules.find(numbers[i]);
      if (rule == m_rules->rules.end()) {
        ++unknown;
        continue;
      }
      // The table has its own unit, which need not be the drawing's. With 2.54 cm per unit, a
      // shift of 0.25 becomes 0.635 cm.
      for (GVec2 d : rule->second) shifts[i].push_back(d * m_rules->cmPerUnit);
    }
    if (unknown) reader.Note(std::to_string(unknown) + " rule numbers are not in the rule table: those points are not graded");
    piece.sizes = m_rules->sizes;
    piece.baseSize = m_rules->sampleSize;
    piece.shifts = std::move(shifts);
  }

  const GDxfDrawing& m_drawing;
  const GAamaRuleTable* m_rules;
  std::string m_sampleSize;
  GImportedPieces m_result;
};

}  // namespace

// `rules` may be null. Each call uses a fresh reader, so no sample size or notes carry over from
// one drawing to the next.
GImportedPieces GDxfImportPieces::Read(const GDxfDrawing& drawing, const GAamaRuleTable* rules) {
  return GDrawingReader(drawing, rules).Read();
}
