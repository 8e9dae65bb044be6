#include "tools/piece/GToolMirrorPattern.h"

#include <algorithm>
#include <cstdlib>

#include "framework/GFeedbackScope.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "geometry/GOutlineSplit.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOutlineSource.h"

GToolMirrorPattern::GToolMirrorPattern(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolMirrorPattern::~GToolMirrorPattern() = default;

void GToolMirrorPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_picks.GetSize()) {
    case kIdle: PickFirstPoint(gpt, local); break;
    case kFirstPoint: PickSecondPoint(gpt, local); break;
    case kHalves: ChooseHalf(local); break;
    default: break;
  }
}

void GToolMirrorPattern::PickFirstPoint(const GPoint& gpt, const GPoint& local) {
  GPoint* a = FindPiecePoint(gpt, true);
  if (!a) {
    // Off the points, a click on a straight edge of the outline unfolds the piece about it.
    if (!FindPieceObject(gpt, GKind::Point)) UnfoldAboutEdge(FindPieceObject(gpt, GKind::Line));
    return;
  }
  m_picks.StartWith(a, local);
  Refresh(0);
}

void GToolMirrorPattern::PickSecondPoint(const GPoint& gpt, const GPoint& local) {
  GPoint* b = FindPiecePoint(gpt, true);
  GPoint* a = m_picks.PointAt(0);
  if (!b || b == a) return;
  auto half1 = std::make_unique<GOutline>();
  auto half2 = std::make_unique<GOutline>();
  double ax = a->x, ay = a->y, bx = b->x, by = b->y;
  if (!SplitOutlineByChord(half1.get(), half2.get(), CurrPattern(), &ax, &ay, &bx, &by)) return;
  m_picks.InsertPicked(1, b);
  m_picks.AddOwned(std::move(half1));
  m_picks.AddOwned(std::move(half2));
  MoveCursorTo(local);
}

void GToolMirrorPattern::ChooseHalf(const GPoint& local) {
  GOutline* chosen = ChooseSide(FirstHalf(), SecondHalf(), local);
  if (!chosen) return;
  m_picks.AddPicked(chosen);
  AddToDocument();
  Exit();
}

void GToolMirrorPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!UpdateMoveCursor(gpt, GKind::Point | GKind::Line | GKind::Curve)) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.GetSize() == kFirstPoint) {
    MoveCursorTo(local);
  } else if (m_picks.GetSize() == kHalves) {
    HighlightSide(SecondHalf(), FirstHalf(), local);
  }
}

void GToolMirrorPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (m_picks.GetSize() == kFirstPoint) {
    const GPoint* a = m_picks.PointAt(0);
    const GPoint& cursor = m_picks.Cursor();
    gdc->DrawLine(a->x, a->y, cursor.x, cursor.y, 0, 0);
  }
}

int GToolMirrorPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() != kChosen) return 0;
  GOutlineSource* record = piece->GetOutlineSource();
  if (!record) return 0;
  GPoint* a = m_picks.PointAt(0);
  GPoint* b = m_picks.PointAt(1);
  const bool firstHalf = m_picks.GetAt(kChosen - 1) == FirstHalf();

  // Worked on as a cycle: the closing repeat of the first member would be kept, and mirrored,
  // twice when the kept stretch runs past the list's end.
  GOutlineList list(record);
  list.Open();
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, {a, b});
  if (places.empty()) return 0;
  return AddMirroredPiece(list, places, firstHalf ? 1 : 2);
}

int GToolMirrorPattern::UnfoldAboutEdge(GObject* edge) {
  GPattern* piece = CurrPattern();
  GSource* line = edge ? edge->GetSource() : nullptr;
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!line || !line->Is<GLineSource>() || !record) return 0;
  GPoint* head = static_cast<GLineSource*>(line)->GetHeadPoint();
  GPoint* tail = static_cast<GLineSource*>(line)->GetTailPoint();
  GOutlineList list(record);
  list.Open();
  const int i = IndexInOutline(list, head), j = IndexInOutline(list, tail);
  const int last = list.GetSize() - 1;
  if (i < 0 || j < 0 || last < 2) return 0;
  // The kept stretch is the whole outline from one end of the edge around to the other: the
  // stretch that wraps past the list's end, unless the edge itself closes the list.
  const bool closingEdge = std::min(i, j) == 0 && std::max(i, j) == last;
  if (!closingEdge && std::abs(i - j) != 1) return 0;  // not an edge of the outline
  const std::vector<GOutlinePlace> places = {{0, i}, {0, j}};
  const int made = AddMirroredPiece(list, places, closingEdge ? 1 : 2);
  Refresh(1);
  return made;
}

int GToolMirrorPattern::AddMirroredPiece(const GOutlineList& list, const std::vector<GOutlinePlace>& places, int side) {
  GPattern* piece = CurrPattern();
  const int i = places[0].index, j = places[1].index;
  GPoint* a = static_cast<GPoint*>(list.At(i));
  GPoint* b = static_cast<GPoint*>(list.At(j));
  GDerivedPiece mirrored(m_pDoc->GetTopLayer(), piece);
  // The kept stretch, from one axis point to the other; kept identically as the reference.
  GOutlineList kept;
  const int last = list.GetSize() - 1;
  if (side == 1) {
    kept.AppendRange(list, std::min(i, j), std::max(i, j));
  } else {
    kept.AppendRange(list, std::max(i, j), last);
    kept.AppendRange(list, 0, std::min(i, j));
  }
  GOutlineList reference;
  reference.items.Copy(kept.items);

  // Mirror images of the inner entries, inserted at the same index so that they follow the
  // kept stretch in reverse order and the outline returns to the first axis point.
  const GImageMap mirror = GImageMap::Mirror(a, b);
  const int m = kept.GetSize();
  for (int k = 1; k <= m - 2; ++k) {
    GObject* entry = kept.At(k);
    GObject* image = mirrored.AddImage(entry, mirror);
    if (image == entry) continue;
    kept.items.InsertAt(m, image);
    reference.items.InsertAt(m, entry);
  }
  // A curve split by an axis point is kept as its key-point copy.
  for (const GOutlinePlace& place : places) {
    if (place.kind != 1 || m < 2) continue;
    GObject* axisPoint = list.At(place.index);
    if (kept.At(0) == axisPoint) mirrored.KeepSplitCurve(kept, 1);
    if (kept.At(m - 1) == axisPoint) mirrored.KeepSplitCurve(kept, m - 2);
  }
  mirrored.SetOutline(kept, reference);
  PlaceNewPattern(mirrored, "镜像");
  return FinishCommand(GCommandPolicy::NewPiece());
}
