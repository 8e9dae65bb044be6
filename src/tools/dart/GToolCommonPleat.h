// Common pleat: adds a dart to the current piece, kept as a pleat of the piece with notches and
// drill marks; the outline itself changes only when AutoCorrectPleat trues it at the dart's
// mouth. Where the user clicks chooses the dart:
// - two outline points, then an inside point: a straight dart with that apex;
// - two outline points, then a click on no point: a straight dart whose apex stands on the
//   perpendicular bisector of the mouth, at the click ("长度");
// - an outline point, two inside points: a diamond opening on the outline, 5 to each side of
//   the first point and widest 6 to each side of the second ("半省宽" twice);
// - an outline point, an inside point, then a right click: a straight dart with its leg ends
//   5 to each side of the first point ("半省宽");
// - three inside points: a diamond inside the piece, widest 5 to each side of the middle one
//   ("半省宽").
// The new dart is selected; a click on a pleat or ply of the piece selects it, a right click
// with nothing picked clears the selection.
#pragma once
#include "framework/GPickTool.h"

class GData;
class GObject;
class GOutline;

class GToolCommonPleat : public GPickTool {
 public:
  GToolCommonPleat(GDocument* pDoc, GDesignView* pView);
  ~GToolCommonPleat() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void Enter() override;
  void Exit() override;
  // 0 while points are picked or the piece has a selected object.
  int IsIdeal() override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnDraw(GDC* gdc) override;
  int AddToDocument() override;

  // Pick modes: while picking, where the picks lie; from the third pick on, the dart to build.
  static constexpr int kIdle = 0;
  static constexpr int kFirstOnOutline = 1;    // P1 on the outline
  static constexpr int kBothOnOutline = 2;     // P1, P2 on the outline
  static constexpr int kOutlineThenInside = 3; // P1 on the outline, P2 inside
  static constexpr int kStraightDart = 4;      // P1, P2 on the outline, apex P3 inside
  static constexpr int kBisectorDart = 5;      // P1, P2 on the outline, apex at a click on no point
  static constexpr int kDiamondDart = 6;       // P1 on the outline, P2 and tip P3 inside
  static constexpr int kWidthDart = 7;         // P1 on the outline, apex P2 inside, right click
  static constexpr int kInnerDiamond = 8;      // every pick inside (also while picking)

  // The piece's parts a click with nothing picked selects: its pleats and plies.
  static constexpr long kPleatParts = 0xC00000;
  // The half widths the diamond and the leg ends start with.
  static constexpr double kHalfWidth = 5.0;
  static constexpr double kDiamondHalfWidth = 6.0;

  static const char* const kLengthName;     // 长度
  static const char* const kHalfWidthName;  // 半省宽

  int GetMode() const { return m_mode; }

 private:
  enum class Place { Neither, OnOutline, Inside };
  Place Classify(const GPattern* piece, const GPoint& point) const;
  bool IsPicked(const GObject* point) const;
  void StartPicks(GPoint* hit, Place place, const GPoint& local);
  void SecondPick(GPoint* hit, Place place);
  void ThirdPick(GPoint* hit, Place place, const GPoint& local);
  // Inserts the third pick, sets the dart's mode and builds it.
  void Build(GPoint* third, int mode);
  // The selection the tool keeps and clears: the current piece's, else the current layer's.
  GLayer* SelectionLayer() const;

  GOutline* BuildStraightDart(GPattern* piece);
  GOutline* BuildBisectorDart(GPattern* piece);
  GOutline* BuildDiamondDart(GPattern* piece);
  GOutline* BuildWidthDart(GPattern* piece);
  GOutline* BuildInnerDiamond(GPattern* piece);
  // A leg end at `width` to the left (or right) of P1 across P1->P2, where that side line
  // meets the outline object next to P1 on that side (the edge to a point, or a curve); made
  // at `start` with its record, not yet added to the piece.
  static GPoint* MakeLegEnd(GObject* neighbour, GPoint* p1, GPoint* p2, bool left, GData* width, const GPoint& start);
  // A half width "半省宽" starting at `value`.
  static GData* NewHalfWidth(double value);

  int m_mode = kIdle;
};
