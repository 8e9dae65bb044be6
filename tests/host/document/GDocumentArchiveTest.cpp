/*
 * Checks that a document survives being stored and loaded, and that a failed load changes nothing.
 * One builder fills a document with linked objects, and two helpers move it to and from bytes in
 * memory. Those bytes also serve as the measure of equality: two documents count as the same when
 * they store identically.
 */
#include <gtest/gtest.h>

#include "OffsetRecord.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GFormula.h"
#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOutlineSource.h"

namespace {
std::vector<unsigned char> Snapshot(GDocument& doc) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  doc.Serialize(ar);
  return file.GetBytes();
}

void Restore(GDocument& doc, const std::vector<unsigned char>& bytes) {
  CMemFile file;
  file.Write(bytes.data(), bytes.size());
  // Writing leaves the file position at the end, so without the rewind the load would find nothing
  // to read.
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  doc.Serialize(ar);
}

// A document with every kind of object: a piece with points, a curve, lines, a value with
// a formula, a formula annotation, a ply, a flag, a shared member, a group and a record.
void BuildEverything(GDocument& doc) {
  GLayer* top = doc.GetTopLayer();
  auto* piece = new GPattern(top);
  piece->SetName("前片");
  piece->SetCoordinate(GCoordinate(5, 6, 15));
  GPoint* p[4];
  const double xy[4][2] = {{0, 0}, {10, 0}, {10, 8}, {0, 8}};
  for (int i = 0; i < 4; ++i) {
    p[i] = new GPoint(xy[i][0], xy[i][1]);
    piece->AddPoint(p[i]);
  }
  auto* control = new GPoint(12, 4);
  piece->AddFreePoint(control);
  auto* curve = new GCurve();
  auto* curveRecord = new GCurveSource(curve);
  curveRecord->Add(p[1], 0);
  curveRecord->Add(control, 6);
  curveRecord->Add(p[2], 0);
  piece->AddCurve(curve);
  piece->AddSource(curveRecord);
  auto* line = new GLine();
  piece->AddSource(new GLineSource(line, p[0], p[1]));
  piece->AddLine(line);
  auto* width = new GData("宽", DATA_LENGTH);
  width->SetValue(2);
  auto* formula = new GData("半宽", DATA_LENGTH);
  // The formula refers to the value above by its name, so at a width of 2 it stands for 1.
  formula->SetData("宽/2");
  piece->AddData(width);
  piece->AddData(formula);
  piece->AddObject(new GFormula(formula, 3, 3));
  auto* derived = new GPoint(0, 0);
  piece->AddPoint(derived);
  // The point starts at (0, 0), and its record places it 1.5 to the right of p[3], at (1.5, 8).
  piece->AddSource(new OffsetRecord(derived, p[3], 1.5));
  auto* ply = new GOutline();
  auto* plyRecord = new GOutlineSource(ply);
  for (GPoint* q : {p[0], p[1], derived}) plyRecord->Add(q);
  piece->AddPly(ply);
  auto* flag = new GComLine();
  flag->SetPoints({0, 1}, {0, 1});
  piece->AddFlagPoint(flag);
  // The piece's own outline record goes into the top layer beside the piece, while the curve, line
  // and offset records went into the piece. p[1] is not listed, since the curve that starts there
  // stands in its place.
  auto* outline = new GOutlineSource(piece);
  outline->Add(p[0]);
  outline->Add(curve);
  outline->Add(p[2]);
  outline->Add(p[3]);
  top->AddPattern(piece);
  top->AddSource(outline);
  GLayer* second = doc.AddLayer();
  second->AddObject(p[0]);  // shared member
  auto* group = new GPatternGroup("面料");
  group->AddPattern(piece);
  top->AddGroup(group);
  doc.SetCurrPattern(piece, 2);
  // Evaluate before anything is stored. Otherwise the derived point would be saved at (0, 0), and
  // evaluating the reloaded copy would move it to (1.5, 8), so its bytes would no longer match.
  doc.AutoCreateAll();
}

TEST(GDocumentArchiveTest, ReloadGivesTheSameBytesAndTheSameGeometry) {
  GDocument doc;
  BuildEverything(doc);
  const std::vector<unsigned char> first = Snapshot(doc);
  GDocument copy;
  Restore(copy, first);
  EXPECT_EQ(Snapshot(copy), first);
  ASSERT_EQ(copy.GetTopLayer()->GetPatterns().size(), 1u);
  GPattern* piece = copy.GetTopLayer()->GetPatterns()[0];
  // Comparing pointers shows that the current piece, and the group's member below, refer to the
  // copy's own reloaded piece.
  EXPECT_EQ(copy.GetCurrPattern(), piece);
  EXPECT_EQ(piece->GetName(), CString("前片"));
  EXPECT_EQ(piece->GetPlyCount(), 1);
  EXPECT_EQ(piece->GetFlagPointCount(), 1);
  EXPECT_EQ(copy.GetTopLayer()->GetGroup(0)->GetPattern(0), piece);
  // Associations survive: the reloaded records evaluate to the same contour.
  const auto report = copy.AutoCreateAll();
  EXPECT_EQ(report.failed, 0);
  EXPECT_EQ(report.cyclic, 0);
  EXPECT_EQ(Snapshot(copy), first);
}

TEST(GDocumentArchiveTest, TruncatedSnapshotsAreRejectedAndLeaveTheDocument) {
  GDocument doc;
  BuildEverything(doc);
  const std::vector<unsigned char> bytes = Snapshot(doc);
  GDocument target;
  // The target holds real content, because an empty one could not show a failed load that had
  // already cleared it.
  BuildEverything(target);
  const std::vector<unsigned char> before = Snapshot(target);
  // The cuts run from no bytes at all to a single missing byte, so even a load that fails at its
  // very end must leave the target as it was. The same target takes every cut, so damage from one
  // would also show in the next.
  for (size_t cut : {size_t{0}, size_t{4}, size_t{12}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<unsigned char> truncated(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_THROW(Restore(target, truncated), CArchiveException) << "cut at " << cut;
    EXPECT_EQ(Snapshot(target), before);
  }
}
}  // namespace
