/*
 * Turns hit tests on a piece into a selection, a part code or a mouse cursor. Objects are looked
 * up at the global point and parts at the local one, and precedence differs: PiecePartCode lets an
 * object win, ShowPartCursor a part.
 */
#include "framework/GPiecePartPick.h"

#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GPoint.h"
#include "host/toolbase/GBaseTool.h"

bool SelectPiecePart(GPattern* piece, GDC* gdc, const GPoint& local, long partKinds) {
  GObject* part = piece->FindPart(gdc, local.x, local.y, partKinds, nullptr);
  if (!part) return false;
  piece->SetSelectObject(part, 2);
  GLayer::MsgObjectSelected();
  return true;
}

long PiecePartCode(GPattern* piece, GDC* gdc, const GPoint& gpt, const GPoint& local, long objectKinds,
                   long partKinds) {
  long part = 0;
  // FindPart runs only after FindObject fails, so it cannot overwrite the code of an object that
  // was found.
  if (!piece->FindObject(gdc, gpt.x, gpt.y, objectKinds, &part, nullptr)) {
    piece->FindPart(gdc, local.x, local.y, partKinds, &part);
  }
  return part;
}

void ShowPartCursor(GPattern* piece, GDC* gdc, const GPoint& gpt, const GPoint& local, long partKinds,
                    long objectKinds) {
  long part = 0;
  if (piece->FindPart(gdc, local.x, local.y, partKinds, &part)) {
    GBaseTool::SetCursor(part);
  } else {
    GBaseTool::SetIconCursor(gdc, piece, gpt, objectKinds);
  }
}
