// Growable value array with the index-based members of the class library.
#pragma once
#include <cassert>
#include <cstddef>
#include <vector>

// Wraps a std::vector behind int indexes. Element access goes through at(), which throws
// std::out_of_range for an index outside the array, negative ones included, while GetData and the
// iterators reach the storage directly and become invalid when it is reallocated.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  int GetSize() const { return static_cast<int>(m_data.size()); }
  int GetCount() const { return GetSize(); }
  bool IsEmpty() const { return m_data.empty(); }
  // Gives -1 for an empty array, so a loop running up to and including it does nothing.
  int GetUpperBound() const { return GetSize() - 1; }
  // The grow-by argument is accepted for the class library's signature; storage grows geometrically.
  void SetSize(int size, int growBy = -1) {
    (void)growBy;
    // Growing adds value-initialised elements (null for pointers), shrinking drops the tail, and a
    // negative size counts as 0.
    m_data.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
  }
  // Elements that are raw pointers are dropped, not deleted.
  void RemoveAll() { m_data.clear(); }
  const TYPE& GetAt(int i) const { return m_data.at(static_cast<std::size_t>(i)); }
  TYPE& ElementAt(int i) { return m_data.at(static_cast<std::size_t>(i)); }
  void SetAt(int i, ARG_TYPE v) { m_data.at(static_cast<std::size_t>(i)) = v; }
  TYPE& operator[](int i) { return ElementAt(i); }
  const TYPE& operator[](int i) const { return GetAt(i); }
  int Add(ARG_TYPE v) {
    m_data.push_back(v);
    return GetSize() - 1;
  }
  void InsertAt(int i, ARG_TYPE v, int count = 1) {
    // An index equal to the size is allowed and appends.
    assert(i >= 0 && i <= GetSize());
    m_data.insert(m_data.begin() + i, static_cast<std::size_t>(count), v);
  }
  void RemoveAt(int i, int count = 1) {
    assert(i >= 0 && i + count <= GetSize());
    m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
  }
  void Copy(const CArray& other) { m_data = other.m_data; }
  int Append(const CArray& other) {
    const int start = GetSize();
    m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    // Index of the first appended element, which is the old size.
    return start;
  }
  TYPE* GetData() { return m_data.data(); }
  const TYPE* GetData() const { return m_data.data(); }
  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }

 private:
  std::vector<TYPE> m_data;
};
