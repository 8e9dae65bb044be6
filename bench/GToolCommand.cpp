/*
 * Replays a stored tool command and judges from the dialogs whether it ran as scripted. Play
 * selects the piece, queues the answers before the tool starts, sends the events in order and
 * exits the tool; PlayForPiece adds a check on the layer's piece list.
 */
#include "GToolCommand.h"

#include <memory>

#include "GBenchSession.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/toolbase/GTool.h"

bool GToolCommand::Play(GBenchSession& session) const {
  GDocument& document = session.Document();
  GScriptedDialogs& dialogs = session.Dialogs();
  const size_t unexpected = dialogs.GetUnexpected().size();
  document.SetCurrPattern(m_piece, 2);
  dialogs.Clear();
  for (const std::string& answer : m_answers) dialogs.Queue(answer);
  std::unique_ptr<GTool> tool = GToolRegistry::Create(m_tool, &document, &session.View());
  if (!tool) return false;
  tool->Enter();
  for (const Event& event : m_events) {
    switch (event.kind) {
      case Kind::Click: session.ClickLocal(*tool, event.at.x, event.at.y); break;
      case Kind::Move: session.MoveLocal(*tool, event.at.x, event.at.y); break;
      case Kind::RightClick: session.RightClickLocal(*tool, event.at.x, event.at.y); break;
    }
  }
  tool->Exit();
  return dialogs.GetUnexpected().size() == unexpected && !dialogs.HasPendingAnswers();
}

GPattern* GToolCommand::PlayForPiece(GBenchSession& session) const {
  const std::vector<GPattern*>& pieces = session.Document().GetTopLayer()->GetPatterns();
  const size_t before = pieces.size();
  if (!Play(session)) return nullptr;
  // Exactly one more piece is accepted, and it is taken from the end of the list; none or several
  // give null.
  return pieces.size() == before + 1 ? pieces.back() : nullptr;
}
