/*
 * Divides a band of the current piece into equal parts and spreads it at the dividing lines. Four
 * picked corners mark two facing sides of the outline; the fourth click extracts those sides, asks
 * for the number of parts and refills the pick list with computed cut points, as if the user had
 * picked them. The inherited AddToDocument then opens the cuts. The computed points and ratios
 * belong to this tool until AddMadeObjects hands them to the new piece.
 */
#include "tools/spread/GToolPartMutiSpreadPattern.h"

#include <algorithm>
#include <cmath>

#include "framework/GFeedbackScope.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourcePartPoint.h"
#include "platform/CTypedPtrArray.h"

const char* const GToolPartMutiSpreadPattern::kPartCountName = "等份数";
const char* const GToolPartMutiSpreadPattern::kRatioName = "比例";

namespace {
constexpr COLORREF kPickColor = RGB(100, 100, 255);
constexpr int kDefaultParts = 2;

// Four list positions stand in this circular order (no two equal).
bool InCircularOrder(int a, int b, int c, int d) {
  const int seq[] = {a, b, c, d};
  // A sequence that runs once round the list falls in value exactly once, where it wraps: 5, 8, 1,
  // 3 falls only from 8 to 1 and passes, while 1, 5, 3, 8 falls twice and fails.
  int descents = 0;
  for (int i = 0; i < 4; ++i) descents += seq[i] > seq[(i + 1) % 4] ? 1 : 0;
  return descents == 1;
}

// The stretch of `list` from position i to position j that does not hold `avoided`.
void AppendArc(GOutlineList& side, const GOutlineList& list, int i, int j, int avoided) {
  // One corner of the other side is enough to test, since BuildSideLists has checked that both lie
  // on the same arc. With i = 2, j = 9 and avoided = 5, mode 2 is chosen.
  const bool avoidedBetween = std::min(i, j) < avoided && avoided < std::max(i, j);
  side.AppendStretch(list, avoidedBetween ? 2 : 1, i, j);
}
}  // namespace

GToolPartMutiSpreadPattern::GToolPartMutiSpreadPattern(GDocument* pDoc, GDesignView* pView)
    : GToolMutiSpreadPattern(pDoc, pView) {}

GToolPartMutiSpreadPattern::~GToolPartMutiSpreadPattern() { DiscardMadeObjects(); }

void GToolPartMutiSpreadPattern::Enter() {
  DiscardMadeObjects();
  GToolMutiSpreadPattern::Enter();
}

void GToolPartMutiSpreadPattern::Exit() {
  DiscardMadeObjects();
  GToolMutiSpreadPattern::Exit();
}

// The inherited handler would spread on an odd count, and two corners plus the cursor already make
// three.
void GToolPartMutiSpreadPattern::OnRButtonDown(UINT, CPoint, GPoint) { Exit(); }

void GToolPartMutiSpreadPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  if (!piece) return;
  GPoint* hit = FindPiecePoint(gpt, true);
  switch (m_picks.GetSize()) {
    case kIdle:
      if (hit) m_picks.StartWith(hit, ToPieceLocal(gpt));
      Refresh(0);
      break;
    case kFirstCorner:
    case kSecondCorner:
      if (!hit) return;
      m_picks.InsertBeforeCursor(hit);
      Refresh(0);
      break;
    case kThirdCorner:
      if (hit) SpreadBand(piece, hit);
      break;
    default: break;
  }
}

void GToolPartMutiSpreadPattern::OnMouseMove(UINT, CPoint, GPoint gpt) { TrackCursor(gpt, GKind::Point); }

// The band as it grows: the side picked so far dotted, the pointer's edges solid.
void GToolPartMutiSpreadPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  const int count = m_picks.GetSize();
  if (!piece || count < kFirstCorner || count > kThirdCorner) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kPickColor);
  auto segment = [&](const GPoint& p, const GPoint& q, int style) { gdc->DrawLine(p.x, p.y, q.x, q.y, 0, style); };
  const GPoint& cursor = m_picks.Cursor();
  const GPoint& q0 = *m_picks.PointAt(0);
  if (count == kFirstCorner) {
    segment(q0, cursor, GDC::kLineDotted);
    return;
  }
  const GPoint& q1 = *m_picks.PointAt(1);
  segment(q0, q1, GDC::kLineDotted);
  if (count == kSecondCorner) {
    segment(cursor, q0, GDC::kLinePlain);
  } else {
    const GPoint& q2 = *m_picks.PointAt(2);
    segment(cursor, q2, GDC::kLineDotted);
    segment(q2, q0, GDC::kLinePlain);
  }
  segment(q1, cursor, GDC::kLinePlain);
}

int GToolPartMutiSpreadPattern::AddToDocument() {
  if (m_madePoints.empty()) return 0;
  return GToolMutiSpreadPattern::AddToDocument();
}

void GToolPartMutiSpreadPattern::SpreadBand(GPattern* piece, GPoint* q3) {
  GOutlineList side1, side2;
  BuildSideLists(side1, side2, piece, m_picks.PointAt(0), m_picks.PointAt(1), m_picks.PointAt(2), q3);
  if (side1.GetSize() == 0 || side2.GetSize() == 0) {
    Exit();
    return;
  }
  // MakeCuts refills this list and the base class reads it in pairs from index 0, so the corners
  // must not stay in front.
  ReleasePicks();
  const int parts = AskPartCount();
  if (parts < 2) {
    Exit();
    return;
  }
  MakeCuts(side1, side2, parts);
  if (!AddToDocument()) DiscardMadeObjects();
  Exit();
}

int GToolPartMutiSpreadPattern::AskPartCount() {
  GData count(kPartCountName, DATA_NUMBER);
  count.InitValue(kDefaultParts);
  // A false return still goes ahead with two parts, whereas a confirmed value out of range gives
  // 0, which makes SpreadBand stop. Fractions are dropped first: 3.9 counts as 3, 1.9 is refused.
  if (!EditData(nullptr, &count, nullptr)) return kDefaultParts;
  const double parts = std::trunc(count.GetValue());
  return parts >= 2 && parts <= kMaxParts ? static_cast<int>(parts) : 0;
}

void GToolPartMutiSpreadPattern::MakeCuts(const GOutlineList& side1, const GOutlineList& side2, int parts) {
  auto pointAt = [this](const GOutlineList& side, double ratio) {
    auto* value = new GData(kRatioName, DATA_RATIO);
    value->InitValue(ratio);
    CTypedPtrArray<CPtrArray, GObject*> members;
    for (int k = 0; k < side.GetSize(); ++k) members.Add(side.At(k));
    auto* point = new GPoint();
    new GSourcePartPoint(point, members, value);  // becomes the point's source, placing it
    m_madeValues.push_back(value);
    m_madePoints.push_back(point);
    m_picks.AddPicked(point);
  };
  // The ends of the band get no cut: 4 parts need 3, at 0.25, 0.5 and 0.75 of side1.
  for (int i = 1; i < parts; ++i) {
    const double ratio = static_cast<double>(i) / parts;
    pointAt(side1, ratio);
    pointAt(side2, 1.0 - ratio);
  }
  // Where the host's default point stands; a single cut takes it as the last mouse position.
  const GPoint placeholder;
  // The cursor entry makes the count odd, as the base class requires: 3 cuts give 6 points plus
  // this one, and 7 / 2 yields 3 again.
  m_picks.AddCursor(placeholder.x, placeholder.y);
}

void GToolPartMutiSpreadPattern::AddMadeObjects(GPattern* spread) {
  for (GPoint* point : m_madePoints) {
    spread->AddPoint(point);
    spread->AddSource(point->GetSource());
  }
  for (GData* value : m_madeValues) spread->AddData(value);
  // Set even if the amount editor is cancelled later, because the new piece holds the objects by
  // then and DiscardMadeObjects must only forget them.
  m_madeHandedOver = true;
}

void GToolPartMutiSpreadPattern::DiscardMadeObjects() {
  if (!m_madeHandedOver) {
    for (GPoint* point : m_madePoints) {
      // The source is reached through its point, so it has to go first.
      delete point->GetSource();
      delete point;
    }
    for (GData* value : m_madeValues) delete value;
  }
  m_madePoints.clear();
  m_madeValues.clear();
  m_madeHandedOver = false;
}

void GToolPartMutiSpreadPattern::BuildSideLists(GOutlineList& side1, GOutlineList& side2, GPattern* piece,
                                                GPoint* q0, GPoint* q1, GPoint* q2, GPoint* q3) {
  side1.items.RemoveAll();
  side2.items.RemoveAll();
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record) return;
  GOutlineList list(record);
  list.Open();
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, {q0, q1, q2, q3});
  if (places.empty()) return;
  const int i0 = places[0].index, i1 = places[1].index, i2 = places[2].index, i3 = places[3].index;
  const bool distinct = i0 != i1 && i0 != i2 && i0 != i3 && i1 != i2 && i1 != i3 && i2 != i3;
  // Going round the outline, in either direction, the corners must come as q0, q1, q3, q2.
  // Positions 2, 5, 9, 12 in that order pass; swapping q2 and q3 would cross the band's ends, and
  // both lists stay empty, which SpreadBand takes as failure.
  if (!distinct || !(InCircularOrder(i0, i1, i3, i2) || InCircularOrder(i2, i3, i1, i0))) return;
  AppendArc(side1, list, i0, i1, i2);
  AppendArc(side2, list, i2, i3, i0);
}
