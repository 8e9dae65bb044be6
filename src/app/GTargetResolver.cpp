/*
 * Finds pieces and points by name and turns script targets into global coordinates, searching the
 * document afresh on each call and keeping nothing between calls. Resolve deals with coordinate
 * targets itself and hands names to ResolvePoint, which tries a point of the current piece, then
 * the '#' form through ResolveMember, then the '.' form. Points hold coordinates of their piece,
 * so the piece found along with the point is needed for the final conversion.
 */
#include "app/GTargetResolver.h"

#include "app/GQuoted.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"

GPattern* GTargetResolver::FindPiece(GDocument& document, const std::string& name) {
  for (GPattern* piece : document.GetTopLayer()->GetPatterns()) {
    if (piece->GetName().str() == name) return piece;
  }
  return nullptr;
}

GPoint* GTargetResolver::FindPoint(GPattern* piece, const std::string& name) {
  for (GObject* o : piece->GetObjects()) {
    // The type is tested first, so a curve or line with the same name is passed over and the cast
    // is valid.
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
      // LToG rewrites x and y in place: in an unrotated piece placed at (40, 0), local 0,60
      // becomes global 40,60.
      current->LToG(nullptr, x, y);
      return true;
    case GScriptTarget::Form::Named: break;
  }
  GPattern* piece = nullptr;
  GPoint* point = nullptr;
  if (!ResolvePoint(target.name, document, piece, point, error)) return false;
  x = point->x;
  y = point->y;
  piece->LToG(nullptr, x, y);
  return true;
}

// On entry `piece` is the current piece or null, and it stays so when nothing precedes the '#'.
// "Skirt#2" splits into "Skirt" and "2", and "#2" into an empty name and "2".
bool GTargetResolver::ResolveMember(const std::string& name, size_t hash, GDocument& document, GPattern*& piece,
                                    GPoint*& point, std::string& error) {
  const std::string pieceName = name.substr(0, hash), digits = name.substr(hash + 1);
  if (!pieceName.empty()) piece = FindPiece(document, pieceName);
  if (!piece) {
    error = pieceName.empty() ? "no current piece for point " + GQuoted::Of(name)
                              : "unknown piece " + GQuoted::Of(pieceName) + " (pieces: " + PieceNames(document) + ")";
    return false;
  }
  const std::vector<GPoint*> members = OutlinePoints(piece);
  // Only digits count, so signs and blanks are refused, and the limit of six digits keeps
  // std::stoul from throwing. Anything else becomes 0, which the range test below rejects with the
  // same message as a number that is too high.
  const bool number = !digits.empty() && digits.size() < 7 && digits.find_first_not_of("0123456789") == std::string::npos;
  const size_t k = number ? std::stoul(digits) : 0;
  if (k < 1 || k > members.size()) {
    error = "no outline point " + GQuoted::Of(name) + " (piece " + GQuoted::Of(piece->GetName().str()) + " has " +
            std::to_string(members.size()) + ")";
    return false;
  }
  point = members[k - 1];
  return true;
}

std::vector<GPoint*> GTargetResolver::OutlinePoints(GPattern* piece) {
  std::vector<GPoint*> points;
  const GOutlineSource* record = piece->GetOutlineSource();
  int n = record ? record->GetSrcCount() : 0;
  // The closing repetition is dropped so the first point is not counted twice; a record with a
  // single element keeps it. For A, B, curve, C, A this leaves four elements and returns A, B, C,
  // so "#3" is C although the curve stands before it.
  if (n > 1 && record->GetAtSrc(n - 1) == record->GetAtSrc(0)) --n;
  for (int i = 0; i < n; ++i) {
    GObject* member = record->GetAtSrc(i);
    if (member && member->Is<GPoint>()) points.push_back(static_cast<GPoint*>(member));
  }
  return points;
}

bool GTargetResolver::ResolvePoint(const std::string& name, GDocument& document, GPattern*& piece, GPoint*& point,
                                   std::string& error) {
  piece = document.GetCurrPattern();
  std::string pointName = name;
  point = piece ? FindPoint(piece, pointName) : nullptr;
  const size_t hash = name.rfind('#');
  // A name with '#' that is no point of the current piece is settled here and never tried as
  // "piece.point".
  if (!point && hash != std::string::npos) return ResolveMember(name, hash, document, piece, point, error);
  const size_t dot = name.rfind('.');
  if (!point && dot != std::string::npos) {
    // Split at the last dot, so a piece name may itself contain dots: "a.b.C" is point C of piece
    // "a.b".
    const std::string pieceName = name.substr(0, dot);
    piece = FindPiece(document, pieceName);
    if (!piece) {
      error = "unknown piece " + GQuoted::Of(pieceName) + " (pieces: " + PieceNames(document) + ")";
      return false;
    }
    pointName = name.substr(dot + 1);
    point = FindPoint(piece, pointName);
  }
  // `piece` is null here only when there is no current piece and the name has no dot; otherwise
  // the message names the piece that was searched last.
  if (!point) {
    error = piece ? "unknown point " + GQuoted::Of(pointName) + " in piece " + GQuoted::Of(piece->GetName().str())
                  : "no current piece for point " + GQuoted::Of(pointName);
    return false;
  }
  return true;
}
