/*
 * Reads a dart's picks, in click order M, D, E, F, L, into the corners the base class builds from,
 * E serving as the inner end of both legs.
 */
#include "tools/dart/DToolPleate.h"

#include "host/objects/GFormula.h"
#include "host/objects/GPoint.h"

DDartCorrectionTool::Legs DToolPleate::ReadLegs() const {
  Legs legs;
  legs.m = m_picks.GetAt(0);
  legs.d = m_picks.PointAt(1);
  legs.e = m_picks.PointAt(2);
  legs.f = m_picks.PointAt(3);
  legs.g = legs.e;
  legs.l = m_picks.GetAt(4);
  return legs;
}

int DToolPleate::FinishOutsidePieceView(bool built) {
  if (built) RecordChange(false);
  return built ? 1 : 0;
}

void DToolPleate::DrawPickAnnotation(GDC* gdc) {
  // The list must hold M, D, E and the cursor, four entries, before there is an angle to show.
  if (m_picks.GetSize() <= 3) return;
  const GPoint* d = m_picks.PointAt(1);
  const GPoint* e = m_picks.PointAt(2);
  const GPoint* x = m_picks.PointAt(3);
  if (d && e && x) GFormula::DrawTextCircle(gdc, e->x, e->y, d->x, d->y, x->x, x->y, 0, 2);
}
