// One event of an event script, as parsed from one line.
#pragma once
#include <string>

#include "app/GScriptTarget.h"
#include "platform/Types.h"

enum class GScriptEventKind {
  Tool,         // name: the tool's command name
  Piece,        // name: the piece made current
  Click,        // target, flags
  Move,         // target, flags
  RightClick,   // target, flags
  DoubleClick,  // target, flags
  Press,        // left button down only: target, flags
  Release,      // left button up only: target, flags
  Key,          // key down and up: key, flags (modifiers held around it)
  KeyDown,      // key
  KeyUp,        // key
  Answer,       // name: the answer queued for the next dialog ("cancel" refuses it)
  Setting,      // name: AutoPly or AutoCorrectPleat; number
  View,         // number: view state
  Zoom,         // number: device pixels per centimetre
  Draw,         // name: SVG file
  Save,         // name: document file
  Undo,
  Redo,
  Expect,       // expectation, name, number, target
  Command,      // command, with its arguments below
};

enum class GScriptExpectation {
  Pieces,   // number: pieces on the top layer
  Piece,    // name: a piece of that name on the top layer
  Current,  // name: the current piece's name
  Point,    // target lies at (number, number2), global, within kPointTolerance
  Dialog,   // name: the title of the dialog opened last, "kind: text"
  Flags,    // number: flag points and flag lines of the current piece
};

// The host commands of "command NAME ..." lines: edits a user makes outside the tools, and
// the clipboard commands routed to the active tool.
enum class GScriptCommand {
  MovePoint,    // target: the point; number, number2: its new global place
  SetValue,     // subject: the value ("name", "name[K]", "piece.name"); text: number or formula
  AnnotateValue,  // subject: the value; number, number2: the global place of its formula's text
  MovePiece,    // subject: the piece; number, number2: the displacement
  RotatePiece,  // subject: the piece; number: degrees, counter-clockwise
  Copy,
  Paste,
  NewGroup,     // subject: the new fabric group's name
  SelectGroup,  // subject: the fabric group chosen for pieces that join one
  CopyPiece,    // the current piece's associated copy, beside it
  MirrorCopy,   // the current piece's symmetric copy, beside it
};

struct GScriptEvent {
  static constexpr double kPointTolerance = 1e-3;  // centimetres

  int line = 0;
  GScriptEventKind kind = GScriptEventKind::Tool;
  std::string name;
  GScriptTarget target;
  UINT flags = 0;  // MK_SHIFT, MK_CONTROL
  UINT key = 0;
  double number = 0.0;
  double number2 = 0.0;
  GScriptExpectation expectation = GScriptExpectation::Pieces;
  GScriptCommand command = GScriptCommand::Copy;
  std::string subject;
  std::string text;
};
