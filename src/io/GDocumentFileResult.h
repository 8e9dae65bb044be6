// The outcome of loading or saving a document file: success, or one message naming the place.
#pragma once
#include <string>

struct GDocumentFileResult {
  bool ok = true;
  std::string error;

  static GDocumentFileResult Failure(std::string message) { return {false, std::move(message)}; }
  explicit operator bool() const { return ok; }
};
