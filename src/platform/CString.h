// UTF-8 string value with the members the tools and host use.
#pragma once
#include <string>
#include <string_view>

// Wraps a std::string by value, so copies are independent, and compares and joins by bytes without
// regard to locale or case.
class CString {
 public:
  CString() = default;
  // A null pointer becomes the empty string, because std::string must not be built from null.
  CString(const char* text) : m_text(text ? text : "") {}
  CString(std::string text) : m_text(std::move(text)) {}

  // Counts UTF-8 bytes, not characters: an accented letter stored in two bytes counts as 2.
  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  // The pointer is valid only until the string is changed or destroyed.
  const char* GetString() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }

  // printf-style formatting; the result replaces the contents.
  void Format(const char* format, ...);

  CString& operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
  }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }
  friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

 private:
  std::string m_text;
};
