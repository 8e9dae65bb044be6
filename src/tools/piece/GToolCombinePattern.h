// Combine: joins two pieces along a seam. The user picks A and A2 on the current piece's
// outline and the matching B and B2 on another piece's outline; the new piece ("合并") runs
// along the longer stretch of the other piece from B to B2 and returns along the longer
// stretch of the current piece, carried by the similarity that takes A to B and A2 to B2.
// The carried stretch stays derived from the current piece; the other stretch is shared.
#pragma once
#include "framework/GPickTool.h"
#include "platform/CTypedPtrArray.h"

class GObject;
class GOutline;
class GPoint;

class GToolCombinePattern : public GPickTool {
 public:
  GToolCombinePattern(GDocument* pDoc, GDesignView* pView);
  ~GToolCombinePattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // The longer of the two stretches of the piece's outline record between two of its members
  // (with equal counts, the one that wraps past the record's end), consecutive repeats
  // removed; empty when either point is not a member.
  static void GetPolylineofOutline(GOutline* pPiece, GPoint* pFrom, GPoint* pTo,
                                   CTypedPtrArray<CPtrArray, GObject*>& result);

  // Pick-list states: idle; A with cursor point 1; then the other piece and B; then A2 with
  // cursor point 2 (a point of the tool's own: the list's cursor stays cursor point 1); B2
  // completes the picks and runs the command.
  static constexpr int kIdle = 0;
  static constexpr int kFirstPoint = 2;
  static constexpr int kOtherPiece = 4;
  static constexpr int kSecondPoint = 6;
  static constexpr int kComplete = 7;

 private:
  void PickOnCurrentPiece(const GPoint& gpt, const GPoint& local, const GPoint* other);
  void PickOtherPiece(const GPoint& gpt);
  void PickSecondMatch(const GPoint& gpt);
  GPattern* OtherPiece() const;
  // The point of `piece` under the event point that lies on its outline, or null.
  GPoint* FindOutlinePoint(GPattern* piece, const GPoint& gpt) const;
  // Cursor 8007 over a point of the searched piece, else 8009; the cursor point follows.
  void TrackPointer(GPattern* searched, GPoint& cursor, const GPoint& gpt);
};
