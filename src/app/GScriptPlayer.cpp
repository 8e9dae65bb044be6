#include "app/GScriptPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/GFileWriter.h"
#include "app/GHostSession.h"
#include "app/GTargetResolver.h"
#include "host/document/GPattern.h"
#include "host/objects/GSysSetting.h"
#include "host/toolbase/GTool.h"
#include "render/GSvgRenderer.h"

namespace {
using Kind = GScriptEventKind;

constexpr double kMaxDevice = 1e9;

UINT ModifierKey(UINT flag) { return flag == MK_SHIFT ? VK_SHIFT : VK_CONTROL; }
}  // namespace

GScriptPlayer::GScriptPlayer(GHostSession& session, std::filesystem::path outputFolder)
    : m_session(session), m_outputFolder(std::move(outputFolder)) {}

bool GScriptPlayer::Play(const GEventScript& script, std::string& error) {
  m_unexpectedSeen = m_session.Dialogs().GetUnexpected().size();
  for (const GScriptEvent& event : script.events) {
    std::string message;
    const bool ok = PlayEvent(script, event, message) && CheckDialogs(message);
    m_session.RepaintIfAsked();
    if (!ok) {
      error = script.Where(event.line, message);
      return false;
    }
  }
  if (!m_answerLines.empty()) {
    error = script.Where(m_answerLines.front(), "no dialog asked for this answer");
    return false;
  }
  return true;
}

bool GScriptPlayer::CheckDialogs(std::string& error) {
  GScriptedDialogs& dialogs = m_session.Dialogs();
  while (m_answerLines.size() > dialogs.PendingAnswers()) m_answerLines.pop_front();
  const auto& unexpected = dialogs.GetUnexpected();
  if (unexpected.size() == m_unexpectedSeen) return true;
  error = "dialog with no answer queued (" + unexpected[m_unexpectedSeen] + ")";
  m_unexpectedSeen = unexpected.size();
  return false;
}

bool GScriptPlayer::PlayEvent(const GEventScript& script, const GScriptEvent& event, std::string& error) {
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
      m_session.Dialogs().Queue(event.name);
      m_answerLines.push_back(event.line);
      return true;
    case Kind::Setting:
      (event.name == "AutoPly" ? GetSysSetting()->AutoPly : GetSysSetting()->AutoCorrectPleat) =
          static_cast<int>(event.number);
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
  }
  return false;
}

bool GScriptPlayer::SelectPiece(const std::string& name, std::string& error) {
  GDocument& document = m_session.Document();
  GPattern* piece = GTargetResolver::FindPiece(document, name);
  if (!piece) {
    error = "unknown piece \"" + name + "\" (pieces: " + GTargetResolver::PieceNames(document) + ")";
    return false;
  }
  return m_session.MakeCurrent(piece, error);
}

bool GScriptPlayer::PlayMouse(const GScriptEvent& event, std::string& error) {
  GTool* tool = m_session.Tool();
  if (!tool) {
    error = "no active tool (start one with \"tool NAME\")";
    return false;
  }
  double x, y;
  if (!GTargetResolver::Resolve(event.target, m_session.Document(), x, y, error)) return false;
  double dx, dy;
  m_session.View().GetGDC(nullptr)->GlobalToDevice(x, y, dx, dy);
  // Far outside any window the device point is clamped; the global point stays exact.
  auto device = [](double d) { return static_cast<int>(std::lround(std::clamp(d, -kMaxDevice, kMaxDevice))); };
  const CPoint point(device(dx), device(dy));
  const GPoint gpt(x, y);
  const UINT flags = event.flags | m_session.GetHeldKeys();
  m_session.SetPointer(x, y);
  switch (event.kind) {
    case Kind::Click:
      tool->OnLButtonDown(flags | MK_LBUTTON, point, gpt);
      tool->OnLButtonUp(flags, point, gpt);
      break;
    case Kind::Move: tool->OnMouseMove(flags | (m_session.IsLeftButtonDown() ? MK_LBUTTON : 0), point, gpt); break;
    case Kind::RightClick:
      tool->OnRButtonDown(flags | MK_RBUTTON, point, gpt);
      tool->OnRButtonUp(flags, point, gpt);
      break;
    case Kind::DoubleClick:
      // The messages a window receives for a double click.
      tool->OnLButtonDown(flags | MK_LBUTTON, point, gpt);
      tool->OnLButtonUp(flags, point, gpt);
      tool->OnLButtonDblClk(flags | MK_LBUTTON, point, gpt);
      tool->OnLButtonUp(flags, point, gpt);
      break;
    case Kind::Press:
      m_session.SetLeftButtonDown(true);
      tool->OnLButtonDown(flags | MK_LBUTTON, point, gpt);
      break;
    case Kind::Release:
      m_session.SetLeftButtonDown(false);
      tool->OnLButtonUp(flags, point, gpt);
      break;
    default: break;
  }
  return true;
}

bool GScriptPlayer::PlayKey(const GScriptEvent& event, std::string& error) {
  GTool* tool = m_session.Tool();
  if (!tool) {
    error = "no active tool (start one with \"tool NAME\")";
    return false;
  }
  const UINT modifier = event.key == VK_SHIFT ? MK_SHIFT : event.key == VK_CONTROL ? MK_CONTROL : 0;
  UINT held = m_session.GetHeldKeys();
  if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
    const bool down = event.kind == Kind::KeyDown;
    if (down) {
      tool->OnKeyDown(event.key, 1, 0);
    } else {
      tool->OnKeyUp(event.key, 1, 0);
    }
    m_session.SetHeldKeys(down ? held | modifier : held & ~modifier);
    return true;
  }
  // A key pressed with modifiers: the modifiers go down first and up last.
  for (UINT flag : {MK_SHIFT, MK_CONTROL}) {
    if (event.flags & flag) tool->OnKeyDown(ModifierKey(flag), 1, 0);
  }
  m_session.SetHeldKeys(held | event.flags);
  tool->OnKeyDown(event.key, 1, 0);
  tool->OnKeyUp(event.key, 1, 0);
  for (UINT flag : {MK_CONTROL, MK_SHIFT}) {
    if (event.flags & flag) tool->OnKeyUp(ModifierKey(flag), 1, 0);
  }
  m_session.SetHeldKeys(held);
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
      error = "expected a piece \"" + event.name + "\" (pieces: " + GTargetResolver::PieceNames(document) + ")";
      return false;
    case GScriptExpectation::Current: {
      GPattern* current = document.GetCurrPattern();
      if (current && current->GetName().str() == event.name) return true;
      error = "expected current piece \"" + event.name + "\", found " +
              (current ? "\"" + current->GetName().str() + "\"" : std::string("none"));
      return false;
    }
    case GScriptExpectation::Point: {
      double x, y;
      if (!GTargetResolver::Resolve(event.target, document, x, y, error)) return false;
      if (std::hypot(x - event.number, y - event.number2) <= GScriptEvent::kPointTolerance) return true;
      error = "expected the point at " + std::to_string(event.number) + "," + std::to_string(event.number2) +
              ", found " + std::to_string(x) + "," + std::to_string(y);
      return false;
    }
  }
  return false;
}

bool GScriptPlayer::Draw(const GEventScript& script, const GScriptEvent& event, std::string& error) {
  const std::string path = (m_outputFolder / event.name).string();
  std::string caption = script.name + ":" + std::to_string(event.line);
  if (!m_session.ToolName().empty()) caption += ", tool " + m_session.ToolName();
  if (!GFileWriter::Write(path, GSvgRenderer::Render(m_session.Scene(caption)), error)) return false;
  m_written.push_back(path);
  return true;
}

bool GScriptPlayer::Save(const GScriptEvent& event, std::string& error) {
  const std::string path = (m_outputFolder / event.name).string();
  if (!m_session.Save(path, error)) return false;
  m_written.push_back(path);
  return true;
}
