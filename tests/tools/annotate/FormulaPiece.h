// The piece the picker and formula editor tests work on, placed away from the origin: the
// panel A-B-C-D with a free inner point P and the point E standing the value 宽 (5) above P
// (its record reads the value), two formula annotations of 宽 (the first with a dimension line
// from P to E) and one of the value 长 that no point reads.
#pragma once
#include "app/GPieceBuilder.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GFormula.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSourceVertPoint.h"
#include "support/ToolFixture.h"

class FormulaPiece : public ToolFixture {
 protected:
  void SetUp() override {
    GPieceBuilder build(doc, "Front", GCoordinate(40, 10, 0));
    a = build.Point("A", 0, 0);
    GPoint* b = build.Point("B", 0, 30);
    GPoint* c = build.Point("C", 20, 30);
    d = build.Point("D", 20, 0);
    p = build.Point("P", 4, 4);
    piece = build.Outline({a, b, c, d});
    width = AddValue("宽", 5);
    length = AddValue("长", 3);
    e = new GPoint();
    e->SetName("E");
    piece->AddPoint(e);
    piece->AddSource(new GSourceVertPoint(e, a, d, p, width));
    first = AddFormula(width, 6, 10);
    first->SetDimensionLine(4, 4, 4, 9);
    second = AddFormula(width, 6, 14);
    other = AddFormula(length, 6, 20);
    Start(piece);
  }

  GData* AddValue(const char* name, double value) {
    auto* data = new GData(name, DATA_LENGTH);
    data->SetValue(value);
    piece->AddData(data);
    return data;
  }
  GFormula* AddFormula(GData* value, double x, double y) {
    auto* formula = new GFormula(value, x, y);
    piece->AddObject(formula);
    return formula;
  }

  GPattern* piece = nullptr;
  GPoint *a, *d, *p, *e;
  GData *width, *length;
  GFormula *first, *second, *other;
};
