// Export then import: every example document and the sample, written in both layouts and read
// back, give each piece its outline, frame, notches and grain line within 0.01 mm, and every
// graded size its outline (ASTM: the whole outline; AAMA: its numbered points); the imported
// document is sound.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExportChecks.h"
#include "ImportChecks.h"
#include "app/GDxfExportFile.h"
#include "exchange/GDxfImport.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/MarkPointSut.h"
#include "host/document/GSewOutline.h"
#include "host/sources/GInnerFlagSource.h"

namespace {

using namespace ExportChecks;

// Every example script's name, and "sample" for the sample document as it is.
std::vector<std::string> Examples() {
  std::vector<std::string> names{"sample"};
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VEXA_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() == ".vxs") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Where the flags are, in mm: a notch's place (its first sample), a drill mark's centre (its
// third). A notch whose point lies off the outline the export starts where its line meets the
// boundary, so only its count is compared; its direction the import takes from the outline.
struct GFlagPlaces {
  std::vector<GVec2> places;
  int offOutline = 0;
};

GFlagPlaces FlagPlacesMm(const GPattern& piece) {
  GFlagPlaces flags;
  for (int i = 0; i < piece.GetFlagPointCount(); ++i) {
    const GComLine* flag = piece.GetFlagPoint(i);
    const bool drill = flag->GetSource() && flag->GetSource()->Is<GInnerFlagSource>();
    const int sample = drill ? 2 : 0;
    if (flag->GetSize() <= sample) continue;
    const double x = flag->GetX(sample), y = flag->GetY(sample);
    if (!drill && piece.HitDistance(x, y) * kMm > kTolerance) {
      ++flags.offOutline;
      continue;
    }
    flags.places.push_back({x * kMm, y * kMm});
  }
  return flags;
}

testing::AssertionResult SameFlags(const GPattern& imported, const GPattern& original) {
  const GFlagPlaces ours = FlagPlacesMm(imported), theirs = FlagPlacesMm(original);
  if (ours.places.size() + ours.offOutline != theirs.places.size() + theirs.offOutline) {
    return testing::AssertionFailure() << ours.places.size() + ours.offOutline << " flags for "
                                       << theirs.places.size() + theirs.offOutline;
  }
  for (GVec2 p : theirs.places) {
    const bool found = std::any_of(ours.places.begin(), ours.places.end(), [&](GVec2 q) { return (q - p).Length() <= kTolerance; });
    if (!found) return testing::AssertionFailure() << "no flag at (" << p.x << ", " << p.y << ") mm";
  }
  return testing::AssertionSuccess();
}

// Every point with a rule lies, in each size, on the original's outline of that size.
testing::AssertionResult GradedPointsOnSizes(const GPattern& imported, const GMarkNest& original) {
  const GMarkData& rules = *imported.GetMakData();
  const int base = imported.GetPatternMark()->GetBaseIndex();
  for (int r = 0; r < rules.GetMarkPointCount(); ++r) {
    const MarkPointSut& rule = *rules.GetAtMarkPoint(r);
    for (int i = 0; i < original.GetCount(); ++i) {
      double dx = 0, dy = 0;
      rule.GetShift(i, base, dx, dy);
      const GVec2 at{(rule.GetPoint()->x + dx) * kMm, (rule.GetPoint()->y + dy) * kMm};
      const double d = ToClosed(at, SamplesMm(*original.GetAt(i)));
      if (d > kTolerance) return testing::AssertionFailure() << "size " << i << ": a graded point is " << d << " mm off";
    }
  }
  return testing::AssertionSuccess();
}

void ExpectSamePiece(const GPattern& imported, const GPattern& original, GDxfLayout layout) {
  EXPECT_EQ(imported.GetName(), original.GetName());
  const GCoordinate a = imported.GetCoordinate(), b = original.GetCoordinate();
  EXPECT_NEAR(a.x * kMm, b.x * kMm, kTolerance);
  EXPECT_NEAR(a.y * kMm, b.y * kMm, kTolerance);
  EXPECT_NEAR(a.angle, b.angle, 1e-9);
  EXPECT_TRUE(SameClosedLine(SamplesMm(imported), SamplesMm(original))) << "outline";
  EXPECT_TRUE(SameFlags(imported, original)) << "notches and drill marks";
  GPoint end, head, originalEnd, originalHead;
  imported.GetSiLiuLine(end, head);
  original.GetSiLiuLine(originalEnd, originalHead);
  EXPECT_LE(std::hypot(end.x - originalEnd.x, end.y - originalEnd.y) * kMm, kTolerance) << "grain line end";
  EXPECT_LE(std::hypot(head.x - originalHead.x, head.y - originalHead.y) * kMm, kTolerance) << "grain line head";
  // The export writes a shrunk piece's base size as the piece and its other sizes from the
  // nest, which the shrinkage stretches: the file's sizes do not make one nest.
  if (original.GetMakData() && original.GetMakData()->GetShrinkData().GetShrinkDataCount() > 0) return;
  const GMarkNest& ours = imported.GetMarkNest();
  const GMarkNest& theirs = original.GetMarkNest();
  ASSERT_EQ(ours.GetCount(), theirs.GetCount()) << "sizes";
  if (ours.GetCount() > 0) {
    EXPECT_TRUE(GradedPointsOnSizes(imported, theirs));
  }
  // AAMA shifts the numbered points (every turn and curve point) only: the file has no shape
  // for a curve's samples between them in another size. ASTM has every size's outline.
  if (layout == GDxfLayout::Aama) return;
  for (int i = 0; i < ours.GetCount(); ++i) {
    EXPECT_TRUE(SameClosedLine(SamplesMm(*ours.GetAt(i)), SamplesMm(*theirs.GetAt(i)))) << "size " << i;
  }
}

TEST(ExportImportRoundTrip, EveryExampleComesBackWithinAHundredthOfAMillimetre) {
  int compared = 0;
  for (const std::string& name : Examples()) {
    SCOPED_TRACE(name);
    ExportedExample example(name);
    for (const auto& [layout, word] : {std::pair{GDxfLayout::Aama, "aama"}, std::pair{GDxfLayout::Astm, "astm"}}) {
      SCOPED_TRACE(word);
      const std::string path = example.folder.Path(name + "-" + word + ".dxf");
      GDxfExportReport report;
      std::string error;
      if (!GDxfExportFile::Export(example.session.Document(), layout, path, name, report, error)) {
        // The one refusal an example may meet: AAMA takes one size range per file.
        EXPECT_NE(error.find("size range"), std::string::npos) << error;
        continue;
      }
      ASSERT_TRUE(report.skipped.empty()) << report.skipped.front();
      GDocument imported;
      const GDxfImportResult result = GDxfImport::ImportFile(path, imported);
      ASSERT_TRUE(result) << result.error;
      for (const std::string& note : result.notes) ADD_FAILURE() << "note: " << note;
      const std::vector<GPattern*> originals = example.Pieces();
      ASSERT_EQ(result.pieces.size(), originals.size());
      for (size_t i = 0; i < originals.size(); ++i) {
        SCOPED_TRACE(originals[i]->GetName().str());
        ExpectSamePiece(*result.pieces[i], *originals[i], layout);
        ++compared;
      }
      EXPECT_TRUE(ImportChecks::IsSound(imported));
    }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
