// Record of a dart kept as a pleat of a piece: its outline runs through the members (leg end,
// apex, leg end) and is closed across the mouth. The piece the dart belongs to is kept as a
// link. Subclasses are the other dart shapes.
#pragma once
#include "host/sources/GOutlineSource.h"

class GPleatSource : public GOutlineSource {
  VEXA_DECLARE_CLASS(GPleatSource)
 public:
  static constexpr int kKind = 30;
  GPleatSource() = default;
  GPleatSource(GOutline* outline, GObject* piece);

  GObject* GetPattern() const { return m_pPattern; }
  int GetKind() const override { return kKind; }
  // Legs D-E and F-G of the dart: here D = member 0, E = G = member 1 (the apex), F = member 2.
  int GetPleatPoints(GPoint** d, GPoint** e, GPoint** f, GPoint** g) const override;
  // Every member has its role: a dart that loses one goes with it.
  bool CanDropInputs(const std::unordered_set<const GObject*>& gone) const override;
  void Serialize(GFieldExchange& fx) override;

 private:
  GObject* m_pPattern = nullptr;
};
