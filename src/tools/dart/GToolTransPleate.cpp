/*
 * Moves a chosen share of a dart to a new position in a derived piece. The clicks give A, B, C and
 * D, and a new apex E when the settings have a use for it. AddToDocument asks for the ratio,
 * places the turned leg end P, and takes from B and P the one rotation that carries D and the
 * outline stretch. The settings then decide whether darts are recorded and trued on the result.
 */
#include "tools/dart/GToolTransPleate.h"

#include <vector>

#include "geometry/GDartCorrection.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineList.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceAnglePartPoint.h"
#include "tools/dart/GDartMarks.h"
#include "tools/dart/GDartTransferLayout.h"

const char* const GToolTransPleate::kAskedRatioName = "转省比例";
const char* const GToolTransPleate::kRatioName = "比例";

GToolTransPleate::GToolTransPleate(GDocument* pDoc, GDesignView* pView) : GDartTransferTool(pDoc, pView) {}

GToolTransPleate::~GToolTransPleate() = default;

// The new apex is used by these two steps alone; with both off a fifth pick would change nothing,
// so D completes the transfer.
bool GToolTransPleate::AsksForNewApex() {
  return GetSysSetting()->AutoPly || GetSysSetting()->AutoCorrectPleat;
}

void GToolTransPleate::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!PickPoint(gpt, kNewApex)) return;
  const int size = m_picks.GetSize();
  if (size < kNewPosition || (size == kNewPosition && AsksForNewApex())) {
    Refresh(0);
    return;
  }
  AddToDocument();
  Exit();
}

// Waiting for the new apex, a right click finishes the transfer with the old apex.
void GToolTransPleate::OnRButtonDown(UINT, CPoint, GPoint) {
  if (m_picks.IsEmpty()) return;
  // Before D is picked there is nothing to build and the picks are dropped.
  if (m_picks.GetSize() >= kNewPosition) AddToDocument();
  Exit();
}

void GToolTransPleate::DrawPicks(GDC* gdc) {
  if (m_picks.GetSize() != kNewPosition) {
    GDartTransferTool::DrawPicks(gdc);
    return;
  }
  DrawOpening(gdc, *m_picks.PointAt(0), *m_picks.PointAt(1), *m_picks.PointAt(2));
  DrawDottedLine(gdc, m_picks.Cursor(), *m_picks.PointAt(3));
}

int GToolTransPleate::AddToDocument() {
  GPattern* piece = CurrPattern();
  const int size = m_picks.GetSize();
  if (!piece || (size != kNewPosition && size != kNewApex)) return 0;
  GPoint* a = m_picks.PointAt(0);
  GPoint* b = m_picks.PointAt(1);
  GPoint* c = m_picks.PointAt(2);
  GPoint* d = m_picks.PointAt(3);
  // Without a picked apex the new dart keeps A as its tip.
  GPoint* e = size == kNewApex ? m_picks.PointAt(4) : a;
  GDartTransferLayout layout;
  if (!layout.Locate(piece->GetOutlineSource(), a, b, c, {d})) return 0;
  GData asked(kAskedRatioName, DATA_RATIO);
  asked.InitValue(1.0);
  // Locating the picks and asking come before the new piece is begun, so a failure or a cancelled
  // dialog leaves nothing behind.
  if (!GetDialogService().EditDartShare(nullptr, &asked)) return 0;

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  GPattern* result = made.Piece();
  // For a dart of 30 degrees and ratio 0.5, P lies 15 degrees from B towards C. D turns by the
  // same 15, so the new dart opens by 15 and 15 remain between P and C.
  GPoint* p = AddTurnedLegEnd(result, asked, a, b, c);
  const GImageMap turn = GImageMap::Rotation(a, b, p);
  GPoint* dTurned = made.AddPointImage(d, turn);
  std::vector<GObject*> moved = layout.Members();
  // P stands in B's place in the member list, so the new outline runs through the point that
  // carries the ratio.
  moved[static_cast<size_t>(layout.GetIndexOfB())] = p;
  layout.TurnStretches(made, {turn}, moved);
  layout.KeepSplitCurves(made, moved);
  GOutlineList outline;
  GOutlineList reference;
  layout.Assemble(moved, {{dTurned}}, outline, reference);
  made.SetOutline(outline, reference);
  PlaceNewPattern(made, "转移省");

  // A whole transfer closes the old dart: nothing of it is left to record or true.
  const bool oldDartRemains = asked.GetValue() != 1.0;
  if (GetSysSetting()->AutoPly) {
    AddStraightDart(result, d, e, dTurned);
    if (oldDartRemains) AddStraightDart(result, p, a, c);
  }
  if (GetSysSetting()->AutoCorrectPleat) {
    CorrectDartKeepingOutline(result, d, e, dTurned, e);
    if (oldDartRemains) CorrectDartKeepingOutline(result, p, a, c, a);
  }
  return FinishCommand(GCommandPolicy::NewPiece());
}

// The asked value is a local of the caller, so the piece gets a ratio of its own. P starts at B
// and must have been placed by the time this returns, as the caller derives the rotation from it.
GPoint* GToolTransPleate::AddTurnedLegEnd(GPattern* piece, const GData& asked, GPoint* a, GPoint* b, GPoint* c) {
  auto* ratio = new GData(kRatioName, DATA_RATIO);
  ratio->InitValue(asked.GetValue());
  ratio->SetData(asked.GetData());
  auto* p = new GPoint(b->x, b->y);
  GSource* record = new GSourceAnglePartPoint(p, a, b, c, ratio);  // places P at once
  piece->AddData(ratio);
  piece->AddPoint(p);
  piece->AddSource(record);
  return p;
}
