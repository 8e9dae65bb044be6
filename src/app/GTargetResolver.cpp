#include "app/GTargetResolver.h"

#include "app/GQuoted.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GPoint.h"

GPattern* GTargetResolver::FindPiece(GDocument& document, const std::string& name) {
  for (GPattern* piece : document.GetTopLayer()->GetPatterns()) {
    if (piece->GetName().str() == name) return piece;
  }
  return nullptr;
}

GPoint* GTargetResolver::FindPoint(GPattern* piece, const std::string& name) {
  for (GObject* o : piece->GetObjects()) {
    if (o->Is<GPoint>() && o->GetName().str() == name) return static_cast<GPoint*>(o);
  }
  return nullptr;
}

std::string GTargetResolver::PieceNames(GDocument& document) {
  std::string names;
  for (GPattern* piece : document.GetTopLayer()->GetPatterns()) {
    names += (names.empty() ? "" : ", ") + piece->GetName().str();
  }
  return names.empty() ? "none" : names;
}

bool GTargetResolver::Resolve(const GScriptTarget& target, GDocument& document, double& x, double& y,
                              std::string& error) {
  GPattern* current = document.GetCurrPattern();
  switch (target.form) {
    case GScriptTarget::Form::Global:
      x = target.x;
      y = target.y;
      return true;
    case GScriptTarget::Form::Local:
      if (!current) {
        error = "\"@local\" needs a current piece";
        return false;
      }
      x = target.x;
      y = target.y;
      current->LToG(nullptr, x, y);
      return true;
    case GScriptTarget::Form::Named: break;
  }
  GPattern* piece = current;
  std::string pointName = target.name;
  GPoint* point = current ? FindPoint(current, pointName) : nullptr;
  const size_t dot = target.name.rfind('.');
  if (!point && dot != std::string::npos) {
    const std::string pieceName = target.name.substr(0, dot);
    piece = FindPiece(document, pieceName);
    if (!piece) {
      error = "unknown piece " + GQuoted::Of(pieceName) + " (pieces: " + PieceNames(document) + ")";
      return false;
    }
    pointName = target.name.substr(dot + 1);
    point = FindPoint(piece, pointName);
  }
  if (!point) {
    error = piece ? "unknown point " + GQuoted::Of(pointName) + " in piece " + GQuoted::Of(piece->GetName().str())
                  : "no current piece for point " + GQuoted::Of(pointName);
    return false;
  }
  x = point->x;
  y = point->y;
  piece->LToG(nullptr, x, y);
  return true;
}
