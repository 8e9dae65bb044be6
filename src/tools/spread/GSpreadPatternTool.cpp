/*
 * Builds a new piece by opening the current one's outline along a cut a-b. RebuildOneCut holds the
 * fixed sequence: place both cut points in the opened list, choose the moving side, open the
 * outline, place the piece, record the opening. SpreadOneCut plugs into it two callbacks, one that
 * makes and confirms the opened points and one that records them. The amounts, points and lines
 * come from small factories, and SelectPieceUnder lets a click change the current piece.
 */
#include "tools/spread/GSpreadPatternTool.h"

#include <vector>

#include "geometry/GDerivedPiece.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GLine.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceSectorPoint.h"

const char* const GSpreadPatternTool::kAmountName = "长度";
const char* const GSpreadPatternTool::kTranslateName = "平移";

GSpreadPatternTool::~GSpreadPatternTool() = default;

int GSpreadPatternTool::SpreadOneCut(GPoint* a, GPoint* b, const SideRule& sideRule, double firstAmount,
                                     double secondAmount, const CString& name) {
  auto open = [&](GPattern* piece, GPattern* spread, GPoint*& openedA, GPoint*& openedB) {
    // Amounts and opened points exist before the dialog, because the points' records are built on
    // the amounts being edited. A cancel hands all four to DiscardOpening; they are registered
    // with the new piece only after confirmation.
    GData* amountA = NewAmount(firstAmount);
    GData* amountB = NewAmount(secondAmount);
    openedA = NewOpenedPoint(a, b, a, amountA, amountB);
    openedB = NewOpenedPoint(a, b, b, amountA, amountB);
    if (!EditData(piece, amountA, amountB)) {
      DiscardOpening({amountA, amountB}, {openedA, openedB});
      return false;
    }
    // Goes ahead of RegisterOpening because a and b may themselves be points the tool generated,
    // and the opened points' records are built on them.
    AddMadeObjects(spread);
    RegisterOpening(spread, {amountA, amountB}, {openedA, openedB});
    return true;
  };
  auto recordOpening = [&](GPattern* spread, GPoint* openedA, GPoint* openedB) {
    RecordTwoSidedOpening(spread, openedA, openedB, a, b);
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
  // The places come back in the order asked for, so places[0] belongs to a and places[1] to b. The
  // side rule depends on that order, and an empty result means the cut cannot be placed.
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, {a, b});
  if (places.empty()) return 0;
  const int side = sideRule(places[0].index, places[1].index);

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  GPattern* spread = made.Piece();
  GPoint *openedA = nullptr, *openedB = nullptr;
  // A cancel returns before PlaceNewPattern, so the derived piece goes out of scope without having
  // been placed.
  if (!open(piece, spread, openedA, openedB)) return 0;
  OpenOutlineAlongCut(made, list, places[0], places[1], side, a, b, openedA, openedB);
  PlaceNewPattern(made, name);
  recordOpening(spread, openedA ? openedA : a, openedB);
  return FinishCommand(GCommandPolicy::NewPiece());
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

void GSpreadPatternTool::AddLine(GPattern* spread, GPoint* a, GPoint* b) {
  auto* line = new GLine();
  auto* record = new GLineSource(line, a, b);
  spread->AddLine(line);
  spread->AddSource(record);
}

bool GSpreadPatternTool::SelectPieceUnder(const GPoint& gpt) {
  // The current piece is searched first, so its own members win over another piece lying under the
  // same spot; the layer is searched only when that finds nothing.
  GObject* found = FindPieceObject(gpt, GKind::Point | GKind::Line | GKind::Curve);
  if (!found) {
    GLayer* top = m_pDoc->GetTopLayer();
    found = top ? top->FindObject(ViewGDC(), gpt.x, gpt.y, GKind::PatternAny, nullptr, nullptr) : nullptr;
  }
  if (!found) {
    m_pDoc->SetCurrPattern(nullptr, 2);
    Refresh(1);
    return true;
  }
  // A hit on a member of the current piece, or on that piece itself, is not consumed, so the
  // caller can go on to treat the click as a pick.
  if (!found->Is<GPattern>() || found == CurrPattern()) return false;
  m_pDoc->SetCurrPattern(static_cast<GPattern*>(found), 2);
  Refresh(1);
  return true;
}
