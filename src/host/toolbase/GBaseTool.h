// Base of the tools: the document and view they work on, and the host's tool services.
#pragma once
#include "host/toolbase/GTool.h"

class GCurve;
class GData;
class GDesignView;
class GDocument;
class GLayer;
class GObject;

class GBaseTool : public GTool {
 public:
  GBaseTool() = default;
  GBaseTool(GDocument* pDoc, GDesignView* pView) : m_pDoc(pDoc), m_pView(pView) {}
  GBaseTool(const GBaseTool& other) = default;
  GBaseTool& operator=(const GBaseTool& other) = default;
  ~GBaseTool() override;

  int IsUsable() override;
  int OnSetCursor(CWnd*, UINT, UINT) override { return 1; }
  int AddToDocument() override { return 1; }
  int IsIdeal() override { return 0; }
  int CanCopy() override { return 0; }
  int CanPaste() override { return 0; }

  // Asks the view to repaint: 1 after the document or current piece changed, 0 after only
  // the tool's own feedback changed.
  void Refresh(int full);
  static HICON SetIconCursor(UINT id);
  // Cursor for what lies under the pointer: 8007 over an object of the kinds, else 8009.
  static void SetIconCursor(GDC* gdc, GLayer* layer, GPoint gpt, long kinds);
  static void SetCursor(long part);
  void AutoCreateAll();
  void AutoUndoSave();
  void InitProcessCreateAll();
  void ProcessCreateAll(GObject* object);
  int EditData(GLayer* layer, GData* value, GData* other);
  // The curve's point within the hit tolerance of (x, y) in the curve's layer, or null.
  GObject* FindPoint(GDC* gdc, GCurve* curve, double x, double y);
  // The index of the point among the curve's points, or -1.
  int FindPoint(GCurve* curve, GPoint* point);
  static int IsPoint(GObject* object);
  static int IsCurve(GObject* object);
  // The layer that layer tools (cut, delete, the editing tools) pick on: in the piece view
  // (view state 2) the current piece's own layer, as a piece is where its points live;
  // otherwise, or with no current piece, the document's current layer. Null without either.
  GLayer* WorkLayer() const;
  // The event point in the work layer's frame (the layer must exist).
  GPoint ToWorkLocal(const GPoint& gpt) const;
  // The click prologue of the layer tools in the piece view: a click on another piece of the
  // top layer that hits no point, line or curve of the current piece makes that piece current
  // and repaints; true then (the click is used up).
  bool SelectOtherPieceAt(const GPoint& gpt);
  GDocument* GetDocument() const { return m_pDoc; }
  GDesignView* GetView() const { return m_pView; }

  // Cursor icon ids.
  static constexpr UINT kCursorFirstHalf = 8004;
  static constexpr UINT kCursorSecondHalf = 8005;
  static constexpr UINT kCursorSeam = 8006;
  static constexpr UINT kCursorTakePoint = 8007;
  static constexpr UINT kCursorStar = 8008;
  static constexpr UINT kCursorArrow = 8009;
  static constexpr UINT kCursorLineEnd = 8012;
  static constexpr UINT kCursorArrowHead = 8013;
  static constexpr UINT kCursorMove = 8014;
  static constexpr UINT kCursorLine = 8019;
  static constexpr UINT kIconMarkedPoint = 8022;
  static constexpr UINT kCursorRotate = 8023;
  static constexpr UINT kCursorNet = 8024;
  static constexpr UINT kCursorShrink = 8025;

 protected:
  GDocument* m_pDoc = nullptr;
  GDesignView* m_pView = nullptr;
};
