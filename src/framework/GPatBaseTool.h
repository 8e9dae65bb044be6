// Base of the pattern tools, with the interaction conventions they all share: taking the
// current piece, selecting another piece with the first click, converting event points into
// the piece's frame, picking with kind masks, the side choice with highlight, the cursor on
// mouse move, placing a derived piece and the one way a command ends (GCommandPolicy). The
// static TransformPattern normalises the running direction of an outline.
#pragma once
#include "host/toolbase/GBaseTool.h"

class GDerivedPiece;
class GLayer;
class GOutline;
class GOutlineSource;
class GPattern;

// What a finished command declares about itself. FinishCommand carries it out in this order:
// the document marked modified (unless modifiedLast), the records re-evaluated, an undo step
// recorded, the document marked modified (when modifiedLast), the layer messages posted.
struct GCommandPolicy {
  enum class Change {
    None,
    PieceAdded,    // GLayer::MsgObjectAdd, then MsgPatternAdd
    PieceChanged,  // GLayer::MsgPatternChanged
  };
  bool evaluate = false;  // AutoCreateAll
  bool undoStep = false;  // AutoUndoSave
  Change change = Change::None;
  bool modifiedLast = false;

  // A command that added a new piece.
  static GCommandPolicy NewPiece() { return {true, true, Change::PieceAdded, false}; }
  // A change of a piece's objects or annotations that its records follow: evaluated, then one
  // undo step.
  static GCommandPolicy PieceEdit() { return {true, true, Change::PieceChanged, false}; }
  // An edit of a piece's own data that undo can take back (no record depends on it).
  static GCommandPolicy RecordedEdit() { return {false, true, Change::None, false}; }
};

class GPatBaseTool : public GBaseTool {
 public:
  GPatBaseTool() = default;
  GPatBaseTool(GDocument* pDoc, GDesignView* pView) : GBaseTool(pDoc, pView) {}
  GPatBaseTool(const GPatBaseTool& other) = default;
  GPatBaseTool& operator=(const GPatBaseTool& other) = default;
  ~GPatBaseTool() override;

  // Reverses a piece's outline record when its contour runs counter-clockwise (GMath::Direct
  // positive), swapping the end links of its inner curves; afterwards Direct is not positive.
  static void TransformPattern(GPattern* piece);

 protected:
  GPattern* CurrPattern() const;
  GDC* ViewGDC() const;
  // Usability variants: piece tools (document, view, top layer), piece-view tools (and view
  // state 2), layer tools (document, view, current layer).
  int IsPieceToolUsable() const;
  int IsPieceViewToolUsable() const;
  int IsLayerToolUsable() const;

  // With no picks (`noPicks`) in view state 2, a click on another piece of `searchLayer` (the
  // top layer when null) makes it current; true when the click was consumed that way. A click
  // on one of the current piece's objects stays with it, so that a piece placed over its
  // source does not hide the source's points; elsewhere inside the current piece the other
  // piece is taken (a pocket lying on a front).
  bool SelectOtherPattern(bool noPicks, const GPoint& gpt, GLayer* searchLayer = nullptr);
  // True when the event point hits a point, line, curve or the grain line of the current piece.
  bool HitsCurrentPatternObject(const GPoint& gpt) const;
  // The event point in the current piece's coordinates.
  GPoint ToPieceLocal(const GPoint& gpt) const;
  // The current piece's object of the kinds under the (global) event point, or null.
  GObject* FindPieceObject(const GPoint& gpt, long kinds, long* part = nullptr) const;
  // The current piece's point under the event point, optionally required to lie on its outline.
  GPoint* FindPiecePoint(const GPoint& gpt, bool onOutline) const;
  bool IsOnOutline(const GPoint& local) const;

  // The current piece when the tool is usable, else null.
  GPattern* UsablePattern();
  // The mouse-move prologue of a tool that sets its own cursor: the usable current piece, or
  // null after showing cursor 8009.
  GPattern* BeginMove();
  // Mouse-move cursor: 8009 without a current piece (returns false); otherwise the cursor of
  // what of `kinds` lies under the pointer (returns true).
  bool UpdateMoveCursor(const GPoint& gpt, long kinds) const;
  // Highlights the half under the local point, testing `first` before `second` (cursor 8004
  // over `first`, 8005 over `second`), or clears the highlight over neither.
  void HighlightSide(GOutline* first, GOutline* second, const GPoint& local);
  // The half containing the local point, testing half1 before half2, or null.
  static GOutline* ChooseSide(GOutline* half1, GOutline* half2, const GPoint& local);

  // Places a derived piece 20 device pixels off its source in x and y, names it and adds it
  // with its outline record to the top layer.
  void PlaceNewPattern(GDerivedPiece& piece, const CString& name);
  // As PlaceNewPattern, placed where it was dropped: moved by (dx, dy) in the current piece's
  // coordinates.
  void PlaceNewPatternMoved(GDerivedPiece& piece, const CString& name, double dx, double dy);
  // Ends a command as its policy declares. Returns 1.
  int FinishCommand(const GCommandPolicy& policy);
};
