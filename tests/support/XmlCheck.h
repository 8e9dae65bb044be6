// Parses an XML text with expat, for tests of the SVG output: well-formedness (with the line
// of the first fault) and the elements with their attributes and character data.
#pragma once
#include <expat.h>

#include <map>
#include <string>
#include <vector>

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // character data directly inside the element
};

struct XmlCheck {
  bool wellFormed = false;
  std::string error;
  std::vector<XmlElement> elements;  // in document order

  static XmlCheck Parse(const std::string& text) {
    XmlCheck check;
    struct State {
      XmlCheck* check;
      std::vector<size_t> open;
    } state{&check, {}};
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
          auto* s = static_cast<State*>(data);
          XmlElement e;
          e.name = name;
          for (int i = 0; attributes[i]; i += 2) e.attributes[attributes[i]] = attributes[i + 1];
          s->open.push_back(s->check->elements.size());
          s->check->elements.push_back(std::move(e));
        },
        [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* chars, int length) {
      auto* s = static_cast<State*>(data);
      if (!s->open.empty()) s->check->elements[s->open.back()].text.append(chars, static_cast<size_t>(length));
    });
    check.wellFormed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    if (!check.wellFormed) {
      check.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                    std::to_string(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    return check;
  }

  std::vector<const XmlElement*> Named(const std::string& name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& e : elements) {
      if (e.name == name) found.push_back(&e);
    }
    return found;
  }

  // The character data of every <text> element.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const XmlElement* e : Named("text")) texts.push_back(e->text);
    return texts;
  }
};
