#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DocumentInvariants.h"
#include "app/GSampleDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/objects/GComLine.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceSymPoint.h"
#include "io/GDocumentFile.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolDelete.h"
#include "tools/piece/GToolMirrorPattern.h"

namespace {
class DeleteTest : public ToolFixture {
 protected:
  // The sample document with its sleeve mirrored about the centre line B-E by the mirror
  // tool: the mirrored piece is built on the front half of the sleeve.
  void SetUp() override {
    GSampleDocument::Build(doc);
    sleeve = PieceNamed("Sleeve");
    Start(sleeve);
    GToolMirrorPattern mirror(&doc, &view);
    mirror.Enter();
    Click(mirror, "B");
    Click(mirror, "E");
    ClickLocal(mirror, 8, 25);
    ASSERT_EQ(PieceCount(), 4);
    mirrored = Piece(3);
    cap = static_cast<GCurve*>(sleeve->GetOutlineSource()->GetAtSrc(1));
    ASSERT_TRUE(cap->Is<GCurve>());
    tool.Enter();
  }

  // The point of the mirrored piece that mirrors `base`, or null.
  GPoint* ImageOf(const GPoint* base) const {
    for (GObject* o : mirrored->GetObjects()) {
      auto* record = o->GetSource();
      if (o->Is<GPoint>() && record && record->Is<GSourceSymPoint>() && record->GetAtSrc(0) == base) {
        return static_cast<GPoint*>(o);
      }
    }
    return nullptr;
  }

  std::string FileText() const {
    std::string text;
    EXPECT_TRUE(GDocumentFile::Format(doc, text));
    return text;
  }

  bool Holds(const GObject* object) const {
    const auto& victims = tool.GetVictims();
    for (int i = 0; i < victims.GetSize(); ++i) {
      if (victims.GetAt(i) == object) return true;
    }
    return false;
  }

  GPattern* sleeve = nullptr;
  GPattern* mirrored = nullptr;
  GCurve* cap = nullptr;
  GToolDelete tool{&doc, &view};
};

TEST_F(DeleteTest, PreviewShowsEveryDependentBeforeAnythingGoes) {
  const auto before = DocumentInvariants::Snapshot(doc);
  const int undoCount = GetUndoManage()->GetUndoCount();
  GPoint* f = Named("F");
  GPoint* image = ImageOf(f);
  ASSERT_NE(image, nullptr);
  Click(tool, "F");
  EXPECT_EQ(tool.GetTarget(), f);
  EXPECT_EQ(sleeve->GetSelectObject(), f);
  EXPECT_TRUE(Holds(f));
  EXPECT_TRUE(Holds(image));  // the mirrored piece's image of F goes with it
  EXPECT_EQ(tool.IsIdeal(), 0);
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);

  // Both points are drawn in the deletion colour where they lie, each in its own piece.
  GRecordingDC dc;
  tool.OnDraw(&dc);
  auto drawnAt = [&](const GPoint& p, const GPattern& owner) {
    GPoint g(p.x, p.y);
    owner.LToG(nullptr, g.x, g.y);
    for (const GRecordedPrimitive* mark : dc.OfKind(GPrimitiveKind::PointMark)) {
      const bool there = std::hypot(mark->global[0].x - g.x, mark->global[0].y - g.y) < 1e-9;
      if (there && mark->pen.GetColor() == GToolDelete::kDeleteColor) return true;
    }
    return false;
  };
  EXPECT_TRUE(drawnAt(*f, *sleeve));
  EXPECT_TRUE(drawnAt(*image, *mirrored));
}

TEST_F(DeleteTest, ConfirmedDeletionTakesTheChainAndUndoesByteExact) {
  const auto before = DocumentInvariants::Snapshot(doc);
  const int undoCount = GetUndoManage()->GetUndoCount();
  GPoint* f = Named("F");
  Click(tool, "F");
  CTypedPtrArray<CPtrArray, GObject*> victims;
  victims.Copy(tool.GetVictims());
  dialogs.Queue("yes");
  ClickLocal(tool, 60, 60);
  EXPECT_EQ(dialogs.GetOpened().back(), "message: 是否确定需要删除?");
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  // Nothing that was listed is left anywhere in the document, and nothing refers to it.
  for (GLayer* layer : doc.GetAllLayers()) {
    for (int i = 0; i < victims.GetSize(); ++i) EXPECT_FALSE(layer->HasObject(victims.GetAt(i)));
  }
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
  // Both pieces live on without F and its image.
  EXPECT_EQ(sleeve->GetOutlineSource()->FindSrc(f), -1);
  EXPECT_EQ(mirrored->GetOutlineSource()->FindSrc(f), -1);
  EXPECT_EQ(PieceCount(), 4);

  // The file saves and loads back to the same text.
  const std::string saved = FileText();
  GDocument reloaded;
  ASSERT_TRUE(GDocumentFile::Parse(saved, reloaded));
  std::string again;
  ASSERT_TRUE(GDocumentFile::Format(reloaded, again));
  EXPECT_EQ(again, saved);

  const auto after = DocumentInvariants::Snapshot(doc);
  GetUndoManage()->Undo();
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), after);
}

TEST_F(DeleteTest, DeclinedOrDroppedDeletionKeepsEverything) {
  const auto before = DocumentInvariants::Snapshot(doc);
  const int undoCount = GetUndoManage()->GetUndoCount();
  const int modified = doc.IsModified();
  for (const char* answer : {"no", "cancel"}) {
    SCOPED_TRACE(answer);
    Click(tool, "D");
    dialogs.Queue(answer);
    ClickLocal(tool, 60, 60);
    EXPECT_TRUE(tool.GetVictims().IsEmpty());
    EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
    EXPECT_EQ(doc.IsModified(), modified);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
  }
  // The next click picks again; a right click drops the prepared deletion, a second one the
  // selection; a click on nothing is ignored.
  Click(tool, "D");
  EXPECT_FALSE(tool.GetVictims().IsEmpty());
  const GPoint g = Global(60, 60);
  RClickAt(tool, g.x, g.y);
  EXPECT_TRUE(tool.GetVictims().IsEmpty());
  EXPECT_EQ(sleeve->GetSelectObject(), Named("D"));
  RClickAt(tool, g.x, g.y);
  EXPECT_EQ(sleeve->GetSelectObject(), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ClickLocal(tool, 60, 60);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
}

TEST_F(DeleteTest, FreePointOfTheSelectedCurveGoesWithoutAQuestion) {
  // A click on the cap between its points selects it; the next one, on its free point c1,
  // prepares the removal of c1 alone.
  GPoint onCap(10, 52);
  cap->MapPoint(&onCap.x, &onCap.y);
  ClickLocal(tool, onCap.x, onCap.y);
  EXPECT_EQ(sleeve->GetSelectObject(), cap);
  EXPECT_TRUE(tool.GetVictims().IsEmpty());
  GPoint* c1 = Named("c1");
  Click(tool, "c1");
  ASSERT_EQ(tool.GetVictims().GetSize(), 1);
  EXPECT_EQ(tool.GetVictims().GetAt(0), c1);
  EXPECT_EQ(tool.GetOwner(), cap);
  const int undoCount = GetUndoManage()->GetUndoCount();
  const int points = cap->GetCurveSource()->GetPointSize();
  ClickLocal(tool, 60, 60);  // no dialog: the fixture fails on one nobody answered
  EXPECT_TRUE(dialogs.GetOpened().empty());
  EXPECT_FALSE(sleeve->HasObject(c1));
  EXPECT_EQ(cap->GetCurveSource()->GetPointSize(), points - 1);
  EXPECT_EQ(cap->GetCurveSource()->FindSrc(c1), -1);
  EXPECT_EQ(sleeve->GetSelectObject(), cap);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
}

TEST_F(DeleteTest, FreePointWithoutItsCurveSelectedAsksFirst) {
  GPoint* c4 = Named("c4");
  Click(tool, "c4");  // no curve selected: an ordinary deletion, with the question
  EXPECT_EQ(tool.GetTarget(), c4);
  EXPECT_EQ(tool.GetOwner(), nullptr);
  dialogs.Queue("yes");
  ClickLocal(tool, 60, 60);
  EXPECT_EQ(dialogs.GetOpened().size(), 1u);
  EXPECT_FALSE(sleeve->HasObject(c4));
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
}

TEST_F(DeleteTest, FirstClickOnAnotherPieceOnlyMakesItCurrent) {
  GPattern* skirt = PieceNamed("Skirt");
  GPoint inside(10, 30);
  skirt->LToG(nullptr, inside.x, inside.y);
  ClickAt(tool, inside.x, inside.y);
  EXPECT_EQ(doc.GetCurrPattern(), skirt);
  EXPECT_TRUE(tool.GetVictims().IsEmpty());
  EXPECT_EQ(tool.IsIdeal(), 1);
  Click(tool, "B");  // now a pick on the skirt
  EXPECT_EQ(tool.GetTarget(), Named("B"));
  tool.Exit();
}
}  // namespace

namespace {
TEST_F(DeleteTest, APiecePartUnderTheClickGoesBeforeThePointThere) {
  // A drill mark at the cap top B: in the piece view the click on B picks the mark.
  GPoint* top = Named("B");
  auto* mark = new GComLine;
  auto* record = new GInnerFlagSource(mark, top);
  sleeve->AddFlagPoint(mark);
  ASSERT_EQ(record->GetObject(), mark);
  doc.AutoCreateAll();
  Click(tool, "B");
  EXPECT_EQ(tool.GetTarget(), mark);
  EXPECT_EQ(tool.GetPart(), GKind::FlagPoint);
  EXPECT_EQ(sleeve->GetSelectObject(), nullptr);  // only points are selected
  dialogs.Queue("yes");
  ClickLocal(tool, 60, 60);
  EXPECT_EQ(sleeve->GetFlagPointCount(), 0);
  EXPECT_TRUE(sleeve->HasObject(top));
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());

  // In the drafting view the piece's parts are not searched: nothing of the top layer is there.
  view.SetViewState(1);
  Click(tool, "c2");
  EXPECT_EQ(tool.GetTarget(), nullptr);
}
}  // namespace
