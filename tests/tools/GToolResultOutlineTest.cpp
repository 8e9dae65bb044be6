// No registered tool makes an outline with one point twice in a row: the same object listed
// twice, or two points computed alike (the same record class over the same parents, as an axis
// point's image made twice), joined by an edge of no length. Points that meet only for the
// values at hand (the legs of a closed dart of equal length, a spread of zero) part when the
// values change and are no fault. Checked on every piece after the example scripts of each
// tool and after every event of random sequences of each tool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CatalogSources.h"
#include "RandomToolEvents.h"
#include "app/GHostSession.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "app/TempFolder.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GSource.h"
#include "host/sources/GOutlineSource.h"
#include "tools/GToolCatalog.h"

namespace {
using namespace catalog_sources;

bool SameDerivation(GObject* first, GObject* second) {
  if (first == second) return true;
  GSource* a = first->GetSource();
  GSource* b = second->GetSource();
  if (!a || !b || a->GetRuntimeClass() != b->GetRuntimeClass() || a->GetSrcCount() != b->GetSrcCount()) return false;
  for (int k = 0; k < a->GetSrcCount(); ++k) {
    if (a->GetAtSrc(k) != b->GetAtSrc(k)) return false;
  }
  return true;
}

// The neighbouring outline points of the piece that are one point twice, as a message; empty
// when there are none.
std::string RepeatedNeighbours(GPattern& piece) {
  GOutlineSource* record = piece.GetOutlineSource();
  if (!record) return "";
  int n = record->GetSrcCount();
  if (n > 1 && record->GetAtSrc(0) == record->GetAtSrc(n - 1)) --n;  // the closing repeat
  for (int i = 0; n > 1 && i < n; ++i) {
    GObject* first = record->GetAtSrc(i);
    GObject* second = record->GetAtSrc((i + 1) % n);
    if (!first || !second || !first->Is<GPoint>() || !second->Is<GPoint>()) continue;
    const auto* p = static_cast<GPoint*>(first);
    const auto* q = static_cast<GPoint*>(second);
    if (std::hypot(p->x - q->x, p->y - q->y) < 1e-9 && SameDerivation(first, second)) {
      return "piece \"" + piece.GetName().str() + "\": outline members " + std::to_string(i) + " and " +
             std::to_string((i + 1) % n) + " are one point at (" + std::to_string(p->x) + ", " +
             std::to_string(p->y) + ")";
    }
  }
  return "";
}

void ExpectNoRepeatedNeighbours(GHostSession& session, const std::string& where) {
  for (GPattern* piece : session.Document().GetTopLayer()->GetPatterns()) {
    const std::string found = RepeatedNeighbours(*piece);
    EXPECT_TRUE(found.empty()) << where << ": " << found;
  }
}

class ResultOutlineTest : public testing::Test {
 protected:
  void SetUp() override { GToolCatalog::RegisterAll(); }
  TempFolder folder;
};

TEST_F(ResultOutlineTest, NoExampleMakesAnOutlineWithAPointTwiceInARow) {
  for (const Example& example : Examples()) {
    GHostSession session;
    std::string error;
    if (example.document.empty()) {
      GSampleDocument::Build(session.Document());
    } else {
      ASSERT_TRUE(session.Load(example.document.string(), error)) << error;
    }
    session.DocumentOpened();
    GEventScript played{example.events.name, {}};
    for (const GScriptEvent& event : example.events.events) {
      if (event.kind != GScriptEventKind::Draw && event.kind != GScriptEventKind::Save) played.events.push_back(event);
    }
    ASSERT_TRUE(GScriptPlayer(session, folder.Root()).Play(played, error)) << error;
    ExpectNoRepeatedNeighbours(session, example.events.name);
  }
}

TEST_F(ResultOutlineTest, NoRandomSequenceMakesAnOutlineWithAPointTwiceInARow) {
  constexpr int kEvents = 150;
  for (const std::string& tool : GToolRegistry::Names()) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      GHostSession session;
      std::string error;
      const bool played = random_tool_events::Play(
          session, tool, seed, kEvents, folder.Root(),
          [&](const std::string& line) {
            ExpectNoRepeatedNeighbours(session, tool + ", seed " + std::to_string(seed) + ", after " + line);
            return !HasFailure();
          },
          error);
      EXPECT_TRUE(played) << tool << ", seed " << seed << ": " << error;
    }
  }
}
}  // namespace
