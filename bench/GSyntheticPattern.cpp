/*
 * Generates pattern documents from computed outlines and replayed tool commands. The constructor
 * builds each unit in a short-lived workshop session, moves its pieces into the kept document and
 * evaluates that document once at the end. Within a unit, the first pieces come from computed or
 * fixed points; the mirror, dart and spread commands make the others, with clicks taken from
 * outline indices or point names. Names tie build and lookup together: the accessors form the same
 * name again for unit 0 to find a piece. One cell counter runs through all units.
 */
#include "GSyntheticPattern.h"

#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "app/GPieceBuilder.h"
#include "host/document/GMarkData.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"
#include "host/sources/GOutlineSource.h"
#include "tools/GToolCatalog.h"

namespace {
// Names built by appending (GCC 12 warns falsely on "text" + std::string at -O3).
std::string Numbered(std::string text, const char* prefix, int number) {
  text += prefix;
  text += std::to_string(number);
  return text;
}

// Numbered calls nest: the inner one gives "u0" and the outer appends to it, so unit 0, index 2 is
// "u0 s2".
CString SourceName(int unit, int index) { return CString(Numbered(Numbered("", "u", unit), " s", index).c_str()); }

CString MirrorName(int unit, int index, int depth) {
  return CString(Numbered(SourceName(unit, index).str(), " m", depth).c_str());
}

CString PointName(const char* prefix, int number) { return CString(Numbered("", prefix, number).c_str()); }

CString DartName(int unit) { return CString(Numbered("", "u", unit).append(" dart").c_str()); }

CString PanelName(int unit) { return CString(Numbered("", "u", unit).append(" panel").c_str()); }
}  // namespace

GSyntheticPattern& GSyntheticPattern::OfScale(int scale) {
  static std::map<int, std::unique_ptr<GSyntheticPattern>> documents;
  // A reference to the map's slot. If the constructor throws, the slot stays empty and the next
  // call builds again.
  std::unique_ptr<GSyntheticPattern>& entry = documents[scale];
  if (!entry) entry = std::make_unique<GSyntheticPattern>(scale);
  return *entry;
}

GSyntheticPattern::GSyntheticPattern(int scale) : m_scale(scale) {
  GToolCatalog::RegisterAll();
  for (int unit = 0; unit < scale; ++unit) {
    // Destroyed at the end of each pass, so MoveIn has to take the pieces out before that.
    GBenchSession workshop;
    workshop.ActivateWithoutUndo();
    BuildUnit(unit, workshop);
    MoveIn(workshop.Document());
  }
  // Each workshop took over the undo manager and dialogs and released them when destroyed, so this
  // session claims them before its document is evaluated.
  m_session.ActivateWithoutUndo();
  Document().AutoCreateAll();
  Document().SetCurrPattern(nullptr, 2);
}

void GSyntheticPattern::BuildUnit(int unit, GBenchSession& workshop) {
  int index = 0;
  GPattern* source = nullptr;
  for (int points : kSourcePoints) {
    source = BuildSourcePiece(workshop.Document(), SourceName(unit, index), points);
    GPattern* piece = source;
    for (int depth = 1; depth <= kChainLength; ++depth) {
      // Each mirror starts from the piece made just before: m1 from the source, m2 from m1, m3
      // from m2. Three sources give 12 pieces, and the dart and spread parts add two each, so a
      // unit fills 16 cells.
      piece = PlayInUnit(workshop, MirrorCommand(piece, depth == 1));
      piece->SetName(MirrorName(unit, index, depth));
    }
    ++index;
  }
  Grade(source);  // the last source piece, the largest
  GPattern* bodice = BuildDartPiece(workshop.Document(), DartName(unit));
  PlayInUnit(workshop, DartTransferCommand(bodice));
  GPattern* panel = BuildSpreadPanel(workshop.Document(), PanelName(unit));
  PlayInUnit(workshop, SpreadCommand(panel));
}

GPattern* GSyntheticPattern::BuildSourcePiece(GDocument& document, const CString& name, int points) {
  GPattern* piece = BuildEllipsePiece(document, name, points);
  PlaceInNextCell(piece);
  return piece;
}

GPattern* GSyntheticPattern::BuildEllipsePiece(GDocument& document, const CString& name, int points) {
  GPieceBuilder build(document, name, GCoordinate(0, 0, 0));
  // The half-axes grow with the point count: 48 points give 24 and 32. With the 4% bulge that is
  // under 67 from top to bottom, which fits a cell of 100.
  const double rx = 12.0 + points / 4.0, ry = 20.0 + points / 4.0;
  auto at = [&](double step, double bulge) {
    const double angle = 2.0 * std::numbers::pi * step / points;
    return GPoint(bulge * rx * std::cos(angle), bulge * ry * std::sin(angle));
  };
  std::vector<GPoint*> corners;
  for (int k = 0; k < points; ++k) {
    const GPoint p = at(k, 1.0);
    corners.push_back(build.Point(PointName("p", k), p.x, p.y));
  }
  std::vector<GObject*> outline;
  // Steps by two: the edge from p0 to p1 gets a curve, the one from p1 to p2 none. The count must
  // be even, or corners[k + 1] would run past the end on the last pass.
  for (int k = 0; k < points; k += 2) {
    // Half a step on and 4% outside the ellipse: for k = 0 of 48 points, 3.75 degrees round at
    // about (24.9, 2.2).
    const GPoint f = at(k + 0.5, 1.04);
    GPoint* free = build.FreePoint(PointName("f", k), f.x, f.y);
    GCurve* curve = build.Curve(PointName("c", k),
                                {{corners[k], GPieceBuilder::kKey}, {free, GPieceBuilder::kFree},
                                 {corners[k + 1], GPieceBuilder::kKey}});
    outline.insert(outline.end(), {corners[k], curve, corners[k + 1]});
  }
  return build.Outline(outline);
}

// A bodice (as in the dart-transfer tests, twice the size): the dart H with legs L1, L2 in the
// bottom edge, curved top and side seam, and the point S on the side seam where the dart goes.
GPattern* GSyntheticPattern::BuildDartPiece(GDocument& document, const CString& name) {
  constexpr double K = GPieceBuilder::kKey, F = GPieceBuilder::kFree;
  GPieceBuilder build(document, name, GCoordinate(0, 0, 0));
  GPoint* p2 = build.Point("P2", 40, 60);
  GPoint* p3 = build.Point("P3", 0, 60);
  GPoint* p0 = build.Point("P0", 0, 0);
  GPoint* l1 = build.Point("L1", 16, 0);
  GPoint* h = build.Point("H", 20, 20);
  GPoint* l2 = build.Point("L2", 24, 0);
  GPoint* p1 = build.Point("P1", 40, 0);
  GCurve* top = build.Curve("top", {{p2, K}, {build.FreePoint("t1", 20, 66), F}, {p3, K}});
  GCurve* side = build.Curve("side", {{p1, K}, {build.FreePoint("s1", 46, 30), F}, {p2, K}});
  GPoint* s = build.Point("S", 48, 20);
  // Moves S onto the curve in place, before DartTransferCommand takes its click from these
  // coordinates.
  side->MapPoint(&s->x, &s->y);
  // The order runs once round the piece, with the dart as a notch 8 wide (x from 16 to 24) and 20
  // deep. S is not an outline entry.
  GPattern* piece = build.Outline({p2, top, p3, p0, l1, h, l2, p1, side});
  PlaceInNextCell(piece);
  return piece;
}

void GSyntheticPattern::Grade(GPattern* piece) {
  piece->CreatePatternMark();
  const std::vector<GPoint*> points = OutlinePoints(piece);
  for (size_t k = 0; k < points.size(); k += 4) {
    MarkPointSut rule;
    rule.SetPoint(points[k]);
    // Measured from the piece's own origin, which works because the ellipse is centred there: the
    // point at (0, 32) gives pi/2, so its X points straight up.
    const double angle = std::atan2(points[k]->y, points[k]->x);
    rule.SetAngle(angle);  // X along the ray from the centre
    rule.GetDataX()->SetValue(0.5);
    rule.GetDataY()->SetValue(0.1);
    piece->GetMakData()->AddMarkPoint(rule);
  }
}

// A panel (as in the multi-spread tests): centre line A-B, waist B-C, a curved side seam C-D
// and the hem D-A, with the cut ends t1..t3 on the waist and u1..u3 on the hem.
GPattern* GSyntheticPattern::BuildSpreadPanel(GDocument& document, const CString& name) {
  GPieceBuilder build(document, name, GCoordinate(0, 0, 0));
  GPoint* a = build.Point("A", 0, 0);
  GPoint* b = build.Point("B", 0, 40);
  GPoint* c = build.Point("C", 30, 40);
  GPoint* d = build.Point("D", 30, 0);
  GPoint* f = build.FreePoint("f", 36, 20);
  for (int k = 1; k <= 3; ++k) {
    build.Point(PointName("t", k), 6.0 * k, 40);
    build.Point(PointName("u", k), 6.0 * k, 0);
  }
  GCurve* side = build.Curve("side", {{c, GPieceBuilder::kKey}, {f, GPieceBuilder::kFree}, {d, GPieceBuilder::kKey}});
  GPattern* piece = build.Outline({a, b, c, side, d});
  PlaceInNextCell(piece);
  return piece;
}

// Three cuts from the hem to the waist, opened by 5 at the hem and 2 at the waist; the right
// click beside the side seam ends the picks.
GToolCommand GSyntheticPattern::SpreadCommand(GPattern* piece) {
  std::vector<GToolCommand::Event> events;
  for (const char* name : {"u1", "t1", "u2", "t2", "u3", "t3"}) {
    events.push_back(GToolCommand::Click(*NamedPoint(piece, name)));
  }
  // Beyond the side seam's free point at x = 36, so outside the panel.
  const GPoint beside(40, 20);
  events.push_back(GToolCommand::Move(beside));
  events.push_back(GToolCommand::RightClick(beside));
  return GToolCommand("multi-spread", piece, events, {"5 2"});
}

GToolCommand GSyntheticPattern::DartTransferCommand(GPattern* piece) {
  std::vector<GToolCommand::Event> clicks;
  for (const char* name : {"H", "L1", "L2", "S"}) clicks.push_back(GToolCommand::Click(*NamedPoint(piece, name)));
  return GToolCommand("dart-transfer", piece, clicks);
}

// Needs a piece with outline points. The indices never wrap, since n / 4 + n / 2 stays below n. On
// a 32-point source piece, starting from the first point, the axis runs from point 0 at (20, 0) to
// point 16 at (-20, 0), and point 8 at (0, 28) is the middle of the kept half.
GToolCommand GSyntheticPattern::MirrorCommand(GPattern* piece, bool fromFirstPoint) {
  const std::vector<GPoint*> points = OutlinePoints(piece);
  const int n = static_cast<int>(points.size());
  const int i = fromFirstPoint ? 0 : n / 4;
  const int j = i + n / 2;
  const GPoint* middle = points[static_cast<size_t>((i + j) / 2)];
  // Halfway from the chord's midpoint to the middle point of the kept half.
  const GPoint chordMiddle((points[i]->x + points[j]->x) / 2, (points[i]->y + points[j]->y) / 2);
  // In that example (0, 14). The chord's midpoint itself lies on the axis and would not tell the
  // halves apart.
  const GPoint inside((chordMiddle.x + middle->x) / 2, (chordMiddle.y + middle->y) / 2);
  return GToolCommand("mirror", piece,
                      {GToolCommand::Click(*points[static_cast<size_t>(i)]),
                       GToolCommand::Click(*points[static_cast<size_t>(j)]), GToolCommand::Move(inside),
                       GToolCommand::Click(inside)});
}

GPattern* GSyntheticPattern::PlayInUnit(GBenchSession& workshop, const GToolCommand& command) {
  GPattern* made = command.PlayForPiece(workshop);
  if (!made) throw std::runtime_error("a tool command of the synthetic document made no piece");
  PlaceInNextCell(made);
  return made;
}

void GSyntheticPattern::MoveIn(GDocument& from) {
  GLayer* source = from.GetTopLayer();
  std::vector<GObject*> entries;
  // Collected first, since removing objects during the walk would change what is being walked.
  source->ForEachOwned([&entries](GObject* o) { entries.push_back(o); });
  // Cleared before the pieces leave, so the workshop document keeps no current piece that it no
  // longer holds.
  from.SetCurrPattern(nullptr, 2);
  for (GObject* o : entries) {
    source->RemoveObject(o);
    if (!Document().GetTopLayer()->AddObject(o)) throw std::runtime_error("a unit's piece or record was refused");
  }
}

void GSyntheticPattern::PlaceInNextCell(GPattern* piece) {
  // Cell 43 is column 3 of row 1, at (300, 100). The counter is not reset between units, so unit 1
  // starts at cell 16.
  const int column = m_cells % kCellsPerRow, row = m_cells / kCellsPerRow;
  piece->SetCoordinate(GCoordinate(column * kCellSize, row * kCellSize, 0));
  ++m_cells;
}

std::vector<GPoint*> GSyntheticPattern::OutlinePoints(GPattern* piece) {
  std::vector<GPoint*> points;
  // A null piece or one without an outline record gives an empty list, so callers that index the
  // result need a piece with an outline.
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record) return points;
  for (int k = 0; k < record->GetSrcCount(); ++k) {
    GObject* entry = record->GetAtSrc(k);
    if (entry->Is<GPoint>()) points.push_back(static_cast<GPoint*>(entry));
  }
  // Pointers are compared, not positions, and the size check keeps a lone point from being dropped
  // as its own repeat.
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  return points;
}

GPattern* GSyntheticPattern::Piece(const CString& name) {
  for (GPattern* piece : Document().GetTopLayer()->GetPatterns()) {
    if (piece->GetName() == name) return piece;
  }
  throw std::runtime_error(std::string("the synthetic document has no piece ").append(name.str()));
}

GPattern* GSyntheticPattern::LargestPiece() {
  GPattern* largest = nullptr;
  for (GPattern* piece : Document().GetTopLayer()->GetPatterns()) {
    // Strictly greater, so the first of equally large pieces stays. The result is null only when
    // there are no pieces.
    if (!largest || piece->GetObjects().size() > largest->GetObjects().size()) largest = piece;
  }
  return largest;
}

GPoint* GSyntheticPattern::DragPoint() {
  const std::vector<GPoint*> points = OutlinePoints(Piece(SourceName(0, 0)));
  // Point 16 of the 32-point piece, the second axis point that MirrorCommand picks for the first
  // mirror.
  return points[points.size() / 2];
}

GPattern* GSyntheticPattern::GradedPiece() {
  const int last = static_cast<int>(std::size(kSourcePoints)) - 1;
  return Piece(SourceName(0, last));
}

// Click positions are copied into the events at this call, so a command has to be asked for again
// once the objects are replaced.
GToolCommand GSyntheticPattern::FirstMirror() { return MirrorCommand(Piece(SourceName(0, 0)), true); }

GToolCommand GSyntheticPattern::DartTransfer() { return DartTransferCommand(Piece(DartName(0))); }

GToolCommand GSyntheticPattern::Spread() { return SpreadCommand(Piece(PanelName(0))); }

GPoint* GSyntheticPattern::NamedPoint(GPattern* piece, const char* name) {
  for (GObject* o : piece->GetObjects()) {
    if (o->Is<GPoint>() && o->GetName() == CString(name)) return static_cast<GPoint*>(o);
  }
  throw std::runtime_error(std::string("the synthetic piece has no point ").append(name));
}

int GSyntheticPattern::RecordCount() {
  int records = 0;
  for (GLayer* layer : Document().GetAllLayers()) {
    // Layers own pieces as well as records, so only objects that are a GSource count.
    layer->ForEachOwned([&records](GObject* o) { records += o->Is<GSource>() ? 1 : 0; });
  }
  return records;
}

int GSyntheticPattern::PieceCount() { return static_cast<int>(Document().GetTopLayer()->GetPatterns().size()); }

int GSyntheticPattern::OutlinePointCount() {
  int points = 0;
  for (GPattern* piece : Document().GetTopLayer()->GetPatterns()) points += static_cast<int>(OutlinePoints(piece).size());
  return points;
}
