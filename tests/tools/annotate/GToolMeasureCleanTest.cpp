// Net measurement: the table's lengths in each unit, rows from straight and curved picks,
// ignored clicks, rows collected with Shift, the right click, and a document left unchanged.
#include "tools/annotate/GToolMeasureClean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnnotatePiece.h"
#include "host/dialogs/CMeasureTablePatDlg.h"
#include "host/objects/GMath.h"
#include "support/CUndoManage.h"
#include "support/GLenUnitTable.h"
#include "support/PieceDocument.h"
#include "support/UnchangedDocument.h"

namespace {
class MeasureCleanTest : public AnnotatePiece {
 protected:
  void TearDown() override { GetLenUnitTable()->Empty(); }

  // The tables the tool opened, as the dialog showed them.
  std::vector<std::string> Tables() const {
    std::vector<std::string> tables;
    for (const std::string& title : dialogs.GetOpened()) {
      if (title.rfind("measurement table: ", 0) == 0) tables.push_back(title);
    }
    return tables;
  }
  static MeasureSut Row(GPattern* piece, GPoint* from, GPoint* to, GCurve* curve) {
    MeasureSut row;
    row.pattern = piece;
    row.start = from;
    row.end = to;
    row.curve = curve;
    return row;
  }

  GToolMeasureClean tool{&doc, &view};
};

// A straight distance and a curve's length between its ends, in centimetres, millimetres and
// inches.
TEST_F(MeasureCleanTest, TableMeasuresInTheCurrentUnit) {
  struct Case {
    UINT unit;
    double centimetresPerUnit;
    const char* name;
  } const cases[] = {{2, 1.0, "厘米"}, {1, 0.1, "毫米"}, {4, 2.54, "英寸"}};
  for (const Case& k : cases) {
    GetLenUnitTable()->SetCurrLenUnit(GetLenUnitTable()->FindUnit(k.unit));
    CMeasureTablePatDlg table;
    table.Attach(doc.GetTopLayer(), 1);
    table.AddMeasureSut(Row(piece, a, c, nullptr));
    table.AddMeasureSut(Row(piece, c, d, side));
    const std::vector<CMeasureTablePatDlg::Line> lines = table.Lines();
    ASSERT_EQ(lines.size(), 2u) << k.name;
    EXPECT_EQ(lines[0].what, "Front A-C");
    EXPECT_NEAR(lines[0].length, std::hypot(20.0, 30.0) / k.centimetresPerUnit, 1e-9) << k.name;
    EXPECT_EQ(lines[1].what, "Front C-side-D");
    EXPECT_NEAR(lines[1].length, side->Length() / k.centimetresPerUnit, 1e-9) << k.name;
    // The curve is longer than its chord and bulges out by less than its free point does.
    EXPECT_GT(lines[1].length * k.centimetresPerUnit, 30.0);
    EXPECT_LT(lines[1].length * k.centimetresPerUnit, 2 * std::hypot(3.0, 15.0));
    EXPECT_NE(table.Text().find(k.name), std::string::npos) << table.Text();
  }
}

// Without rows the table measures every piece's outline and, with a seam structure, its cut line.
TEST_F(MeasureCleanTest, TableWithoutRowsMeasuresThePieces) {
  piece->CreateSewStruct();
  CMeasureTablePatDlg table;
  table.Attach(doc.GetTopLayer(), 1);
  const std::vector<CMeasureTablePatDlg::Line> lines = table.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].what, "Front outline");
  EXPECT_NEAR(lines[0].length, piece->Length(), 1e-9);
  EXPECT_EQ(lines[1].what, "Front cut line");
  EXPECT_GT(lines[1].length, lines[0].length);
}

// A point then a point, or a point, a curve through it and a point on it: one row each, shown
// at once; the document is not changed.
TEST_F(MeasureCleanTest, EachMeasurementShowsItsRow) {
  const auto before = PieceDocument::Snapshot(doc);
  tool.Enter();
  dialogs.Queue("ok");
  Click(tool, "A");
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMeasureClean::kFirstPoint);
  Click(tool, "B");
  EXPECT_EQ(tool.IsIdeal(), 1);
  dialogs.Queue("ok");
  Click(tool, "C");
  const int quarter = side->GetSize() / 4;
  ClickLocal(tool, side->GetX(quarter), side->GetY(quarter));
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMeasureClean::kAlongCurve);
  Click(tool, "D");
  EXPECT_EQ(tool.IsIdeal(), 1);
  const std::vector<std::string> tables = Tables();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0], "measurement table: Front A-B 30.00 厘米");
  EXPECT_NE(tables[1].find("Front C-side-D"), std::string::npos);
  ExpectUnchangedDocument(doc, before, 1, "measuring");
}

// The first point again, a curve that misses the first point, and a point off the picked curve
// are ignored; a point off the piece starts nothing.
TEST_F(MeasureCleanTest, ClicksThatDoNotMeasureAreIgnored) {
  tool.Enter();
  ClickLocal(tool, 10, 20);
  EXPECT_TRUE(tool.GetPicks().IsEmpty());
  Click(tool, "A");
  Click(tool, "A");
  const int quarter = side->GetSize() / 4;
  ClickLocal(tool, side->GetX(quarter), side->GetY(quarter));
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMeasureClean::kFirstPoint);
  RClickAt(tool, 0, 0);
  Click(tool, "C");
  ClickLocal(tool, side->GetX(quarter), side->GetY(quarter));
  Click(tool, "B");
  Click(tool, "C");
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMeasureClean::kAlongCurve);
  EXPECT_TRUE(Tables().empty());
}

// With Shift at the first point the row waits; the next measurement without Shift shows both.
// A right click drops waiting rows; with nothing picked it clears the selected object.
TEST_F(MeasureCleanTest, ShiftCollectsRowsAndARightClickDropsThem) {
  tool.Enter();
  Click(tool, "A", MK_SHIFT);
  EXPECT_TRUE(tool.IsAccumulating());
  Click(tool, "B");
  ASSERT_EQ(tool.GetRows().size(), 1u);
  EXPECT_FALSE(tool.IsAccumulating());
  EXPECT_EQ(tool.IsIdeal(), 0);
  EXPECT_TRUE(Tables().empty());
  dialogs.Queue("ok");
  Click(tool, "C");
  Click(tool, "D");
  ASSERT_EQ(Tables().size(), 1u);
  EXPECT_EQ(Tables()[0], "measurement table: Front A-B 30.00 厘米; Front C-D 30.00 厘米");
  EXPECT_TRUE(tool.GetRows().empty());

  Click(tool, "A", MK_SHIFT);
  Click(tool, "B");
  RClickAt(tool, 0, 0);
  EXPECT_TRUE(tool.GetRows().empty());
  piece->SetSelectObject(b, 2);
  EXPECT_EQ(tool.IsIdeal(), 0);
  RClickAt(tool, 0, 0);
  EXPECT_EQ(piece->GetSelectObject(), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(Tables().size(), 1u);
}
}  // namespace
