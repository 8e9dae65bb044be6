// A piece ready for grading (seam structure and grading group with five sizes) and a second
// piece beside it, with a grading tool (the point-grading tool unless named) and helpers to
// drive it: presses, drags, grading a point through the increments dialog, reading a point's
// rule.
#pragma once
#include <string>

#include "app/GPieceBuilder.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "support/ToolFixture.h"
#include "tools/grading/GToolPointMark.h"

template <class Tool>
class GradingFixture : public ToolFixture {
 protected:
  // The piece: a 20 x 30 rectangle a b c d with inner points p (5, 10) and q (13, 10), at
  // global (40, 30); the other piece: x y z at global (80, 0).
  void SetUp() override {
    GPieceBuilder build(doc, "front", GCoordinate(40, 30));
    GPoint* a = build.Point("a", 0, 0);
    GPoint* b = build.Point("b", 20, 0);
    GPoint* c = build.Point("c", 20, 30);
    GPoint* d = build.Point("d", 0, 30);
    build.Point("p", 5, 10);
    build.Point("q", 13, 10);
    piece = build.Outline({a, b, c, d});
    GPieceBuilder second(doc, "back", GCoordinate(80, 0));
    GPoint* x = second.Point("x", 0, 0);
    other = second.Outline({x, second.Point("y", 10, 0), second.Point("z", 10, 10)});
    for (GPattern* graded : {piece, other}) {
      graded->CreateSewStruct();
      graded->CreatePatternMark();
    }
    Start(piece);
  }

  // The rule of the named point of the piece, or null.
  MarkPointSut* RuleOf(GPattern* owner, const std::string& name) const {
    GMarkData* data = owner->GetMakData();
    return data->GetAtMarkPoint(data->FindMarkPoint(NamedIn(owner, name)));
  }
  MarkPointSut* RuleOf(const std::string& name) const { return RuleOf(piece, name); }

  // Creates or edits the rule of the named point of the current piece: the increments dialog
  // is answered with `answer` ("X;Y", "ok" or "cancel").
  void Grade(const std::string& name, const std::string& answer) {
    dialogs.Queue(answer);
    Click(tool, name);
  }

  void Press(double lx, double ly, UINT flags = 0) { PressLocal(tool, lx, ly, flags); }
  void Release(double lx, double ly, UINT flags = 0) { ReleaseLocal(tool, lx, ly, flags); }
  // Press, move and release: a drag in the current piece's frame.
  void Drag(double x0, double y0, double x1, double y1, UINT flags = 0) {
    events.Drag(tool, Global(x0, y0), Global(x1, y1), flags);
  }
  // A left click on the named point of another piece.
  void ClickIn(GPattern* owner, const std::string& name, UINT flags = 0) {
    GPoint g = *NamedIn(owner, name);
    owner->LToG(nullptr, g.x, g.y);
    ClickAt(tool, g.x, g.y, flags);
  }
  void RClickLocal(double lx, double ly) {
    const GPoint g = Global(lx, ly);
    RClickAt(tool, g.x, g.y);
  }

  GPattern* piece = nullptr;
  GPattern* other = nullptr;
  Tool tool{&doc, &view};
};

using GradingToolFixture = GradingFixture<GToolPointMark>;
