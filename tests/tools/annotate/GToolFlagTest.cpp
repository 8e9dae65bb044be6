// Flag tool: the flag each object takes, selecting an existing flag, marking, unmarking and
// deleting, undo of every change, and flags that follow their points.
#include "tools/annotate/GToolFlag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "AnnotatePiece.h"
#include "host/objects/GComLine.h"
#include "host/objects/GMath.h"
#include "host/sources/GFlagLineSource.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOuterFlagSource.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/UnchangedDocument.h"

namespace {
class FlagTest : public AnnotatePiece {
 protected:
  // A notch at the outline point A (after a seam structure is made) and a drill mark at P.
  void PlaceNotchAndDrillMark() {
    piece->CreateSewStruct();
    Start(piece);
    ClickLocal(tool, a->x, a->y);
    ClickLocal(tool, p->x, p->y);
  }
  int FlagCount() const { return piece->GetFlagPointCount() + piece->GetFlagLineCount(); }
  // The side curve's sample a quarter along it, away from its points.
  GPoint OnSide() const {
    const int at = side->GetSize() / 4;
    return GPoint(side->GetX(at), side->GetY(at));
  }
  GToolFlag tool{&doc, &view};
};

// What a click places: the record of the new flag and its parents (the piece's seam structure
// decides whether an outline point takes a notch).
enum class FlagKind { Outer, Inner, AlongLine, AlongCurve };
struct PlaceCase {
  const char* what;
  bool withSeam;
  FlagKind kind;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

class FlagPlaceTest : public FlagTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(FlagPlaceTest, EachObjectTakesItsFlag) {
  const PlaceCase& k = GetParam();
  if (k.withSeam) {
    piece->CreateSewStruct();
    Start(piece);
  }
  const GPoint targets[] = {*a, *p, GPoint(6, 8), OnSide()};
  const GPoint at = targets[static_cast<int>(k.kind)];
  const auto before = PieceDocument::Snapshot(doc);
  const int steps = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, at.x, at.y);
  ASSERT_EQ(FlagCount(), 1);
  GObject* flag = piece->GetFlagPointCount() ? static_cast<GObject*>(piece->GetFlagPoint(0)) : piece->GetFlagLine(0);
  GSource* record = flag->GetSource();
  ASSERT_NE(record, nullptr);
  const std::vector<GObject*> parents = [&] {
    std::vector<GObject*> list;
    for (int i = 0; i < record->GetSrcCount(); ++i) list.push_back(record->GetAtSrc(i));
    return list;
  }();
  switch (k.kind) {
    case FlagKind::Outer:
      EXPECT_TRUE(record->Is<GOuterFlagSource>());
      EXPECT_EQ(parents, (std::vector<GObject*>{piece, a}));
      break;
    case FlagKind::Inner:
      EXPECT_TRUE(record->Is<GInnerFlagSource>());
      EXPECT_EQ(parents, (std::vector<GObject*>{p}));
      break;
    case FlagKind::AlongLine:
      EXPECT_TRUE(record->Is<GFlagLineSource>());
      EXPECT_EQ(parents, (std::vector<GObject*>{p, q}));
      break;
    case FlagKind::AlongCurve:
      EXPECT_TRUE(record->Is<GFlagLineSource>());
      EXPECT_EQ(parents, (std::vector<GObject*>{side}));
      break;
  }
  EXPECT_EQ(piece->GetSelectObject(), flag);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps + 1);
  ExpectUndoAndRedoRestore(doc, before);
}

INSTANTIATE_TEST_SUITE_P(Objects, FlagPlaceTest,
                         testing::Values(PlaceCase{"OutlinePointWithASeamStructure", true, FlagKind::Outer},
                                         PlaceCase{"InnerPointWithoutASeamStructure", false, FlagKind::Inner},
                                         PlaceCase{"InnerPointWithASeamStructure", true, FlagKind::Inner},
                                         PlaceCase{"LineWithARecord", false, FlagKind::AlongLine},
                                         PlaceCase{"Curve", false, FlagKind::AlongCurve}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.what; });

// Clicks that take no flag: an outline point of a piece without a seam structure, a line
// without a record, nothing at all.
TEST_F(FlagTest, ClicksThatTakeNoFlagChangeNothing) {
  const auto before = PieceDocument::Snapshot(doc);
  const GPoint targets[] = {*a, *b, GPoint(14, 5), GPoint(10, 20)};
  for (const GPoint& at : targets) {
    ClickLocal(tool, at.x, at.y);
    ExpectUnchangedDocument(doc, before, 1, "no flag");
    EXPECT_EQ(tool.IsIdeal(), 1);
  }
}

// A click on an existing flag selects it; a right click marks it (drawn in red), a right click
// again unmarks it, and a click deletes the marked flag: one undo step.
TEST_F(FlagTest, SelectMarkUnmarkAndDelete) {
  PlaceNotchAndDrillMark();
  ASSERT_EQ(piece->GetFlagPointCount(), 2);
  GComLine* notch = piece->GetFlagPoint(0);
  const auto placed = PieceDocument::Snapshot(doc);
  const int steps = GetUndoManage()->GetUndoCount();

  piece->SetSelectObject(nullptr, 2);
  const GPoint onNotch(notch->GetX(1), notch->GetY(1));
  ClickLocal(tool, onNotch.x, onNotch.y);
  EXPECT_EQ(piece->GetSelectObject(), notch);
  EXPECT_EQ(piece->GetFlagPointCount(), 2);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps);

  const GPoint global = Global(onNotch.x, onNotch.y);
  RClickAt(tool, global.x, global.y);
  ASSERT_EQ(tool.GetPicks().GetSize(), 1);
  EXPECT_EQ(tool.GetPicks().GetAt(0), notch);
  GRecordingDC dc;
  tool.OnDraw(&dc);
  ASSERT_EQ(dc.GetPrimitives().size(), 1u);
  const GRecordedPrimitive& drawn = dc.GetPrimitives().front();
  ASSERT_EQ(drawn.local.size(), static_cast<size_t>(notch->GetSize()));
  EXPECT_POINT_NEAR(GPoint(drawn.local[1].x, drawn.local[1].y), onNotch, 1e-9);
  RClickAt(tool, global.x, global.y);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(piece->GetFlagPointCount(), 2);
  EXPECT_EQ(PieceDocument::Snapshot(doc), placed);

  RClickAt(tool, global.x, global.y);
  ClickLocal(tool, 10, 20);
  EXPECT_EQ(piece->GetFlagPointCount(), 1);
  EXPECT_NE(piece->GetFlagPoint(0), notch);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps + 1);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ExpectUndoAndRedoRestore(doc, placed);
  GetUndoManage()->Undo();
  EXPECT_EQ(PieceNamed("Front")->GetFlagPointCount(), 2);
}

// A right click on no flag marks nothing.
TEST_F(FlagTest, RightClickOffAFlagMarksNothing) {
  ClickLocal(tool, p->x, p->y);
  RClickAt(tool, Global(10, 20).x, Global(10, 20).y);
  EXPECT_EQ(tool.IsIdeal(), 1);
}

// After their points move the flags stand at them again and the piece draws them.
TEST_F(FlagTest, FlagsFollowTheirPointsAndAreDrawn) {
  PlaceNotchAndDrillMark();
  ASSERT_EQ(piece->GetFlagPointCount(), 2);
  a->x = -2;
  a->y = 1;
  p->x = 5;
  p->y = 7;
  doc.AutoCreateAll();
  const GComLine* notch = piece->GetFlagPoint(0);
  const GComLine* cross = piece->GetFlagPoint(1);
  EXPECT_POINT_NEAR(GPoint(notch->GetX(0), notch->GetY(0)), *a, 1e-9);
  const double reach = GMath::Distance(notch->GetX(0), notch->GetY(0), notch->GetX(1), notch->GetY(1));
  EXPECT_NEAR(reach, 0.5, 1e-9);
  EXPECT_TRUE(piece->PtIsIn(notch->GetX(1), notch->GetY(1)));
  double left, bottom, right, top;
  cross->Rect(&left, &bottom, &right, &top);
  EXPECT_POINT_NEAR(GPoint((left + right) / 2, (bottom + top) / 2), *p, 1e-9);
  GRecordingDC dc;
  piece->Draw(&dc);
  int drawn = 0;
  for (const GRecordedPrimitive& primitive : dc.GetPrimitives()) {
    if (primitive.local.size() != static_cast<size_t>(notch->GetSize())) continue;
    bool same = true;
    for (int i = 0; i < notch->GetSize(); ++i) {
      same = same && std::abs(primitive.local[static_cast<size_t>(i)].x - notch->GetX(i)) < 1e-9 &&
             std::abs(primitive.local[static_cast<size_t>(i)].y - notch->GetY(i)) < 1e-9;
    }
    drawn += same ? 1 : 0;
  }
  EXPECT_EQ(drawn, 1);
}
}  // namespace
