// Middle spread ("中间展开"): the user picks two outline points P0 and P1 of the current piece,
// the middle line, then outline points X1 ... Xk on one side of it, and closes with a right
// click. Each X is cut towards the middle line along the perpendicular to its foot; the middle
// line bends into a curve whose ends turn by two angles ("角度", -15 at P0 and 15 at P1 by
// default): the part between P0 and the first cut turns about P0, the part between the last
// cut and P1 about P1, each strip between two cuts is laid rigidly along the bent curve. The
// other side of the middle line stays. The result is a new piece; the current one is kept.
#pragma once
#include "tools/spread/GSpreadPatternTool.h"
#include "tools/spread/MidSpreadSut.h"

class GCurve;
class GImageMap;

class GToolMutiMidSpreadPattern : public GSpreadPatternTool {
 public:
  GToolMutiMidSpreadPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolMutiMidSpreadPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  int IsIdeal() override { return 0; }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  // Spreads the picked cut points about the middle line into a new piece; 1 when one was added.
  int AddToDocument() override;

  // The pick list holds P0, P1, the cut points in pick order, then the cursor point; a right
  // click spreads from this count on.
  static constexpr int kSpreadable = 4;
  static const char* const kSpreadName;
  static const char* const kAngleName;
  static constexpr double kFirstAngle = -15.0;
  static constexpr double kSecondAngle = 15.0;

 private:
  // The middle line and the cut points placed in the outline list, the list turned so that
  // the cut points lie between P0 and P1 in list order and position 0 outside, P0 before P1,
  // the cut points sorted along the list. False when a point is off the outline, the cut
  // points lie on both sides or on an end of the middle line, two are the same, or no outline
  // point lies between P0 and P1 to turn the list to.
  bool PlaceMiddleLine(GOutlineList& list, GPoint*& p0, GPoint*& p1, int& kind0, int& kind1,
                       MidSpreadPointArray& cuts) const;
  // The turned feet f and g and the middle curve through P0, f, g, P1, once the angles are
  // confirmed; false (all of it deleted) on cancel.
  bool BendMiddleLine(GPattern* piece, GPattern* spread, GPoint* p0, GPoint* p1, const MidSpreadPointArray& cuts,
                      GPoint*& f, GPoint*& g, GCurve*& middle);
  // One strip between each two neighbouring cuts, laid along the middle curve.
  static MidSpreadStripArray LayStrips(GPattern* spread, GCurve* middle, GPoint* p0, GPoint* p1,
                                       const MidSpreadPointArray& cuts);

  // How one part of the X side moves: the similarity taking from1, from2 to to1, to2, and
  // where the feet of the cuts that bound it land (null at P0 and P1).
  struct Movement {
    GPoint *from1, *from2, *to1, *to2;
    GPoint* startLanding;
    GPoint* endLanding;
  };
  // The P0 part, the strips in order, the P1 part: the part after boundary m (P0, X1 ... Xk)
  // moves by movement m.
  static std::vector<Movement> Movements(GPoint* p0, GPoint* p1, GPoint* f, GPoint* g,
                                         const MidSpreadPointArray& cuts, const MidSpreadStripArray& strips);
  // The part whose list positions hold j strictly inside, or -1 when j stays.
  static int PartAt(int j, int p0Index, int p1Index, const MidSpreadPointArray& cuts);
  // Each cut point doubled into its images in the parts on either side, joined by lines to
  // where the cut's foot lands in each; the corners of each opening recorded.
  static void OpenCuts(GDerivedPiece& made, GOutlineList& work, GOutlineList& reference, MidSpreadPointArray& cuts,
                       const std::vector<Movement>& movements);
};
