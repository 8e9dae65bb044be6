// Mirrors the sleeve of a pattern document about its centre line B-E with the library's
// mirror tool, as a user would click it, and saves the result and a drawing of it, then
// exports the pieces as a cutting-room DXF file in memory:
//   vexa-consumer IN.vxd OUT.vxd OUT.svg
// The input is the sample document (examples/hem.vxd, for example); exit status 0 when the
// mirrored piece was made, both files were written and the export holds every piece.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "exchange/GDxfExport.h"
#include "exchange/GExchangePiece.h"
#include "framework/GToolRegistry.h"
#include "host/dialogs/GBatchDialogs.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GPoint.h"
#include "host/toolbase/GApplicationState.h"
#include "host/toolbase/GEventDriver.h"
#include "host/toolbase/GTool.h"
#include "io/GDocumentFile.h"
#include "render/GSvgRenderer.h"
#include "render/GViewScene.h"
#include "support/CUndoManage.h"
#include "tools/GToolCatalog.h"

namespace {

GPattern* FindPiece(GDocument& document, const std::string& name) {
  for (GPattern* piece : document.GetTopLayer()->GetPatterns()) {
    if (piece->GetName().str() == name) return piece;
  }
  return nullptr;
}

// The named point of the piece in global coordinates, where a click on it lands.
bool GlobalPoint(GPattern* piece, const std::string& name, GPoint& global) {
  for (GObject* object : piece->GetObjects()) {
    if (object->Is<GPoint>() && object->GetName().str() == name) {
      const GPoint* point = static_cast<GPoint*>(object);
      double x = point->x, y = point->y;
      piece->LToG(nullptr, x, y);
      global = GPoint(x, y);
      return true;
    }
  }
  return false;
}

int Fail(const std::string& message) {
  std::cerr << "vexa-consumer: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: vexa-consumer IN.vxd OUT.vxd OUT.svg");

  // Every dialog a tool opens is confirmed with its initial values.
  GApplicationState::Reset();
  GBatchDialogs dialogs;
  SetDialogService(&dialogs);
  GToolCatalog::RegisterAll();

  GDocument document;
  GDesignView view(&document);
  if (GDocumentFileResult loaded = GDocumentFile::Load(argv[1], document); !loaded) return Fail(loaded.error);
  // Undo starts from the opened document; the tool records its command as one step.
  GetUndoManage()->AttachDocument(&document);
  GetUndoManage()->CheckPoint();

  GPattern* sleeve = FindPiece(document, "Sleeve");
  if (!sleeve) return Fail("the document has no piece \"Sleeve\"");
  document.SetCurrPattern(sleeve, 1);
  GPoint top, wrist;
  if (!GlobalPoint(sleeve, "B", top) || !GlobalPoint(sleeve, "E", wrist)) return Fail("the sleeve has no points B and E");
  const size_t piecesBefore = document.GetTopLayer()->GetPatterns().size();

  std::unique_ptr<GTool> tool = GToolRegistry::Create("mirror", &document, &view);
  if (!tool) return Fail("no tool \"mirror\"");
  tool->Enter();
  GEventDriver events(view);
  // The axis B-E, then a click on the front half (a point of the sleeve's own frame) that
  // makes the mirrored piece.
  events.Click(*tool, top);
  events.Move(*tool, wrist);
  events.Click(*tool, wrist);
  const GPoint frontHalf = events.FromCurrentPiece(8, 25);
  events.Move(*tool, frontHalf);
  events.Click(*tool, frontHalf);
  tool->Exit();
  tool.reset();

  const size_t piecesAfter = document.GetTopLayer()->GetPatterns().size();
  if (piecesAfter != piecesBefore + 1) {
    return Fail("the mirror tool made " + std::to_string(piecesAfter - piecesBefore) + " pieces, not one");
  }
  if (GDocumentFileResult saved = GDocumentFile::Save(argv[2], document); !saved) return Fail(saved.error);

  GViewScene scene;
  scene.document = &document;
  scene.caption = "the sleeve mirrored about B-E";
  std::ofstream svg(argv[3]);
  svg << GSvgRenderer::Render(scene);
  if (!svg.flush()) return Fail(std::string("cannot write ") + argv[3]);

  const GExchangeDocument pieces = GExchangePieces::Collect(document);
  std::string dxf, error;
  if (pieces.pieces.size() != piecesAfter || !GDxfExport::Write(pieces, GDxfLayout::Astm, GDxfHeader{"consumer", ""}, dxf, error)) {
    return Fail("the DXF export failed: " + error);
  }

  std::cout << "mirrored the sleeve: " << piecesAfter << " pieces, saved " << argv[2] << ", DXF of " << dxf.size()
            << " bytes\n";
  GApplicationState::Reset();
  return 0;
}
