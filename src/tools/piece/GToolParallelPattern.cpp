/*
 * Turns the drag of the chosen half into a push across the path's chord, then previews it or
 * builds the widened piece from it. Preview and command both call PushOffset, which works from the
 * current picks each time, so the new points start where the preview showed them. The path, the
 * halves and the drag come from the base class and must be complete before PushOffset is used.
 */
#include "tools/piece/GToolParallelPattern.h"

#include "framework/GFeedbackScope.h"
#include "geometry/GCutOpening.h"
#include "geometry/GDerivedPiece.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/objects/GFormula.h"
#include "host/objects/GMath.h"
#include "host/objects/GPolyline.h"
#include "host/sources/GSourceVertPoint.h"

const char* const GToolParallelPattern::kLengthName = "平行长度";
const char* const GToolParallelPattern::kPieceName = "平移";

namespace {
constexpr int kPlain = 0;
constexpr int kDotted = 2;
}  // namespace

GToolParallelPattern::~GToolParallelPattern() = default;

// Shifts d by a - c so that the perpendicular can be taken through a, projects it there and shifts
// the foot back. With a (0,0), b (10,0), c (4,1) and d (7,6), d shifts to (3,5), its foot is (0,5)
// and the result is (4,6): c moved by 5 across a-b.
void GToolParallelPattern::GetVertPoint(GPoint* out, GPoint a, GPoint b, GPoint c, GPoint d) {
  const double vx = a.x - c.x, vy = a.y - c.y;
  GPoint across;
  GMath::Rotate(across.x, across.y, b, a, GMath::Radian(90.0));
  GMath::MapPoint(out->x, out->y, d.x + vx, d.y + vy, a.x, a.y, across.x, across.y);
  out->x -= vx;
  out->y -= vy;
}

GPoint GToolParallelPattern::PushOffset() const {
  GPoint foot;
  GetVertPoint(&foot, *PathStart(), *PathEnd(), DragStart(), DragPoint());
  return GPoint(foot.x - DragStart().x, foot.y - DragStart().y);
}

void GToolParallelPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (GetStage() == Stage::Tracing) {
    // The full pick count includes the cursor point, so the last segment follows the pointer.
    DrawPath(gdc, m_picks.GetSize());
  } else if (GetStage() == Stage::Placing) {
    const GPoint push = PushOffset();
    const GPoint &first = *PathStart(), &last = *PathEnd();
    DrawMovedHalf(gdc, push.x, push.y);
    gdc->DrawLine(first.x, first.y, first.x + push.x, first.y + push.y, kPlain, kDotted);
    GFormula::DrawTextLine(gdc, last, GPoint(last.x + push.x, last.y + push.y), kPlain, kDotted);
    PathPolyline()->Draw(gdc);
  }
}

// M and H stand at P1 and Pk moved by the push; their records place them at the one length
// across P1-Pk, which starts at the pushed distance. The half moves with M and H, the other
// half keeps the piece's members.
int GToolParallelPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  KeptStretch stretch;
  // Checked before anything is allocated, so this early return has no length or points to discard.
  if (!piece || !FindKeptStretch(stretch)) return 0;
  GPoint* first = PathStart();
  GPoint* last = PathEnd();
  const GPoint push = PushOffset();
  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  auto* length = new GData(kLengthName, DATA_LENGTH);
  auto* m = new GPoint(first->x + push.x, first->y + push.y);
  auto* h = new GPoint(last->x + push.x, last->y + push.y);
  // Both records share one length object and differ only in their base point, P1 or Pk, so one
  // value sets the gap at both ends.
  new GSourceVertPoint(m, first, last, first, length);  // becomes the point's source
  new GSourceVertPoint(h, first, last, last, length);
  // The length is confirmed before registration and the outline work; if it is not, the length and
  // both points are discarded and no piece is placed.
  if (!EditData(piece, length, nullptr)) {
    DiscardOpening({length}, {m, h});
    return 0;
  }
  RegisterOpening(made.Piece(), {length}, {m, h});
  OpenOutlineAlongCut(made, stretch.list, stretch.places[0], stretch.places[1], stretch.side, first, last, m, h);
  PlaceNewPattern(made, kPieceName);
  RecordTwoSidedOpening(made.Piece(), m, h, first, last);
  return FinishCommand(GCommandPolicy::NewPiece());
}
