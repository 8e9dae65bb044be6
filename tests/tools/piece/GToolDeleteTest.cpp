#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DocumentInvariants.h"
#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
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
  // A half front a-b-c-d with a curved side b-m-c (m a free shaping point), and its mirror
  // in the centre line a-d, made by the mirror tool: a piece built on b, c and the side.
  void SetUp() override {
    GPieceBuilder build(doc, "半片", GCoordinate(40, 30, 0));
    a = build.Point("a", 0, 0);
    b = build.Point("b", 20, 0);
    c = build.Point("c", 18, 30);
    d = build.Point("d", 0, 30);
    m = build.FreePoint("m", 24, 15);
    side = build.Curve("side", {{b, 0}, {m, 6}, {c, 0}});
    piece = build.Outline({a, b, side, c, d});
    Start(piece);
    GToolMirrorPattern mirror(&doc, &view);
    mirror.Enter();
    Click(mirror, "a");
    Click(mirror, "d");
    ClickLocal(mirror, 10, 15);
    ASSERT_EQ(PieceCount(), 2);
    mirrored = Piece(1);
    doc.SetCurrPattern(piece, 2);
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

  GPoint *a, *b, *c, *d, *m;
  GCurve* side;
  GPattern* piece;
  GPattern* mirrored = nullptr;
  GToolDelete tool{&doc, &view};
};

TEST_F(DeleteTest, PreviewShowsEveryDependentBeforeAnythingGoes) {
  const auto before = DocumentInvariants::Snapshot(doc);
  const int undoCount = GetUndoManage()->GetUndoCount();
  GPoint* image = ImageOf(c);
  ASSERT_NE(image, nullptr);
  Click(tool, "c");
  EXPECT_EQ(tool.GetTarget(), c);
  EXPECT_EQ(piece->GetSelectObject(), c);
  EXPECT_TRUE(Holds(c));
  EXPECT_TRUE(Holds(image));  // the mirrored piece's image of c goes with it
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
  EXPECT_TRUE(drawnAt(*c, *piece));
  EXPECT_TRUE(drawnAt(*image, *mirrored));
}

TEST_F(DeleteTest, ConfirmedDeletionTakesTheChainAndUndoesByteExact) {
  const auto before = DocumentInvariants::Snapshot(doc);
  const int undoCount = GetUndoManage()->GetUndoCount();
  Click(tool, "c");
  CTypedPtrArray<CPtrArray, GObject*> victims;
  victims.Copy(tool.GetVictims());
  dialogs.Queue("yes");
  ClickLocal(tool, 0, 0);
  EXPECT_EQ(dialogs.GetOpened().back(), "message: 是否确定需要删除?");
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  // Nothing that was listed is left anywhere in the document, and nothing refers to it.
  for (GLayer* layer : doc.GetAllLayers()) {
    for (int i = 0; i < victims.GetSize(); ++i) EXPECT_FALSE(layer->HasObject(victims.GetAt(i)));
  }
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
  // Both pieces live on without c: the source keeps a, b, the side and d.
  EXPECT_EQ(piece->GetOutlineSource()->FindSrc(c), -1);
  EXPECT_EQ(PieceCount(), 2);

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
    Click(tool, "b");
    dialogs.Queue(answer);
    ClickLocal(tool, 0, 0);
    EXPECT_TRUE(tool.GetVictims().IsEmpty());
    EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
    EXPECT_EQ(doc.IsModified(), modified);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
  }
  // The next click picks again; a right click drops the prepared deletion, a second one the
  // selection; a click on nothing is ignored.
  Click(tool, "b");
  EXPECT_FALSE(tool.GetVictims().IsEmpty());
  const GPoint g = Global(0, 0);
  RClickAt(tool, g.x, g.y);
  EXPECT_TRUE(tool.GetVictims().IsEmpty());
  EXPECT_EQ(piece->GetSelectObject(), b);
  RClickAt(tool, g.x, g.y);
  EXPECT_EQ(piece->GetSelectObject(), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ClickLocal(tool, 60, 60);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
}

TEST_F(DeleteTest, FreePointOfTheSelectedCurveGoesWithoutAQuestion) {
  // A click on the curve selects it; the next one, on its free point, prepares the removal.
  ClickLocal(tool, side->GetX(side->GetSize() / 3), side->GetY(side->GetSize() / 3));
  EXPECT_EQ(piece->GetSelectObject(), side);
  EXPECT_TRUE(tool.GetVictims().IsEmpty());
  Click(tool, "m");
  ASSERT_EQ(tool.GetVictims().GetSize(), 1);
  EXPECT_EQ(tool.GetVictims().GetAt(0), m);
  EXPECT_EQ(tool.GetOwner(), side);
  const int undoCount = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, 0, 0);  // no dialog: the fixture fails on one nobody answered
  EXPECT_TRUE(dialogs.GetOpened().empty());
  EXPECT_FALSE(piece->HasObject(m));
  GCurveSource* record = side->GetCurveSource();
  ASSERT_EQ(record->GetPointSize(), 2);
  EXPECT_EQ(record->GetAtPoint(0), b);
  EXPECT_EQ(record->GetAtPoint(1), c);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
}

TEST_F(DeleteTest, FreePointWithoutItsCurveSelectedAsksFirst) {
  Click(tool, "m");  // no curve selected: an ordinary deletion, with the question
  EXPECT_EQ(tool.GetTarget(), m);
  EXPECT_EQ(tool.GetOwner(), nullptr);
  dialogs.Queue("yes");
  ClickLocal(tool, 0, 0);
  EXPECT_EQ(dialogs.GetOpened().size(), 1u);
  EXPECT_FALSE(piece->HasObject(m));
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
}

TEST_F(DeleteTest, FirstClickOnAnotherPieceOnlyMakesItCurrent) {
  const GPoint inside = Global(-10, 15);  // inside the mirrored piece only
  GPoint shifted(inside.x + mirrored->GetCoordinate().x - piece->GetCoordinate().x,
                 inside.y + mirrored->GetCoordinate().y - piece->GetCoordinate().y);
  ClickAt(tool, shifted.x, shifted.y);
  EXPECT_EQ(doc.GetCurrPattern(), mirrored);
  EXPECT_TRUE(tool.GetVictims().IsEmpty());
  EXPECT_EQ(tool.IsIdeal(), 1);
}
}  // namespace
