/*
 * Moves a whole dart to a new position: the fourth accepted pick runs AddToDocument and leaves the
 * tool. That method locates the picks on the outline, derives a piece, turns the stretch between D
 * and B about A, and assembles the new outline with the apex and the turned D beside D.
 */
#include "tools/dart/GToolTransPattern.h"

#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/sources/GOutlineSource.h"
#include "tools/dart/GDartTransferLayout.h"

GToolTransPattern::GToolTransPattern(GDocument* pDoc, GDesignView* pView) : GDartTransferTool(pDoc, pView) {}

GToolTransPattern::~GToolTransPattern() = default;

void GToolTransPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!PickPoint(gpt, kNewPosition)) return;
  if (m_picks.GetSize() < kNewPosition) {
    Refresh(0);
    return;
  }
  AddToDocument();
  Exit();
}

int GToolTransPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() != kNewPosition) return 0;
  GPoint* a = m_picks.PointAt(0);
  GPoint* b = m_picks.PointAt(1);
  GPoint* c = m_picks.PointAt(2);
  GPoint* d = m_picks.PointAt(3);
  GDartTransferLayout layout;
  if (!layout.Locate(piece->GetOutlineSource(), a, b, c, {d})) return 0;

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  // This turn takes ray A-B onto ray A-C, so B meets C itself only when both legs are equally
  // long.
  const GImageMap turn = GImageMap::Rotation(a, b, c);
  GPoint* dTurned = made.AddPointImage(d, turn);
  std::vector<GObject*> moved = layout.Members();
  layout.TurnStretches(made, {turn}, moved);
  layout.KeepSplitCurves(made, moved);
  GOutlineList outline;
  GOutlineList reference;
  // D keeps its place in moved; the dart adds the apex and then the turned D, which gives the two
  // legs.
  layout.Assemble(moved, {{a, dTurned}}, outline, reference);
  made.SetOutline(outline, reference);
  PlaceNewPattern(made, "转移省");
  return FinishCommand(GCommandPolicy::NewPiece());
}
