/*
 * Builds the outline of a piece opened along a cut and records the opening on it.
 * OpenOutlineAlongCut has ArrangeOneCut lay out two parallel lists, fills the gaps in the first
 * with images of the members in the second, and hands both to the derived piece. The values and
 * points of the opening are then either registered on the new piece or discarded, one or the
 * other, since discarding deletes them. RecordTwoSidedOpening adds the plies, flags and end
 * corrections that the settings ask for.
 */
#include "geometry/GCutOpening.h"

#include "geometry/GDartCorrection.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "geometry/GPieceFlags.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GPlySource.h"
#include "host/sources/GTwoPlySource.h"

namespace {
// The open outline list split into the part that stays and the part that moves (null entries
// in `work`, the old members in `reference`), with the opened points standing next to the cut
// points (a null opened point is left out).
void ArrangeOneCut(const GOutlineList& list, int side, int firstIndex, int secondIndex, GPoint* openedFirst,
                   GPoint* openedSecond, GOutlineList& work, GOutlineList& reference) {
  // The cut points may come in either order along the list; each opened point is swapped together
  // with its index so that it stays with its own cut point.
  const bool firstIsLow = firstIndex <= secondIndex;
  const int low = firstIsLow ? firstIndex : secondIndex;
  const int high = firstIsLow ? secondIndex : firstIndex;
  GPoint* openedLow = firstIsLow ? openedFirst : openedSecond;
  GPoint* openedHigh = firstIsLow ? openedSecond : openedFirst;
  // Every entry goes into both lists at the same position, so a null in work can be filled from
  // the member at that index in reference.
  auto members = [&](int from, int to, bool moving) {
    for (int k = from; k <= to; ++k) {
      work.items.Add(moving ? nullptr : list.items.GetAt(k));
      reference.items.Add(list.items.GetAt(k));
    }
  };
  auto opened = [&](GPoint* point) {
    if (!point) return;
    work.items.Add(point);
    reference.items.Add(point);
  };
  const int last = list.GetSize() - 1;
  // With six members and cut points at 1 and 3, side 2 gives: 0 moving, opened low, 1 to 3 kept,
  // opened high, 4 and 5 moving. Side 1 gives: 0 and 1 kept, opened low, 2 moving, opened high, 3
  // to 5 kept.
  if (side == 2) {
    members(0, low - 1, true);
    opened(openedLow);
    members(low, high, false);
    opened(openedHigh);
    members(high + 1, last, true);
  } else {
    members(0, low, false);
    opened(openedLow);
    members(low + 1, high - 1, true);
    opened(openedHigh);
    members(high, last, false);
  }
}

// Replaces the curve next to a cut point on the side that stays: before it or after it.
void KeepCurveBeside(GDerivedPiece& made, GOutlineList& list, GPoint* cutPoint, bool keepBefore) {
  const int n = list.GetSize();
  const int at = IndexInOutline(list, cutPoint);
  if (at < 0) return;
  // The neighbour wraps round the list: in a list of eight, the one before index 0 is 7.
  made.KeepSplitCurve(list, keepBefore ? (at + n - 1) % n : (at + 1) % n);
}
}  // namespace

void OpenOutlineAlongCut(GDerivedPiece& made, const GOutlineList& list, const GOutlinePlace& placeA,
                         const GOutlinePlace& placeB, int side, GPoint* a, GPoint* b, GPoint* openedA,
                         GPoint* openedB) {
  GOutlineList work, reference;
  ArrangeOneCut(list, side, placeA.index, placeB.index, openedA, openedB, work, reference);
  // With a null openedA, a is carried onto itself, so the moving side swings about a.
  const GImageMap carry = GImageMap::Like(a, b, openedA ? openedA : a, openedB);
  for (int p = 0; p < work.GetSize(); ++p) {
    if (!work.At(p)) work.items.SetAt(p, made.AddImage(reference.At(p), carry));
  }
  const bool firstIsLow = placeA.index <= placeB.index;
  // On side 1 the kept members lie before the low cut point and after the high one; on side 2 they
  // lie between the two. So if a is the low one, its kept curve is before it for side 1 and after
  // it for side 2, and for b the answers are reversed.
  if (placeA.kind == 1) KeepCurveBeside(made, work, a, (side == 1) == firstIsLow);
  if (placeB.kind == 1) KeepCurveBeside(made, work, b, (side == 1) != firstIsLow);
  made.SetOutline(work, reference);
}

void RegisterOpening(GPattern* made, std::initializer_list<GData*> values, std::initializer_list<GPoint*> openedPoints) {
  for (GPoint* point : openedPoints) point->GetSource()->Update();
  for (GData* value : values) made->AddData(value);
  for (GPoint* point : openedPoints) made->AddPoint(point);
  for (GPoint* point : openedPoints) made->AddSource(point->GetSource());
}

void DiscardOpening(std::initializer_list<GData*> values, std::initializer_list<GPoint*> openedPoints) {
  for (GPoint* point : openedPoints) {
    // The record is reached through its point, so it has to go first.
    delete point->GetSource();
    delete point;
  }
  for (GData* value : values) delete value;
}

void AddOpeningPly(GPattern* made, bool twoSided, std::initializer_list<GPoint*> corners) {
  auto* ply = new GOutline();
  GPlySource* record = twoSided ? new GTwoPlySource(ply) : new GPlySource(ply);
  for (GPoint* corner : corners) record->Add(corner);
  record->Update();
  made->AddPly(ply);
}

void AddOpeningFlags(GPattern* made, std::initializer_list<GPoint*> corners) {
  for (GPoint* corner : corners) AddOutlineNotch(made, corner);
}

void CorrectOpeningEnd(GPattern* made, GPoint* opened, GPoint* otherOpened, GPoint* end, GPoint* otherEnd) {
  CorrectDartKeepingOutline(made, opened, otherOpened, end, otherEnd);
}

void RecordTwoSidedOpening(GPattern* made, GPoint* openedA, GPoint* openedB, GPoint* a, GPoint* b) {
  if (GetSysSetting()->AutoPly) {
    AddOpeningPly(made, true, {openedA, openedB, b, a});
    AddOpeningFlags(made, {openedA, openedB, b, a});
  }
  if (GetSysSetting()->AutoCorrectPleat) {
    CorrectOpeningEnd(made, openedA, openedB, a, b);
    // The same correction with the two ends exchanged, working on the outline as the first call
    // left it.
    CorrectOpeningEnd(made, openedB, openedA, b, a);
  }
}
