/*
 * Turns a piece's grading rules and size range into a nest of graded outlines, and stores and
 * checks them together with the nets. Rules and group are the input; the nest is derived and
 * changes only in Regenerate or Serialize, so edits to the input show in it after the next
 * Regenerate.
 */
#include "host/document/GPatternGrading.h"

#include "host/document/GMarkNestBuilder.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GFieldExchange.h"
#include "platform/CWaitCursor.h"

GMarkGroup* GPatternGrading::CreateGroup() {
  if (!m_group) m_group = std::make_unique<GMarkGroup>();
  return m_group.get();
}

void GPatternGrading::Regenerate(GPattern& piece) {
  const CWaitCursor wait;  // regenerating every size takes a while
  // Runs before the group test, so the rules are evaluated even for a piece that has no group.
  m_data.Evaluate(&piece);
  if (!m_group) {
    m_nest.RemoveAll();
    return;
  }
  GMarkNestBuilder builder(piece, m_data, *m_group);
  std::vector<std::unique_ptr<GOutline>> outlines, cutLines;
  builder.Build(GSewOutline::Of(piece), outlines, cutLines);
  m_nest.Set(std::move(outlines), std::move(cutLines), m_group->GetBaseIndex());
}

void GPatternGrading::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  m_data.ForgetDeleted(gone);
  if (m_group) m_group->ForgetDeleted(gone);
  m_nets.ForgetDeleted(gone);
}

void GPatternGrading::Serialize(GFieldExchange& fx) {
  m_data.Serialize(fx);
  int hasGroup = m_group ? 1 : 0;
  fx.Presence("group", hasGroup);
  // Loading replaces any earlier group, so a stored flag of 0 leaves none and the part below is
  // skipped.
  if (fx.IsLoading()) m_group.reset(hasGroup ? new GMarkGroup() : nullptr);
  if (m_group) fx.Part("group", [this](GFieldExchange& group) { m_group->Serialize(group); });
  m_nets.Serialize(fx);
  // The document file regenerates the nest on load (GPattern::CreateMark).
  if (fx.KeepsDerived()) fx.Part("nest", [this](GFieldExchange& nest) { m_nest.Serialize(nest); });
}

CString GPatternGrading::Validate(const GLayer& piece) const {
  CString fault = m_data.Validate(piece);
  if (!fault.IsEmpty()) return fault;
  if (m_group) {
    fault = m_group->Validate(piece);
    if (!fault.IsEmpty()) return CString("group.") + fault;
  }
  fault = m_nets.Validate(piece);
  if (!fault.IsEmpty()) return fault;
  // Reached only when rules, group and nets are all valid, since the first fault found is
  // returned.
  fault = m_nest.Validate();
  return fault.IsEmpty() ? fault : CString("nest.") + fault;
}
