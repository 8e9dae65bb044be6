#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GMath.h"
#include "host/sources/GOutlineSource.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/PolygonChecks.h"
#include "support/ToolFixture.h"
#include "support/UnchangedDocument.h"
#include "tools/piece/GToolCombinePattern.h"

namespace {
using Complex = std::complex<double>;
Complex Z(const GPoint& p) { return {p.x, p.y}; }

class CombineTest : public ToolFixture {
 protected:
  // A front whose centre front a-a2 (with a notch point `mid` on it) is the seam, and its
  // curved side seam q-p; a back 1.2 times as long at the seam and leaning, in a turned frame,
  // whose outline runs one way or the other.
  void Build(bool backRunsBackwards) {
    GPieceBuilder front(doc, "front", GCoordinate(0, 0));
    a = front.Point("a", 0, 0);
    mid = front.Point("mid", 0, 15);
    a2 = front.Point("a2", 0, 30);
    p = front.Point("p", 20, 32);
    GPoint* q = front.Point("q", 18, 0);
    f = front.FreePoint("f", 24, 15);
    GCurve* side = front.Curve("side", {{p, 0}, {f, 6}, {q, 0}});
    current = front.Outline({a, mid, a2, p, side, q});

    GPieceBuilder back(doc, "back", GCoordinate(70, 5, 10));
    b = back.Point("b", 0, 0);
    GPoint* mid2 = back.Point("mid2", -0.9, 18);
    b2 = back.Point("b2", -1.8, 36);
    GPoint* r = back.Point("r", -16, 36);
    GPoint* s = back.Point("s", -15, 0);
    other = backRunsBackwards ? back.Outline({b, s, r, b2, mid2}) : back.Outline({b, mid2, b2, r, s});
    Start(current);
  }

  // The global position of a point of a piece.
  static GPoint GlobalOf(GPattern* piece, const GPoint* point) {
    GPoint g(point->x, point->y);
    piece->LToG(nullptr, g.x, g.y);
    return g;
  }

  void Combine() {
    tool.Enter();
    Click(tool, "a");
    const GPoint gb = GlobalOf(other, b);
    ClickAt(tool, gb.x, gb.y);
    Click(tool, "a2");
    const GPoint gb2 = GlobalOf(other, b2);
    ClickAt(tool, gb2.x, gb2.y);
  }

  // The similarity that takes a to b and a2 to b2.
  GPoint Image(const GPoint& x) const {
    const Complex z = Z(*b) + (Z(x) - Z(*a)) * (Z(*b2) - Z(*b)) / (Z(*a2) - Z(*a));
    return GPoint(z.real(), z.imag());
  }

  // Every point of the combined outline is the back's own or the image of a front point; the
  // outline is closed, holds no member twice and no two neighbouring points coincide; its
  // contour is a simple polygon whose every sample lies on the back or on the front's image.
  void ExpectCombined(GPattern* made) {
    GOutlineSource* record = made->GetOutlineSource();
    ASSERT_NE(record, nullptr);
    const int n = record->GetSrcCount();
    ASSERT_GT(n, 4);
    EXPECT_EQ(record->GetAtSrc(n - 1), record->GetAtSrc(0));
    for (int i = 0; i + 1 < n; ++i) {
      for (int j = i + 1; j + 1 < n; ++j) EXPECT_NE(record->GetAtSrc(i), record->GetAtSrc(j)) << i << " " << j;
    }
    std::vector<const GPoint*> fronts;
    for (int i = 0; i + 1 < n; ++i) {
      GObject* member = record->GetAtSrc(i);
      ASSERT_NE(member, nullptr);
      if (!member->Is<GPoint>()) continue;
      const auto* point = static_cast<const GPoint*>(member);
      if (other->Owns(point)) continue;
      GSource* source = point->GetSource();
      ASSERT_NE(source, nullptr) << "member " << i;
      const auto* base = static_cast<const GPoint*>(source->GetAtSrc(0));
      EXPECT_TRUE(current->Owns(base));
      EXPECT_POINT_NEAR(*point, Image(*base), 1e-9);
      EXPECT_NE(base, mid);
      fronts.push_back(base);
    }
    // The front's long stretch is carried between its ends (which land on b and b2); the
    // seam with its notch is dropped on both pieces.
    EXPECT_EQ(fronts.size(), 2u);
    EXPECT_GE(record->FindSrc(b), 0);
    EXPECT_GE(record->FindSrc(b2), 0);
    EXPECT_LT(record->FindSrc(NamedIn(other, "mid2")), 0);
    EXPECT_TRUE(PolygonChecks::IsSimple(*made));
    const double scale = GMath::Distance(*b, *b2) / GMath::Distance(*a, *a2);
    for (int k = 0; k < made->GetSize(); ++k) {
      const double x = made->GetX(k), y = made->GetY(k);
      if (other->HitDistance(x, y) < 1e-9) continue;
      // Back to the front's frame: the inverse similarity.
      const Complex z = Z(*a) + (Complex(x, y) - Z(*b)) * (Z(*a2) - Z(*a)) / (Z(*b2) - Z(*b));
      EXPECT_LT(current->HitDistance(z.real(), z.imag()), 1e-6 / scale) << "sample " << k;
    }
    EXPECT_LE(GMath::Direct(made->GetXArray().data(), made->GetYArray().data(), made->GetSize()), 0);
  }

  GPoint *a, *mid, *a2, *p, *f, *b, *b2;
  GPattern *current, *other;
  GToolCombinePattern tool{&doc, &view};
};

class CombineDirectionTest : public CombineTest, public testing::WithParamInterface<bool> {};

TEST_P(CombineDirectionTest, CarriesTheLongerStretchOntoTheSeam) {
  Build(GetParam());
  Combine();
  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(PieceCount(), 3);
  GPattern* made = Piece(2);
  EXPECT_EQ(made->GetName(), CString("合并"));
  ExpectCombined(made);
  // Angles are kept and distances scale uniformly.
  const double scale = GMath::Distance(*b, *b2) / GMath::Distance(*a, *a2);
  EXPECT_NEAR(GMath::Distance(Image(*p), Image(*a)), scale * GMath::Distance(*p, *a), 1e-9);
  // Placed 20 device pixels off the current piece.
  const double shift = view.GetGDC(nullptr)->DToLLen(20.0);
  EXPECT_NEAR(made->GetCoordinate().x, current->GetCoordinate().x + shift, 1e-12);
  EXPECT_NEAR(made->GetCoordinate().y, current->GetCoordinate().y + shift, 1e-12);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(BackOutline, CombineDirectionTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "RunningOpposite" : "RunningAlike";
                         });

TEST_F(CombineTest, FollowsTheCurrentPieceAndTheSeam) {
  Build(false);
  Combine();
  ASSERT_EQ(PieceCount(), 3);
  // New seam ends change the similarity: every carried point and curve follows. (A copied
  // curve's free points keep their place relative to its own key points.)
  a2->x = 2;
  b2->x = -4;
  doc.AutoCreateAll();
  ExpectCombined(Piece(2));
}

TEST_F(CombineTest, UndoAndRedoRestoreTheBytes) {
  Build(true);
  const auto before = PieceDocument::Snapshot(doc);
  Combine();
  ASSERT_EQ(PieceCount(), 3);
  ExpectUndoAndRedoRestore(doc, before);
}

TEST_F(CombineTest, LongestStretchTable) {
  Build(false);
  struct Case {
    const char *from, *to;
    std::vector<const char*> expected;
  };
  // The record runs a, mid, a2, p, side, q, a. Equal counts take the stretch that wraps.
  const Case cases[] = {
      {"a", "a2", {"a2", "p", "side", "q", "a"}},
      {"a2", "a", {"a2", "p", "side", "q", "a"}},
      {"mid", "p", {"p", "side", "q", "a", "mid"}},
      {"a", "mid", {"mid", "a2", "p", "side", "q", "a"}},
      {"p", "q", {"q", "a", "mid", "a2", "p"}},
  };
  for (const Case& c : cases) {
    CTypedPtrArray<CPtrArray, GObject*> result;
    GToolCombinePattern::GetPolylineofOutline(current, Named(c.from), Named(c.to), result);
    std::vector<std::string> names;
    for (int k = 0; k < result.GetSize(); ++k) names.push_back(result.GetAt(k)->GetName().str());
    EXPECT_EQ(names, std::vector<std::string>(c.expected.begin(), c.expected.end())) << c.from << "-" << c.to;
  }
  auto* loose = new GPoint(10, 0);
  current->AddPoint(loose);
  CTypedPtrArray<CPtrArray, GObject*> result;
  GToolCombinePattern::GetPolylineofOutline(current, a, loose, result);
  EXPECT_EQ(result.GetSize(), 0);
}

// Clicks that do not continue the picks change nothing; a point on the contour that is not
// an outline member is taken, and the command then makes nothing.
TEST_F(CombineTest, RefusalsLeaveTheDocumentAlone) {
  Build(false);
  auto* inner = new GPoint(8, 10);
  inner->SetName("inner");
  current->AddPoint(inner);
  auto* onEdge = new GPoint(10, 31);
  onEdge->SetName("onEdge");
  current->AddPoint(onEdge);
  const auto snapshot = PieceDocument::Snapshot(doc);
  auto unchanged = [&](const char* what) { ExpectUnchangedDocument(doc, snapshot, 2, what); };
  tool.Enter();
  Click(tool, "inner");
  ClickLocal(tool, 8, 20);
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolCombinePattern::kIdle);
  Click(tool, "a");
  Click(tool, "p");  // a point of the current piece, where no other piece has one
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolCombinePattern::kFirstPoint);
  const GPoint gb = GlobalOf(other, b);
  ClickAt(tool, gb.x, gb.y);
  Click(tool, "a");  // A2 must differ from A
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolCombinePattern::kOtherPiece);
  Click(tool, "a2");
  ClickAt(tool, gb.x, gb.y);  // B2 must differ from B
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolCombinePattern::kSecondPoint);
  unchanged("picking");
  RClickAt(tool, gb.x, gb.y);
  EXPECT_EQ(tool.IsIdeal(), 1);
  unchanged("right click");
  Click(tool, "a");
  ClickAt(tool, gb.x, gb.y);
  Click(tool, "onEdge");
  const GPoint gb2 = GlobalOf(other, b2);
  ClickAt(tool, gb2.x, gb2.y);
  EXPECT_EQ(tool.IsIdeal(), 1);
  unchanged("a point that is no outline member");
}
}  // namespace
