/*
 * Makes a piece's notches and inner marks, each a GComLine given its source record before
 * AddFlagPoint takes it in.
 */
#include "geometry/GPieceFlags.h"

#include "host/document/GPattern.h"
#include "host/objects/GComLine.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOuterFlagSource.h"

GComLine* AddOutlineNotch(GPattern* piece, GPoint* at) {
  auto* notch = new GComLine();
  new GOuterFlagSource(notch, piece, at);  // becomes the flag's source, adopted by AddFlagPoint
  piece->AddFlagPoint(notch);
  return notch;
}

GComLine* AddInnerMark(GPattern* piece, GPoint* at) {
  auto* mark = new GComLine();
  // Takes only the point, where the notch's record also needs the piece.
  new GInnerFlagSource(mark, at);
  piece->AddFlagPoint(mark);
  return mark;
}
