// The document's file loads back and saves again to the same text.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "host/document/GDocument.h"
#include "io/GDocumentFile.h"

// Returns the document's file text; `loaded` is the document read back from it.
inline std::string ExpectFileRoundTrip(const GDocument& doc, GDocument& loaded) {
  std::string text, again;
  const GDocumentFileResult saved = GDocumentFile::Format(doc, text);
  EXPECT_TRUE(saved.ok) << saved.error;
  const GDocumentFileResult parsed = GDocumentFile::Parse(text, loaded);
  EXPECT_TRUE(parsed.ok) << parsed.error;
  EXPECT_TRUE(GDocumentFile::Format(loaded, again).ok);
  EXPECT_EQ(again, text);
  return text;
}
