// The binary form of the field exchange, through an archive: values in declaration order,
// references as object ids, parts as their fields in line, a list as its size (an integer)
// before its elements. Loading collects references for later resolution.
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
  void Texts(const char* key, std::vector<CString>& values) override;
  void References(const char* key, std::vector<GObject*>& objects) override;
  void Part(const char* key, const Fields& fields) override;
  bool ListSize(const char* key, long& count, long maxCount) override;
  void ListItem(const char* key, size_t index, const Fields& fields) override;
  void Presence(const char* key, int& present) override;
  void ComputedNumber(const char* key, double& value, bool computed) override;
  void ComputedNumbers(const char* key, std::vector<double>& values, bool computed) override;
  bool KeepsDerived() const override { return true; }

  // Guards counts read from an archive against absurd sizes.
  static constexpr std::uint32_t kMaxCount = 50'000'000;

 private:
  std::uint32_t Count(std::uint32_t count);
  CArchive& m_ar;
  GReferenceFixups* m_fixups;
};
