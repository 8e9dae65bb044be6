/*
 * Nested calls become longer key prefixes instead of nested JSON: Part and ListItem hand the
 * callback a new exchange over the same flat one, with the part's or item's name added to
 * m_prefix. Every field therefore reaches m_flat under its full key. The tables give the names
 * that differ between the versions, for reading and writing alike.
 */
#include "io/GJsonVersion1Exchange.h"

#include <cstring>
#include <limits>

#include "io/GJsonExpect.h"

namespace {
// Version 1's names of what version 2 nests: a part's key prefix, a list's count key and
// element prefix. Anything else kept its name.
struct PartName {
  const char* key;
  const char* prefix;
};
// The empty prefix puts the fields of "grading" directly among those of its owner.
constexpr PartName kParts[] = {{"grading", ""}, {"group", "markGroup."}, {"nest", "markNest."}};

struct ListName {
  const char* key;
  const char* count;
  const char* item;
};
constexpr ListName kLists[] = {{"rules", "markPointCount", "markPoint"},
                               {"segments", "infoCount", "info"},
                               {"outlines", "count", "outline"},
                               {"cutLines", "cutCount", "cutLine"},
                               {"sizes", "sizeCount", "size"}};

std::string PartPrefix(const char* key) {
  for (const PartName& p : kParts) {
    if (std::strcmp(p.key, key) == 0) return p.prefix;
  }
  return std::string(key) + ".";
}

ListName ListNames(const char* key) {
  for (const ListName& l : kLists) {
    if (std::strcmp(l.key, key) == 0) return l;
  }
  // An unlisted list uses its own name for both the count and the items.
  return {key, key, key};
}
}  // namespace

// `flat` and `place` are kept as references and must outlive the exchange and the children made
// from it.
GJsonVersion1Exchange::GJsonVersion1Exchange(GFieldExchange& flat, const std::string& place, std::string prefix)
    : m_flat(flat), m_place(place), m_prefix(std::move(prefix)) {}

// `key` must already carry the prefix, as it goes straight to m_flat. The range is checked only on
// loading, once the value has been read.
void GJsonVersion1Exchange::Count(const std::string& key, long& count, long min, long max) {
  m_flat.Integer(key.c_str(), count);
  if (IsLoading() && (count < min || count > max)) {
    GJsonExpect::Fail(GJsonExpect::Member(m_place, key),
                      "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
  }
}

void GJsonVersion1Exchange::Texts(const char* key, std::vector<CString>& values) {
  const ListName names = ListNames(key);
  long count = static_cast<long>(values.size());
  Count(Key(names.count), count, 0, std::numeric_limits<long>::max());
  // Under an empty prefix, item 2 of "rules" would get the key "markPoint[2]".
  auto itemKey = [&](long i) { return Key(ItemPlace(names.item, static_cast<size_t>(i)).c_str()); };
  if (!IsLoading()) {
    for (long i = 0; i < count; ++i) m_flat.Text(itemKey(i).c_str(), values[static_cast<size_t>(i)]);
    return;
  }
  // One by one: a count larger than the texts fails at the first missing one.
  values.clear();
  for (long i = 0; i < count; ++i) {
    CString text;
    m_flat.Text(itemKey(i).c_str(), text);
    values.push_back(text);
  }
}

void GJsonVersion1Exchange::Part(const char* key, const Fields& fields) {
  GJsonVersion1Exchange part(m_flat, m_place, m_prefix + PartPrefix(key));
  fields(part);
}

bool GJsonVersion1Exchange::ListSize(const char* key, long& count, long maxCount) {
  // On loading, a count above maxCount fails here, before any item is read.
  Count(Key(ListNames(key).count), count, 0, maxCount);
  return true;
}

void GJsonVersion1Exchange::ListItem(const char* key, size_t index, const Fields& fields) {
  GJsonVersion1Exchange item(m_flat, m_place, m_prefix + ItemPlace(ListNames(key).item, index) + ".");
  fields(item);
}

void GJsonVersion1Exchange::Presence(const char* key, int& present) {
  // The flag's key is the part's prefix without its final dot: "group" gives "markGroup." and so
  // "markGroup".
  const std::string flag = m_prefix + PartPrefix(key);
  m_flat.Flag(flag.substr(0, flag.size() - 1).c_str(), present);
}
