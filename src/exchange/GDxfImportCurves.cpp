/*
 * Works on chains of vertices, where a vertex without the curve flag is a corner that ends a
 * stretch, and a vertex that is no sample is a station. GradeBySizes matches the sizes station by
 * station and rebuilds the base outline with one row of shifts per vertex. DropRedundantSamples
 * thins the outline again and moves notches and shifts along with it, since both refer to vertices
 * by index. Positions along a chain are arc lengths over its straight segments, counted from
 * vertex 0.
 */
#include "exchange/GDxfImportCurves.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GCurveModel.h"

namespace {

bool IsStation(const GImportedVertex& v) { return !v.sample; }

double SegmentDistance(GVec2 p, GVec2 a, GVec2 b) {
  const GVec2 d = b - a;
  const double l2 = d.Dot(d);
  // The clamp keeps the nearest point on the segment; a segment of no length counts as the point
  // a.
  const double t = l2 > 0.0 ? std::clamp((p - a).Dot(d) / l2, 0.0, 1.0) : 0.0;
  return (a + d * t - p).Length();
}

// Whether every vertex of `line` lies within kSamePlace of the polyline `other`; both run the
// same way, so the search for each vertex's segment goes on from the last one found.
bool Follows(const std::vector<GVec2>& line, const std::vector<GVec2>& other) {
  if (other.size() < 2) return false;
  size_t segment = 0;
  for (GVec2 p : line) {
    // A tie moves on as well: a vertex lying on the joint of two segments is at distance 0 from
    // both, and the next vertex is then sought from the later one.
    while (segment + 2 < other.size() &&
           SegmentDistance(p, other[segment + 1], other[segment + 2]) <= SegmentDistance(p, other[segment], other[segment + 1])) {
      ++segment;
    }
    if (SegmentDistance(p, other[segment], other[segment + 1]) > GDxfImportPieces::kSamePlace) return false;
  }
  return true;
}

// The indices of the vertices of the stretch from corner `from` to the next corner (both
// included), going round a closed chain.
std::vector<size_t> Stretch(const GImportedChain& chain, size_t from) {
  const size_t n = chain.vertices.size();
  std::vector<size_t> stretch{from};
  // With corners 1 and 4 in a closed chain of six, the stretch from 4 is 4, 5, 0, 1. A closed
  // chain with a single corner gives a stretch that starts and ends on the same index.
  for (size_t i = (from + 1) % n;; i = (i + 1) % n) {
    stretch.push_back(i);
    if (!chain.vertices[i].curve || i == from || (!chain.closed && i == n - 1)) break;
  }
  return stretch;
}

// Whether the curve through the stretch's stations alone gives back its every vertex.
bool StationsSuffice(const GImportedChain& chain, const std::vector<size_t>& stretch) {
  std::vector<double> px, py;
  std::vector<GVec2> samples;
  for (size_t i : stretch) {
    const GImportedVertex& v = chain.vertices[i];
    samples.push_back(v.at);
    if (IsStation(v)) {
      px.push_back(v.at.x);
      py.push_back(v.at.y);
    }
  }
  std::vector<double> xs, ys;
  GCurveModel::Sample(px, py, std::vector<bool>(px.size(), true), GCurveModel::kChordTolerance, xs, ys);
  std::vector<GVec2> curve;
  for (size_t i = 0; i < xs.size(); ++i) curve.push_back({xs[i], ys[i]});
  // Both directions are needed: the samples may all lie on the curve while it swings out between
  // two of them, and only the second test sees that.
  return Follows(samples, curve) && Follows(curve, samples);
}

// Which vertices of the chain can go: the samples of the stretches their stations give back.
// The samples of the other stretches stay, as points of their curves.
std::vector<bool> Redundant(const GImportedChain& chain, const std::vector<int>& keep) {
  const size_t n = chain.vertices.size();
  std::vector<bool> drop(n, false);
  // The last vertex of an open chain starts no stretch, so the loop ends one earlier there.
  for (size_t from = 0; from + (chain.closed ? 0 : 1) < n; ++from) {
    if (chain.vertices[from].curve) continue;
    const std::vector<size_t> stretch = Stretch(chain, from);
    const bool hasSamples = std::any_of(stretch.begin(), stretch.end(), [&](size_t i) { return chain.vertices[i].sample; });
    if (!hasSamples) continue;
    // A notch on an inner sample keeps the whole stretch, because the notch needs its vertex to
    // stay in the outline.
    const bool kept = std::any_of(stretch.begin() + 1, stretch.end() - 1, [&](size_t i) {
      return chain.vertices[i].sample && std::find(keep.begin(), keep.end(), static_cast<int>(i)) != keep.end();
    });
    const bool suffice = !kept && StationsSuffice(chain, stretch);
    // A stretch loses all its inner samples or none; its two ends and its stations stay in either
    // case.
    for (size_t k = 1; k + 1 < stretch.size(); ++k) drop[stretch[k]] = suffice && chain.vertices[stretch[k]].sample;
  }
  return drop;
}

// Closes the gaps in place and keeps the order; `drop` needs an entry for each element of the
// list. An element already in its place is not moved onto itself, which could empty a vector.
template <typename T>
void Erase(std::vector<T>& list, const std::vector<bool>& drop) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (drop[i]) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
}

// Arc lengths of the closed or open chain at each vertex from vertex 0, and the total.
std::vector<double> ArcLengths(const GImportedChain& chain, double& total) {
  std::vector<double> s(chain.vertices.size(), 0.0);
  for (size_t i = 1; i < s.size(); ++i) s[i] = s[i - 1] + (chain.vertices[i].at - chain.vertices[i - 1].at).Length();
  // The closing edge has no entry of its own and shows only in the total: a square of side 10
  // gives 0, 10, 20, 30 and total 40.
  total = s.back() + (chain.closed ? (chain.vertices.front().at - chain.vertices.back().at).Length() : 0.0);
  return s;
}

// The point at arc length `t` along the closed chain.
GVec2 PointAt(const GImportedChain& chain, const std::vector<double>& s, double total, double t) {
  const size_t n = chain.vertices.size();
  // Brings any position, negative ones too, into one round: with total 40, -5 becomes 35.
  t = std::fmod(std::fmod(t, total) + total, total);
  // Finds the last vertex at or before t, so of several vertices in one place the one that starts
  // a real segment is taken. On the square of side 10, t = 35 gives vertex 3 and a point halfway
  // along the closing edge.
  const size_t i = static_cast<size_t>(std::upper_bound(s.begin(), s.end(), t) - s.begin()) - 1;
  const GVec2 a = chain.vertices[i].at, b = chain.vertices[(i + 1) % n].at;
  const double length = (i + 1 < n ? s[i + 1] : total) - s[i];
  return length > 0.0 ? a + (b - a) * ((t - s[i]) / length) : a;
}

std::vector<size_t> Stations(const GImportedChain& chain) {
  std::vector<size_t> stations;
  for (size_t i = 0; i < chain.vertices.size(); ++i) {
    if (IsStation(chain.vertices[i])) stations.push_back(i);
  }
  return stations;
}

}  // namespace

void GDxfImportCurves::EnsureTwoCorners(GImportedChain& chain) {
  std::vector<size_t> corners, stations;
  for (size_t i = 0; i < chain.vertices.size(); ++i) {
    if (!chain.vertices[i].curve) corners.push_back(i);
    if (IsStation(chain.vertices[i])) stations.push_back(i);
  }
  if (corners.size() >= 2 || stations.empty()) return;
  const size_t n = chain.vertices.size();
  // A corner the chain already has is kept, and only its partner is chosen.
  const size_t first = corners.empty() ? stations.front() : corners.front();
  size_t second = first;
  size_t best = 0;
  for (size_t i : stations) {
    // Counts vertices the shorter way round: with n = 12 and first = 2, station 11 is 3 apart, not
    // 9.
    const size_t apart = std::min((i + n - first) % n, (first + n - i) % n);
    if (apart > best) {
      best = apart;
      second = i;
    }
  }
  chain.vertices[first].curve = false;
  chain.vertices[second].curve = false;
}

// Needs at least one size, as walks[0] sets the station count, and a base with that same count. On
// false, neither base nor shifts has been changed.
bool GDxfImportCurves::GradeBySizes(GImportedChain& base, const std::vector<GImportedChain>& sizes,
                                     std::vector<std::vector<GVec2>>& shifts) {
  struct Walk {
    std::vector<size_t> stations;
    std::vector<double> arc;
    double total = 0.0;
  };
  std::vector<Walk> walks;
  for (const GImportedChain& size : sizes) {
    Walk walk{Stations(size), {}, 0.0};
    walk.arc = ArcLengths(size, walk.total);
    if (walk.stations.empty() || walk.total <= 0.0 || (!walks.empty() && walk.stations.size() != walks[0].stations.size())) {
      return false;
    }
    walks.push_back(std::move(walk));
  }
  const size_t m = walks[0].stations.size();
  // Where stretch k of a size runs: its start and length along the size's outline.
  auto stretch = [&](size_t s, size_t k, double& from, double& length) {
    const Walk& w = walks[s];
    from = w.arc[w.stations[k]];
    // Adding the total carries the last stretch over vertex 0: from 30 to a station at 0 with
    // total 40, the length is 10.
    length = std::fmod(w.arc[w.stations[(k + 1) % m]] - from + w.total, w.total);
    if (length <= 0.0) length = w.total;  // a single station: the stretch goes all round
  };
  double baseFrom = 0.0, baseLength = 0.0;
  // Measured on the old outline, which stays in place until the end of the function because the
  // station indices and PointAt below still refer to it.
  const std::vector<double> baseArc = ArcLengths(base, baseLength);
  const double baseTotal = baseLength;
  std::vector<GImportedVertex> vertices;
  shifts.clear();
  for (size_t k = 0; k < m; ++k) {
    const GImportedVertex station = base.vertices[Stations(base)[k]];
    vertices.push_back(station);
    // Each vertex added gets its row of shifts at once, in the order of `sizes`, so that the two
    // lists stay parallel.
    shifts.emplace_back();
    for (size_t s = 0; s < sizes.size(); ++s) shifts.back().push_back(sizes[s].vertices[walks[s].stations[k]].at - station.at);
    // Every size's samples of the stretch, by their share of it, taken into the base size.
    std::vector<double> shares;
    for (size_t s = 0; s < sizes.size(); ++s) {
      double from = 0.0, length = 0.0;
      stretch(s, k, from, length);
      const size_t n = sizes[s].vertices.size();
      for (size_t i = (walks[s].stations[k] + 1) % n; i != walks[s].stations[(k + 1) % m]; i = (i + 1) % n) {
        // A sample at arc 2, in a stretch of length 15 that starts at 30 of 40, has share (2 - 30
        // + 40) / 15 = 0.8.
        shares.push_back(std::fmod(walks[s].arc[i] - from + walks[s].total, walks[s].total) / length);
      }
    }
    std::sort(shares.begin(), shares.end());
    // Sizes sampled at the same share yield one vertex, not several in one place; this relies on
    // the sorting above.
    shares.erase(std::unique(shares.begin(), shares.end(), [](double a, double b) { return b - a <= 1e-12; }), shares.end());
    baseFrom = baseArc[Stations(base)[k]];
    double ownLength = std::fmod(baseArc[Stations(base)[(k + 1) % m]] - baseFrom + baseTotal, baseTotal);
    if (ownLength <= 0.0) ownLength = baseTotal;
    for (double share : shares) {
      // Shares 0 and 1 are the stations themselves, which are already in the outline.
      if (share <= 0.0 || share >= 1.0) continue;
      const GVec2 at = PointAt(base, baseArc, baseTotal, baseFrom + share * ownLength);
      vertices.push_back(GImportedVertex{at, true, true});
      shifts.emplace_back();
      for (size_t s = 0; s < sizes.size(); ++s) {
        double from = 0.0, length = 0.0;
        stretch(s, k, from, length);
        // For the size a share came from, this point is its own sample, so the base vertex plus
        // the shift gives that sample back.
        shifts.back().push_back(PointAt(sizes[s], walks[s].arc, walks[s].total, from + share * length) - at);
      }
    }
  }
  base.vertices = std::move(vertices);
  return true;
}

void GDxfImportCurves::DropRedundantSamples(GImportedPiece& piece) {
  const std::vector<bool> drop = Redundant(piece.outline, piece.notches);
  std::vector<int> index(drop.size());
  int kept = 0;
  // With the middle one of three vertices dropped, index is 0, -1, 1 and a notch at 2 moves to 1.
  // No notch meets a -1, since Redundant was given the notches to keep.
  for (size_t i = 0; i < drop.size(); ++i) index[i] = drop[i] ? -1 : kept++;
  for (int& notch : piece.notches) notch = index[static_cast<size_t>(notch)];
  Erase(piece.outline.vertices, drop);
  if (!piece.shifts.empty()) Erase(piece.shifts, drop);
  for (GImportedChain& chain : piece.internals) Erase(chain.vertices, Redundant(chain, {}));
}
