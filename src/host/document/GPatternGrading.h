// Everything a piece keeps for grading: its rules (GMarkData), its grading group with the
// size range (GMarkGroup, absent until created) and the nest of graded outlines (GMarkNest)
// that the last regeneration left. Stored with the piece.
#pragma once
#include <memory>
#include <unordered_set>

#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/GNetDataArray.h"

class GDC;
class GFieldExchange;
class GLayer;
class GObject;
class GPattern;

class GPatternGrading {
 public:
  GMarkData& GetMarkData() { return m_data; }
  const GMarkData& GetMarkData() const { return m_data; }
  GMarkGroup* GetGroup() const { return m_group.get(); }
  // The group, made with the default size range when there is none.
  GMarkGroup* CreateGroup();
  const GMarkNest& GetNest() const { return m_nest; }
  GNetDataArray& GetNets() { return m_nets; }

  // Rebuilds the nest of `piece` from the rules (formula increments evaluated against the
  // piece's values first); without a group there is no nest.
  void Regenerate(GPattern& piece);
  void Draw(GDC* gdc) const { m_nest.Draw(gdc); }

  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);
  void Serialize(GFieldExchange& fx);
  CString Validate(const GLayer& piece) const;

 private:
  GMarkData m_data;
  std::unique_ptr<GMarkGroup> m_group;
  GMarkNest m_nest;
  GNetDataArray m_nets;
};
