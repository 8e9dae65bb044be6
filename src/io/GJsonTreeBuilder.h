// Parses the text of a document file into a JSON tree, refusing what a tree would silently
// lose or what could exhaust the reader: syntax errors and numbers that overflow (named by line
// and column), keys repeated within an object and nesting deeper than the format allows (named
// by their path).
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GJsonTreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  using Json = nlohmann::json;

  // Raises GDocumentFileError.
  static Json Parse(const std::string& text);

  bool null() override;
  bool boolean(bool value) override;
  bool number_integer(number_integer_t value) override;
  bool number_unsigned(number_unsigned_t value) override;
  bool number_float(number_float_t value, const string_t& text) override;
  bool string(string_t& value) override;
  bool binary(binary_t& value) override;
  bool start_object(std::size_t elements) override;
  bool key(string_t& value) override;
  bool end_object() override;
  bool start_array(std::size_t elements) override;
  bool end_array() override;
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& error) override;

 private:
  struct Frame {
    Json* container;
    std::string key;  // of the member being read
  };

  explicit GJsonTreeBuilder(const std::string& text) : m_text(text) {}
  // Puts the value into the open container (or makes it the root) and returns where it is.
  Json* Place(Json value);
  bool Open(Json container);
  bool Close();
  // The path of the value read next; spelled out only for a message.
  std::string NextPath() const;
  // The path of the container open at stack depth `depth` (0: the root).
  std::string PathAt(size_t depth) const;
  bool Fail(std::string message);
  std::string LineAndColumn(std::size_t position) const;

  const std::string& m_text;
  Json m_root;
  std::vector<Frame> m_stack;
  std::string m_error;
};
