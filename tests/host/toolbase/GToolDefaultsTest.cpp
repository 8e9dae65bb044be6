/*
 * Runs a table of operations on a plain GTool and on a GBaseTool with document and view, and
 * compares each result with the default expected for that class. It then calls the handlers
 * without a result on both and checks that the view counted no refresh, and that a copied tool has
 * its own text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/toolbase/GBaseTool.h"

namespace {
struct Row {
  const char* operation;
  std::function<int(GTool&)> call;
  int toolDefault;
  int baseDefault;
};

TEST(GToolDefaultsTest, EveryRowOfTheDefaults) {
  const Row rows[] = {
      {"IsUsable", [](GTool& t) { return t.IsUsable(); }, 1, 1},
      {"OnSetCursor", [](GTool& t) { return t.OnSetCursor(nullptr, 0, 0); }, 0, 1},
      {"AddToDocument", [](GTool& t) { return t.AddToDocument(); }, 1, 1},
      {"IsIdeal", [](GTool& t) { return t.IsIdeal(); }, 1, 0},
      {"CanCopy", [](GTool& t) { return t.CanCopy(); }, 0, 0},
      {"CanPaste", [](GTool& t) { return t.CanPaste(); }, 0, 0},
  };
  GDocument doc;
  GDesignView view(&doc);
  GTool tool;
  GBaseTool base(&doc, &view);
  GBaseTool detached(nullptr, nullptr);
  for (const Row& r : rows) {
    EXPECT_EQ(r.call(tool), r.toolDefault) << r.operation;
    EXPECT_EQ(r.call(base), r.baseDefault) << r.operation;
  }
  // Without document and view the same class reports itself unusable, so the 1 in the table
  // depends on them.
  EXPECT_EQ(detached.IsUsable(), 0);
  // The handlers without a result do nothing, on both classes.
  for (GTool* t : {&tool, static_cast<GTool*>(&base)}) {
    t->Enter();
    t->OnLButtonDown(0, CPoint(), GPoint());
    t->OnMouseMove(0, CPoint(), GPoint());
    t->OnKeyDown(0, 0, 0);
    t->Exit();
  }
  EXPECT_EQ(view.GetRefreshCount(0) + view.GetRefreshCount(1), 0);
  GBaseTool copy = base;
  copy.m_strText = "x";
  EXPECT_EQ(copy.IsUsable(), 1);
  EXPECT_TRUE(base.m_strText.IsEmpty());
}
}  // namespace
