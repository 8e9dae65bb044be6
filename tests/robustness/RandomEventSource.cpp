#include "RandomEventSource.h"

#include <cstdio>
#include <vector>

#include "app/GHostSession.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "support/CUndoManage.h"

bool RandomEventSource::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

int RandomEventSource::Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

std::string RandomEventSource::Coordinates(double x, double y) const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.17g,%.17g", x, y);
  return buffer;
}

std::string RandomEventSource::PointOf(GPattern* piece) {
  std::vector<GPoint*> points;
  for (GObject* o : piece->GetObjects()) {
    if (o->Is<GPoint>()) points.push_back(static_cast<GPoint*>(o));
  }
  if (points.empty()) return SampleOf(piece);
  const GPoint* p = points[static_cast<size_t>(Pick(static_cast<int>(points.size())))];
  double x = p->x, y = p->y;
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
  const int j = (i + 1) % line->GetSize();
  const double t = Chance(0.5) ? 0.0 : std::uniform_real_distribution<double>(0, 1)(m_random);
  double x = line->GetX(i) + t * (line->GetX(j) - line->GetX(i));
  double y = line->GetY(i) + t * (line->GetY(j) - line->GetY(i));
  piece->LToG(nullptr, x, y);
  return Coordinates(x, y);
}

std::string RandomEventSource::Inside(GPattern* piece) {
  double x1, y1, x2, y2;
  piece->Rect(&x1, &y1, &x2, &y2);
  std::uniform_real_distribution<double> ux(x1, x2 > x1 ? x2 : x1 + 1), uy(y1, y2 > y1 ? y2 : y1 + 1);
  double x = ux(m_random), y = uy(m_random);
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
  std::string m;
  if (Chance(0.1)) m += " shift";
  if (Chance(0.05)) m += " ctrl";
  return m;
}

std::string RandomEventSource::Next(GHostSession& session) {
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
  if (kind < 98 && GetUndoManage()->GetUndoCount() > 1) return "undo";
  if (kind < 100 && GetUndoManage()->CanRedo()) return "redo";
  return "move " + Target(session);
}
