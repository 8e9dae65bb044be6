#include "host/document/GPolygonUnion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace {
using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
// Products of grid coordinates (up to 2^53 apart) need more than 64 bits to be exact.
using Wide = __int128;

struct Edge {
  IntPoint from, to;
};

bool Less(const IntPoint& a, const IntPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); }

Wide Cross(const IntPoint& o, const IntPoint& a, const IntPoint& b) {
  return static_cast<Wide>(a.X - o.X) * (b.Y - o.Y) - static_cast<Wide>(a.Y - o.Y) * (b.X - o.X);
}

Wide Dot(const IntPoint& o, const IntPoint& a, const IntPoint& b) {
  return static_cast<Wide>(a.X - o.X) * (b.X - o.X) + static_cast<Wide>(a.Y - o.Y) * (b.Y - o.Y);
}

// Whether segments ab and cd share a point.
bool SegmentsMeet(const IntPoint& a, const IntPoint& b, const IntPoint& c, const IntPoint& d) {
  const auto side = [](const IntPoint& o, const IntPoint& p, const IntPoint& q) {
    const Wide cross = Cross(o, p, q);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
  };
  const auto within = [](const IntPoint& o, const IntPoint& p, const IntPoint& q) {
    return std::min(o.X, p.X) <= q.X && q.X <= std::max(o.X, p.X) && std::min(o.Y, p.Y) <= q.Y &&
           q.Y <= std::max(o.Y, p.Y);
  };
  const int abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
  if (abc * abd < 0 && cda * cdb < 0) return true;
  return (abc == 0 && within(a, b, c)) || (abd == 0 && within(a, b, d)) || (cda == 0 && within(c, d, a)) ||
         (cdb == 0 && within(c, d, b));
}

cInt FloorDiv(cInt a, cInt b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The cells (of side `cell`) that segment ab passes through, as (column, row) pairs; a few
// more where it runs near a cell's edge.
template <typename Visit>
void ForEachCell(const IntPoint& a, const IntPoint& b, cInt cell, Visit visit) {
  const IntPoint& left = a.X <= b.X ? a : b;
  const IntPoint& right = a.X <= b.X ? b : a;
  const cInt low = std::min(a.Y, b.Y), high = std::max(a.Y, b.Y);
  const long double slope =
      left.X == right.X ? 0.0L : static_cast<long double>(right.Y - left.Y) / static_cast<long double>(right.X - left.X);
  for (cInt column = FloorDiv(left.X, cell), last = FloorDiv(right.X, cell); column <= last; ++column) {
    cInt y0 = low, y1 = high;
    if (left.X != right.X) {
      const cInt x0 = std::max(left.X, column * cell), x1 = std::min(right.X, (column + 1) * cell);
      const long double ya = left.Y + slope * static_cast<long double>(x0 - left.X);
      const long double yb = left.Y + slope * static_cast<long double>(x1 - left.X);
      // One grid step of margin covers the rounding of the heights.
      y0 = std::max(low, static_cast<cInt>(std::floor(std::min(ya, yb))) - 1);
      y1 = std::min(high, static_cast<cInt>(std::ceil(std::max(ya, yb))) + 1);
    }
    for (cInt row = FloorDiv(y0, cell), top = FloorDiv(y1, cell); row <= top; ++row) visit(column, row);
  }
}

void AddEdges(const Path& path, std::vector<Edge>& edges) {
  for (size_t i = 0, n = path.size(); i < n; ++i) {
    const IntPoint& a = path[i];
    const IntPoint& b = path[(i + 1) % n];
    if (!(a == b)) edges.push_back({a, b});
  }
}

// The edges with every pair that runs both ways between the same two points taken out: where
// two polygons share an edge, the winding number is the same on both sides of it, so what is
// left has the same winding number everywhere as all the edges.
std::vector<Edge> WithoutSharedEdges(const std::vector<Edge>& edges) {
  struct Undirected {
    IntPoint low, high;
    int sense;  // +1 from low to high, -1 back
  };
  std::vector<Undirected> undirected;
  undirected.reserve(edges.size());
  for (const Edge& e : edges) undirected.push_back(Less(e.from, e.to) ? Undirected{e.from, e.to, 1} : Undirected{e.to, e.from, -1});
  const auto key = [](const Undirected& e) { return std::tie(e.low.X, e.low.Y, e.high.X, e.high.Y); };
  std::sort(undirected.begin(), undirected.end(),
            [&key](const Undirected& a, const Undirected& b) { return key(a) < key(b); });
  std::vector<Edge> unshared;
  for (size_t i = 0; i < undirected.size();) {
    int net = 0;
    size_t j = i;
    for (; j < undirected.size() && key(undirected[j]) == key(undirected[i]); ++j) net += undirected[j].sense;
    for (; net > 0; --net) unshared.push_back({undirected[i].low, undirected[i].high});
    for (; net < 0; ++net) unshared.push_back({undirected[i].high, undirected[i].low});
    i = j;
  }
  return unshared;
}

// Order of the directions d from a point by their clockwise turn from the direction r (a turn
// of none comes last): the quarter of the turn, then the cross product within a half turn.
int TurnGroup(const IntPoint& at, const IntPoint& r, const IntPoint& d) {
  const Wide cross = Cross(at, r, d);
  if (cross < 0) return 0;
  if (cross == 0 && Dot(at, r, d) < 0) return 1;
  return cross > 0 ? 2 : 3;
}

bool TurnsLessClockwise(const IntPoint& at, const IntPoint& r, const IntPoint& a, const IntPoint& b) {
  const int ga = TurnGroup(at, r, a), gb = TurnGroup(at, r, b);
  return ga != gb ? ga < gb : Cross(at, a, b) < 0;
}

// Closed paths made of the edges (as many edges into every point as out of it). Each follows
// unused edges until it is back at its start; where several leave a point it takes the first
// clockwise from the edge it came by, so that the boundary of a region (on the left of its
// edges) comes out as loops that touch at points but never cross. Empty if the edges do not
// close.
Paths Loops(std::vector<Edge> edges) {
  const auto byStart = [](const Edge& a, const Edge& b) { return Less(a.from, b.from); };
  std::sort(edges.begin(), edges.end(), byStart);
  std::vector<char> used(edges.size(), 0);
  Paths loops;
  for (size_t start = 0; start < edges.size(); ++start) {
    if (used[start]) continue;
    Path loop;
    size_t e = start;
    while (true) {
      used[e] = 1;
      loop.push_back(edges[e].from);
      const IntPoint at = edges[e].to;
      const auto range = std::equal_range(edges.begin(), edges.end(), Edge{at, at}, byStart);
      size_t next = edges.size();
      for (auto it = range.first; it != range.second; ++it) {
        const size_t k = static_cast<size_t>(it - edges.begin());
        if (used[k] && k != start) continue;
        if (next == edges.size() || TurnsLessClockwise(at, edges[e].from, it->to, edges[next].to)) next = k;
      }
      if (next == edges.size()) return {};
      if (next == start) break;
      e = next;
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

// The slab lines: the lowest and the highest y, and between them every slabVertices-th y of
// the vertices in order.
std::vector<cInt> SlabLines(const Paths& loops, size_t slabVertices) {
  std::vector<cInt> ys;
  for (const Path& loop : loops) {
    for (const IntPoint& p : loop) ys.push_back(p.Y);
  }
  std::sort(ys.begin(), ys.end());
  std::vector<cInt> lines{ys.front()};
  for (size_t k = slabVertices; k < ys.size(); k += slabVertices) {
    if (ys[k] > lines.back() && ys[k] < ys.back()) lines.push_back(ys[k]);
  }
  if (ys.back() > lines.back()) lines.push_back(ys.back());
  return lines;
}

struct EdgeOfLoop {
  uint32_t loop, index;  // edge `index` runs from vertex index to the next
};

// Where the part of edge ab between heights low and high lies across, widened by a grid step
// for the rounding.
void SpanWithin(const IntPoint& a, const IntPoint& b, cInt low, cInt high, cInt& left, cInt& right) {
  left = std::min(a.X, b.X);
  right = std::max(a.X, b.X);
  if (a.Y == b.Y) return;
  const auto xAt = [&a, &b](cInt y) {
    const cInt clamped = std::clamp(y, std::min(a.Y, b.Y), std::max(a.Y, b.Y));
    return a.X + static_cast<long double>(b.X - a.X) * static_cast<long double>(clamped - a.Y) /
                     static_cast<long double>(b.Y - a.Y);
  };
  const long double x0 = xAt(low), x1 = xAt(high);
  left = std::max(left, static_cast<cInt>(std::floor(std::min(x0, x1))) - 1);
  right = std::min(right, static_cast<cInt>(std::ceil(std::max(x0, x1))) + 1);
}

// A run of consecutive loop edges that reach into a slab, closed outside the slab: straight
// across at its ends' heights (beyond the slab) to x = outside, and along that line. In the
// slab it winds round a point as its edges there do, plus `crossing` (+1 when it runs up
// through the slab, -1 down, else 0) for points left of all its edges in the slab.
struct Chain {
  Path path;
  cInt left, right;  // where its edges lie across within the slab
  int crossing;
};

std::vector<Chain> SlabChains(const Paths& loops, const std::vector<EdgeOfLoop>& edges, cInt low, cInt high,
                              cInt outside) {
  std::vector<Chain> chains;
  auto addRun = [&](const Path& loop, uint32_t first, size_t count) {
    const size_t n = loop.size();
    Chain chain{{}, 0, 0, 0};
    for (size_t k = 0; k < count; ++k) {
      const IntPoint& a = loop[(first + k) % n];
      const IntPoint& b = loop[(first + k + 1) % n];
      cInt left, right;
      SpanWithin(a, b, low, high, left, right);
      chain.left = k == 0 ? left : std::min(chain.left, left);
      chain.right = k == 0 ? right : std::max(chain.right, right);
      chain.path.push_back(a);
    }
    if (count < n) {
      const IntPoint start = loop[first], end = loop[(first + count) % n];
      chain.path.push_back(end);
      chain.path.push_back({outside, end.Y});
      chain.path.push_back({outside, start.Y});
      chain.crossing = start.Y < low && end.Y > high ? 1 : (start.Y > high && end.Y < low ? -1 : 0);
    }
    chains.push_back(std::move(chain));
  };
  for (size_t k = 0; k < edges.size();) {
    // The runs of one loop: consecutive indices; a run at its end joins one at its start.
    const uint32_t loop = edges[k].loop;
    std::vector<std::pair<uint32_t, size_t>> runs;  // first edge, count
    size_t m = k;
    for (; m < edges.size() && edges[m].loop == loop; ++m) {
      if (!runs.empty() && edges[m].index == runs.back().first + runs.back().second) {
        ++runs.back().second;
      } else {
        runs.emplace_back(edges[m].index, 1);
      }
    }
    const size_t n = loops[loop].size();
    if (runs.size() > 1 && runs.front().first == 0 && runs.back().first + runs.back().second == n) {
      runs.back().second += runs.front().second;
      runs.erase(runs.begin());
    }
    for (const auto& [first, count] : runs) addRun(loops[loop], first, count);
    k = m;
  }
  return chains;
}

Path Rectangle(cInt left, cInt low, cInt right, cInt high) {
  return {{left, low}, {right, low}, {right, high}, {left, high}};
}

// The slab's part of the union, in cells side by side: each group of chains whose edges in
// the slab overlap across is united in the cell it spans, with the crossings of the chains
// right of it added as whole layers of the cell; between the groups the winding number is
// that of the crossings alone, so a gap is wholly in or wholly out.
void AddSlabPieces(std::vector<Chain> chains, cInt low, cInt high, std::vector<Path>& pieces,
                   std::vector<cInt>& sides) {
  std::sort(chains.begin(), chains.end(), [](const Chain& a, const Chain& b) { return a.left < b.left; });
  struct Cell {
    size_t first, last;  // chains [first, last)
    cInt left, right;
  };
  std::vector<Cell> cells;
  for (size_t k = 0; k < chains.size(); ++k) {
    if (!cells.empty() && chains[k].left <= cells.back().right) {
      cells.back().last = k + 1;
      cells.back().right = std::max(cells.back().right, chains[k].right);
    } else {
      cells.push_back({k, k + 1, chains[k].left, chains[k].right});
    }
  }
  for (const Cell& cell : cells) sides.insert(sides.end(), {cell.left, cell.right});
  int rightOf = 0;  // the crossings of the chains right of the cell
  for (size_t c = cells.size(); c-- > 0;) {
    const Cell& cell = cells[c];
    if (c + 1 < cells.size() && rightOf > 0) pieces.push_back(Rectangle(cell.right, low, cells[c + 1].left, high));
    ClipperLib::Clipper clipper;
    clipper.PreserveCollinear(true);
    for (size_t k = cell.first; k < cell.last; ++k) clipper.AddPath(chains[k].path, ClipperLib::ptSubject, true);
    Path layer = Rectangle(cell.left, low, cell.right, high);
    if (rightOf < 0) ClipperLib::ReversePath(layer);
    for (int i = 0; i < std::abs(rightOf); ++i) clipper.AddPath(layer, ClipperLib::ptSubject, true);
    clipper.AddPath(Rectangle(cell.left, low, cell.right, high), ClipperLib::ptClip, true);
    Paths part;
    clipper.Execute(ClipperLib::ctIntersection, part, ClipperLib::pftPositive, ClipperLib::pftNonZero);
    pieces.insert(pieces.end(), part.begin(), part.end());
    for (size_t k = cell.first; k < cell.last; ++k) rightOf += chains[k].crossing;
  }
}

// Whether v, between u and w, is where a slab line cut an edge (cuts holds those points as
// (y, x), x rounded) and stands off the line from u to w by no more than that cut's rounding.
bool IsCutPoint(const IntPoint& u, const IntPoint& v, const IntPoint& w, const std::vector<IntPoint>& cuts) {
  const auto near = std::lower_bound(cuts.begin(), cuts.end(), IntPoint{v.Y, v.X - 1}, Less);
  if (near == cuts.end() || near->X != v.Y || near->Y > v.X + 1) return false;
  const long double dx = static_cast<long double>(w.X - u.X), dy = static_cast<long double>(w.Y - u.Y);
  const long double px = static_cast<long double>(v.X - u.X), py = static_cast<long double>(v.Y - u.Y);
  const long double length2 = dx * dx + dy * dy;
  const long double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0L, 1.0L) : 0.0L;
  const long double ox = px - t * dx, oy = py - t * dy;
  constexpr long double kRounding2 = 2.0L;  // (1.415 grid steps)^2, as Clipper's clean-up
  return ox * ox + oy * oy <= kRounding2;
}

// The loop without the points v that redundant(u, v, w) finds, u and w its neighbours that
// are left.
template <typename Redundant>
Path WithoutPoints(const Path& loop, Redundant redundant) {
  Path kept;
  for (const IntPoint& p : loop) {
    kept.push_back(p);
    while (kept.size() >= 3 && redundant(kept[kept.size() - 3], kept[kept.size() - 2], kept.back())) {
      kept.erase(kept.end() - 2);
    }
  }
  bool changed = true;
  while (changed && kept.size() >= 3) {
    changed = false;
    const size_t n = kept.size();
    if (redundant(kept[n - 2], kept[n - 1], kept[0])) {
      kept.pop_back();
      changed = true;
    } else if (redundant(kept[n - 1], kept[0], kept[1])) {
      kept.erase(kept.begin());
      changed = true;
    }
  }
  return kept;
}
}  // namespace

bool GPolygonUnion::IsSimple(const Path& path) {
  const size_t n = path.size();
  if (n < 3 || ClipperLib::Area(path) == 0.0) return false;
  for (size_t i = 0; i < n; ++i) {
    const IntPoint& a = path[(i + n - 1) % n];
    const IntPoint& b = path[i];
    const IntPoint& c = path[(i + 1) % n];
    if (Cross(a, b, c) == 0 && Dot(b, a, c) > 0) return false;  // c turns back along ab
  }
  const auto meet = [&path, n](size_t i, size_t j) {
    if ((j + 1) % n == i || (i + 1) % n == j) return false;
    return SegmentsMeet(path[i], path[(i + 1) % n], path[j], path[(j + 1) % n]);
  };
  constexpr size_t kFewEdges = 16;
  if (n <= kFewEdges) {
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = i + 1; j < n; ++j) {
        if (meet(i, j)) return false;
      }
    }
    return true;
  }
  // Cells about twice the mean edge long, so that an edge passes through a few.
  double length = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double dx = static_cast<double>(path[(i + 1) % n].X - path[i].X);
    const double dy = static_cast<double>(path[(i + 1) % n].Y - path[i].Y);
    length += std::sqrt(dx * dx + dy * dy);
  }
  const cInt cell = std::max<cInt>(1, static_cast<cInt>(2.0 * length / static_cast<double>(n)));
  struct InCell {
    cInt column, row;
    size_t edge;
  };
  std::vector<InCell> entries;
  for (size_t i = 0; i < n; ++i) {
    ForEachCell(path[i], path[(i + 1) % n], cell,
                [&entries, i](cInt column, cInt row) { entries.push_back({column, row, i}); });
  }
  std::sort(entries.begin(), entries.end(), [](const InCell& a, const InCell& b) {
    return std::tie(a.column, a.row, a.edge) < std::tie(b.column, b.row, b.edge);
  });
  for (size_t k = 0; k < entries.size();) {
    size_t m = k + 1;
    while (m < entries.size() && entries[m].column == entries[k].column && entries[m].row == entries[k].row) ++m;
    for (size_t p = k; p < m; ++p) {
      for (size_t q = p + 1; q < m; ++q) {
        if (meet(entries[p].edge, entries[q].edge)) return false;
      }
    }
    k = m;
  }
  return true;
}

bool GPolygonUnion::LargestOuterContour(const Paths& paths, Path& contour, size_t slabVertices) {
  std::vector<Edge> edges;
  for (const Path& path : paths) AddEdges(path, edges);
  const Paths loops = Loops(WithoutSharedEdges(edges));
  if (loops.empty()) return false;
  const std::vector<cInt> lines = SlabLines(loops, std::max<size_t>(slabVertices, 3));
  if (lines.size() < 2) return false;

  cInt left = loops[0][0].X;
  for (const Path& loop : loops) {
    for (const IntPoint& p : loop) left = std::min(left, p.X);
  }

  // Every loop edge in each slab it reaches into, in loop order.
  const size_t slabCount = lines.size() - 1;
  std::vector<std::vector<EdgeOfLoop>> slabEdges(slabCount);
  std::vector<IntPoint> cuts;  // (y, x) where an edge crosses an inner slab line
  for (uint32_t l = 0; l < loops.size(); ++l) {
    const Path& loop = loops[l];
    for (uint32_t i = 0; i < loop.size(); ++i) {
      const IntPoint& a = loop[i];
      const IntPoint& b = loop[(i + 1) % loop.size()];
      const cInt low = std::min(a.Y, b.Y), high = std::max(a.Y, b.Y);
      const size_t first = static_cast<size_t>(std::lower_bound(lines.begin() + 1, lines.end(), low) - (lines.begin() + 1));
      const size_t last = static_cast<size_t>(std::upper_bound(lines.begin(), lines.end() - 1, high) - lines.begin()) - 1;
      for (size_t s = first; s <= last; ++s) {
        slabEdges[s].push_back({l, i});
        if (s > first && low < lines[s] && lines[s] < high) {
          const long double x = a.X + static_cast<long double>(b.X - a.X) * static_cast<long double>(lines[s] - a.Y) /
                                          static_cast<long double>(b.Y - a.Y);
          cuts.push_back({lines[s], static_cast<cInt>(std::llround(x))});
        }
      }
    }
  }

  std::vector<Path> pieces;
  std::vector<cInt> sides;  // x of the cells' sides
  for (size_t s = 0; s < slabCount; ++s) {
    AddSlabPieces(SlabChains(loops, slabEdges[s], lines[s], lines[s + 1], left - 1), lines[s], lines[s + 1], pieces,
                  sides);
  }

  // The pieces meet along slab lines and cell sides: their edges there are cut where other
  // pieces have vertices on them, so that the edges of the two sides meet end to end and
  // cancel where both sides are inside.
  std::sort(sides.begin(), sides.end());
  std::vector<IntPoint> byX, byY;  // the pieces' vertices on cell sides as (x, y), on slab lines as (y, x)
  for (const Path& piece : pieces) {
    for (const IntPoint& p : piece) {
      if (std::binary_search(sides.begin(), sides.end(), p.X)) byX.push_back(p);
      if (std::binary_search(lines.begin(), lines.end(), p.Y)) byY.push_back({p.Y, p.X});
    }
  }
  std::sort(byX.begin(), byX.end(), Less);
  std::sort(byY.begin(), byY.end(), Less);
  std::vector<Edge> stitched;
  const auto addCut = [&stitched](const Edge& e, const std::vector<IntPoint>& sorted, bool alongY) {
    // sorted holds (x, y) for a vertical edge, (y, x) for a horizontal one
    const cInt line = alongY ? e.from.X : e.from.Y;
    const cInt a = alongY ? e.from.Y : e.from.X, b = alongY ? e.to.Y : e.to.X;
    auto first = std::upper_bound(sorted.begin(), sorted.end(), IntPoint{line, std::min(a, b)}, Less);
    auto last = std::lower_bound(sorted.begin(), sorted.end(), IntPoint{line, std::max(a, b)}, Less);
    std::vector<cInt> cuts;
    for (auto it = first; it < last; ++it) {
      if (cuts.empty() || cuts.back() != it->Y) cuts.push_back(it->Y);
    }
    if (a > b) std::reverse(cuts.begin(), cuts.end());
    IntPoint at = e.from;
    for (cInt t : cuts) {
      const IntPoint next = alongY ? IntPoint{line, t} : IntPoint{t, line};
      stitched.push_back({at, next});
      at = next;
    }
    stitched.push_back({at, e.to});
  };
  std::vector<Edge> edgesOfPieces;
  for (const Path& piece : pieces) AddEdges(piece, edgesOfPieces);
  for (const Edge& e : edgesOfPieces) {
    if (e.from.X == e.to.X) {
      addCut(e, byX, true);
    } else if (e.from.Y == e.to.Y) {
      addCut(e, byY, false);
    } else {
      stitched.push_back(e);
    }
  }

  std::sort(cuts.begin(), cuts.end(), Less);
  double largestArea = 0.0;
  contour.clear();
  for (const Path& loop : Loops(WithoutSharedEdges(stitched))) {
    // The slab lines' cuts first, then the points on a straight line (Clipper leaves those out).
    const Path uncut = WithoutPoints(loop, [&cuts](const IntPoint& u, const IntPoint& v, const IntPoint& w) {
      return IsCutPoint(u, v, w, cuts);
    });
    Path kept = WithoutPoints(uncut, [](const IntPoint& u, const IntPoint& v, const IntPoint& w) {
      return Cross(u, v, w) == 0;
    });
    const double area = kept.size() >= 3 ? ClipperLib::Area(kept) : 0.0;
    if (area > largestArea) {
      largestArea = area;
      contour = std::move(kept);
    }
  }
  return !contour.empty();
}
