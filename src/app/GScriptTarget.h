// Where a mouse event of an event script points: a named point (of the current piece, or
// "piece.point"), global logical coordinates "x,y", or "@local x,y" in the current piece's
// frame. Names are resolved when the event plays, against the document as it is then.
#pragma once
#include <string>

struct GScriptTarget {
  enum class Form { Named, Global, Local };

  Form form = Form::Global;
  std::string name;  // Named: "A" or "piece.A"
  double x = 0.0;    // Global and Local
  double y = 0.0;
};
