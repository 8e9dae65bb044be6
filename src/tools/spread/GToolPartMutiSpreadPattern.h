// Partial multi spread: the user picks a band of the current piece by four outline points, Q0
// and Q1 along one side, Q2 across from Q0 and Q3 across from Q1; the part count ("等份数",
// 2 by default) places the cuts across the band at equal ratios ("比例") of its two sides, each
// cut point a derived point that keeps its ratio, and the multi spread opens those cuts into a
// new piece ("多展等份", or "平移" for a single cut). The band's bounding lines Q0-Q2 and
// Q1-Q3 are not opened.
#pragma once
#include <vector>

#include "tools/spread/GToolMutiSpreadPattern.h"

class GOutlineList;

class GToolPartMutiSpreadPattern : public GToolMutiSpreadPattern {
 public:
  GToolPartMutiSpreadPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolPartMutiSpreadPattern() override;

  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  // Spreads the generated cuts; 0 outside a spread under way.
  int AddToDocument() override;

  // Pick-list states while picking: Q0 and the cursor point, then Q1, then Q2.
  static constexpr int kIdle = 0;
  static constexpr int kFirstCorner = 2;
  static constexpr int kSecondCorner = 3;
  static constexpr int kThirdCorner = 4;
  // The largest part count a spread accepts; more ends the command without a spread.
  static constexpr int kMaxParts = 100;
  static const char* const kPartCountName;
  static const char* const kRatioName;

  // The band's two sides from the piece's outline with the four corners placed on it: side 1
  // from Q0 to Q1 along the arc that holds neither Q2 nor Q3, side 2 from Q2 to Q3 along the
  // arc that holds neither Q0 nor Q1, each in outline order. Both empty when the corners are
  // not four distinct outline places in the order of a band (Q0, Q1, Q3, Q2 round the outline,
  // either way).
  static void BuildSideLists(GOutlineList& side1, GOutlineList& side2, GPattern* piece, GPoint* q0, GPoint* q1,
                             GPoint* q2, GPoint* q3);

 protected:
  void AddMadeObjects(GPattern* spread) override;

 private:
  // The fourth corner closes the band: the part count, the generated cuts and the spread.
  void SpreadBand(GPattern* piece, GPoint* q3);
  // The part count the user confirms: 2 when the dialog is cancelled, 0 when the count is out
  // of range.
  int AskPartCount();
  // Cut points at ratios i/n of side 1 and 1 - i/n of side 2, with their ratio values, listed
  // in the pick list as cut pairs and closed by the placeholder the multi spread takes as its
  // cursor point.
  void MakeCuts(const GOutlineList& side1, const GOutlineList& side2, int parts);
  // Frees what the new piece did not take over.
  void DiscardMadeObjects();

  // In creation order: P1, R1, P2, R2, ... and the ratio of each.
  std::vector<GPoint*> m_madePoints;
  std::vector<GData*> m_madeValues;
  bool m_madeHandedOver = false;
};
