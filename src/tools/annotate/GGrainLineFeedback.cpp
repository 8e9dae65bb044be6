/*
 * Picks the cursor for a grain-line part and draws the angle feedback for turning its head.
 */
#include "tools/annotate/GGrainLineFeedback.h"

#include "host/document/GPattern.h"
#include "host/document/GSiLiuLine.h"
#include "host/objects/GDC.h"
#include "host/objects/GFormula.h"
#include "host/objects/GMath.h"
#include "host/toolbase/GBaseTool.h"

UINT GGrainLineFeedback::CursorOf(long part) {
  switch (part) {
    case SILIU_END: return GBaseTool::kCursorLineEnd;
    case SILIU_HEAD: return GBaseTool::kCursorArrowHead;
    case SILIU_BODY: return GBaseTool::kCursorMove;
    default: return GBaseTool::kCursorArrow;
  }
}

void GGrainLineFeedback::DrawTurnAngle(GDC* gdc, const GPattern& piece) {
  GPoint p1, p2;
  piece.GetSiLiuLine(p1, p2);
  const double d = GMath::Distance(p1, p2);
  // The sign follows the head, so the arc spans at most a right angle: from (0,0) to (3,-4) the
  // length is 5 and the reference ends at (0,-5).
  const double yEnd = p2.y >= p1.y ? p1.y + d : p1.y - d;
  gdc->DrawLine(p1.x, p1.y, p1.x, yEnd, 0, 0);
  GFormula::DrawTextCircle(gdc, p1.x, p1.y, p1.x, yEnd, p2.x, p2.y, 2, 2);
}
