/*
 * Builds a dart's pleat, notches and drill mark on a piece. AddStraightDart makes the outline and
 * its record, has AddPleatOutline fill and evaluate them, then adds the marks at the same three
 * points.
 */
#include "tools/dart/GDartMarks.h"

#include "geometry/GPieceFlags.h"
#include "host/document/GPattern.h"
#include "host/objects/GComLine.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOuterLineFlagSource.h"
#include "host/sources/GPleatSource.h"

void AddLegNotch(GPattern* piece, GPoint* inner, GPoint* at) {
  auto* notch = new GComLine();
  new GOuterLineFlagSource(notch, piece, inner, at);  // becomes the flag's source, adopted by AddFlagPoint
  piece->AddFlagPoint(notch);
}

GOutline* AddPleatOutline(GPattern* piece, GOutline* outline, GPleatSource* record,
                          std::initializer_list<GPoint*> members, std::initializer_list<GData*> values) {
  for (GPoint* member : members) record->Add(member);
  for (GData* value : values) record->AddData(value);
  // The record must have its parents and values by now: the outline is evaluated from them before
  // the piece receives it.
  record->Update();
  piece->AddPleat(outline);
  return outline;
}

GOutline* AddStraightDart(GPattern* piece, GPoint* legEnd1, GPoint* apex, GPoint* legEnd2,
                          std::initializer_list<GData*> values) {
  auto* outline = new GOutline();
  AddPleatOutline(piece, outline, new GPleatSource(outline, piece), {legEnd1, apex, legEnd2}, values);
  // Both notches take the apex as their inner end, so each points down its own leg.
  AddLegNotch(piece, apex, legEnd1);
  AddLegNotch(piece, apex, legEnd2);
  AddInnerMark(piece, apex);
  return outline;
}
