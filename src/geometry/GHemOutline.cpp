/*
 * Builds the extended contour by turning the piece's contour so that it starts at one end of the
 * edge and finishes at the other, finding both chord ends along it, and writing the contour
 * followed by the mirrored strip. All refusals come before the first point is written.
 */
#include "geometry/GHemOutline.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/objects/GLine.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPoint.h"
#include "plane/GPlane.h"

namespace {
// The contour's samples once round, without a closing repeat of the first.
std::vector<GVec2> Ring(const GOutline& piece) {
  std::vector<GVec2> ring;
  for (int i = 0; i < piece.GetSize(); ++i) ring.push_back({piece.GetX(i), piece.GetY(i)});
  // A closing repeat would count one corner twice and upset the modulo steps around the ring.
  if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  return ring;
}

int SampleAt(const std::vector<GVec2>& ring, GVec2 p) {
  for (size_t i = 0; i < ring.size(); ++i) {
    if (GPlane::Distance(ring[i], p) <= GLine::kOnTolerance) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

int BuildHemOutline(GOutline* out, const GOutline* piece, const GPolyline* chord, const GPoint* e1, const GPoint* e2) {
  if (!out || !piece || !chord || !e1 || !e2 || chord->GetSize() < 1) return 0;
  const std::vector<GVec2> ring = Ring(*piece);
  const int n = static_cast<int>(ring.size());
  if (n < 3) return 0;
  int first = SampleAt(ring, {e1->x, e1->y});
  int second = SampleAt(ring, {e2->x, e2->y});
  if (first < 0 || second < 0) return 0;
  // The edge may be given against the contour's direction. With n = 4, first 0 and second 3, the
  // swap gives first 3 and second 0, and (3 + 1) % 4 is 0.
  if ((first + 1) % n != second) std::swap(first, second);
  if ((first + 1) % n != second) return 0;

  // The contour from the edge's second end forwards round to its first end.
  GPolyline around;
  for (int k = 0; k < n; ++k) {
    const GVec2& p = ring[static_cast<size_t>((second + k) % n)];
    around.AddPoint(p.x, p.y);
  }
  std::vector<GVec2> path;
  for (int i = 0; i < chord->GetSize(); ++i) path.push_back({chord->GetX(i), chord->GetY(i)});
  GPolylinePosition nearEnd = around.Locate(path.front().x, path.front().y);
  GPolylinePosition farEnd = around.Locate(path.back().x, path.back().y);
  if (nearEnd.distance > GLine::kOnTolerance || farEnd.distance > GLine::kOnTolerance) return 0;
  // Positions and path are turned together, so the path always runs from nearEnd to farEnd.
  if (nearEnd.arc > farEnd.arc) {
    std::swap(nearEnd, farEnd);
    std::reverse(path.begin(), path.end());
  }

  const GVec2 a{e1->x, e1->y}, b{e2->x, e2->y};
  const auto addMirror = [&](GVec2 p) {
    const GVec2 image = GPlane::Reflect(p, a, b);
    out->AddPoint(image.x, image.y);
  };
  // The edge's own ends lie on the mirror line and are not repeated: the loops below skip indices
  // n - 1 and 0. For n = 4 with the chord from segment 0 to segment 2, neither loop adds a corner,
  // and the result is four corners plus two mirrored chord ends.
  for (int k = 0; k < n; ++k) out->AddPoint(around.GetX(k), around.GetY(k));
  for (int k = n - 2; k > farEnd.segment; --k) addMirror({around.GetX(k), around.GetY(k)});
  for (auto p = path.rbegin(); p != path.rend(); ++p) addMirror(*p);
  for (int k = nearEnd.segment; k >= 1; --k) addMirror({around.GetX(k), around.GetY(k)});
  return 1;
}
