/*
 * Turns a seeded random stream into event-script lines, handing out one per call to Next. Next
 * first gives grading tools their mode line, then refills an empty queue by chance with a run of
 * picks or a drag, and falls back to a single event when nothing is queued. Target helpers choose
 * a place in a piece's own frame, convert it with LToG and print it as global coordinates. Nearly
 * all choices draw from the shared m_random, so adding, dropping or reordering a draw changes
 * every event after it.
 */
#include "RandomEventSource.h"

#include <cstdio>
#include <vector>

#include "app/GHostSession.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"
#include "support/CUndoManage.h"

bool RandomEventSource::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

// Both ends of the distribution are inclusive, hence count - 1. The count must be at least 1, so
// callers rule out empty lists first.
int RandomEventSource::Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

std::string RandomEventSource::Coordinates(double x, double y) const {
  char buffer[96];
  // 17 significant digits bring a double back exactly when the line is read. A number takes at
  // most 24 characters, so two and the comma fit easily.
  std::snprintf(buffer, sizeof buffer, "%.17g,%.17g", x, y);
  return buffer;
}

std::string RandomEventSource::OneOf(GPattern* piece, const std::vector<const GPoint*>& points) {
  const GPoint* p = points[static_cast<size_t>(Pick(static_cast<int>(points.size())))];
  double x = p->x, y = p->y;
  piece->LToG(nullptr, x, y);
  return Coordinates(x, y);
}

std::string RandomEventSource::PointOf(GPattern* piece) {
  std::vector<const GPoint*> points;
  for (GObject* o : piece->GetObjects()) {
    if (o->Is<GPoint>()) points.push_back(static_cast<const GPoint*>(o));
  }
  return points.empty() ? SampleOf(piece) : OneOf(piece, points);
}

// Outline members that are not points are skipped. With none left it falls back to PointOf, which
// itself falls back to SampleOf.
std::string RandomEventSource::OutlinePointOf(GPattern* piece) {
  std::vector<const GPoint*> members;
  if (const GOutlineSource* outline = piece->GetOutlineSource()) {
    for (int i = 0; i < outline->GetSrcCount(); ++i) {
      const GObject* member = outline->GetAtSrc(i);
      if (member && member->Is<GPoint>()) members.push_back(static_cast<const GPoint*>(member));
    }
  }
  return members.empty() ? PointOf(piece) : OneOf(piece, members);
}

std::string RandomEventSource::GrainLineOf(GPattern* piece) {
  // An end, the middle or a point between them.
  GPoint a, b;
  piece->GetSiLiuLine(a, b);
  // The random fraction is drawn even when Pick takes one of the fixed ones, so each call uses the
  // stream alike. From (0, 0) to (0, 20), t = 0.5 gives (0, 10).
  const double ts[] = {0.0, 1.0, 0.5, std::uniform_real_distribution<double>(0, 1)(m_random)};
  const double t = ts[Pick(4)];
  double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
  piece->LToG(nullptr, x, y);
  return Coordinates(x, y);
}

std::string RandomEventSource::SampleOf(GPattern* piece) {
  // A contour sample, a point along a contour segment, or a sample of one of the curves.
  std::vector<const GPolyline*> lines{piece};
  for (GObject* o : piece->GetObjects()) {
    if (o->Is<GCurve>()) lines.push_back(static_cast<GCurve*>(o));
  }
  const GPolyline* line = lines[static_cast<size_t>(Pick(static_cast<int>(lines.size())))];
  if (line->GetSize() == 0) return Coordinates(0, 0);
  const int i = Pick(line->GetSize());
  // Wraps round so that the contour's closing segment is covered too; on a curve the last index
  // gives the chord back to its start.
  const int j = (i + 1) % line->GetSize();
  // 40% fall on the sample itself, 18% (0.6 x 0.3) halfway to the next one and 42% at a random
  // fraction.
  const double t = Chance(0.4) ? 0.0 : Chance(0.3) ? 0.5 : std::uniform_real_distribution<double>(0, 1)(m_random);
  double x = line->GetX(i) + t * (line->GetX(j) - line->GetX(i));
  double y = line->GetY(i) + t * (line->GetY(j) - line->GetY(i));
  piece->LToG(nullptr, x, y);
  return Coordinates(x, y);
}

std::string RandomEventSource::Inside(GPattern* piece) {
  double x1, y1, x2, y2;
  piece->Rect(&x1, &y1, &x2, &y2);
  // A flat box is widened by 1, so that the range never has its upper end below the lower.
  std::uniform_real_distribution<double> ux(x1, x2 > x1 ? x2 : x1 + 1), uy(y1, y2 > y1 ? y2 : y1 + 1);
  double x = ux(m_random), y = uy(m_random);
  // Gives up after ten more tries, so a thin or empty piece cannot hang the run; the last point
  // then serves even if it is outside.
  for (int attempt = 0; attempt < 10 && !piece->PtIsIn(x, y); ++attempt) {
    x = ux(m_random);
    y = uy(m_random);
  }
  piece->LToG(nullptr, x, y);
  return Coordinates(x, y);
}

std::string RandomEventSource::Anywhere(GHostSession&) {
  std::uniform_real_distribution<double> u(-50, 250);
  return Coordinates(u(m_random), u(m_random));
}

std::string RandomEventSource::Target(GHostSession& session) {
  GDocument& doc = session.Document();
  GPattern* current = doc.GetCurrPattern();
  const std::vector<GPattern*>& pieces = doc.GetTopLayer()->GetPatterns();
  const int kind = Pick(10);
  // With a current piece, 40% go to its points, 20% to samples, 20% inside, 10% to a piece picked
  // from the layer and 10% anywhere. Without one, kinds 0 to 8 all go to a picked piece, if there
  // is any.
  if (current && kind < 4) return PointOf(current);
  if (current && kind < 6) return SampleOf(current);
  if (current && kind < 8) return Inside(current);
  if (!pieces.empty() && kind < 9) {
    GPattern* other = pieces[static_cast<size_t>(Pick(static_cast<int>(pieces.size())))];
    return Chance(0.5) ? PointOf(other) : Inside(other);
  }
  return Anywhere(session);
}

std::string RandomEventSource::Modifiers() {
  // Each word brings its leading space, so the result can be appended straight to a line, empty or
  // not.
  std::string m;
  if (Chance(0.1)) m += " shift";
  if (Chance(0.05)) m += " ctrl";
  return m;
}

std::string RandomEventSource::PickTarget(GPattern& piece) {
  const int kind = Pick(20);
  if (kind < 8) return OutlinePointOf(&piece);
  if (kind < 12) return PointOf(&piece);
  if (kind < 15) return SampleOf(&piece);
  if (kind < 18) return Inside(&piece);
  return GrainLineOf(&piece);
}

void RandomEventSource::QueuePicks(GPattern& piece) {
  const int picks = 3 + Pick(5);
  for (int i = 0; i < picks; ++i) {
    const std::string target = PickTarget(piece);
    m_queued.push_back("move " + target);
    // Modifiers is asked for one click in ten and adds Shift one time in ten, so about 1% of these
    // clicks carry it.
    m_queued.push_back("click " + target + (Chance(0.1) ? Modifiers() : std::string()));
  }
  // Some tools finish their picks with a right click (the spreads) or Return.
  if (Chance(0.3)) m_queued.push_back("rclick " + PickTarget(piece));
  if (Chance(0.1)) m_queued.push_back("key return");
}

void RandomEventSource::QueueSeamPicks(GPattern& piece, const std::vector<GPattern*>& pieces) {
  GPattern* other = pieces[static_cast<size_t>(Pick(static_cast<int>(pieces.size())))];
  for (int end = 0; end < 2; ++end) {
    for (GPattern* on : {&piece, other}) {
      const std::string target = Chance(0.9) ? OutlinePointOf(on) : PickTarget(*on);
      m_queued.push_back("move " + target);
      m_queued.push_back("click " + target);
    }
  }
}

void RandomEventSource::QueueDrag(GPattern& piece) {
  // Some drags hold Shift throughout (the picker moves points so).
  const std::string held = std::bernoulli_distribution(0.5)(m_heldRandom) ? " shift" : "";
  m_queued.push_back("press " + PickTarget(piece) + held);
  for (int moves = 1 + Pick(3); moves > 0; --moves) m_queued.push_back("move " + PickTarget(piece) + held);
  m_queued.push_back("release " + PickTarget(piece) + held);
}

std::string RandomEventSource::Next(GHostSession& session) {
  if (m_followsGradingMode && (!m_gradingModeSet || Chance(0.02))) {
    m_gradingModeSet = true;
    // Line grading ends up in mode 2 in 76% of cases: 70% directly and a fifth of the other 30%.
    const int mode = m_tool == "line-grading" && Chance(0.7) ? 2 : Pick(5);
    return "setting MarkMode " + std::to_string(mode);
  }
  if (m_queued.empty()) {
    GPattern* current = session.Document().GetCurrPattern();
    const std::vector<GPattern*>& pieces = session.Document().GetTopLayer()->GetPatterns();
    // Chance comes last in the condition, so tools that do not pick on two pieces spend no draw
    // here.
    if (current && m_picksOnTwoPieces && pieces.size() > 1 && Chance(0.2)) {
      QueueSeamPicks(*current, pieces);
    } else if (current && Chance(0.2)) {
      QueuePicks(*current);
    } else if (current && Chance(0.03)) {
      QueueDrag(*current);
    }
  }
  if (m_queued.empty()) return SingleEvent(session);
  std::string line = std::move(m_queued.front());
  m_queued.pop_front();
  return line;
}

std::string RandomEventSource::SingleEvent(GHostSession& session) {
  static const char* const kKeys[] = {"return", "escape", "delete", "space", "a", "c", "v", "shift", "ctrl"};
  const int kind = Pick(100);
  if (kind < 40) return "click " + Target(session) + Modifiers();
  if (kind < 70) return "move " + Target(session) + Modifiers();
  if (kind < 76) return "rclick " + Target(session);
  if (kind < 81) return "dblclick " + Target(session) + Modifiers();
  if (kind < 84) return "press " + Target(session);
  if (kind < 87) return "release " + Target(session);
  if (kind < 91) return std::string("key ") + kKeys[Pick(static_cast<int>(std::size(kKeys)))] + Modifiers();
  if (kind < 94) return "tool " + m_tool;
  if (kind < 96) return Chance(0.5) ? "view 1" : "view 2";
  // When too little can be undone, kinds 96 and 97 drop through to redo, and if that is impossible
  // too, to the plain move at the end.
  if (kind < 98 && GetUndoManage()->GetUndoCount() > 1) return "undo";
  if (kind < 100 && GetUndoManage()->CanRedo()) return "redo";
  return "move " + Target(session);
}
