#include <gtest/gtest.h>

#include <filesystem>

#include "host/document/GDocument.h"
#include "io/GDocumentFile.h"

namespace {
// The fuzzing seeds stay meaningful: the sound ones load, the broken ones are refused for the
// fault they were made with (a stored class that grows must bring the seeds along).
TEST(FuzzCorpusTest, SoundSeedsLoadAndBrokenSeedsAreRefused) {
  const std::filesystem::path corpus = std::filesystem::path(__FILE__).parent_path() / ".." / "fuzz" / "corpus";
  struct Case {
    const char* file;
    bool loads;
    const char* fault;
  };
  const Case cases[] = {
      {"empty.json", true, ""},
      {"rectangle.json", true, ""},
      {"rich.json", true, ""},
      {"cycle.json", false, "cycle"},
      {"dangling.json", false, "no object with id"},
      {"rich-2.json", true, ""},
      {"graded-2.json", true, ""},
      {"seam-2.json", true, ""},
      {"cycle-2.json", false, "cycle"},
      {"dangling-2.json", false, "grading.rules[0].point: no object with id 91919"},
  };
  for (const Case& c : cases) {
    GDocument document;
    const GDocumentFileResult result = GDocumentFile::Load((corpus / c.file).string(), document);
    EXPECT_EQ(result.ok, c.loads) << c.file << ": " << result.error;
    if (!c.loads) {
      EXPECT_NE(result.error.find(c.fault), std::string::npos) << c.file << ": " << result.error;
    }
  }
}
}  // namespace
