// Raised inside the document file reader and writer for input or content they cannot take;
// GDocumentFile turns it into a result. The message names the place first.
#pragma once
#include <stdexcept>
#include <string>

class GDocumentFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
