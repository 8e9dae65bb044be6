#include "exchange/GDxfImportCurves.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GCurveModel.h"

namespace {

bool IsStation(const GImportedVertex& v) { return !v.sample; }

double SegmentDistance(GVec2 p, GVec2 a, GVec2 b) {
  const GVec2 d = b - a;
  const double l2 = d.Dot(d);
  const double t = l2 > 0.0 ? std::clamp((p - a).Dot(d) / l2, 0.0, 1.0) : 0.0;
  return (a + d * t - p).Length();
}

// Whether every vertex of `line` lies within kSamePlace of the polyline `other`; both run the
// same way, so the search for each vertex's segment goes on from the last one found.
bool Follows(const std::vector<GVec2>& line, const std::vector<GVec2>& other) {
  if (other.size() < 2) return false;
  size_t segment = 0;
  for (GVec2 p : line) {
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
  return Follows(samples, curve) && Follows(curve, samples);
}

// Which vertices of the chain can go: the samples of the stretches their stations give back.
// The samples of the other stretches stay, as points of their curves.
std::vector<bool> Redundant(const GImportedChain& chain, const std::vector<int>& keep) {
  const size_t n = chain.vertices.size();
  std::vector<bool> drop(n, false);
  for (size_t from = 0; from + (chain.closed ? 0 : 1) < n; ++from) {
    if (chain.vertices[from].curve) continue;
    const std::vector<size_t> stretch = Stretch(chain, from);
    const bool hasSamples = std::any_of(stretch.begin(), stretch.end(), [&](size_t i) { return chain.vertices[i].sample; });
    if (!hasSamples) continue;
    const bool kept = std::any_of(stretch.begin() + 1, stretch.end() - 1, [&](size_t i) {
      return chain.vertices[i].sample && std::find(keep.begin(), keep.end(), static_cast<int>(i)) != keep.end();
    });
    const bool suffice = !kept && StationsSuffice(chain, stretch);
    for (size_t k = 1; k + 1 < stretch.size(); ++k) drop[stretch[k]] = suffice && chain.vertices[stretch[k]].sample;
  }
  return drop;
}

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
  total = s.back() + (chain.closed ? (chain.vertices.front().at - chain.vertices.back().at).Length() : 0.0);
  return s;
}

// The point at arc length `t` along the closed chain.
GVec2 PointAt(const GImportedChain& chain, const std::vector<double>& s, double total, double t) {
  const size_t n = chain.vertices.size();
  t = std::fmod(std::fmod(t, total) + total, total);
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
  const size_t first = corners.empty() ? stations.front() : corners.front();
  size_t second = first;
  size_t best = 0;
  for (size_t i : stations) {
    const size_t apart = std::min((i + n - first) % n, (first + n - i) % n);
    if (apart > best) {
      best = apart;
      second = i;
    }
  }
  chain.vertices[first].curve = false;
  chain.vertices[second].curve = false;
}

bool GDxfImportCurves::SizeShifts(const GImportedChain& base, const GImportedChain& size, std::vector<GVec2>& shifts) {
  const std::vector<size_t> ours = Stations(base), theirs = Stations(size);
  if (ours.size() != theirs.size() || ours.empty()) return false;
  double baseTotal = 0.0, sizeTotal = 0.0;
  const std::vector<double> sb = ArcLengths(base, baseTotal), ss = ArcLengths(size, sizeTotal);
  const size_t n = base.vertices.size();
  shifts.assign(n, GVec2{});
  for (size_t k = 0; k < ours.size(); ++k) {
    const size_t a = ours[k], next = (k + 1) % ours.size();
    shifts[a] = size.vertices[theirs[k]].at - base.vertices[a].at;
    // The samples up to the next station: the same share of the arc in the other size.
    const double from = sb[a], length = std::fmod(sb[ours[next]] - from + baseTotal, baseTotal);
    const double sizeFrom = ss[theirs[k]], sizeLength = std::fmod(ss[theirs[next]] - sizeFrom + sizeTotal, sizeTotal);
    for (size_t i = (a + 1) % n; i != ours[next]; i = (i + 1) % n) {
      const double share = length > 0.0 ? std::fmod(sb[i] - from + baseTotal, baseTotal) / length : 0.0;
      shifts[i] = PointAt(size, ss, sizeTotal, sizeFrom + share * sizeLength) - base.vertices[i].at;
    }
  }
  return true;
}

void GDxfImportCurves::DropRedundantSamples(GImportedPiece& piece) {
  const std::vector<bool> drop = Redundant(piece.outline, piece.notches);
  std::vector<int> index(drop.size());
  int kept = 0;
  for (size_t i = 0; i < drop.size(); ++i) index[i] = drop[i] ? -1 : kept++;
  for (int& notch : piece.notches) notch = index[static_cast<size_t>(notch)];
  Erase(piece.outline.vertices, drop);
  if (!piece.shifts.empty()) Erase(piece.shifts, drop);
  for (GImportedChain& chain : piece.internals) Erase(chain.vertices, Redundant(chain, {}));
}
