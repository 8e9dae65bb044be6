#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <string>
#include <vector>

#include "DocumentInvariants.h"
#include "app/GSampleDocument.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveModel.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceLikePoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolDigPattern.h"

namespace {
using Z = std::complex<double>;
Z AsZ(const GPoint& p) { return {p.x, p.y}; }

class DigPatternTest : public ToolFixture {
 protected:
  void SetUp() override {
    GSampleDocument::Build(doc);
    bodice = PieceNamed("Bodice");
    Start(bodice);
    tool.Enter();
  }

  // The similarity taking a to b and c to d, from the four points as they stand.
  static Z Carry(Z z, const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& d) {
    return AsZ(b) + (z - AsZ(a)) * (AsZ(d) - AsZ(b)) / (AsZ(c) - AsZ(a));
  }

  static std::vector<GObject*> Members(GPattern* piece) {
    std::vector<GObject*> members;
    GOutlineSource* record = piece->GetOutlineSource();
    for (int i = 0; i + 1 < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
    return members;
  }

  void Pick(const std::vector<std::string>& names) {
    for (const std::string& name : names) Click(tool, name);
  }

  // The new outline, read cyclically from the first kept point, is the kept stretch (the
  // bodice's own members) followed by the images of the carried stretch, each point where the
  // similarity taking A to B and C to D puts its base; every contour sample lies on the bodice
  // or on the bodice's image (curve samples within the flattening tolerance).
  void ExpectDugPiece(GPattern* made, const std::vector<std::string>& kept, const std::vector<std::string>& carried,
                      const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& d) {
    std::vector<GObject*> members = Members(made);
    const size_t n = members.size();
    size_t start = 0;
    while (start < n && members[start] != Named(kept.front())) ++start;
    ASSERT_LT(start, n);
    std::vector<std::string> seen;
    for (size_t k = 0; k < n; ++k) {
      GObject* member = members[(start + k) % n];
      if (!member->Is<GPoint>()) continue;
      GSource* record = member->GetSource();
      if (bodice->Owns(member)) {
        seen.push_back(member->GetName().str());
        continue;
      }
      ASSERT_TRUE(record && record->Is<GSourceLikePoint>());
      const GPoint* base = static_cast<const GPoint*>(record->GetAtSrc(0));
      seen.push_back("'" + base->GetName().str());
      const Z expected = Carry(AsZ(*base), a, b, c, d);
      EXPECT_POINT_NEAR(*static_cast<GPoint*>(member), GPoint(expected.real(), expected.imag()), 1e-9);
    }
    std::vector<std::string> expected = kept;
    for (const std::string& name : carried) expected.push_back("'" + name);
    EXPECT_EQ(seen, expected);
    // Curve samples are flattened to the chord tolerance at the image's own scale.
    const double scale = std::abs(AsZ(d) - AsZ(b)) / std::abs(AsZ(c) - AsZ(a));
    const double sampleTolerance = 2 * GCurveModel::kChordTolerance * std::max(scale, 1 / scale);
    for (int i = 0; i < made->GetSize(); ++i) {
      const Z z(made->GetX(i), made->GetY(i));
      const Z back = Carry(z, b, a, d, c);
      const bool onBodice = bodice->HitDistance(z.real(), z.imag()) < 1e-9;
      const bool imageOfBodice = bodice->HitDistance(back.real(), back.imag()) < sampleTolerance;
      EXPECT_TRUE(onBodice || imageOfBodice) << "sample " << i << " (" << z << ")";
    }
  }

  GPattern* bodice = nullptr;
  GToolDigPattern tool{&doc, &view};
};

TEST_F(DigPatternTest, KeptStretchThenCarriedStretchInEitherRunningDirection) {
  struct Case {
    std::vector<std::string> picks;  // A, B, C, D
    std::vector<std::string> kept, carried;
  };
  const Case cases[] = {
      // The outline runs A, C, D, B forwards: the kept stretch D..B (underarm E round the waist
      // to A), then the carried copy from A' (at B) to C' (at D).
      {{"B", "A", "D", "E"}, {"E", "F", "G", "H", "I", "A"}, {"B", "C", "D"}},
      // It runs B, D, C, A forwards: the kept stretch B..D, then the copy from C' (at D) to A'.
      {{"A", "B", "E", "D"}, {"B", "C", "D"}, {"E", "F", "G", "H", "I", "A"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.picks[0] + test.picks[1] + test.picks[2] + test.picks[3]);
    const auto before = Bytes();
    Pick(test.picks);
    EXPECT_EQ(tool.IsIdeal(), 1);
    ASSERT_EQ(PieceCount(), 4);
    GPattern* made = Piece(3);
    ExpectDerivedPiece(made, bodice, "挖掉");
    GPoint *a = Named(test.picks[0]), *b = Named(test.picks[1]), *c = Named(test.picks[2]),
           *d = Named(test.picks[3]);
    ExpectDugPiece(made, test.kept, test.carried, *a, *b, *c, *d);
    EXPECT_EQ(doc.IsModified(), 1);
    EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());

    // Undo and redo give back the same bytes; the piece follows a moved pick.
    ExpectUndoRedoBytes(before);
    made = Piece(3);
    bodice = PieceNamed("Bodice");
    c = Named(test.picks[2]);
    c->x += 1.5;
    c->y += 2;
    doc.AutoCreateAll();
    ExpectDugPiece(made, test.kept, test.carried, *Named(test.picks[0]), *Named(test.picks[1]), *c,
                   *Named(test.picks[3]));
    GetUndoManage()->Undo();
    EXPECT_EQ(Bytes(), before);
    bodice = PieceNamed("Bodice");
    doc.SetCurrPattern(bodice, 2);
    tool.Enter();
  }
}

TEST_F(DigPatternTest, APickOnACurveSplitsItIntoALinkedCopy) {
  // The picks: s on the neckline (A), the waist A (B), the shoulder D (C), the underarm E (D).
  GCurve* neck = nullptr;
  GOutlineSource* outline = bodice->GetOutlineSource();
  for (int i = 0; i < outline->GetSrcCount(); ++i) {
    if (outline->GetAtSrc(i)->GetName() == CString("neck")) neck = static_cast<GCurve*>(outline->GetAtSrc(i));
  }
  ASSERT_NE(neck, nullptr);
  auto* s = new GPoint(neck->GetX(neck->GetSize() / 2), neck->GetY(neck->GetSize() / 2));
  s->SetName("s");
  bodice->AddPoint(s);
  Pick({"s", "A", "D", "E"});
  ASSERT_EQ(PieceCount(), 4);
  GPattern* made = Piece(3);
  ExpectDugPiece(made, {"E", "F", "G", "H", "I", "A"}, {"s", "C", "D"}, *s, *Named("A"), *Named("D"),
                 *Named("E"));
  // The neckline's stretch from s to C is carried: its image is made from a copy of the
  // neckline bounded by s and C (type 9, linked to the neckline); the stretch from B to s
  // is left out.
  int images = 0;
  for (GObject* member : Members(made)) {
    if (!member->Is<GCurve>()) continue;
    GCurveSource* record = static_cast<GCurve*>(member)->GetCurveSource();
    if (record->GetCurveType() != CURVE_LIKE) continue;
    ++images;
    GCurve* base = record->GetLinkCurve();
    ASSERT_NE(base, nullptr);
    GCurveSource* split = base->GetCurveSource();
    EXPECT_EQ(split->GetCurveType(), CURVE_ON_KEY_POINTS_LINKED);
    EXPECT_EQ(split->GetLinkCurve(), neck);
    EXPECT_TRUE(made->Owns(base));
    EXPECT_NEAR(base->GetX(0), s->x, 1e-9);
    EXPECT_NEAR(base->GetY(0), s->y, 1e-9);
  }
  EXPECT_EQ(images, 1);  // the armhole, between C and D, is left out
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
}

TEST_F(DigPatternTest, PicksOutOfOrderOrRepeatedCreateNothing) {
  auto* inner = new GPoint(10, 25);
  inner->SetName("inner");
  bodice->AddPoint(inner);
  doc.AutoCreateAll();
  const std::vector<std::string> cases[] = {
      {"B", "D", "E", "A"},      // A, B, C, D in the outline's order
      {"A", "D", "C", "B"},      // A, B, C, D in the outline's order, backwards
      {"A", "D", "A", "E"},      // the same point twice, another pick between
      {"B", "A", "D", "inner"},  // a pick off the outline
  };
  const int undoCount = GetUndoManage()->GetUndoCount();
  const auto bytes = Bytes();
  for (const auto& picks : cases) {
    SCOPED_TRACE(picks[0] + picks[1] + picks[2] + picks[3]);
    Pick(picks);
    EXPECT_EQ(tool.IsIdeal(), 1);
    EXPECT_EQ(PieceCount(), 3);
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
  }
}

TEST_F(DigPatternTest, IgnoredClicksRightClickAndFeedback) {
  ClickLocal(tool, 12, 25);  // on no point
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolDigPattern::kIdle);
  Click(tool, "B");
  Click(tool, "B");  // the pick before, again
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolDigPattern::kFirst);
  Click(tool, "A");
  Click(tool, "D");
  MoveLocal(tool, 23, 20);
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolDigPattern::kThird);
  // The quadrilateral A, C, cursor, B is hatched.
  GRecordingDC dc;
  tool.OnDraw(&dc);
  const auto fills = dc.OfKind(GPrimitiveKind::FilledPolygon);
  ASSERT_EQ(fills.size(), 1u);
  ASSERT_EQ(fills[0]->local.size(), 4u);
  const GPoint corners[] = {*Named("B"), *Named("D"), GPoint(23, 20), *Named("A")};
  for (int k = 0; k < 4; ++k) {
    EXPECT_POINT_NEAR(GPoint(fills[0]->local[k].x, fills[0]->local[k].y), corners[k], 1e-9);
  }
  EXPECT_EQ(fills[0]->brush.GetStyle(), BS_HATCHED);
  EXPECT_EQ(dc.Count(GPrimitiveKind::Line), 4);
  // A right click at any count abandons the picks.
  const auto bytes = Bytes();
  const GPoint g = Global(0, 0);
  RClickAt(tool, g.x, g.y);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(Bytes(), bytes);
  dc.Clear();
  tool.OnDraw(&dc);
  EXPECT_TRUE(dc.GetPrimitives().empty());
}
}  // namespace
