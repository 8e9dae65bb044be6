#include "tools/spread/GSpreadPatternTool.h"

#include "geometry/GDartCorrection.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOuterFlagSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GPlySource.h"
#include "host/sources/GSourceSectorPoint.h"
#include "host/sources/GTwoPlySource.h"

const char* const GSpreadPatternTool::kAmountName = "长度";
const char* const GSpreadPatternTool::kTranslateName = "平移";

GSpreadPatternTool::~GSpreadPatternTool() = default;

int GSpreadPatternTool::SpreadOneCut(GPoint* a, GPoint* b, const SideRule& sideRule, double firstAmount,
                                     double secondAmount, const CString& name) {
  auto open = [&](GPattern* piece, GPattern* spread, GPoint*& openedA, GPoint*& openedB) {
    GData* amountA = NewAmount(firstAmount);
    GData* amountB = NewAmount(secondAmount);
    openedA = NewOpenedPoint(a, b, a, amountA, amountB);
    openedB = NewOpenedPoint(a, b, b, amountA, amountB);
    if (!EditData(piece, amountA, amountB)) {
      DiscardOpening({amountA, amountB}, {openedA, openedB});
      return false;
    }
    AddMadeObjects(spread);
    RegisterOpening(spread, amountA, amountB, openedA, openedB);
    return true;
  };
  auto recordOpening = [&](GPattern* spread, GPoint* openedA, GPoint* openedB) {
    if (GetSysSetting()->AutoPly) {
      AddOpeningPly(spread, true, {openedA, openedB, b, a});
      AddOpeningFlags(spread, {openedA, openedB, b, a});
    }
    if (GetSysSetting()->AutoCorrectPleat) {
      CorrectOpeningEnd(spread, openedA, openedB, a, b);
      CorrectOpeningEnd(spread, openedB, openedA, b, a);
    }
  };
  return RebuildOneCut(a, b, sideRule, open, recordOpening, name);
}

int GSpreadPatternTool::RebuildOneCut(GPoint* a, GPoint* b, const SideRule& sideRule, const OpenCut& open,
                                      const RecordOpening& recordOpening, const CString& name) {
  GPattern* piece = CurrPattern();
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record || !a || !b) return 0;
  GOutlineList list(record);
  list.Open();
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, {a, b});
  if (places.empty()) return 0;
  const int firstIndex = places[0].index, secondIndex = places[1].index;
  const int side = sideRule(firstIndex, secondIndex);

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  GPattern* spread = made.Piece();
  GPoint *openedA = nullptr, *openedB = nullptr;
  if (!open(piece, spread, openedA, openedB)) return 0;

  GOutlineList work, reference;
  ArrangeOneCut(list, side, firstIndex, secondIndex, openedA, openedB, work, reference);
  GPoint* landedA = openedA ? openedA : a;
  const GImageMap carry = GImageMap::Like(a, b, landedA, openedB);
  for (int p = 0; p < work.GetSize(); ++p) {
    if (!work.At(p)) work.items.SetAt(p, made.AddImage(reference.At(p), carry));
  }
  const bool firstIsLow = firstIndex <= secondIndex;
  if (places[0].kind == 1) KeepCurveBeside(made, work, a, (side == 1) == firstIsLow);
  if (places[1].kind == 1) KeepCurveBeside(made, work, b, (side == 1) != firstIsLow);
  made.SetOutline(work, reference);
  PlaceNewPattern(made, name);
  recordOpening(spread, landedA, openedB);
  return FinishCommand(GCommandPolicy::NewPiece());
}

void GSpreadPatternTool::ArrangeOneCut(const GOutlineList& list, int side, int firstIndex, int secondIndex,
                                       GPoint* openedFirst, GPoint* openedSecond, GOutlineList& work,
                                       GOutlineList& reference) {
  const bool firstIsLow = firstIndex <= secondIndex;
  const int low = firstIsLow ? firstIndex : secondIndex;
  const int high = firstIsLow ? secondIndex : firstIndex;
  GPoint* openedLow = firstIsLow ? openedFirst : openedSecond;
  GPoint* openedHigh = firstIsLow ? openedSecond : openedFirst;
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

void GSpreadPatternTool::KeepCurveBeside(GDerivedPiece& spread, GOutlineList& list, GPoint* cutPoint,
                                         bool keepBefore) {
  const int n = list.GetSize();
  const int at = IndexInOutline(list, cutPoint);
  if (at < 0) return;
  spread.KeepSplitCurve(list, keepBefore ? (at + n - 1) % n : (at + 1) % n);
}

GData* GSpreadPatternTool::NewAmount(double value) {
  auto* amount = new GData(kAmountName, DATA_LENGTH);
  amount->InitValue(value);
  return amount;
}

GPoint* GSpreadPatternTool::NewOpenedPoint(GPoint* a, GPoint* b, GPoint* end, GData* firstAmount,
                                           GData* secondAmount) {
  auto* opened = new GPoint(end->x, end->y);
  new GSourceSectorPoint(opened, a, b, end, firstAmount, secondAmount);  // becomes the point's source
  return opened;
}

void GSpreadPatternTool::RegisterOpening(GPattern* spread, GData* firstAmount, GData* secondAmount,
                                         GPoint* openedFirst, GPoint* openedSecond) {
  openedFirst->GetSource()->Update();
  openedSecond->GetSource()->Update();
  spread->AddData(firstAmount);
  spread->AddData(secondAmount);
  spread->AddPoint(openedFirst);
  spread->AddPoint(openedSecond);
  spread->AddSource(openedFirst->GetSource());
  spread->AddSource(openedSecond->GetSource());
}

void GSpreadPatternTool::DiscardOpening(std::initializer_list<GData*> amounts,
                                        std::initializer_list<GPoint*> openedPoints) {
  for (GPoint* point : openedPoints) {
    delete point->GetSource();
    delete point;
  }
  for (GData* amount : amounts) delete amount;
}

void GSpreadPatternTool::AddOpeningPly(GPattern* spread, bool twoSided, std::initializer_list<GPoint*> corners) {
  auto* ply = new GOutline();
  GPlySource* record = twoSided ? new GTwoPlySource(ply) : new GPlySource(ply);
  for (GPoint* corner : corners) record->Add(corner);
  record->Update();
  spread->AddPly(ply);
}

void GSpreadPatternTool::AddOpeningFlags(GPattern* spread, std::initializer_list<GPoint*> corners) {
  for (GPoint* corner : corners) {
    auto* flag = new GComLine();
    new GOuterFlagSource(flag, spread, corner);  // becomes the flag's source, adopted by AddFlagPoint
    spread->AddFlagPoint(flag);
  }
}

void GSpreadPatternTool::AddLine(GPattern* spread, GPoint* a, GPoint* b) {
  auto* line = new GLine();
  auto* record = new GLineSource(line, a, b);
  spread->AddLine(line);
  spread->AddSource(record);
}

void GSpreadPatternTool::CorrectOpeningEnd(GPattern* spread, GPoint* opened, GPoint* otherOpened, GPoint* end,
                                           GPoint* otherEnd) {
  CorrectDartKeepingOutline(spread, opened, otherOpened, end, otherEnd);
}
