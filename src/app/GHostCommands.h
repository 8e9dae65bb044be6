// The host commands of event scripts ("command NAME ..."): the edits a user makes at the
// desktop outside the tools (moving a point as a drag does, typing a value, moving or turning
// a piece, making and choosing fabric groups) and the clipboard commands of the active tool.
// Each edit is one undo step; a refused edit changes nothing and says why.
#pragma once
#include <functional>
#include <string>

#include "app/GScriptEvent.h"

class GCoordinate;
class GData;
class GDocument;
class GHostSession;
class GPattern;

class GHostCommands {
 public:
  static bool Run(GHostSession& session, const GScriptEvent& event, std::string& error);

  // The value a script names: "name" (the first value of that name of the current piece, then
  // of the top layer), "name[K]" (the K-th, from 1) or "piece.name"; null with a message.
  static GData* FindValue(GDocument& document, const std::string& reference, std::string& error);
  // The value takes the number or formula as the value dialog would, as one edit; a formula
  // that does not evaluate (a bad text, an unknown name, a cycle) is refused with a message
  // naming the value as `label`, and the old text restored.
  static bool SetValueText(GHostSession& session, GData& value, const std::string& label, const std::string& text,
                           std::string& error);
  // The copy commands on the current piece: its associated copy, or its symmetric copy in the
  // vertical line through its outline's first point. Each records its own undo step.
  static bool CopyCurrentPiece(GHostSession& session, bool mirrored, std::string& error);

 private:
  static bool MovePoint(GHostSession& session, const GScriptEvent& event, std::string& error);
  static bool SetValue(GHostSession& session, const GScriptEvent& event, std::string& error);
  static bool AnnotateValue(GHostSession& session, const GScriptEvent& event, std::string& error);
  static bool MovePiece(GHostSession& session, const GScriptEvent& event, std::string& error);
  static bool RotatePiece(GHostSession& session, const GScriptEvent& event, std::string& error);
  static bool NewGroup(GHostSession& session, const GScriptEvent& event, std::string& error);
  static bool SelectGroup(GHostSession& session, const GScriptEvent& event, std::string& error);
  // Changes the named piece's frame as one edit.
  static bool ChangeFrame(GHostSession& session, const std::string& pieceName, std::string& error,
                          const std::function<void(const GPattern&, GCoordinate&)>& change);
  static GPattern* FindPiece(GDocument& document, const std::string& name, std::string& error);
};
