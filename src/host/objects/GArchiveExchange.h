// The binary form of the field exchange, through an archive: values in declaration order,
// references as object ids. Loading collects references for later resolution.
#pragma once
#include "host/objects/GFieldExchange.h"
#include "host/objects/GReferenceFixups.h"
#include "platform/CArchive.h"

class GArchiveExchange : public GFieldExchange {
 public:
  GArchiveExchange(CArchive& ar, GReferenceFixups* fixups) : m_ar(ar), m_fixups(fixups) {}

  bool IsLoading() const override { return m_ar.IsLoading(); }
  void Number(const char* key, double& value) override;
  void Integer(const char* key, long& value) override;
  void Text(const char* key, CString& value) override;
  void Numbers(const char* key, std::vector<double>& values) override;
  void Reference(const char* key, GObject*& object) override;
  void References(const char* key, std::vector<GObject*>& objects) override;

  // Guards counts read from an archive against absurd sizes.
  static constexpr std::uint32_t kMaxCount = 50'000'000;

 private:
  std::uint32_t Count(std::uint32_t count);
  CArchive& m_ar;
  GReferenceFixups* m_fixups;
};
