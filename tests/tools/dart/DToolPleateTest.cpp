// Dart and ply correction on demand (DToolPleate, DToolPlyPleate): the cap built from picks and
// spliced after "是否修正纸样?" or kept in the layer on no, the cap alone outside the piece
// view, the double click on a dart ("是否修正省?") and on a ply with two openings ("是否修正褶?",
// asked once), the refusals and answers that change nothing, the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/objects/GOutline.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GPleatInnerDiamSource.h"
#include "host/sources/GSourcePleatePoint.h"
#include "host/sources/GTwoPlySource.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "tools/dart/DToolPleate.h"
#include "tools/dart/DToolPlyPleate.h"
#include "tools/dart/DartPieceChecks.h"
#include "tools/dart/GDartMarks.h"

namespace {
using dart_checks::ExpectCapInOutline;
using dart_checks::HasRecord;
using dart_checks::Members;
using dart_checks::StraightSeamCap;

constexpr double kTol = 1e-9;

// The cap peaks (points of GSourcePleatePoint) a layer holds.
int CapPeaks(const GLayer* layer) {
  const std::vector<GObject*>& objects = layer->GetObjects();
  return static_cast<int>(std::count_if(objects.begin(), objects.end(), HasRecord<GSourcePleatePoint>));
}

int CurveCount(const GLayer* layer) {
  const std::vector<GObject*>& objects = layer->GetObjects();
  return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](GObject* o) { return o->Is<GCurve>(); }));
}

class CorrectionTest : public ToolFixture {
 protected:
  // Clockwise: P0 (0, 0), P3 (0, 30), P2 (30, 30), P1 (30, 0). On the bottom edge the mouth
  // points D1 (8, 0) and F1 (14, 0); inside the apex E1 (11, 12) and the inner ends E2 (10, 12),
  // G2 (12, 12) of an opening with two inner ends.
  void SetUp() override {
    GPieceBuilder build(doc, "前片", GCoordinate(40, 30, 0));
    GPoint* p0 = build.Point("P0", 0, 0);
    GPoint* p3 = build.Point("P3", 0, 30);
    GPoint* p2 = build.Point("P2", 30, 30);
    GPoint* p1 = build.Point("P1", 30, 0);
    for (auto [name, x, y] : {std::tuple{"D1", 8.0, 0.0}, std::tuple{"F1", 14.0, 0.0}, std::tuple{"E1", 11.0, 12.0},
                              std::tuple{"E2", 10.0, 12.0}, std::tuple{"G2", 12.0, 12.0}}) {
      build.Point(name, x, y);
    }
    piece = build.Outline({p0, p3, p2, p1});
    Start(piece);
  }

  void PickAll(GTool& tool, const std::vector<const char*>& names) {
    for (const char* name : names) Click(tool, name);
  }

  void ExpectUnchanged(const std::vector<unsigned char>& snapshot, int undoSteps) {
    EXPECT_EQ(Bytes(), snapshot);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
    EXPECT_FALSE(dialogs.HasPendingAnswers());
  }

  GPattern* piece = nullptr;
};

// Both tools in the piece view: the picks M, D, E, (G,) F, L; the outer neighbours are the
// bottom edge's corners P0 beyond D1 and P1 beyond F1.
struct PickCase {
  const char* name;
  bool ply;
  std::vector<const char*> picks;
  const char *e, *g;
};
const PickCase kPickCases[] = {{"dart", false, {"P0", "D1", "E1", "F1", "P1"}, "E1", "E1"},
                               {"opening", true, {"P0", "D1", "E2", "G2", "F1", "P1"}, "E2", "G2"}};

std::unique_ptr<GTool> MakeTool(bool ply, GDocument* doc, GDesignView* view) {
  if (ply) return std::make_unique<DToolPlyPleate>(doc, view);
  return std::make_unique<DToolPleate>(doc, view);
}

TEST_F(CorrectionTest, PicksAnsweredYesSpliceTheCapIntoTheOutline) {
  for (const PickCase& c : kPickCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<GTool> tool = MakeTool(c.ply, &doc, &view);
    const std::vector<unsigned char> before = Bytes();
    dialogs.Queue("yes");
    PickAll(*tool, c.picks);
    EXPECT_FALSE(dialogs.HasPendingAnswers()) << "asked once";
    EXPECT_EQ(tool->IsIdeal(), 1);
    ExpectCapInOutline(piece, StraightSeamCap(*Named("D1"), *Named(c.e), *Named("F1"), *Named(c.g), *Named("P0"),
                                              *Named("P1")),
                       Named("P0"), Named("P1"));
    EXPECT_EQ(doc.IsModified(), 1);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
    ExpectUndoRedoBytes(before);
    GetUndoManage()->Undo();
    piece = PieceNamed("前片");
    doc.SetCurrPattern(piece, 2);
    doc.SetModifiedFlag(0);
  }
}

// Answered no, the outline stays and the cap's points and curves stay in the piece: a change
// of the document, recorded as one undo step.
TEST_F(CorrectionTest, PicksAnsweredNoKeepTheOutlineAndTheCap) {
  for (const PickCase& c : kPickCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<GTool> tool = MakeTool(c.ply, &doc, &view);
    const std::vector<GObject*> outline = Members(piece);
    const int curves = CurveCount(piece);
    const std::vector<unsigned char> before = Bytes();
    dialogs.Queue("no");
    PickAll(*tool, c.picks);
    EXPECT_EQ(Members(piece), outline);
    EXPECT_EQ(CapPeaks(piece), 1);
    EXPECT_EQ(CurveCount(piece), curves + 2) << "the two cap curves";
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
    ExpectUndoRedoBytes(before);
    GetUndoManage()->Undo();
    piece = PieceNamed("前片");
    doc.SetCurrPattern(piece, 2);
  }
}

// Outside the piece view the picks come from the current layer and the cap is built there
// without a question; no outline is rewritten. The ply tool also re-evaluates; both record the
// change.
TEST_F(CorrectionTest, OutsideThePieceViewTheCapIsBuiltInTheCurrentLayer) {
  GLayer* top = doc.GetTopLayer();
  for (auto [name, x, y] : {std::tuple{"m", 0.0, -40.0}, std::tuple{"d", 8.0, -40.0}, std::tuple{"e", 11.0, -28.0},
                            std::tuple{"g", 12.0, -28.0}, std::tuple{"f", 14.0, -40.0}, std::tuple{"l", 30.0, -40.0}}) {
    auto* point = new GPoint(x, y);
    point->SetName(name);
    top->AddPoint(point);
  }
  doc.AutoCreateAll();
  GetUndoManage()->CheckPoint();
  view.SetViewState(1);
  const std::vector<GObject*> outline = Members(piece);
  auto at = [&](const char* name) {
    for (GObject* o : top->GetObjects()) {
      if (o->GetName() == CString(name)) return *static_cast<GPoint*>(o);
    }
    ADD_FAILURE() << name;
    return GPoint();
  };
  for (const bool ply : {false, true}) {
    SCOPED_TRACE(ply ? "ply" : "dart");
    const std::unique_ptr<GTool> tool = MakeTool(ply, &doc, &view);
    const int undoSteps = GetUndoManage()->GetUndoCount();
    const int peaks = CapPeaks(top);
    for (const char* name : ply ? std::vector<const char*>{"m", "d", "e", "g", "f", "l"}
                                : std::vector<const char*>{"m", "d", "e", "f", "l"}) {
      const GPoint p = at(name);
      ClickAt(*tool, p.x, p.y);
    }
    EXPECT_FALSE(dialogs.HasPendingAnswers());
    EXPECT_EQ(CapPeaks(top), peaks + 1);
    EXPECT_EQ(Members(piece), outline);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
    EXPECT_EQ(doc.IsModified(), 1);
    const GPoint e = at("e"), g = ply ? at("g") : at("e");
    const GPoint peak = StraightSeamCap(at("d"), e, at("f"), g, at("m"), at("l")).peak;
    bool found = false;
    for (GObject* o : top->GetObjects()) {
      if (HasRecord<GSourcePleatePoint>(o) && GMath::Distance(*static_cast<GPoint*>(o), peak) < kTol) found = true;
    }
    EXPECT_TRUE(found) << "the cap's peak where the cap's geometry puts it";
  }
}

// A double click on a dart trues it from its record after "是否修正省?"; no, or a dart whose
// record gives no legs, changes nothing.
TEST_F(CorrectionTest, DoubleClickOnADartTruesItAfterTheQuestion) {
  AddStraightDart(piece, Named("D1"), Named("E1"), Named("F1"));
  doc.AutoCreateAll();
  GetUndoManage()->CheckPoint();
  doc.SetModifiedFlag(0);
  const int undoSteps = GetUndoManage()->GetUndoCount();
  for (const bool ply : {false, true}) {
    SCOPED_TRACE(ply ? "ply tool" : "dart tool");
    const std::unique_ptr<GTool> tool = MakeTool(ply, &doc, &view);
    const std::vector<unsigned char> before = Bytes();
    dialogs.Queue("no");
    DblClickLocal(*tool, 11, 4);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
    EXPECT_EQ(doc.IsModified(), 0);
    dialogs.Queue("yes");
    DblClickLocal(*tool, 11, 4);
    EXPECT_FALSE(dialogs.HasPendingAnswers());
    ExpectCapInOutline(piece, StraightSeamCap(*Named("D1"), *Named("E1"), *Named("F1"), *Named("E1"), *Named("P0"),
                                              *Named("P1")),
                       Named("P0"), Named("P1"));
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
    EXPECT_EQ(doc.IsModified(), 1);
    ExpectUndoRedoBytes(before);
    GetUndoManage()->Undo();
    piece = PieceNamed("前片");
    doc.SetCurrPattern(piece, 2);
    doc.SetModifiedFlag(0);
  }
}

// Double clicks that find nothing to correct ask nothing and change nothing: empty space, an
// inner diamond (its record gives no legs), a click in the piece view's other state.
TEST_F(CorrectionTest, DoubleClicksWithNothingToCorrectChangeNothing) {
  auto* diamond = new GOutline();
  auto* record = new GPleatInnerDiamSource(diamond);
  for (const char* name : {"E2", "E1", "G2"}) record->Add(Named(name));
  record->Add(Named("E2"));
  record->Update();
  piece->AddPleat(diamond);
  doc.AutoCreateAll();
  GetUndoManage()->CheckPoint();
  doc.SetModifiedFlag(0);
  const std::vector<unsigned char> snapshot = Bytes();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  for (const bool ply : {false, true}) {
    const std::unique_ptr<GTool> tool = MakeTool(ply, &doc, &view);
    for (const GPoint& at : {GPoint(25, 25), GPoint(11, 12.2)}) {
      DblClickLocal(*tool, at.x, at.y);
      EXPECT_EQ(Bytes(), snapshot);
      EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
      EXPECT_EQ(doc.IsModified(), 0);
    }
  }
}

// A wedge opened along the cut A (12, 30) - B (16, 0) and recorded as a ply with an opening at
// each end: a double click trues every opening its record gives after one "是否修正褶?"; an
// end opened by nothing offers no opening and is left alone; no changes nothing.
TEST_F(CorrectionTest, DoubleClickOnAPlyTruesEachOpeningAfterOneQuestion) {
  struct Case {
    const char* name;
    double topOpening;  // how far the cut opens at A
    int peaks;
  } const cases[] = {{"both ends open", 2.0, 2}, {"top closed", 0.0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    doc.DeleteContents();
    GPieceBuilder build(doc, "楔", GCoordinate(0, 0, 0));
    GPoint* p0 = build.Point("P0", 0, 0);
    GPoint* p3 = build.Point("P3", 0, 30);
    GPoint* a = build.Point("A", 12, 30);
    GPoint* openedA = build.Point("A'", 12 + k.topOpening, 30);
    GPoint* p2 = build.Point("P2", 30 + k.topOpening, 30);
    GPoint* p1 = build.Point("P1", 34, 0);
    GPoint* openedB = build.Point("B'", 20, 0);
    GPoint* b = build.Point("B", 16, 0);
    piece = k.topOpening > 0 ? build.Outline({p0, p3, a, openedA, p2, p1, openedB, b})
                             : build.Outline({p0, p3, a, p2, p1, openedB, b});
    auto* wedge = new GOutline();
    auto* record = new GTwoPlySource(wedge);
    for (GPoint* corner : {openedA, openedB, b, a}) record->Add(corner);
    record->Update();
    piece->AddPly(wedge);
    Start(piece);
    doc.SetModifiedFlag(0);
    const std::vector<unsigned char> snapshot = Bytes();
    const int undoSteps = GetUndoManage()->GetUndoCount();
    DToolPlyPleate tool(&doc, &view);
    dialogs.Queue("no");
    DblClickLocal(tool, 16, 10);
    ExpectUnchanged(snapshot, undoSteps);
    dialogs.Queue("yes");
    DblClickLocal(tool, 16, 10);
    EXPECT_FALSE(dialogs.HasPendingAnswers()) << "one question for every opening";
    int peaks = 0;
    for (GObject* o : Members(piece)) peaks += HasRecord<GSourcePleatePoint>(o) ? 1 : 0;
    EXPECT_EQ(peaks, k.peaks);
    EXPECT_EQ(piece->GetOutlineSource()->GetStatus(), GSourceStatus::Ok);
    for (GPoint* corner : {p0, p3, p2, p1}) EXPECT_GE(piece->GetOutlineSource()->FindSrc(corner), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
    ExpectUndoRedoBytes(snapshot);
  }
}

// A right click abandons the picks and changes nothing; with no picks it clears the selection.
// A click on no point or curve picks nothing.
TEST_F(CorrectionTest, RightClicksAndMissedClicksChangeNothing) {
  const std::vector<unsigned char> snapshot = Bytes();
  DToolPleate tool(&doc, &view);
  PickAll(tool, {"P0", "D1", "E1"});
  EXPECT_EQ(tool.GetPicks().GetSize(), 4);
  EXPECT_EQ(tool.IsIdeal(), 0);
  ClickLocal(tool, 20, 20);
  EXPECT_EQ(tool.GetPicks().GetSize(), 4);
  RClickAt(tool, 0, 0);
  EXPECT_EQ(tool.GetPicks().GetSize(), DToolPleate::kIdle);
  ClickLocal(tool, 20, 20);
  EXPECT_EQ(tool.GetPicks().GetSize(), DToolPleate::kIdle);
  ExpectUnchanged(snapshot, 1);
  piece->SetSelectObject(Named("E1"), 2);
  EXPECT_EQ(tool.IsIdeal(), 0);
  RClickAt(tool, 0, 0);
  EXPECT_EQ(piece->GetSelectObject(), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
}

// The preview: the polyline through the picks to the pointer in the piece's frame with the blue
// pen; the dart tool adds the angle at E.
TEST_F(CorrectionTest, PreviewsThePicksAndTheAngleAtTheApex) {
  for (const bool ply : {false, true}) {
    SCOPED_TRACE(ply ? "ply" : "dart");
    const std::unique_ptr<GTool> tool = MakeTool(ply, &doc, &view);
    PickAll(*tool, {"P0", "D1", "E1"});
    MoveLocal(*tool, 14, 1);
    GRecordingDC rec;
    tool->OnDraw(&rec);
    const auto lines = rec.OfKind(GPrimitiveKind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_POINT_NEAR(GPoint(lines[2]->local[1].x, lines[2]->local[1].y), GPoint(14, 1), 1e-12);
    EXPECT_EQ(rec.Count(GPrimitiveKind::Text) > 0, !ply) << "the angle's value";
    for (const GRecordedPrimitive* line : lines) EXPECT_EQ(line->pen.GetColor(), RGB(100, 100, 255));
    tool->Exit();
  }
}
}  // namespace
