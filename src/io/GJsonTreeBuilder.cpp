/*
 * The library's SAX parser calls the handlers below in text order, and they grow the tree from
 * m_root. m_stack holds the open containers, outermost first; Place adds each value to the top
 * one, and Open also pushes the new container. A handler that returns false stops the parse, and
 * Parse then throws the message kept in m_error. Paths are rebuilt from the stack when an error
 * needs them.
 */
#include "io/GJsonTreeBuilder.h"

#include <algorithm>

#include "io/GDocumentFileError.h"
#include "io/GDocumentFormat.h"
#include "io/GJsonExpect.h"

namespace {
// The library's message without its "[json.exception...]" tag and its own position.
std::string Detail(const char* what) {
  std::string text(what);
  const size_t tag = text.find("] ");
  if (text.rfind("[json.exception", 0) == 0 && tag != std::string::npos) text.erase(0, tag + 2);
  if (text.rfind("parse error at line ", 0) == 0) {
    const size_t colon = text.find(": ");
    if (colon != std::string::npos) text.erase(0, colon + 2);
  } else if (text.rfind("parse error: ", 0) == 0) {
    text.erase(0, 13);
  }
  return text;
}
}  // namespace

GJsonTreeBuilder::Json GJsonTreeBuilder::Parse(const std::string& text) {
  GJsonTreeBuilder builder(text);
  // The last argument makes the parse strict: text after the root value is an error.
  const bool parsed = Json::sax_parse(text, &builder, Json::input_format_t::json, true);
  if (!parsed || !builder.m_error.empty()) {
    throw GDocumentFileError(builder.m_error.empty() ? std::string("not a JSON text") : builder.m_error);
  }
  return std::move(builder.m_root);
}

// With root {"a": [1, {}]} and the inner object open, depth 2 goes through member a, then element
// 1, as the array already holds two values.
std::string GJsonTreeBuilder::PathAt(size_t depth) const {
  std::string path;
  for (size_t i = 0; i < depth; ++i) {
    // The container at depth i + 1 is the last value placed in the one at depth i.
    const Frame& parent = m_stack[i];
    path = parent.container->is_array() ? GJsonExpect::Element(path, parent.container->size() - 1)
                                        : GJsonExpect::Member(path, parent.key);
  }
  return path;
}

std::string GJsonTreeBuilder::NextPath() const {
  if (m_stack.empty()) return std::string();
  const Frame& top = m_stack.back();
  const std::string path = PathAt(m_stack.size() - 1);
  // The value is not placed yet, so the array's size is the index it will get.
  if (top.container->is_array()) return GJsonExpect::Element(path, top.container->size());
  return GJsonExpect::Member(path, top.key);
}

GJsonTreeBuilder::Json* GJsonTreeBuilder::Place(Json value) {
  if (m_stack.empty()) {
    m_root = std::move(value);
    return &m_root;
  }
  Frame& top = m_stack.back();
  if (top.container->is_array()) {
    top.container->push_back(std::move(value));
    // The pointer stays valid while its container is open: the parent gets no further element
    // until Close has popped the child, so it cannot reallocate meanwhile.
    return &top.container->back();
  }
  Json& slot = (*top.container)[top.key];
  slot = std::move(value);
  return &slot;
}

bool GJsonTreeBuilder::Open(Json container) {
  // Checked before placing, so kMaxJsonDepth containers may be open at once and the next one is
  // refused.
  if (m_stack.size() >= GDocumentFormat::kMaxJsonDepth) {
    const std::string path = NextPath();
    return Fail((path.empty() ? std::string("document") : path) + ": nested deeper than " +
                std::to_string(GDocumentFormat::kMaxJsonDepth) + " levels");
  }
  Json* placed = Place(std::move(container));
  m_stack.push_back(Frame{placed, {}});
  return true;
}

bool GJsonTreeBuilder::Close() {
  m_stack.pop_back();
  return true;
}

bool GJsonTreeBuilder::Fail(std::string message) {
  // The first message wins; a later one does not replace it.
  if (m_error.empty()) m_error = std::move(message);
  return false;
}

std::string GJsonTreeBuilder::LineAndColumn(std::size_t position) const {
  const size_t end = std::min(position, m_text.size());
  const size_t line = 1 + static_cast<size_t>(std::count(m_text.begin(), m_text.begin() + end, '\n'));
  // The test for 0 keeps end - 1 from wrapping around.
  const size_t lineStart = end == 0 ? 0 : m_text.rfind('\n', end - 1);
  const size_t column = lineStart == std::string::npos || end == 0 ? end : end - lineStart - 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool GJsonTreeBuilder::null() { return Place(nullptr) != nullptr; }
bool GJsonTreeBuilder::boolean(bool value) { return Place(value) != nullptr; }
bool GJsonTreeBuilder::number_integer(number_integer_t value) { return Place(value) != nullptr; }
bool GJsonTreeBuilder::number_unsigned(number_unsigned_t value) { return Place(value) != nullptr; }
bool GJsonTreeBuilder::number_float(number_float_t value, const string_t&) { return Place(value) != nullptr; }
bool GJsonTreeBuilder::string(string_t& value) { return Place(std::move(value)) != nullptr; }
bool GJsonTreeBuilder::binary(binary_t&) { return Fail(NextPath() + ": binary values are not JSON text"); }
bool GJsonTreeBuilder::start_object(std::size_t) { return Open(Json::object()); }
bool GJsonTreeBuilder::start_array(std::size_t) { return Open(Json::array()); }
bool GJsonTreeBuilder::end_object() { return Close(); }
bool GJsonTreeBuilder::end_array() { return Close(); }

// Refused here because operator[] in Place would let the second value replace the first. The key
// then waits in the frame until its value arrives.
bool GJsonTreeBuilder::key(string_t& value) {
  Frame& top = m_stack.back();
  // Every earlier member of the object is in it already.
  if (top.container->contains(value)) {
    return Fail(GJsonExpect::Member(PathAt(m_stack.size() - 1), value) + ": the key appears twice");
  }
  top.key = value;
  return true;
}

bool GJsonTreeBuilder::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
  return Fail(LineAndColumn(position) + ": " + Detail(error.what()));
}
