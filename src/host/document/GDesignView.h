// The design view: view state (1 drafting, 2 pieces), zoom and pan, the drawing context it
// hands to tools, the highlight list, the cursor shown, the grading-mark display flag, and a
// record of the repaints asked of it.
#pragma once
#include <unordered_set>
#include <vector>

#include "host/document/CFlashLineManage.h"
#include "host/objects/GDC.h"
#include "platform/CWnd.h"

class GDocument;
class GObject;

class GDesignView : public CWnd {
 public:
  explicit GDesignView(GDocument* document = nullptr);
  ~GDesignView() override;

  GDocument* GetDocument() const { return m_pDocument; }
  void DetachDocument() { m_pDocument = nullptr; }
  int GetViewState() const { return m_viewState; }
  void SetViewState(int state) { m_viewState = state; }

  void SetZoom(double pixelsPerCentimetre);
  double GetZoom() const { return m_gdc.GetZoom(); }
  void SetPan(double x, double y);
  // The view's drawing context (owned by the view) over the given device context.
  GDC* GetGDC(CDC* dc);

  // Asks for a repaint: 1 after the document or current piece changed, 0 after feedback only.
  void Refresh(int full);
  int GetRefreshCount(int full) const { return m_refreshes[full ? 1 : 0]; }
  int GetLastRefresh() const { return m_lastRefresh; }
  void ResetRefreshes();

  void SetCursorIcon(unsigned int iconId) { m_cursorIcon = iconId; }
  unsigned int GetCursorIcon() const { return m_cursorIcon; }
  void SetCursorPart(long part) { m_cursorPart = part; }
  long GetCursorPart() const { return m_cursorPart; }

  void SetMarking(int marking) { m_marking = marking; }
  int GetMarking() const { return m_marking; }
  static void MsgObjectSelected();

  // Drops highlights of objects that are being deleted.
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);

  CFlashLineManage m_FlashLineManage;

 private:
  GDocument* m_pDocument;
  int m_viewState = 2;
  GDC m_gdc;
  int m_refreshes[2] = {0, 0};
  int m_lastRefresh = -1;
  unsigned int m_cursorIcon = 0;
  long m_cursorPart = 0;
  int m_marking = 0;
};
