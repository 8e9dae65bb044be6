// The piece the grain-line and seam tool tests work on, placed away from the origin so that
// global and local coordinates differ: a 20 x 30 panel A-B-C-D whose right side C-D is a curve
// bulging out through m, with a slanted inner line P-Q kept by its record and a free inner
// line without one. Its default grain line stands upright at the middle of its width.
#pragma once
#include "app/GPieceBuilder.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"
#include "host/sources/GLineSource.h"
#include "support/ToolFixture.h"

class AnnotatePiece : public ToolFixture {
 protected:
  void SetUp() override {
    GPieceBuilder build(doc, "Front", GCoordinate(40, 10, 0));
    a = build.Point("A", 0, 0);
    b = build.Point("B", 0, 30);
    c = build.Point("C", 20, 30);
    d = build.Point("D", 20, 0);
    side = build.Curve("side", {{c, GPieceBuilder::kKey}, {build.FreePoint("m", 23, 15), GPieceBuilder::kFree},
                                {d, GPieceBuilder::kKey}});
    p = build.Point("P", 4, 4);
    q = build.Point("Q", 8, 12);
    piece = build.Outline({a, b, c, side, d});
    auto* slanted = new GLine;
    piece->AddLine(slanted);
    piece->AddSource(new GLineSource(slanted, p, q));
    freeLine = new GLine(12, 4, 16, 6);
    piece->AddLine(freeLine);
    Start(piece);
    double left, bottom, right, top;
    piece->Rect(&left, &bottom, &right, &top);
    grainX = (left + right) / 2;
  }

  // The grain line's ends, in the piece's coordinates.
  GPoint GrainEnd() const {
    GPoint p1, p2;
    piece->GetSiLiuLine(p1, p2);
    return p1;
  }
  GPoint GrainHead() const {
    GPoint p1, p2;
    piece->GetSiLiuLine(p1, p2);
    return p2;
  }

  GPoint *a, *b, *c, *d, *p, *q;
  GCurve* side;
  GLine* freeLine;
  GPattern* piece;
  double grainX = 0.0;  // the default grain line runs from (grainX, 5) up to (grainX, 25)
};
