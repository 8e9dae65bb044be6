/*
 * Reads or writes fields as a plain binary sequence in which the direction of the archive decides
 * what each call does. Keys are not written, so loading must make the same calls in the same order
 * as storing did. Objects travel as ids: loading hands the address of each slot to m_fixups
 * together with the id read.
 */
#include "host/objects/GArchiveExchange.h"

#include "host/objects/GObject.h"

std::uint32_t GArchiveExchange::Count(std::uint32_t count) {
  if (m_ar.IsStoring()) {
    m_ar << count;
    return count;
  }
  std::uint32_t n = 0;
  m_ar >> n;
  const size_t remaining = m_ar.GetFile()->GetLength() - m_ar.GetFile()->GetPosition();
  // Every counted element takes at least one byte, so a count above the bytes left cannot be
  // genuine: with 12 bytes remaining, 13 is refused. Checking here keeps a damaged count from
  // causing a huge allocation.
  if (n > kMaxCount || n > remaining) throw CArchiveException("archive: count larger than the data");
  return n;
}

void GArchiveExchange::Number(const char*, double& value) {
  if (IsLoading()) {
    m_ar >> value;
  } else {
    m_ar << value;
  }
}

void GArchiveExchange::Integer(const char*, long& value) {
  if (IsLoading()) {
    std::int64_t v = 0;
    // Integers are always 64 bits in the archive, because the size of long differs between
    // platforms.
    m_ar >> v;
    value = static_cast<long>(v);
  } else {
    m_ar << static_cast<std::int64_t>(value);
  }
}

void GArchiveExchange::Text(const char*, CString& value) {
  if (IsLoading()) {
    m_ar >> value;
  } else {
    m_ar << value;
  }
}

void GArchiveExchange::Numbers(const char* key, std::vector<double>& values) {
  const std::uint32_t n = Count(static_cast<std::uint32_t>(values.size()));
  if (IsLoading()) values.assign(n, 0.0);
  for (double& v : values) Number(key, v);
}

void GArchiveExchange::Reference(const char* key, GObject*& object) {
  if (IsLoading()) {
    std::int64_t id = 0;
    m_ar >> id;
    // The slot's own address is registered, so the object holding it must not move before the
    // fixups are resolved.
    m_fixups->Add(&object, static_cast<long>(id), key);
  } else {
    m_ar << static_cast<std::int64_t>(object ? object->GetId() : 0);
  }
}

void GArchiveExchange::References(const char* key, std::vector<GObject*>& objects) {
  const std::uint32_t n = Count(static_cast<std::uint32_t>(objects.size()));
  // The vector gets its full size before any slot is registered; growing it afterwards would
  // invalidate the addresses.
  if (IsLoading()) objects.assign(n, nullptr);
  for (GObject*& o : objects) Reference(key, o);
}

void GArchiveExchange::Texts(const char* key, std::vector<CString>& values) {
  long count = static_cast<long>(values.size());
  // This count goes through Integer and takes 64 bits, unlike the 32 bits of Count, so the two are
  // not interchangeable in the format.
  Integer(key, count);
  if (IsLoading()) {
    const size_t remaining = m_ar.GetFile()->GetLength() - m_ar.GetFile()->GetPosition();
    if (count < 0 || static_cast<size_t>(count) > remaining) throw CArchiveException("archive: count larger than the data");
    values.assign(static_cast<size_t>(count), CString());
  }
  for (CString& v : values) Text(key, v);
}

// Nested parts and list items leave no marker in the archive; their fields simply follow in
// sequence.
void GArchiveExchange::Part(const char*, const Fields& fields) { fields(*this); }

bool GArchiveExchange::ListSize(const char* key, long& count, long maxCount) {
  Integer(key, count);
  // A loaded count outside 0 to maxCount gives false instead of an exception, so the caller has to
  // check the result before sizing its list.
  return !IsLoading() || (count >= 0 && count <= maxCount);
}

void GArchiveExchange::ListItem(const char*, size_t, const Fields& fields) { fields(*this); }

void GArchiveExchange::Presence(const char* key, int& present) { Flag(key, present); }

// Computed values are stored and loaded like others; the last argument has no effect in this
// format.
void GArchiveExchange::ComputedNumber(const char* key, double& value, bool) { Number(key, value); }

void GArchiveExchange::ComputedNumbers(const char* key, std::vector<double>& values, bool) { Numbers(key, values); }
