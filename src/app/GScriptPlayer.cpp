/*
 * Runs the events of a parsed script one after another against a host session and turns the first
 * failure into a message with a script line. Play hands each event to PlayEvent, which dispatches
 * by kind to the session, the event driver, the host commands or a helper here. After an event
 * succeeds, CheckDialogs compares the session's lists of unexpected dialogs and refused answers
 * with the sizes seen before, since a tool's dialog trouble does not come back through the event
 * calls. Mouse and key events need an active tool, so a tool event has to come before them.
 */
#include "app/GScriptPlayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/GFileWriter.h"
#include "app/GHostCommands.h"
#include "app/GHostSession.h"
#include "app/GQuoted.h"
#include "app/GTargetResolver.h"
#include "host/document/GPattern.h"
#include "host/objects/GSysSetting.h"
#include "host/toolbase/GTool.h"
#include "render/GSvgRenderer.h"

namespace {
using Kind = GScriptEventKind;
}  // namespace

// The session is held by reference and must outlive the player. The list of written files is not
// cleared between plays, so it grows over all scripts played by one player.
GScriptPlayer::GScriptPlayer(GHostSession& session, std::filesystem::path outputFolder, bool anyPath)
    : m_session(session), m_outputFolder(std::move(outputFolder)), m_anyPath(anyPath) {}

bool GScriptPlayer::Play(const GEventScript& script, std::string& error) {
  GScriptedDialogs& dialogs = m_session.Dialogs();
  // Entries left in the session by earlier activity are skipped; without these marks the first
  // event would be blamed for them.
  m_unexpectedSeen = dialogs.GetUnexpected().size();
  m_refusedSeen = dialogs.GetRefused().size();
  for (const GScriptEvent& event : script.events) {
    std::string message;
    int line = event.line;
    // An event's own failure wins, as CheckDialogs runs only after success. It may move `line`
    // from the event to the answer that caused the trouble.
    const bool ok = PlayEvent(script, event, message) && CheckDialogs(event.line, line, message);
    // Done after a failed event too, and before the next event, so that a following draw shows the
    // tool's current feedback.
    m_session.RepaintIfAsked();
    if (!ok) {
      error = script.Where(line, message);
      return false;
    }
  }
  // Checked only at the end, because an answer may be queued many events before its dialog opens.
  if (dialogs.HasPendingAnswers()) {
    error = script.Where(dialogs.NextAnswerLine(), "no dialog asked for this answer");
    return false;
  }
  return true;
}

// Reports the first new entry only, and moves the mark past all of them. An unexpected dialog
// takes precedence over a refused answer.
bool GScriptPlayer::CheckDialogs(int eventLine, int& line, std::string& error) {
  GScriptedDialogs& dialogs = m_session.Dialogs();
  const auto& unexpected = dialogs.GetUnexpected();
  if (unexpected.size() != m_unexpectedSeen) {
    error = "dialog with no answer queued (" + unexpected[m_unexpectedSeen] + ")";
    m_unexpectedSeen = unexpected.size();
    return false;
  }
  const auto& refused = dialogs.GetRefused();
  if (refused.size() != m_refusedSeen) {
    const GScriptedDialogs::Refusal& refusal = refused[m_refusedSeen];
    m_refusedSeen = refused.size();
    if (refusal.line > 0) line = refusal.line;
    error = "answer \"" + refusal.answer + "\" refused by the dialog (" + refusal.dialog + "): " + refusal.reason +
            " (the dialog opened at line " + std::to_string(eventLine) + ")";
    return false;
  }
  return true;
}

bool GScriptPlayer::PlayEvent(const GEventScript& script, const GScriptEvent& event, std::string& error) {
  // There is no default case; the final return is reached only by a value outside the enumeration,
  // and leaves the message empty.
  switch (event.kind) {
    case Kind::Tool: return m_session.SelectTool(event.name, error);
    case Kind::Piece: return SelectPiece(event.name, error);
    case Kind::Click:
    case Kind::Move:
    case Kind::RightClick:
    case Kind::DoubleClick:
    case Kind::Press:
    case Kind::Release: return PlayMouse(event, error);
    case Kind::Key:
    case Kind::KeyDown:
    case Kind::KeyUp: return PlayKey(event, error);
    case Kind::Answer:
      // The line goes along so that a refused or unused answer can be reported where it was
      // written.
      m_session.Dialogs().Queue(event.name, event.line);
      return true;
    case Kind::Setting:
      // The cast drops any fraction, so 2.9 is set as 2.
      m_session.SetSetting(event.name, static_cast<int>(event.number));
      return true;
    case Kind::View:
      m_session.View().SetViewState(static_cast<int>(event.number));
      return true;
    case Kind::Zoom:
      m_session.View().SetZoom(event.number);
      return true;
    case Kind::Draw: return Draw(script, event, error);
    case Kind::Save: return Save(event, error);
    case Kind::Undo: return m_session.Undo(error);
    case Kind::Redo: return m_session.Redo(error);
    case Kind::Expect: return PlayExpect(event, error);
    case Kind::Command: return GHostCommands::Run(m_session, event, error);
  }
  return false;
}

bool GScriptPlayer::SelectPiece(const std::string& name, std::string& error) {
  GDocument& document = m_session.Document();
  GPattern* piece = GTargetResolver::FindPiece(document, name);
  if (!piece) {
    error = "unknown piece " + GQuoted::Of(name) + " (pieces: " + GTargetResolver::PieceNames(document) + ")";
    return false;
  }
  return m_session.MakeCurrent(piece, error);
}

GTool* GScriptPlayer::ActiveTool(std::string& error) {
  GTool* tool = m_session.Tool();
  if (!tool) error = "no active tool (start one with \"tool NAME\")";
  return tool;
}

bool GScriptPlayer::PlayMouse(const GScriptEvent& event, std::string& error) {
  GTool* tool = ActiveTool(error);
  if (!tool) return false;
  double x, y;
  if (!GTargetResolver::Resolve(event.target, m_session.Document(), x, y, error)) return false;
  const GPoint gpt(x, y);
  // Set only once the target is resolved, so a failed event leaves the pointer where it was.
  m_session.SetPointer(x, y);
  GEventDriver& events = m_session.Events();
  switch (event.kind) {
    case Kind::Click: events.Click(*tool, gpt, event.flags); break;
    case Kind::Move: events.Move(*tool, gpt, event.flags); break;
    case Kind::RightClick: events.RightClick(*tool, gpt, event.flags); break;
    case Kind::DoubleClick: events.DoubleClick(*tool, gpt, event.flags); break;
    case Kind::Press: events.Press(*tool, gpt, event.flags); break;
    case Kind::Release: events.Release(*tool, gpt, event.flags); break;
    default: break;
  }
  return true;
}

bool GScriptPlayer::PlayKey(const GScriptEvent& event, std::string& error) {
  GTool* tool = ActiveTool(error);
  if (!tool) return false;
  GEventDriver& events = m_session.Events();
  switch (event.kind) {
    case Kind::KeyDown: events.KeyDown(*tool, event.key); break;
    case Kind::KeyUp: events.KeyUp(*tool, event.key); break;
    // PlayEvent sends only three kinds here, so this is the full key stroke, the one form that
    // passes the event's modifier flags.
    default: events.Key(*tool, event.key, event.flags); break;
  }
  return true;
}

bool GScriptPlayer::PlayExpect(const GScriptEvent& event, std::string& error) {
  GDocument& document = m_session.Document();
  switch (event.expectation) {
    case GScriptExpectation::Pieces: {
      const size_t count = document.GetTopLayer()->GetPatterns().size();
      if (count == static_cast<size_t>(event.number)) return true;
      error = "expected " + std::to_string(static_cast<long>(event.number)) + " pieces, found " +
              std::to_string(count) + " (" + GTargetResolver::PieceNames(document) + ")";
      return false;
    }
    case GScriptExpectation::Piece:
      if (GTargetResolver::FindPiece(document, event.name)) return true;
      error = "expected a piece " + GQuoted::Of(event.name) + " (pieces: " + GTargetResolver::PieceNames(document) + ")";
      return false;
    case GScriptExpectation::Current: {
      GPattern* current = document.GetCurrPattern();
      if (current && current->GetName().str() == event.name) return true;
      error = "expected current piece " + GQuoted::Of(event.name) + ", found " +
              (current ? GQuoted::Of(current->GetName().str()) : std::string("none"));
      return false;
    }
    case GScriptExpectation::Point: {
      double x, y;
      if (!GTargetResolver::Resolve(event.target, document, x, y, error)) return false;
      // The tolerance is a straight distance, not one per axis: 0.0006 off in both x and y gives
      // about 0.00085 and passes, 0.0008 in both gives about 0.00113 and fails.
      if (std::hypot(x - event.number, y - event.number2) <= GScriptEvent::kPointTolerance) return true;
      error = "expected the point at " + std::to_string(event.number) + "," + std::to_string(event.number2) +
              ", found " + std::to_string(x) + "," + std::to_string(y);
      return false;
    }
    case GScriptExpectation::Flags: {
      GPattern* current = document.GetCurrPattern();
      const int count = current ? current->GetFlagPointCount() + current->GetFlagLineCount() : 0;
      // Without a current piece the expectation fails even when it asks for 0 flags.
      if (current && count == static_cast<int>(event.number)) return true;
      error = "expected " + std::to_string(static_cast<long>(event.number)) + " flags on the current piece, found " +
              (current ? std::to_string(count) : std::string("no current piece"));
      return false;
    }
    case GScriptExpectation::Dialog: {
      const std::vector<std::string>& opened = m_session.Dialogs().GetOpened();
      if (!opened.empty() && opened.back() == event.name) return true;
      error = "expected the last dialog " + GQuoted::Of(event.name) + ", found " +
              (opened.empty() ? std::string("none") : GQuoted::Of(opened.back()));
      return false;
    }
  }
  return false;
}

bool GScriptPlayer::OutputPath(const std::string& name, std::string& path, std::string& error) const {
  namespace fs = std::filesystem;
  // Joining with an absolute name discards the folder, which is how `anyPath` reaches any file.
  path = (m_outputFolder / name).string();
  if (m_anyPath) return true;
  // Compared with links resolved, so that neither ".." nor a link leads out of the folder.
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist yet, as is usual for a file about
  // to be written.
  const fs::path folder = fs::weakly_canonical(fs::absolute(m_outputFolder, ec), ec);
  const fs::path file = fs::weakly_canonical(fs::absolute(path, ec), ec);
  const fs::path relative = file.lexically_relative(folder);
  // For the folder /out, "a/../b.svg" becomes "b.svg" and is accepted, while "../b.svg" keeps its
  // leading ".." and is refused. An empty result means no relative path exists, "." is the folder
  // itself, and an absolute name is refused even when it points inside.
  if (!ec && !fs::path(name).is_absolute() && !relative.empty() && *relative.begin() != ".." && relative != ".") {
    return true;
  }
  error = GQuoted::Of(name) + " lies outside the output folder " + m_outputFolder.string() +
          " (vexa run --any-path allows it)";
  return false;
}

bool GScriptPlayer::Draw(const GEventScript& script, const GScriptEvent& event, std::string& error) {
  std::string path;
  if (!OutputPath(event.name, path, error)) return false;
  std::string caption = script.name + ":" + std::to_string(event.line);
  if (!m_session.ToolName().empty()) caption += ", tool " + m_session.ToolName();
  if (!GFileWriter::WriteDrawing(path, GSvgRenderer::Render(m_session.Scene(caption)), error)) return false;
  m_written.push_back(path);
  return true;
}

bool GScriptPlayer::Save(const GScriptEvent& event, std::string& error) {
  std::string path;
  if (!OutputPath(event.name, path, error)) return false;
  if (!m_session.Save(path, error)) return false;
  // Recorded only after the write succeeded; a file saved twice is listed twice.
  m_written.push_back(path);
  return true;
}
