// The double clicks of the grading and seam tools on one piece: the seam structure and the
// graded nest of the piece rebuilt (the piece's cut line, then its five sizes). They depend
// on the piece alone, so they run on a document of that piece, at 500, 2,000 and 8,000
// outline points. The first double click, untimed, makes the structures; every timed one
// rebuilds them. The line-grading one adds line rules across the piece to its point rules, the
// shrinkage one shrinkage records; the grading-net one rebuilds two nets over the piece.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "GBenchSession.h"
#include "GSyntheticPattern.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkNest.h"
#include "host/document/GNetDataArray.h"
#include "host/document/GShrinkDataArray.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/sources/GOutlineSource.h"
#include "host/objects/GMath.h"
#include "host/toolbase/GTool.h"
#include "tools/GToolCatalog.h"

namespace {
// Ten horizontal line rules across the piece at even heights, each spreading what lies above.
void AddLineRules(GPattern* piece) {
  double low = piece->GetY(0), high = low, left = piece->GetX(0), right = left;
  for (int i = 0; i < piece->GetSize(); ++i) {
    low = std::min(low, piece->GetY(i));
    high = std::max(high, piece->GetY(i));
    left = std::min(left, piece->GetX(i));
    right = std::max(right, piece->GetX(i));
  }
  for (int k = 1; k <= 10; ++k) {
    const double y = low + (high - low) * k / 11;
    MarkLineSut line;
    line.SetPoint1(GPoint(left - 1, y));
    line.SetPoint2(GPoint(right + 1, y));
    line.GetData1()->SetValue(0.1);
    line.GetData2()->SetValue(0.2);
    piece->GetMakData()->AddMarkLine(line);
  }
}

// A grading frame over the first half of the piece's outline.
void AddHalfOutlineFrame(GPattern* piece) {
  const GOutlineSource* outline = piece->GetOutlineSource();
  const int n = outline ? outline->GetMemberCount() : 0;
  GObject* first = n > 0 ? outline->GetAtSrc(0) : nullptr;
  GObject* half = n > 0 ? outline->GetAtSrc(n / 2) : nullptr;
  if (!first || !half || !first->Is<GPoint>() || !half->Is<GPoint>()) return;
  GFrameData frame;
  frame.SetPoint(static_cast<GPoint*>(first), static_cast<GPoint*>(half));
  piece->GetMakData()->AddMarkFrame(frame);
}

// The outline point at the fraction `at` of the piece's outline members (the next point from
// there), or null.
GPoint* OutlinePointAt(GPattern* piece, double at) {
  const GOutlineSource* outline = piece->GetOutlineSource();
  const int n = outline ? outline->GetMemberCount() : 0;
  for (int i = static_cast<int>(n * at); i < n; ++i) {
    if (GObject* member = outline->GetAtSrc(i); member && member->Is<GPoint>()) return static_cast<GPoint*>(member);
  }
  return nullptr;
}

// Far beyond the largest piece on its x axis.
constexpr double kOutside = 1e4;

// Two shrinkage records across the whole piece: 3 % along its first axis, -2 % along the other.
void AddShrinkage(GPattern* piece) {
  piece->CreateSewStruct();
  const double ratios[] = {3.0, -2.0};
  for (int k = 0; k < 2; ++k) {
    GPoint* begin = OutlinePointAt(piece, 0.25 * k);
    GPoint* end = OutlinePointAt(piece, 0.5 + 0.25 * k);
    if (!begin || !end) return;
    GShrinkData record;
    record.SetBPoint(begin, begin);
    record.SetEPoint(end, end);
    GData ratio = record.GetShrinkRatioData();
    ratio.SetValue(ratios[k]);
    record.SetShrinkRatioData(ratio);
    piece->GetShrinkData()->AddShrinkData(record);
  }
}

// Two grading nets every 5 cm over the piece, spanned by neighbouring outline points at a tenth
// and at a third of the outline, each on the side of the piece's inside. The piece gets its
// seam structure and nest first, which the net tool does not make.
void AddNets(GPattern* piece) {
  piece->CreateSewStruct();
  piece->CreateMark();
  for (double at : {0.1, 0.35}) {
    GPoint* first = OutlinePointAt(piece, at);
    GPoint* second = OutlinePointAt(piece, at + 0.01);
    if (!first || !second) return;
    GNetData net;
    net.SetPoint(first, second);
    net.SetDirect(GMath::Direct(first->x, first->y, second->x, second->y, 0.0, 0.0));
    piece->GetNetData()->AddNetData(net);
  }
}

// `addGrading` adds what the piece holds beyond its point rules (line rules, frames); the
// double click is at the piece's centre, or at `clickX` on its x axis (outside the piece, away
// from records a click would open).
void DoubleClickOnGradedPiece(benchmark::State& state, const std::string& toolName,
                              void (*addGrading)(GPattern*) = nullptr, double clickX = 0.0) {
  GToolCatalog::RegisterAll();
  GBenchSession session;
  session.ActivateWithoutUndo();
  GDocument& document = session.Document();
  GPattern* piece = GSyntheticPattern::BuildEllipsePiece(document, "piece", static_cast<int>(state.range(0)));
  GSyntheticPattern::Grade(piece);
  if (addGrading) addGrading(piece);
  auto* group = new GPatternGroup("shell");
  group->AddPattern(piece);
  document.GetTopLayer()->AddGroup(group);
  document.AutoCreateAll();
  document.SetCurrPattern(piece, 2);
  std::unique_ptr<GTool> tool = GToolRegistry::Create(toolName, &document, &session.View());
  tool->Enter();
  session.DoubleClickLocal(*tool, clickX, 0);
  for (auto _ : state) session.DoubleClickLocal(*tool, clickX, 0);
  tool->Exit();
  if (!piece->GetPatternSew()) state.SkipWithError("the piece has no seam structure");
  if (piece->GetMarkNest().GetCount() != 5) state.SkipWithError("the nest does not hold five sizes");
  if (!session.Dialogs().GetUnexpected().empty()) state.SkipWithError("the double click opened a dialog");
  state.counters["outline_samples"] = piece->GetSize();
}

// A double click on the largest piece takes a minute or more: it is timed once, not repeated.
void AtEveryPieceSize(benchmark::internal::Benchmark* bench) {
  bench->ArgName("points")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
}
void OnTheLargestPiece(benchmark::internal::Benchmark* bench) {
  bench->ArgName("points")->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
}

void GradingDoubleClick(benchmark::State& state) { DoubleClickOnGradedPiece(state, "point-grading"); }
BENCHMARK(GradingDoubleClick)->Apply(AtEveryPieceSize);
BENCHMARK(GradingDoubleClick)->Apply(OnTheLargestPiece);

void LineGradingDoubleClick(benchmark::State& state) { DoubleClickOnGradedPiece(state, "line-grading", AddLineRules); }
BENCHMARK(LineGradingDoubleClick)->Apply(AtEveryPieceSize);
BENCHMARK(LineGradingDoubleClick)->Apply(OnTheLargestPiece);

// The same with a grading frame over half the outline: its points follow the frame.
void FrameGradingDoubleClick(benchmark::State& state) {
  DoubleClickOnGradedPiece(state, "frame-grading", AddHalfOutlineFrame);
}
BENCHMARK(FrameGradingDoubleClick)->Apply(AtEveryPieceSize);
BENCHMARK(FrameGradingDoubleClick)->Apply(OnTheLargestPiece);

// The shrinkage tool's double click with two shrinkage records: the nest stretched in every size.
void ShrinkageDoubleClick(benchmark::State& state) {
  DoubleClickOnGradedPiece(state, "shrinkage", AddShrinkage, kOutside);
}
BENCHMARK(ShrinkageDoubleClick)->Apply(AtEveryPieceSize);

// The grading-net tool's double click: both nets rebuilt over the piece's contour (the nest
// and the seam structure are left as the first double click of the grading tool made them).
void GradingNetDoubleClick(benchmark::State& state) {
  DoubleClickOnGradedPiece(state, "grading-net", AddNets, kOutside);
}
BENCHMARK(GradingNetDoubleClick)->Apply(AtEveryPieceSize);

void SeamDoubleClick(benchmark::State& state) { DoubleClickOnGradedPiece(state, "seam-allowance"); }
BENCHMARK(SeamDoubleClick)->Apply(AtEveryPieceSize);
BENCHMARK(SeamDoubleClick)->Apply(OnTheLargestPiece);
}  // namespace
