/*
 * Keeps a list of highlighted objects and draws them with one pen and brush, each in its layer's
 * frame. Entries are plain pointers, so a listed object must outlive its entry or RemoveAll must
 * come first.
 */
#include "host/document/CFlashLineManage.h"

#include <algorithm>

#include "host/document/GLayer.h"
#include "host/objects/GDC.h"
#include "host/objects/GObject.h"

void CFlashLineManage::Create(GLayer* layer, GObject* object, int mode) {
  if (object) m_entries.push_back({layer, object, mode});
}

int CFlashLineManage::FindFlashLine(const GObject* object) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [object](const Entry& e) { return e.object == object; })
             ? 1
             : 0;
}

void CFlashLineManage::Draw(GDC* gdc) const {
  CPen pen(PS_SOLID, 2, RGB(255, 160, 0));
  CBrush brush(HS_BDIAGONAL, RGB(255, 160, 0));
  // The previous tools are selected back at the end, before the local pen and brush are destroyed.
  CPen* oldPen = gdc->SelectObject(&pen);
  CBrush* oldBrush = gdc->SelectObject(&brush);
  for (const Entry& e : m_entries) {
    gdc->SaveCoord();
    if (e.layer) gdc->Attach(e.layer->GetCoordinate());
    e.object->Draw(gdc);
    gdc->RestoreCoord();
  }
  gdc->SelectObject(oldBrush);
  gdc->SelectObject(oldPen);
}
