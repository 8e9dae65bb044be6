/*
 * Registers a view with its document, passes zoom and pan to the drawing context the view owns,
 * and counts repaint requests without painting anything itself.
 */
#include "host/document/GDesignView.h"

#include <algorithm>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"

GDesignView::GDesignView(GDocument* document) : m_pDocument(document) {
  if (m_pDocument) m_pDocument->AddView(this);
}

GDesignView::~GDesignView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void GDesignView::SetZoom(double pixelsPerCentimetre) {
  m_gdc.SetView(pixelsPerCentimetre, m_gdc.GetPanX(), m_gdc.GetPanY());
}

void GDesignView::SetPan(double x, double y) { m_gdc.SetView(m_gdc.GetZoom(), x, y); }

GDC* GDesignView::GetGDC(CDC*) { return &m_gdc; }

void GDesignView::Refresh(int full) {
  ++m_refreshes[full ? 1 : 0];
  m_lastRefresh = full ? 1 : 0;
}

void GDesignView::ResetRefreshes() {
  m_refreshes[0] = m_refreshes[1] = 0;
  m_lastRefresh = -1;
}

void GDesignView::MsgObjectSelected() { GLayer::MsgObjectSelected(); }

// One deleted entry empties the whole highlight list, and the return follows at once so that the
// loop does not step on through entries just removed.
void GDesignView::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  for (const auto& e : m_FlashLineManage.GetEntries()) {
    if (gone.count(e.object)) {
      m_FlashLineManage.RemoveAll();
      return;
    }
  }
}
