// The measurement table tool: a double click inside the current piece opens the table of the
// pieces; elsewhere it opens nothing; a click only selects a piece.
#include "tools/annotate/GToolMeasureSew.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AnnotatePiece.h"
#include "support/PieceDocument.h"
#include "support/UnchangedDocument.h"

namespace {
class MeasureTableTest : public AnnotatePiece {
 protected:
  GToolMeasureSew tool{&doc, &view};
};

TEST_F(MeasureTableTest, DoubleClickInsideThePieceOpensTheTable) {
  const auto before = PieceDocument::Snapshot(doc);
  DblClickLocal(tool, 40, 40);
  EXPECT_TRUE(dialogs.GetOpened().empty());
  dialogs.Queue("ok");
  DblClickLocal(tool, 10, 20);
  ASSERT_EQ(dialogs.GetOpened().size(), 1u);
  char expected[64];
  std::snprintf(expected, sizeof expected, "measurement table: Front outline %.2f 厘米", piece->Length());
  EXPECT_EQ(dialogs.GetOpened()[0], expected);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ExpectUnchangedDocument(doc, before, 1, "the table");
}
}  // namespace
