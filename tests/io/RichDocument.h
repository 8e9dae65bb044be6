// A document that holds one of everything the file format stores: two layers with frames,
// pieces with frames, names, points, a line and a curve with their records, values with a
// formula, a formula label, a ply with its record, a pleat, flags, a shared point, a fabric
// group, and a current layer and piece.
#pragma once
#include "host/document/GPatternGroup.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GFormula.h"
#include "host/objects/GLine.h"
#include "host/sources/GLineSource.h"
#include "support/PieceDocument.h"

class RichDocument {
 public:
  static void Build(GDocument& doc) {
    GLayer* top = doc.GetTopLayer();
    GPattern* front = PieceDocument::AddRectangle(doc, "前片", 0, 0, 40, 60);
    front->SetCoordinate(GCoordinate(10, 20, 15));
    GLayer& layer = *front;
    GPoint* a = Point(layer, "A");
    GPoint* b = Point(layer, "B");
    GPoint* c = Point(layer, "C");

    // The side B-C bulges out through a free point; the outline takes the curve between them.
    auto* bulge = new GPoint(46, 30);
    bulge->SetName("bulge");
    layer.AddPoint(bulge);
    auto* side = new GCurve();
    auto* sideRecord = new GCurveSource(side);
    sideRecord->Add(b, 0);
    sideRecord->Add(bulge, GCurveSource::kFreeTypeMin + 1);
    sideRecord->Add(c, 0);
    sideRecord->SetCurveType(CURVE_FREE);
    layer.AddCurve(side);
    layer.AddSource(sideRecord);
    front->GetOutlineSource()->InsertSrcAt(2, side);

    auto* diagonal = new GLine();
    layer.AddLine(diagonal);
    layer.AddSource(new GLineSource(diagonal, a, c));

    GData* width = PieceDocument::AddValue(layer, "width", "40");
    PieceDocument::AddValue(layer, "half", "width / 2");
    auto* angle = new GData("turn", DATA_ANGLE);
    angle->SetValue(12.5);
    layer.AddData(angle);
    layer.AddObject(new GFormula(width, 5, 5));

    auto* ply = new GOutline();
    auto* plyRecord = new GOutlineSource(ply);
    for (double x : {0.0, 10.0, 5.0}) {
      auto* p = new GPoint(x, x == 5.0 ? 8.0 : 0.0);
      layer.AddPoint(p);
      plyRecord->Add(p);
    }
    front->AddPly(ply);
    auto* pleat = new GOutline();
    pleat->SetPoints({20, 24, 22}, {60, 60, 50});
    front->AddPleat(pleat);
    auto* notch = new GComLine();
    notch->SetPoints({0, 0.5}, {30, 30});
    front->AddFlagPoint(notch);
    auto* flagLine = new GPolyline();
    flagLine->SetPoints({1, 2, 3}, {1, 2, 1});
    front->AddFlagLine(flagLine);

    GPattern* back = PieceDocument::AddRectangle(doc, "back", 50, 0, 40, 60);
    back->SetVisible(FALSE);
    top->AddPoint(a);  // shared: listed by the top layer, owned by the piece
    auto* group = new GPatternGroup("shell fabric");
    group->AddPattern(front);
    group->AddPattern(back);
    top->AddGroup(group);

    GLayer* second = doc.AddLayer();
    second->SetCoordinate(GCoordinate(-5, 7.25, 30));
    second->AddPoint(new GPoint(1.0 / 3.0, -2e-7));
    PieceDocument::AddValue(*second, "ease", "1.5");

    doc.SetCurrLayer(second);
    doc.SetCurrPattern(back, 0);
    doc.AutoCreateAll();
  }

  static GPoint* Point(GLayer& layer, const char* name) {
    for (GObject* o : layer.GetObjects()) {
      if (o->Is<GPoint>() && o->GetName() == CString(name)) return static_cast<GPoint*>(o);
    }
    return nullptr;
  }
};
