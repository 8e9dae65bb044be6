// Small documents for storage and undo tests: rectangular pieces over points with their outline
// records on the top layer, values, and the document's snapshot bytes.
#pragma once
#include <vector>

#include "host/document/GDocument.h"
#include "host/document/GDocumentArchive.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"
#include "platform/CArchive.h"

class PieceDocument {
 public:
  // A piece whose outline record joins four points A, B, C, D of the piece's layer.
  static GPattern* AddRectangle(GDocument& doc, const CString& name, double x, double y, double w, double h) {
    GLayer* top = doc.GetTopLayer();
    auto* piece = new GPattern(top);
    piece->SetName(name);
    auto* outline = new GOutlineSource(piece);
    const double xs[] = {x, x + w, x + w, x};
    const double ys[] = {y, y, y + h, y + h};
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
      auto* p = new GPoint(xs[i], ys[i]);
      p->SetName(names[i]);
      static_cast<GLayer*>(piece)->AddPoint(p);
      outline->Add(p);
    }
    top->AddPattern(piece);
    top->AddSource(outline);
    return piece;
  }

  // A length value from number or formula text.
  static GData* AddValue(GLayer& layer, const CString& name, const CString& text) {
    auto* value = new GData(name, DATA_LENGTH);
    value->SetData(text);
    layer.AddData(value);
    return value;
  }

  // What the document's archive serialisation writes (an undo snapshot's contents).
  static std::vector<unsigned char> Snapshot(const GDocument& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    GDocumentArchive::Store(doc, ar);
    return file.GetBytes();
  }
};
