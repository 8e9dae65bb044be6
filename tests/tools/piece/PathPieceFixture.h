// A piece for the tools that cut along a picked path (separate, parallel): a 30 x 40 front in
// a turned frame, with points and curves for straight, inner and curved paths, and the steps
// that trace a path and choose a half.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GOutlineSource.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolSeparatePattern.h"

class PathPieceTest : public ToolFixture {
 protected:
  // The front's right side is a curve c-b; e and g lie on the edges a-d and d-c without being
  // outline members, joined by a style curve; x is an inner point and s a point on the side
  // curve.
  void SetUp() override {
    GPieceBuilder build(doc, "front", GCoordinate(10, 5, 20));
    a = build.Point("a", 0, 0);
    d = build.Point("d", 0, 40);
    c = build.Point("c", 30, 40);
    b = build.Point("b", 30, 0);
    side = build.Curve("side", {{c, 0}, {build.FreePoint("sf", 34, 20), 6}, {b, 0}});
    piece = build.Outline({a, d, c, side, b});
    e = build.Point("e", 0, 25);
    g = build.Point("g", 15, 40);
    style = build.Curve("style", {{e, 0}, {build.FreePoint("tf", 6, 36), 6}, {g, 0}});
    x = build.Point("x", 12, 18);
    s = new GPoint(34, 20);
    doc.AutoCreateAll();
    side->MapPoint(&s->x, &s->y);
    s->SetName("s");
    piece->AddPoint(s);
    Start(piece);
  }

  // Traces the path (names of points, or of curves clicked in their middle) and chooses the
  // half at `inHalf`, in the piece's coordinates: the tool is then placing.
  void TraceAndChoose(GToolSeparatePattern& tool, const std::vector<std::string>& path, GPoint inHalf) {
    tool.Enter();
    for (const std::string& name : path) ClickObject(tool, name);
    ASSERT_EQ(tool.GetStage(), GToolSeparatePattern::Stage::Choosing);
    MoveLocal(tool, inHalf.x, inHalf.y);
    ClickLocal(tool, inHalf.x, inHalf.y);
    ASSERT_EQ(tool.GetStage(), GToolSeparatePattern::Stage::Placing);
  }

  // Clicks the named point of the piece, or the middle of its named curve.
  void ClickObject(GTool& tool, const std::string& name) {
    for (GObject* o : piece->GetObjects()) {
      if (!o->Is<GCurve>() || o->GetName().str() != name) continue;
      const auto* curve = static_cast<GCurve*>(o);
      const int middle = curve->GetSize() / 2;
      ClickLocal(tool, curve->GetX(middle), curve->GetY(middle));
      return;
    }
    Click(tool, name);
  }

  // The new piece's outline members by name; a curve copy by its base curve's name and a '.
  static std::vector<std::string> Members(GPattern* made) {
    std::vector<std::string> names;
    GOutlineSource* record = made->GetOutlineSource();
    for (int i = 0; i < record->GetSrcCount(); ++i) {
      GObject* member = record->GetAtSrc(i);
      GCurve* base = member->Is<GCurve>() ? static_cast<GCurve*>(member)->GetCurveSource()->GetLinkCurve() : nullptr;
      names.push_back(base ? base->GetName().str() + "'" : member->GetName().str());
    }
    return names;
  }

  // The straight path through the points.
  static GPolyline Path(std::initializer_list<const GPoint*> points) {
    GPolyline path;
    for (const GPoint* p : points) path.AddPoint(p->x, p->y);
    return path;
  }

  GPoint *a, *b, *c, *d, *e, *g, *x, *s;
  GCurve *side, *style;
  GPattern* piece;
};
