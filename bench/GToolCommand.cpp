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
  document.SetCurrPattern(m_piece, 2);
  std::unique_ptr<GTool> tool = GToolRegistry::Create(m_tool, &document, &session.View());
  if (!tool) return nullptr;
  tool->Enter();
  for (const Event& event : m_events) {
    if (event.click) {
      session.ClickLocal(*tool, event.at.x, event.at.y);
    } else {
      session.MoveLocal(*tool, event.at.x, event.at.y);
    }
  }
  tool->Exit();
  return pieces.size() == before + 1 ? pieces.back() : nullptr;
}
