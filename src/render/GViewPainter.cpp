/*
 * Paints a scene back to front, so that later layers cover earlier ones; the parts over the
 * document are skipped when the scene leaves them unset.
 */
#include "render/GViewPainter.h"

#include "host/document/GDesignView.h"
#include "host/toolbase/GTool.h"
#include "render/GDocumentPainter.h"
#include "render/GViewScene.h"

void GViewPainter::Paint(const GViewScene& scene, GDC* gdc) {
  GDocumentPainter::Paint(scene.document, gdc);
  PaintOverDocument(scene, gdc);
}

void GViewPainter::PaintOverDocument(const GViewScene& scene, GDC* gdc) {
  if (scene.view) scene.view->m_FlashLineManage.Draw(gdc);
  if (scene.tool) {
    // The tool draws in global coordinates unless it attaches a frame itself.
    gdc->SaveCoord();
    gdc->Attach(GCoordinate());
    scene.tool->OnDraw(gdc);
    // Drops whatever frame the tool attached, so that the pointer position below is not placed in
    // it.
    gdc->RestoreCoord();
  }
  if (scene.hasPointer && scene.cursorIcon) gdc->DrawIcon(scene.pointerX, scene.pointerY, scene.cursorIcon);
}
