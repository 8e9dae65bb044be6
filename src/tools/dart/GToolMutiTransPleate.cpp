/*
 * Opens several equal darts in one new piece from a list of picks that a right click ends.
 * OnRButtonDown runs AddToDocument, which checks the layout, asks for the ratio, lets OpenDarts
 * make the points and turns, and then has the layout turn the stretches and assemble the outline.
 * The vector moved ties these steps together: it starts as the members themselves and takes each
 * one's replacement, indexed as in the layout.
 */
#include "tools/dart/GToolMutiTransPleate.h"

#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineList.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/objects/GData.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceAnglePartPoint.h"
#include "tools/dart/GDartTransferLayout.h"

const char* const GToolMutiTransPleate::kShareName = "比例";

namespace {
// Entries of the list before the positions: A, B, C.
constexpr int kPositionsStart = 3;
}  // namespace

GToolMutiTransPleate::GToolMutiTransPleate(GDocument* pDoc, GDesignView* pView) : GDartTransferTool(pDoc, pView) {}

GToolMutiTransPleate::~GToolMutiTransPleate() = default;

// Picking never completes the command: a right click does.
void GToolMutiTransPleate::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  // A point already picked is no new position.
  const GPoint* hit = FindPiecePoint(gpt, false);
  // From four entries on (A, B, C and the cursor) a click means a new position; the loop stops
  // short of the last entry, which is the cursor point.
  if (hit && m_picks.GetSize() >= kSecondLeg) {
    for (int i = 0; i < m_picks.GetSize() - 1; ++i) {
      if (m_picks.GetAt(i) == hit) return;
    }
  }
  if (PickPoint(gpt, m_picks.GetSize() + 1)) Refresh(0);
}

void GToolMutiTransPleate::OnRButtonDown(UINT, CPoint, GPoint) {
  if (m_picks.IsEmpty()) return;
  // Five entries are A, B, C, one position and the cursor; with fewer the right click just leaves
  // the tool.
  if (m_picks.GetSize() >= kNewPosition) AddToDocument();
  Exit();
}

void GToolMutiTransPleate::DrawPicks(GDC* gdc) {
  if (m_picks.GetSize() < kSecondLeg) {
    GDartTransferTool::DrawPicks(gdc);
    return;
  }
  const GPoint& a = *m_picks.PointAt(0);
  DrawOpening(gdc, a, *m_picks.PointAt(1), *m_picks.PointAt(2));
  for (int i = kPositionsStart; i < m_picks.GetSize() - 1; ++i) {
    const GPoint& d = *m_picks.PointAt(i);
    gdc->DrawLine(a.x, a.y, d.x, d.y, 0, 0);
  }
  const GPoint& x = m_picks.Cursor();
  gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0);
}

int GToolMutiTransPleate::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() < kNewPosition) return 0;
  GPoint* a = m_picks.PointAt(0);
  GPoint* b = m_picks.PointAt(1);
  GPoint* c = m_picks.PointAt(2);
  std::vector<GPoint*> positions;
  for (int i = kPositionsStart; i < m_picks.GetSize() - 1; ++i) positions.push_back(m_picks.PointAt(i));
  GDartTransferLayout layout;
  if (!layout.Locate(piece->GetOutlineSource(), a, b, c, positions)) return 0;
  GData asked;
  asked.InitValue(1.0);
  if (!GetDialogService().EditDartShare(nullptr, &asked)) return 0;

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  std::vector<GObject*> moved = layout.Members();
  std::vector<GPoint*> partners;
  // A ratio of 1 over four positions gives each dart 0.25 of the old angle; the size check above
  // ensures at least one position.
  const double share = asked.GetValue() / static_cast<double>(positions.size());
  const std::vector<GImageMap> turns = OpenDarts(layout, made, a, b, c, share, moved, partners);
  // OpenDarts has already put the carried positions in moved, so this pass leaves them alone and
  // turns the other members.
  layout.TurnStretches(made, turns, moved);
  layout.KeepSplitCurves(made, moved);
  std::vector<std::vector<GObject*>> darts;
  for (GPoint* partner : partners) darts.push_back({partner});
  GOutlineList outline;
  GOutlineList reference;
  layout.Assemble(moved, darts, outline, reference);
  made.SetOutline(outline, reference);
  GPattern* result = made.Piece();
  PlaceNewPattern(made, "多省转移");
  const int done = FinishCommand(GCommandPolicy::NewPiece());
  result->SetSelectObject(partners.front(), 2);
  GLayer::MsgObjectSelected();
  return done;
}

std::vector<GImageMap> GToolMutiTransPleate::OpenDarts(const GDartTransferLayout& layout, GDerivedPiece& made,
                                                       GPoint* a, GPoint* b, GPoint* c, double share,
                                                       std::vector<GObject*>& moved, std::vector<GPoint*>& partners) {
  GPattern* piece = made.Piece();
  piece->AddPoint(a);
  std::vector<GImageMap> turns;
  const std::vector<GPoint*>& positions = layout.GetPositions();
  for (size_t k = 0; k < positions.size(); ++k) {
    GPoint* position = positions[k];
    // The first position borders the side that stays and is used as it is; each later one is
    // carried by the turn of the stretch that ends at it.
    GPoint* carried = k == 0 ? position : made.AddPointImage(position, turns.back());
    moved[static_cast<size_t>(layout.GetIndexOfPosition(static_cast<int>(k)))] = carried;
    auto* value = new GData(kShareName, DATA_RATIO);
    value->InitValue(share);
    piece->AddData(value);
    auto* partner = new GPoint(carried->x, carried->y);
    GSource* record = new GSourceAnglePartPoint(partner, a, b, c, carried, value);  // places the partner at once
    piece->AddPoint(partner);
    piece->AddSource(record);
    partners.push_back(partner);
    // The turn runs from the original position to the partner, so the shares add up: at 0.25 each,
    // stretch 0 turns by 0.25, and position 1, carried by that, gets a partner at 0.5. The partner
    // must already be placed here.
    turns.push_back(GImageMap::Like(a, position, a, partner));
  }
  return turns;
}
