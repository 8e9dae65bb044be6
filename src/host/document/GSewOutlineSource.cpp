/*
 * Rebuilds the cut line around a piece from its outline segments and the seam information stored
 * for them. Compute walks the segments, lets Describe turn each into samples with evaluated
 * widths, extra lengths and corner types, and passes the whole list to GSeamAllowance::Build,
 * whose points go to the result. The seam information lives in the result rather than here, so
 * collecting inputs and dropping deleted ones are both forwarded to it.
 */
#include "host/document/GSewOutlineSource.h"

#include "host/document/GPattern.h"
#include "host/document/GSeamAllowance.h"
#include "host/document/GSewOutline.h"
#include "host/sources/GOutlineSegments.h"
#include "host/sources/GOutlineSource.h"

VEXA_IMPLEMENT_CLASS(GSewOutlineSource, GSource)

GSewOutlineSource::GSewOutlineSource(GSewOutline* sew, GPattern* piece) : GSource(sew) { AddSrc(piece); }

GPattern* GSewOutlineSource::GetPattern() const { return ParentAs<GPattern>(0); }

GSewOutline* GSewOutlineSource::GetSewOutline() const { return ResultAs<GSewOutline>(); }

void GSewOutlineSource::CollectInputs(std::vector<GObject*>& inputs) const {
  GSource::CollectInputs(inputs);
  // The members the information names are not parents of this record, so they have to be added
  // here to count as inputs.
  if (const GSewOutline* sew = GetSewOutline()) sew->CollectMembers(inputs);
}

bool GSewOutlineSource::CanDropInputs(const std::unordered_set<const GObject*>& gone) const {
  return !gone.count(GetAtSrc(0));
}

void GSewOutlineSource::DropInputs(const std::unordered_set<const GObject*>& gone) {
  if (GSewOutline* sew = GetSewOutline()) sew->ForgetDeleted(gone);
}

CString GSewOutlineSource::Validate() const {
  CString fault = GSource::Validate();
  if (!fault.IsEmpty()) return fault;
  if (GetSrcCount() != 1 || !GetPattern()) return Fault("parents", "a seam record has its piece as only parent");
  return GetSewOutline() ? CString() : Fault("result", "not a seam outline");
}

bool GSewOutlineSource::Describe(const GOutlineSegment& segment, const GSewOutline& sew, const GPattern& piece,
                                 GSeamSegment& seam) {
  const SewInfoSut info = sew.InfoFor(segment);
  GOutlineSegments::Sample(segment, seam.xs, seam.ys);
  for (bool end : {false, true}) {
    GSeamEnd& side = end ? seam.end : seam.start;
    side.type = info.GetType(end);
    // The piece serves as the resolver, so a text may be a formula over its values.
    if (!SewInfoSut::EvaluateLength(info.GetWidth(end), &piece, side.width) ||
        !SewInfoSut::EvaluateLength(info.GetExtra(end), &piece, side.extra)) {
      return false;
    }
  }
  seam.straight = info.GetOption() != 0;
  return true;
}

void GSewOutlineSource::Compute() {
  GSewOutline* sew = GetSewOutline();
  GPattern* piece = GetPattern();
  GOutlineSource* outline = piece ? piece->GetOutlineSource() : nullptr;
  if (!sew || !outline) {
    SetStatus(GSourceStatus::Degenerate, "seam record without its seam outline or the piece's outline");
    return;
  }
  std::vector<GSeamSegment> segments;
  for (const GOutlineSegment& segment : GOutlineSegments::List(*outline)) {
    // The element is created first and filled in place, so Describe writes straight into the list.
    segments.emplace_back();
    if (!Describe(segment, *sew, *piece, segments.back())) {
      // One bad text stops the build before SetPoints, so this method leaves the previous points
      // untouched.
      SetStatus(GSourceStatus::Degenerate, "a seam width or extra length is not a length from 0 to 1000 cm");
      return;
    }
  }
  std::vector<double> xs, ys;
  if (!GSeamAllowance::Build(segments, xs, ys)) {
    SetStatus(GSourceStatus::Degenerate, "the piece's outline encloses no area or lies out of range");
    return;
  }
  sew->SetPoints(std::move(xs), std::move(ys));
}
