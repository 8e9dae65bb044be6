// Shared fixture of the record tests: a document whose top layer holds named points, values
// and records, with helpers to find them again (also after a reload) and to compare points.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

#define EXPECT_POINT_NEAR(point, ex, ey, tol)                                            \
  do {                                                                                   \
    const GPoint& p_ = (point);                                                          \
    EXPECT_NEAR(p_.x, (ex), (tol)) << "x of point " << p_.GetName().str();               \
    EXPECT_NEAR(p_.y, (ey), (tol)) << "y of point " << p_.GetName().str();               \
  } while (0)

class Scene {
 public:
  Scene() : layer(doc.GetTopLayer()) {}

  // A named point of the top layer.
  GPoint* P(const char* name, double x, double y) {
    auto* p = new GPoint(x, y);
    p->SetName(name);
    layer->AddPoint(p);
    return p;
  }
  // A named value of the top layer.
  GData* V(const char* name, int type, double value) {
    auto* d = new GData(name, type);
    d->SetValue(value);
    layer->AddData(d);
    return d;
  }
  // A curve of the top layer through key points (type 0) and free points (type 6).
  GCurve* C(const char* name, std::initializer_list<std::pair<GPoint*, double>> points) {
    auto* curve = new GCurve();
    curve->SetName(name);
    auto* record = new GCurveSource(curve);
    for (const auto& [point, type] : points) record->Add(point, type);
    record->Update();
    layer->AddCurve(curve);
    layer->AddSource(record);
    return curve;
  }
  template <class R>
  R* Add(R* record) {
    EXPECT_TRUE(layer->AddSource(record));
    return record;
  }
  GPoint* Find(const char* name) const { return FindIn(layer, name); }
  static GPoint* FindIn(const GLayer* in, const char* name) {
    for (GObject* o : in->GetObjects()) {
      if (o->Is<GPoint>() && o->GetName() == CString(name)) return static_cast<GPoint*>(o);
    }
    return nullptr;
  }
  GDerivationEngine::Report Evaluate() { return doc.AutoCreateAll(); }

  // Stores the document and loads it into `into`.
  void Reload(GDocument& into) {
    CMemFile file;
    {
      CArchive out(&file, CArchive::store);
      doc.Serialize(out);
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    into.Serialize(in);
  }

  GDocument doc;
  GLayer* layer;
};
