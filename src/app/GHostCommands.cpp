/*
 * Turns one script event into one change of the session's document. Run picks the handler by
 * command, and the handler looks up its piece, point, value or group first, so an unknown name
 * fails before the active tool is disturbed. Most handlers then pass a lambda to
 * GHostSession::Edit, which ends the tool, applies the lambda, rebuilds the document, records the
 * undo step and starts the tool again. A lambda that returns false must leave the document as it
 * found it and put its reason in message.
 */
#include "app/GHostCommands.h"

#include <cmath>

#include "app/GHostSession.h"
#include "app/GQuoted.h"
#include "app/GTargetResolver.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GData.h"
#include "host/objects/GFormula.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"
#include "tools/piece/PToolPatternCut.h"

namespace {
std::string Quote(const std::string& s) { return GQuoted::Of(s); }

// The K-th value (from 1) of that name among the layer's own objects, or null.
GData* NthValue(const GLayer& layer, const std::string& name, int k) {
  for (GObject* o : layer.GetObjects()) {
    // The countdown comes last in the test, so only values of the right name lower k. With k = 2
    // the first match brings it to 1 and the second to 0, which is returned.
    if (o->Is<GData>() && o->GetName().str() == name && --k == 0) return static_cast<GData*>(o);
  }
  return nullptr;
}

GPatternGroup* FindGroup(GLayer& layer, const std::string& name) {
  for (int i = 0; i < layer.GetGroupCount(); ++i) {
    // The first group of that name wins; NewGroup relies on this lookup to keep names unique.
    if (layer.GetGroup(i)->GetName().str() == name) return layer.GetGroup(i);
  }
  return nullptr;
}

std::string GroupNames(GLayer& layer) {
  std::string names;
  for (int i = 0; i < layer.GetGroupCount(); ++i) names += (names.empty() ? "" : ", ") + layer.GetGroup(i)->GetName().str();
  return names.empty() ? "none" : names;
}
}  // namespace

bool GHostCommands::Run(GHostSession& session, const GScriptEvent& event, std::string& error) {
  switch (event.command) {
    case GScriptCommand::MovePoint: return MovePoint(session, event, error);
    case GScriptCommand::SetValue: return SetValue(session, event, error);
    case GScriptCommand::AnnotateValue: return AnnotateValue(session, event, error);
    case GScriptCommand::MovePiece: return MovePiece(session, event, error);
    case GScriptCommand::RotatePiece: return RotatePiece(session, event, error);
    case GScriptCommand::Copy: return session.Copy(error);
    case GScriptCommand::Paste: return session.Paste(error);
    case GScriptCommand::NewGroup: return NewGroup(session, event, error);
    case GScriptCommand::SelectGroup: return SelectGroup(session, event, error);
    case GScriptCommand::CopyPiece: return CopyCurrentPiece(session, false, error);
    case GScriptCommand::MirrorCopy: return CopyCurrentPiece(session, true, error);
  }
  return false;
}

GPattern* GHostCommands::FindPiece(GDocument& document, const std::string& name, std::string& error) {
  GPattern* piece = GTargetResolver::FindPiece(document, name);
  if (!piece) error = "unknown piece " + Quote(name) + " (pieces: " + GTargetResolver::PieceNames(document) + ")";
  return piece;
}

// A drag of the point: a point without a record moves itself; a point with one moves
// through it, so that a free or slip point keeps its new place relative to its parents.
bool GHostCommands::MovePoint(GHostSession& session, const GScriptEvent& event, std::string& error) {
  GPattern* piece = nullptr;
  GPoint* point = nullptr;
  if (!GTargetResolver::ResolvePoint(event.target.name, session.Document(), piece, point, error)) return false;
  return session.Edit(
      [&](std::string& message) {
        double x = event.number, y = event.number2;
        // The script gives a global place, while the point's x and y are in the piece's frame.
        // DragBy wants an offset: a point at (10, 5) whose target converts to (12, 9) is dragged
        // by (2, 4).
        piece->GToL(nullptr, x, y);
        if (point->DragBy(x - point->x, y - point->y)) return true;
        // The text reads the point's record, so this branch counts on DragBy refusing only points
        // that have one.
        message = "point " + Quote(event.target.name) + " is placed by its derivation record (kind " +
                  std::to_string(point->GetSource()->GetKind()) + "): move the points it is derived from";
        return false;
      },
      error);
}

// Strips an index first, then tries the whole remaining name in the current piece and in the top
// layer, and only then splits it at the last dot. A value whose own name contains a dot is
// therefore found before a piece is looked for. "front.len[2]" gives k = 2 and "front.len"; if no
// value is called that, the second "len" of piece "front" is taken.
GData* GHostCommands::FindValue(GDocument& document, const std::string& reference, std::string& error) {
  std::string name = reference;
  int k = 1;
  const size_t open = name.rfind('[');
  if (open != std::string::npos && name.back() == ']') {
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    // Six digits at most keep std::stoi within range. Empty brackets, signs, letters and longer
    // numbers become 0, which the check below refuses together with a written 0.
    k = digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos
            ? 0
            : std::stoi(digits);
    if (k < 1) {
      error = "bad value index in " + Quote(reference) + " (name[K], K from 1)";
      return nullptr;
    }
    name.erase(open);
  }
  GPattern* piece = document.GetCurrPattern();
  GData* value = piece ? NthValue(*piece, name, k) : nullptr;
  // The index counts afresh in each layer: with one match in the piece and two on the top layer, K
  // = 2 gives the second on the top layer.
  if (!value) value = NthValue(*document.GetTopLayer(), name, k);
  const size_t dot = name.rfind('.');
  if (!value && dot != std::string::npos) {
    // From here piece is the one named before the dot, so the message at the end names the place
    // searched last. An unknown piece keeps FindPiece's own message.
    piece = FindPiece(document, name.substr(0, dot), error);
    if (!piece) return nullptr;
    name = name.substr(dot + 1);
    value = NthValue(*piece, name, k);
  }
  if (!value) {
    error = "unknown value " + Quote(reference) + (piece ? " in piece " + Quote(piece->GetName().str()) : "");
  }
  return value;
}

bool GHostCommands::SetValue(GHostSession& session, const GScriptEvent& event, std::string& error) {
  GData* value = FindValue(session.Document(), event.subject, error);
  return value && SetValueText(session, *value, event.subject, event.text, error);
}

bool GHostCommands::SetValueText(GHostSession& session, GData& value, const std::string& label,
                                 const std::string& text, std::string& error) {
  GDocument& document = session.Document();
  return session.Edit(
      [&](std::string& message) {
        const CString before = value.GetData();
        const bool set = value.SetData(CString(text.c_str()));
        // Recalculation has to come before HasError is read, since an unknown name or a cycle
        // shows only when the formula is evaluated.
        document.AutoCreateAll();
        if (set && !value.HasError()) return true;
        // The message is built before the old text goes back, because GetError would afterwards
        // describe that text instead of the refused one.
        message = "value " + Quote(label) + ": " + value.GetError().str();
        value.SetData(before);
        // A second recalculation brings whatever depends on the value back to the old result; Edit
        // does none after a refusal.
        document.AutoCreateAll();
        return false;
      },
      error);
}

namespace {
// The stretch a value measures: from the first parent to the point of a record that reads it.
bool MeasuredStretch(const GLayer& layer, const GData* value, GPoint*& from, GPoint*& to) {
  for (GSource* record : layer.GetSources()) {
    bool reads = false;
    for (int i = 0; i < record->GetDataCount(); ++i) reads = reads || record->GetAtData(i) == value;
    GObject* result = record->GetObject();
    GObject* first = record->GetSrcCount() > 0 ? record->GetAtSrc(0) : nullptr;
    // Records that don't read the value, or whose result or first parent is missing or no point,
    // are passed over. The first fitting record in the layer's order decides, and without one from
    // and to stay untouched.
    if (!reads || !result || !first || !result->Is<GPoint>() || !first->Is<GPoint>()) continue;
    from = static_cast<GPoint*>(first);
    to = static_cast<GPoint*>(result);
    return true;
  }
  return false;
}
}  // namespace

// A formula annotation of the value in the layer that holds it, its text at the global place,
// with a dimension line over the stretch the value measures when a point's record reads it.
bool GHostCommands::AnnotateValue(GHostSession& session, const GScriptEvent& event, std::string& error) {
  GDocument& document = session.Document();
  GData* value = FindValue(document, event.subject, error);
  if (!value) return false;
  GLayer* layer = value->GetOwnerLayer() ? value->GetOwnerLayer() : document.GetTopLayer();
  return session.Edit(
      [&](std::string&) {
        double x = event.number, y = event.number2;
        // Only the text's place comes from the script in global coordinates and needs converting;
        // the ends of the stretch are passed on as the points store them.
        layer->GToL(nullptr, x, y);
        auto* formula = new GFormula(value, x, y);
        GPoint *from = nullptr, *to = nullptr;
        // A value that measures no stretch still gets its formula text, just without a dimension
        // line.
        if (MeasuredStretch(*layer, value, from, to)) formula->SetDimensionLine(from->x, from->y, to->x, to->y);
        layer->AddObject(formula);
        return true;
      },
      error);
}

bool GHostCommands::MovePiece(GHostSession& session, const GScriptEvent& event, std::string& error) {
  return ChangeFrame(session, event.subject, error, [&](const GPattern&, GCoordinate& frame) {
    // Shifting the frame's origin moves the whole piece while its points keep their local
    // coordinates.
    frame.x += event.number;
    frame.y += event.number2;
  });
}

// Turns the piece about the centre of its bounding box: the frame turns by the angle and its
// origin turns about that centre.
bool GHostCommands::RotatePiece(GHostSession& session, const GScriptEvent& event, std::string& error) {
  return ChangeFrame(session, event.subject, error, [&](const GPattern& piece, GCoordinate& frame) {
    double x1, y1, x2, y2;
    // The box is in the piece's own coordinates, so its centre is taken to global ones through the
    // frame before the frame changes.
    piece.Rect(&x1, &y1, &x2, &y2);
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    frame.LocalToGlobal(cx, cy);
    double ox = frame.x - cx, oy = frame.y - cy;
    // A frame at (0, 0) with only an angle makes LocalToGlobal a pure turn. For an origin at (10,
    // 0) and a centre at (15, 0), the offset (-5, 0) turned by 180 becomes (5, 0), which puts the
    // origin at (20, 0) and leaves the centre where it was.
    GCoordinate(0, 0, event.number).LocalToGlobal(ox, oy);
    frame.x = cx + ox;
    frame.y = cy + oy;
    // fmod keeps the sign of the sum, so the angle stays between -360 and 360, both excluded: 350
    // + 20 gives 10, and -350 - 20 gives -10.
    frame.angle = std::fmod(frame.angle + event.number, 360.0);
  });
}

bool GHostCommands::ChangeFrame(GHostSession& session, const std::string& pieceName, std::string& error,
                                const std::function<void(const GPattern&, GCoordinate&)>& change) {
  GPattern* piece = FindPiece(session.Document(), pieceName, error);
  if (!piece) return false;
  return session.Edit(
      [&](std::string&) {
        // The callback alters a copy of the frame and sees the piece as const; SetCoordinate then
        // applies the finished frame in one go.
        GCoordinate frame = piece->GetCoordinate();
        change(*piece, frame);
        piece->SetCoordinate(frame);
        return true;
      },
      error);
}

// A new fabric group on the top layer, chosen for the pieces that join one from now on.
bool GHostCommands::NewGroup(GHostSession& session, const GScriptEvent& event, std::string& error) {
  GLayer& top = *session.Document().GetTopLayer();
  // Names must stay unique because SelectGroup can reach only the first group of a name.
  if (FindGroup(top, event.subject)) {
    error = "a fabric group " + Quote(event.subject) + " exists already";
    return false;
  }
  return session.Edit(
      [&](std::string&) {
        auto* group = new GPatternGroup(CString(event.subject.c_str()));
        top.AddGroup(group);
        top.SetSelPatternGroup(group);
        return true;
      },
      error);
}

// The choice is view state, like a selection: no undo step, and undo forgets it.
bool GHostCommands::SelectGroup(GHostSession& session, const GScriptEvent& event, std::string& error) {
  GLayer& top = *session.Document().GetTopLayer();
  GPatternGroup* group = FindGroup(top, event.subject);
  if (!group) {
    error = "unknown fabric group " + Quote(event.subject) + " (groups: " + GroupNames(top) + ")";
    return false;
  }
  // Set directly and not through Edit, so the active tool keeps running and the document is not
  // marked as modified.
  top.SetSelPatternGroup(group);
  return true;
}

bool GHostCommands::CopyCurrentPiece(GHostSession& session, bool mirrored, std::string& error) {
  GDocument& document = session.Document();
  GPattern* piece = document.GetCurrPattern();
  if (!piece) {
    error = "no current piece to copy (choose one with \"piece NAME\")";
    return false;
  }
  // MenuCommand and not Edit, since the copy functions record their own undo step and Edit would
  // add a second checkpoint.
  return session.MenuCommand(
      [&](std::string& message) {
        GLayer* top = document.GetTopLayer();
        GPattern* copy = mirrored ? PToolPatternCut::MirrorPattern(&document, top, piece, nullptr)
                                  : PToolPatternCut::CopyPattern(&document, top, piece);
        if (!copy) message = "piece " + Quote(piece->GetName().str()) + " has no outline to copy";
        return copy != nullptr;
      },
      error);
}
