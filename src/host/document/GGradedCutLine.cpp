// The cut line of a graded size, built by GSeamAllowance from the size's outline segments.
#include "host/document/GGradedCutLine.h"

#include "host/document/GPattern.h"
#include "host/document/GSeamAllowance.h"
#include "host/document/GSewOutline.h"
#include "host/document/GSewOutlineSource.h"
#include "host/sources/GOutlineSegments.h"
#include "host/sources/GOutlineSource.h"

namespace {
// Null means the size has no copy of this member, which makes Build stop.
GObject* CopyOf(const std::unordered_map<const GObject*, GObject*>& moved, const GObject* member) {
  auto found = moved.find(member);
  return found == moved.end() ? nullptr : found->second;
}
}  // namespace

// Every return hands over a named outline, never null; when a step fails it simply has no points,
// even if earlier segments were already sampled.
std::unique_ptr<GOutline> GGradedCutLine::Build(const GPattern& piece, const GSewOutline& sew,
                                                const std::unordered_map<const GObject*, GObject*>& moved,
                                                const CString& name) {
  auto cut = std::make_unique<GOutline>();
  cut->SetName(name);
  const GOutlineSource* outline = piece.GetOutlineSource();
  if (!outline) return cut;
  std::vector<GSeamSegment> segments;
  for (const GOutlineSegment& base : GOutlineSegments::List(*outline)) {
    const GOutlineSegment graded{CopyOf(moved, base.start), CopyOf(moved, base.end), base.flag,
                                 base.curve ? CopyOf(moved, base.curve) : nullptr};
    // A base segment without a curve rightly leaves graded.curve null, so a missing copy counts
    // only where the base has a curve.
    if (!graded.start || !graded.end || (base.curve && !graded.curve)) return cut;
    segments.emplace_back();
    // Seam information is taken from the base segment and the samples from the graded one, both
    // into the same entry of segments.
    if (!GSewOutlineSource::Describe(base, sew, piece, segments.back())) return cut;
    GOutlineSegments::Sample(graded, segments.back().xs, segments.back().ys);
  }
  std::vector<double> xs, ys;
  if (GSeamAllowance::Build(segments, xs, ys)) cut->SetPoints(std::move(xs), std::move(ys));
  return cut;
}
