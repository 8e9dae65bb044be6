// Resolves the targets of script events against a document: a named point of the current
// piece, "piece.point", global "x,y" or "@local x,y" in the current piece's frame, each to
// global logical coordinates. A name that is a point of the current piece wins over the
// "piece.point" reading, so that point names may contain dots.
#pragma once
#include <string>

#include "app/GScriptTarget.h"

class GDocument;
class GPattern;
class GPoint;

class GTargetResolver {
 public:
  // False with a message naming what was not found.
  static bool Resolve(const GScriptTarget& target, GDocument& document, double& x, double& y, std::string& error);
  // The first piece of that name on the top layer, or null.
  static GPattern* FindPiece(GDocument& document, const std::string& name);
  // The first point of that name in the piece's layer, or null.
  static GPoint* FindPoint(GPattern* piece, const std::string& name);
  // The names of the pieces of the top layer, for messages.
  static std::string PieceNames(GDocument& document);
};
