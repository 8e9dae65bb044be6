// Shared parts of the export tests: documents after an example script, exported and read back,
// and the comparison of read-back lines with the document's within 0.01 mm.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "DxfReadBack.h"
#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "app/TempFolder.h"
#include "exchange/GDxfExport.h"
#include "exchange/GExchangePiece.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GPolyline.h"

namespace ExportChecks {

constexpr double kMm = 10.0;         // mm per document unit
constexpr double kTolerance = 0.01;  // mm

inline std::vector<GVec2> SamplesMm(const GPolyline& line) {
  std::vector<GVec2> points;
  for (int i = 0; i < line.GetSize(); ++i) points.push_back({line.GetX(i) * kMm, line.GetY(i) * kMm});
  return points;
}

inline double SegmentDistance(GVec2 p, GVec2 a, GVec2 b) {
  const GVec2 d = b - a;
  const double l2 = d.Dot(d);
  const double t = l2 > 0.0 ? std::clamp((p - a).Dot(d) / l2, 0.0, 1.0) : 0.0;
  return (p - (a + d * t)).Length();
}

// Distance from the point to the closed polygon's edges.
inline double ToClosed(GVec2 p, const std::vector<GVec2>& polygon) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < polygon.size(); ++i) {
    best = std::min(best, SegmentDistance(p, polygon[i], polygon[(i + 1) % polygon.size()]));
  }
  return best;
}

// Success when every vertex of each polygon lies within the tolerance of the other.
inline testing::AssertionResult SameClosedLine(const std::vector<GVec2>& actual, const std::vector<GVec2>& expected) {
  if (actual.size() < 3) return testing::AssertionFailure() << "only " << actual.size() << " vertices";
  for (const GVec2& p : actual) {
    const double d = ToClosed(p, expected);
    if (d > kTolerance)
      return testing::AssertionFailure() << "vertex (" << p.x << ", " << p.y << ") is " << d << " mm off";
  }
  for (const GVec2& p : expected) {
    const double d = ToClosed(p, actual);
    if (d > kTolerance)
      return testing::AssertionFailure() << "point (" << p.x << ", " << p.y << ") is " << d << " mm away";
  }
  return testing::AssertionSuccess();
}

// The document after an example script (on its own document when it has one, else the sample).
class ExportedExample {
 public:
  // The example's document after its script; `name` may also name no example (the sample).
  explicit ExportedExample(const std::string& name) {
    const std::filesystem::path examples = std::filesystem::path(VEXA_SOURCE_DIR) / "examples";
    const std::filesystem::path given = examples / (name + ".vxd");
    std::string error;
    if (std::filesystem::exists(given)) {
      EXPECT_TRUE(session.Load(given.string(), error)) << error;
    } else {
      GSampleDocument::Build(session.Document());
    }
    session.DocumentOpened();
    const std::filesystem::path script = examples / (name + ".vxs");
    if (!std::filesystem::exists(script)) return;
    std::ifstream in(script);
    Play(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }

  // Plays script text on the document.
  void Play(const std::string& text) {
    std::string error;
    GEventScript events;
    EXPECT_TRUE(GEventScriptParser::Parse(text, "t.vxs", events, error)) << error;
    GScriptPlayer player(session, folder.Root());
    EXPECT_TRUE(player.Play(events, error)) << error;
    session.EndTool();
  }

  // The file in the layout, read back.
  DxfReadBack Export(GDxfLayout layout) {
    std::string dxf, error;
    EXPECT_TRUE(
        GDxfExport::Write(GExchangePieces::Collect(session.Document()), layout, GDxfHeader{"t", ""}, dxf, error))
        << error;
    DxfReadBack file;
    EXPECT_TRUE(file.Read(dxf));
    return file;
  }

  std::vector<GPattern*> Pieces() { return session.Document().GetTopLayer()->GetPatterns(); }

  TempFolder folder;
  GHostSession session;
};

}  // namespace ExportChecks
