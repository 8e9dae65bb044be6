// The panel the spread tests cut: a piece 40 x 30 of the corners A (the origin), B, C, D in
// clockwise order, the left edge A-B, the top B-C, the right edge C-D and the bottom D-A.
#pragma once
#include "app/GPieceBuilder.h"
#include "support/ToolFixture.h"

class PanelFixture : public ToolFixture {
 protected:
  // The corners and the outline, in view state 1 (every first click a pick); the builder goes
  // on with the test's own points.
  void BuildPanel(GPieceBuilder& build) {
    view.SetViewState(1);
    a = build.Point("A", 0, 0);
    b = build.Point("B", 0, 30);
    c = build.Point("C", 40, 30);
    d = build.Point("D", 40, 0);
    piece = build.Outline({a, b, c, d});
  }

  GPoint *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  GPattern* piece = nullptr;
};
