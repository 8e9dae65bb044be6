#include <gtest/gtest.h>

#include <vector>

#include "OffsetRecord.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "platform/CTypedPtrArray.h"

namespace {
// A chain root -> p1 -> ... -> pn, each point one to the right of its parent.
struct Chain {
  GPoint* root;
  std::vector<GPoint*> points;
  std::vector<OffsetRecord*> records;

  Chain(GLayer* layer, int n) {
    root = new GPoint(0, 0);
    layer->AddPoint(root);
    GPoint* parent = root;
    for (int i = 0; i < n; ++i) {
      auto* p = new GPoint(-99, -99);
      layer->AddPoint(p);
      auto* r = new OffsetRecord(p, parent, 1.0);
      EXPECT_TRUE(layer->AddSource(r));
      points.push_back(p);
      records.push_back(r);
      parent = p;
    }
  }
};

TEST(GDerivationEngineTest, EvaluatesEachRecordOnceInDependencyOrder) {
  GDocument doc;
  GLayer* layer = doc.GetTopLayer();
  // Records are added children first so that list order and dependency order disagree.
  auto* root = new GPoint(2, 3);
  layer->AddPoint(root);
  std::vector<GPoint*> points(1000);
  for (auto*& p : points) {
    p = new GPoint(0, 0);
    layer->AddPoint(p);
  }
  std::vector<OffsetRecord*> records(1000);
  for (int i = 999; i >= 0; --i) {
    records[i] = new OffsetRecord(points[i], i == 0 ? root : points[i - 1], 1.0);
    ASSERT_TRUE(layer->AddSource(records[i]));
  }
  const auto report = doc.AutoCreateAll();
  EXPECT_EQ(report.evaluated, 1000);
  EXPECT_EQ(report.cyclic, 0);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(records[i]->evaluations, 1);
    EXPECT_DOUBLE_EQ(points[i]->x, 2 + i + 1);
    EXPECT_DOUBLE_EQ(points[i]->y, 3);
  }
}

TEST(GDerivationEngineTest, ProcessCreateAllEvaluatesOnlyTheDependents) {
  GDocument doc;
  Chain chain(doc.GetTopLayer(), 10);
  auto* other = new GPoint(50, 0);
  doc.GetTopLayer()->AddPoint(other);
  auto* otherChild = new GPoint(0, 0);
  doc.GetTopLayer()->AddPoint(otherChild);
  auto* otherRecord = new OffsetRecord(otherChild, other, 5);
  doc.GetTopLayer()->AddSource(otherRecord);
  doc.AutoCreateAll();
  doc.InitProcessCreateAll();
  chain.points[5]->x = 100;  // dragging a derived point: only what follows it moves
  const auto report = doc.ProcessCreateAll(chain.points[5]);
  EXPECT_EQ(report.evaluated, 4);
  EXPECT_EQ(chain.records[5]->evaluations, 1);
  EXPECT_EQ(chain.records[6]->evaluations, 2);
  EXPECT_EQ(otherRecord->evaluations, 1);
  EXPECT_DOUBLE_EQ(chain.points[9]->x, 104);
}

TEST(GDerivationEngineTest, CycleIsRefusedAndSelfReadingRecordToo) {
  GDocument doc;
  Chain chain(doc.GetTopLayer(), 3);
  // root would be derived from the chain's last point: root is its own ancestor.
  auto* closing = new OffsetRecord(chain.root, chain.points[2], 1);
  EXPECT_FALSE(doc.GetTopLayer()->AddSource(closing));
  auto* self = new GPoint(0, 0);
  doc.GetTopLayer()->AddPoint(self);
  auto* selfRecord = new OffsetRecord(self, self, 1);
  EXPECT_FALSE(doc.GetTopLayer()->AddSource(selfRecord));
  EXPECT_EQ(doc.AutoCreateAll().cyclic, 0);
  closing->SetObject(nullptr);
  selfRecord->SetObject(nullptr);
  delete closing;
  delete selfRecord;
}

TEST(GDerivationEngineTest, CycleMadeAfterAddingIsNeverEvaluated) {
  GDocument doc;
  Chain chain(doc.GetTopLayer(), 3);
  chain.records[0]->SetAtSrc(0, chain.points[2]);  // a tool edits a parent into a loop
  const auto report = doc.AutoCreateAll();
  EXPECT_EQ(report.cyclic, 3);
  EXPECT_EQ(report.evaluated, 0);
}

TEST(GDerivationEngineTest, DeletingAPointRemovesWhatIsDerivedFromItTransitively) {
  GDocument doc;
  GLayer* layer = doc.GetTopLayer();
  Chain chain(layer, 4);
  Chain unrelated(layer, 2);
  doc.AutoCreateAll();
  CTypedPtrArray<CPtrArray, GObject*> victims;
  layer->SearchViewDelObject(victims, chain.points[1]);
  // The point, its record, and points 2 and 3 with their records.
  ASSERT_EQ(victims.GetSize(), 6);
  EXPECT_EQ(victims.GetAt(0), chain.points[1]);
  GLayer::DeleteObject(layer, chain.points[1]);
  EXPECT_TRUE(layer->HasObject(chain.root));
  EXPECT_TRUE(layer->HasObject(chain.points[0]));
  EXPECT_TRUE(layer->HasObject(chain.records[0]));
  EXPECT_EQ(layer->GetObjects().size(), 2u + 3u);  // chain root, point 0, unrelated chain
  EXPECT_EQ(layer->GetSources().size(), 1u + 2u);
  // The deletion kept the graph: nothing the survivors read changed.
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 0);
  chain.root->x = 7;
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 1);
  EXPECT_DOUBLE_EQ(chain.points[0]->x, 8);
}

// A deletion keeps the graph: the next pass evaluates only the records that dropped a gone
// input, a later move still reaches every survivor that follows it, new records link to the
// survivors, and each state equals a full evaluation of the document to the last bit.
TEST(GDerivationEngineTest, DeletionKeepsTheGraphAndEvaluatesOnlyWhatDroppedInputs) {
  GDocument doc;
  GLayer* layer = doc.GetTopLayer();
  Chain chain(layer, 10);
  Chain unrelated(layer, 3);
  auto* control = new GPoint(3, 9);  // a free point: watched, not computed
  layer->AddFreePoint(control);
  auto* curve = new GCurve();
  auto* curveRecord = new GCurveSource(curve);
  for (GPoint* p : {control, chain.points[2], chain.points[3], chain.points[6]}) curveRecord->Add(p, 0);
  layer->AddCurve(curve);
  ASSERT_TRUE(layer->AddSource(curveRecord));
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 14);

  // Everything the records computed, to the last bit, after the incremental pass and after a
  // full evaluation of the same document.
  auto results = [&] {
    std::vector<double> values(curve->GetXArray());
    values.insert(values.end(), curve->GetYArray().begin(), curve->GetYArray().end());
    for (GObject* o : layer->GetObjects()) {
      if (o->Is<GPoint>()) values.insert(values.end(), {static_cast<GPoint*>(o)->x, static_cast<GPoint*>(o)->y});
    }
    return values;
  };
  auto expectSameAsFullEvaluation = [&](const char* step) {
    const std::vector<double> incremental = results();
    doc.RebuildAll();
    EXPECT_EQ(results(), incremental) << step;
  };

  doc.DeleteWithDependents(chain.points[5]);  // records 5 to 9 go; the curve drops point 6
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 1);
  EXPECT_EQ(curveRecord->GetPointSize(), 3);
  expectSameAsFullEvaluation("after deleting a computed point");

  doc.DeleteWithDependents(control);  // the curve drops its watched free point
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 1);
  expectSameAsFullEvaluation("after deleting a watched point");

  chain.root->x = 20;
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 5 + 1);  // records 0 to 4 and the curve
  EXPECT_DOUBLE_EQ(chain.points[4]->x, 25);
  expectSameAsFullEvaluation("after moving the root");

  auto* next = new GPoint(0, 0);
  layer->AddPoint(next);
  ASSERT_TRUE(layer->AddSource(new OffsetRecord(next, chain.points[4], 2)));
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 1);
  EXPECT_DOUBLE_EQ(next->x, 27);
  doc.InitProcessCreateAll();
  chain.root->x = 0;
  EXPECT_EQ(doc.ProcessCreateAll(chain.root).evaluated, 5 + 1 + 1);  // records 0 to 4, curve, next
  EXPECT_DOUBLE_EQ(next->x, 7);
  expectSameAsFullEvaluation("after a drag");
}

// Deleted records leave empty slots behind; once they outnumber both 16,384 and the live
// records, the graph is built again (one full pass), so that commands that make and delete
// pieces for a whole session do not fill the engine with them.
TEST(GDerivationEngineTest, DroppedSlotsAreReclaimedByABuildOnceTheyOutnumberTheRecords) {
  GDocument doc;
  GLayer* layer = doc.GetTopLayer();
  Chain kept(layer, 10);
  doc.AutoCreateAll();
  for (int round = 1; round <= 17; ++round) {
    Chain made(layer, 1000);
    ASSERT_EQ(doc.AutoCreateAll().evaluated, 1000);
    doc.DeleteWithDependents(made.root);
    const int fullPassFrom = 17;  // 17,000 dropped slots
    EXPECT_EQ(doc.AutoCreateAll().evaluated, round < fullPassFrom ? 0 : 10) << "round " << round;
  }
  kept.root->x = 1;
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 10);
  EXPECT_DOUBLE_EQ(kept.points[9]->x, 11);
}

// AutoCreateAll evaluates only what changed since its last pass: a free point moved without
// telling anyone, a record added, a record's parent edited, a result moved by hand; a change
// the order cannot take in (a new cycle) rebuilds the graph.
TEST(GDerivationEngineTest, AutoCreateAllEvaluatesOnlyWhatChangedSinceTheLastPass) {
  GDocument doc;
  GLayer* layer = doc.GetTopLayer();
  Chain chain(layer, 10);
  Chain unrelated(layer, 3);
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 13);
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 0);

  chain.root->x = 5;
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 10);
  EXPECT_DOUBLE_EQ(chain.points[9]->x, 15);

  auto* last = new GPoint(0, 0);
  layer->AddPoint(last);
  auto* lastRecord = new OffsetRecord(last, chain.points[9], 1);
  ASSERT_TRUE(layer->AddSource(lastRecord));
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 1);
  EXPECT_DOUBLE_EQ(last->x, 16);

  chain.records[7]->SetAtSrc(0, chain.root);  // p7 now follows the root
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 4);
  EXPECT_DOUBLE_EQ(last->x, 9);
  EXPECT_EQ(chain.records[6]->evaluations, 2);

  last->x = 1000;  // a result moved by hand goes back where its record puts it
  last->Changed();
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 1);
  EXPECT_DOUBLE_EQ(last->x, 9);

  // A loop p0 -> p1 -> p2 -> p0: those three and p3 to p6 after them are never evaluated;
  // p7 on, reading the root, and the unrelated chain are.
  chain.records[0]->SetAtSrc(0, chain.points[2]);
  const auto report = doc.AutoCreateAll();
  EXPECT_EQ(report.cyclic, 7);
  EXPECT_EQ(report.evaluated, 4 + 3);
}
}  // namespace
