/*
 * Reads a ply opening's picks into the cap's corners, G before F as the clicks run, and records
 * the result outside the piece view.
 */
#include "tools/dart/DToolPlyPleate.h"

#include "host/document/GDocument.h"
#include "host/objects/GPoint.h"

DDartCorrectionTool::Legs DToolPlyPleate::ReadLegs() const {
  Legs legs;
  legs.m = m_picks.GetAt(0);
  legs.d = m_picks.PointAt(1);
  legs.e = m_picks.PointAt(2);
  legs.g = m_picks.PointAt(3);
  legs.f = m_picks.PointAt(4);
  legs.l = m_picks.GetAt(5);
  return legs;
}

int DToolPlyPleate::FinishOutsidePieceView(bool built) {
  if (built) m_pDoc->SetModifiedFlag(1);
  AutoCreateAll();
  AutoUndoSave();
  return 1;
}
