// Resolves the targets of script events against a document: a named point of the current
// piece, "piece.point", global "x,y" or "@local x,y" in the current piece's frame, each to
// global logical coordinates; "piece#K" (or "#K" in the current piece) names the K-th point
// of a piece's outline, from 1, so that the unnamed points tools make can be reached. A name
// that is a point of the current piece wins over the other readings, so that point names
// may contain dots and hashes.
#pragma once
#include <string>
#include <vector>

#include "app/GScriptTarget.h"

class GDocument;
class GPattern;
class GPoint;

class GTargetResolver {
 public:
  // False with a message naming what was not found.
  static bool Resolve(const GScriptTarget& target, GDocument& document, double& x, double& y, std::string& error);
  // The point a named target names, and the piece it was found in.
  static bool ResolvePoint(const std::string& name, GDocument& document, GPattern*& piece, GPoint*& point,
                           std::string& error);
  // The points of the piece's outline record in order, without its closing repetition.
  static std::vector<GPoint*> OutlinePoints(GPattern* piece);
  // The first piece of that name on the top layer, or null.
  static GPattern* FindPiece(GDocument& document, const std::string& name);
  // The first point of that name in the piece's layer, or null.
  static GPoint* FindPoint(GPattern* piece, const std::string& name);
  // The names of the pieces of the top layer, for messages.
  static std::string PieceNames(GDocument& document);

 private:
  static bool ResolveMember(const std::string& name, size_t hash, GDocument& document, GPattern*& piece,
                            GPoint*& point, std::string& error);
};
