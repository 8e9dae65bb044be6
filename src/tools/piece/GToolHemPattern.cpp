/*
 * Builds a mirrored extension of the current piece from picks collected click by click. The pick
 * list is the only state: its first entry tells the two modes apart, and a trailing cursor point
 * tells whether a path is still open. In point mode clicks run through Start, ContinuePath and
 * PickEdge, which calls AddToDocument before Exit. Strip then collects the entries between path
 * and edge, and their images go into a copy of the outline between the edge's ends. In line mode
 * the picks serve only DrawLinePreview.
 */
#include "tools/piece/GToolHemPattern.h"

#include "framework/GFeedbackScope.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GHemOutline.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/objects/GLine.h"
#include "host/objects/GOutline.h"
#include "host/sources/GOutlineSource.h"
#include "plane/GPlane.h"

GToolHemPattern::GToolHemPattern(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolHemPattern::~GToolHemPattern() = default;

// Entry 0 alone decides the mode: Start puts a GLine there for a drag and an outline point for a
// path, so nothing may be inserted ahead of it.
bool GToolHemPattern::IsLineMode() const { return !m_picks.IsEmpty() && m_picks.GetAt(0)->Is<GLine>(); }

bool GToolHemPattern::IsTracing() const { return !m_picks.IsEmpty() && !IsLineMode() && m_picks.HasCursor(); }

void GToolHemPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.IsEmpty()) {
    Start(gpt, local);
  } else if (IsLineMode()) {
    MoveCursorTo(local);
    AddToDocument();
    Exit();
  } else if (IsTracing()) {
    ContinuePath(gpt, local);
  } else {
    PickEdge(local);
  }
}

// Writes e1 and e2 only on success. Both ends have to be points, because the callers measure from
// them and mirror about them.
bool GToolHemPattern::FindEdge(const GPoint& local, GPoint** e1, GPoint** e2) const {
  GOutlineSource* record = CurrPattern()->GetOutlineSource();
  GObject *a = nullptr, *b = nullptr;
  if (!record || record->FindLine(ViewGDC(), local.x, local.y, &a, &b) < 0) return false;
  if (!a || !b || !a->Is<GPoint>() || !b->Is<GPoint>()) return false;
  *e1 = static_cast<GPoint*>(a);
  *e2 = static_cast<GPoint*>(b);
  return true;
}

void GToolHemPattern::Start(const GPoint& gpt, const GPoint& local) {
  // A point wins over an edge, so a click that finds a corner starts a path even though edges meet
  // there.
  if (GPoint* first = FindPiecePoint(gpt, true)) {
    m_picks.StartWith(first, local);
    Refresh(0);
    return;
  }
  GPoint *e1 = nullptr, *e2 = nullptr;
  if (!FindEdge(local, &e1, &e2)) return;
  // The order of these entries is fixed: DrawLinePreview reads the ends at 1 and 2 and the click
  // at 3. The line is an owned copy of the edge's coordinates, while the ends are the piece's own
  // points.
  m_picks.AddOwned(std::make_unique<GLine>(e1->x, e1->y, e2->x, e2->y));
  m_picks.AddPicked(e1);
  m_picks.AddPicked(e2);
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_picks.AddCursor(local.x, local.y);
  Refresh(0);
}

// Keeps the path well formed: a curve is accepted only after a point lying on it, and after a
// curve only a point on that curve. Two curves therefore never stand side by side, and each curve
// has a point or the cursor on either side, which DrawPath relies on. Other hits are ignored and
// leave the path as it was.
void GToolHemPattern::ContinuePath(const GPoint& gpt, const GPoint& local) {
  GObject* hit = FindPieceObject(gpt, GKind::Point | GKind::Curve);
  GObject* last = m_picks.BeforeCursor();
  const auto onCurve = [](GObject* curve, GObject* point) {
    GCurveSource* record = static_cast<GCurve*>(curve)->GetCurveSource();
    return record && record->IsOnCurvePoint(static_cast<GPoint*>(point));
  };
  if (hit && hit->Is<GPoint>()) {
    if (hit == last || (!last->Is<GPoint>() && !onCurve(last, hit))) return;
    // A point on the outline completes the path: it takes the cursor's place.
    if (IsOnOutline(*static_cast<GPoint*>(hit))) {
      // With the cursor gone IsTracing turns false, so the next click goes to PickEdge.
      m_picks.ReplaceCursor(hit);
      Refresh(0);
      return;
    }
    m_picks.InsertBeforeCursor(hit);
    MoveCursorTo(local);
  } else if (hit && hit->Is<GCurve>() && last->Is<GPoint>() && onCurve(hit, last)) {
    m_picks.InsertBeforeCursor(hit);
    MoveCursorTo(local);
  }
}

void GToolHemPattern::PickEdge(const GPoint& local) {
  GPoint *e1 = nullptr, *e2 = nullptr;
  if (!FindEdge(local, &e1, &e2)) return;
  m_picks.AddPicked(e1);
  m_picks.AddPicked(e2);
  AddToDocument();
  Exit();
}

void GToolHemPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!UpdateMoveCursor(gpt, GKind::Point | GKind::Line | GKind::Curve)) return;
  if (m_picks.HasCursor()) MoveCursorTo(ToPieceLocal(gpt));
}

void GToolHemPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || m_picks.IsEmpty()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (IsLineMode()) {
    DrawLinePreview(gdc, piece);
  } else {
    DrawPath(gdc);
  }
}

void GToolHemPattern::DrawLinePreview(GDC* gdc, GPattern* piece) {
  const GPoint* e1 = m_picks.PointAt(1);
  const GPoint* e2 = m_picks.PointAt(2);
  const GPoint* click = m_picks.PointAt(3);
  const GPoint& cursor = m_picks.Cursor();
  // The edge moves across itself by the part of the drag normal to it.
  const GVec2 c1{click->x, click->y};
  // Only the normal's direction matters, not its sign, since the foot is taken on the whole line
  // through the click. For an edge (0,0)-(10,0), a click at (4,0) and the cursor at (7,3), the
  // foot is (4,3), the shift (0,3) and the hem line (0,3)-(10,3).
  const GVec2 normal = (GVec2{e2->x, e2->y} - GVec2{e1->x, e1->y}).Left();
  GVec2 foot = c1;
  GPlane::Foot({cursor.x, cursor.y}, c1, c1 + normal, foot);
  const GVec2 shift = foot - c1;
  GLine hem(e1->x + shift.x, e1->y + shift.y, e2->x + shift.x, e2->y + shift.y);
  int i1 = -1, i2 = -1;
  piece->IntersectPoint(&hem.x1, &hem.y1, &i1, &hem.x2, &hem.y2, &i2, hem.x1, hem.y1, hem.x2, hem.y2);
  hem.Draw(gdc);
  GPolyline chord;
  chord.AddPoint(hem.x1, hem.y1);
  chord.AddPoint(hem.x2, hem.y2);
  GOutline preview;
  if (BuildHemOutline(&preview, piece, &chord, e1, e2)) preview.Draw(gdc);
}

void GToolHemPattern::DrawPath(GDC* gdc) const {
  std::vector<double> xs, ys;
  const int n = m_picks.GetSize();
  for (int k = 0; k < n; ++k) {
    GObject* entry = m_picks.GetAt(k);
    if (entry->Is<GPoint>()) {
      const GPoint* p = static_cast<const GPoint*>(entry);
      xs.push_back(p->x);
      ys.push_back(p->y);
    } else if (entry->Is<GCurve>() && k > 0 && k + 1 < n) {
      // While tracing, the entry after the last curve is the cursor, so the curve is drawn from
      // its start point towards the mouse.
      const GPoint* before = m_picks.PointAt(k - 1);
      const GPoint* after = m_picks.PointAt(k + 1);
      static_cast<const GCurve*>(entry)->InterceptPolyline(before->x, before->y, after->x, after->y, xs, ys);
    }
  }
  for (size_t i = 0; i + 1 < xs.size(); ++i) gdc->DrawLine(xs[i], ys[i], xs[i + 1], ys[i + 1], 0, 0);
}

GOutlineList GToolHemPattern::Strip(const GOutlineList& list, int lo, int hi) const {
  const int n = list.GetSize();
  const GObject* first = m_picks.GetAt(0);
  const int pathEnd = m_picks.GetSize() - 3;  // the entry before E1 and E2
  const GObject* last = m_picks.GetAt(pathEnd);
  GOutlineList strip;
  // An edge end that is also a path end would send one of the walks below past the edge and around
  // the rest of the outline.
  if (first == list.At(lo) || first == list.At(hi) || last == list.At(lo) || last == list.At(hi) || first == last) {
    return strip;
  }
  // Adding n before the modulo keeps the index from going negative: with lo 0 and n 6 the walk
  // starts at 5. For entries 0 to 5, edge 2-3 and a path 5, X, 0, it collects 1, then 0, X, and
  // finally 5, 4.
  int k = (lo + n - 1) % n;
  for (; list.At(k) != first && list.At(k) != last; k = (k + n - 1) % n) strip.Add(list.At(k));
  const bool fromFirst = list.At(k) == first;
  strip.Add(list.At(k));
  for (int p = 1; p < pathEnd; ++p) strip.Add(m_picks.GetAt(fromFirst ? p : pathEnd - p));
  for (k = IndexInOutline(list, fromFirst ? last : first); k != hi; k = (k + n - 1) % n) strip.Add(list.At(k));
  return strip;
}

int GToolHemPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  // Line mode also calls this on its second click and leaves here with 0.
  if (!piece || m_picks.IsEmpty() || IsLineMode() || m_picks.HasCursor()) return 0;
  GOutlineSource* record = piece->GetOutlineSource();
  const int n = m_picks.GetSize();
  if (!record || n < 4) return 0;
  GPoint* e1 = m_picks.PointAt(n - 2);
  GPoint* e2 = m_picks.PointAt(n - 1);
  if (record->FindLine(e1, e2) < 0) return 0;

  GOutlineList outline(record);
  outline.Open();
  // The path ends are placed in this copy only. `outline` keeps the piece's own entries, and the
  // new piece's members start from those.
  GOutlineList list(outline);
  if (PlaceInOutline(list, {m_picks.PointAt(0), m_picks.PointAt(n - 3)}).empty()) return 0;
  // The edge runs from lo forwards to hi; a path end on the edge itself leaves no edge.
  const int m = list.GetSize();
  int lo = IndexInOutline(list, e1), hi = IndexInOutline(list, e2);
  // The edge may close the list: with six entries and ends at 0 and 5, the swap gives lo 5 and hi
  // 0, and the check below accepts them because 5 + 1 wraps to 0.
  if ((hi + 1) % m == lo) std::swap(lo, hi);
  if ((lo + 1) % m != hi) return 0;
  const GOutlineList strip = Strip(list, lo, hi);

  // The new outline: the piece's own outline, with the strip's mirror images between the
  // edge's ends.
  GDerivedPiece hem(m_pDoc->GetTopLayer(), piece);
  const GImageMap mirror = GImageMap::Mirror(e1, e2);
  // Looked up again in `outline`, since placing the path ends may have shifted the indexes in
  // `list`.
  const int at = IndexInOutline(outline, list.At(lo)) + 1;
  GOutlineList members, reference;
  members.AppendRange(outline, 0, at - 1);
  reference.AppendRange(outline, 0, at - 1);
  for (int pass = 0; pass < 2; ++pass) {
    // The points' images first, then the curves' (bounded by the images beside them).
    for (int k = 0; k < strip.GetSize(); ++k) {
      GObject* entry = strip.At(k);
      if (pass == 0) {
        members.Add(entry);
        reference.Add(entry);
      }
      // Strip entry k sits at slot at + k in both lists, so with `at` 3 the third entry is at 5.
      // The first pass fills the slots with the sources and replaces the non-curves; a curve stays
      // as a placeholder until the second pass. `reference` keeps the unmirrored source at the
      // same index.
      if (entry->Is<GCurve>() == (pass == 1)) members.items.SetAt(at + k, hem.AddImage(entry, mirror));
    }
  }
  members.AppendRange(outline, at, outline.GetSize() - 1);
  reference.AppendRange(outline, at, outline.GetSize() - 1);
  hem.SetOutline(members, reference);
  PlaceNewPattern(hem, "镜像");
  return FinishCommand(GCommandPolicy::NewPiece());
}
