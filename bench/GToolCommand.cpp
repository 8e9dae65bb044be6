#include "GToolCommand.h"

#include <memory>

#include "GBenchSession.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/toolbase/GTool.h"

GPattern* GToolCommand::Play(GBenchSession& session) const {
  GDocument& document = session.Document();
  const std::vector<GPattern*>& pieces = document.GetTopLayer()->GetPatterns();
  const size_t before = pieces.size();
  const size_t unexpected = session.Dialogs().GetUnexpected().size();
  document.SetCurrPattern(m_piece, 2);
  for (const std::string& answer : m_answers) session.Dialogs().Queue(answer);
  std::unique_ptr<GTool> tool = GToolRegistry::Create(m_tool, &document, &session.View());
  if (!tool) return nullptr;
  tool->Enter();
  for (const Event& event : m_events) {
    switch (event.kind) {
      case Kind::Click: session.ClickLocal(*tool, event.at.x, event.at.y); break;
      case Kind::Move: session.MoveLocal(*tool, event.at.x, event.at.y); break;
      case Kind::RightClick: session.RightClickLocal(*tool, event.at.x, event.at.y); break;
    }
  }
  tool->Exit();
  if (session.Dialogs().GetUnexpected().size() != unexpected) return nullptr;
  return pieces.size() == before + 1 ? pieces.back() : nullptr;
}
