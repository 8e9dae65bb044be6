/*
 * Drives the mirror tool through its whole click sequence and finds the result by comparing the
 * layer's piece count before and after.
 */
#include "GMirrorCommand.h"

#include <memory>
#include <vector>

#include "GBenchSession.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/toolbase/GTool.h"

GPattern* GMirrorCommand::Play(GBenchSession& session) const {
  GDocument& document = session.Document();
  // Held by reference, so the size read at the end includes the piece the tool added.
  const std::vector<GPattern*>& pieces = document.GetTopLayer()->GetPatterns();
  const size_t before = pieces.size();
  document.SetCurrPattern(m_piece, 2);
  std::unique_ptr<GTool> tool = GToolRegistry::Create("mirror", &document, &session.View());
  if (!tool) return nullptr;
  tool->Enter();
  session.ClickLocal(*tool, m_axis1->x, m_axis1->y);
  session.ClickLocal(*tool, m_axis2->x, m_axis2->y);
  session.MoveLocal(*tool, m_inside.x, m_inside.y);
  session.ClickLocal(*tool, m_inside.x, m_inside.y);
  tool->Exit();
  return pieces.size() == before + 1 ? pieces.back() : nullptr;
}
