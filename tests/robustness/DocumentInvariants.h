// The invariants a document keeps after every event: records read only live objects of the
// document and their results know them; nothing stored is NaN or infinite; every piece's
// outline record is well formed and its contour sampled; evaluation terminates and a second
// pass changes nothing.
#pragma once
#include <string>
#include <vector>

class GDocument;

class DocumentInvariants {
 public:
  // The broken invariants, one message each; empty when the document is sound.
  static std::vector<std::string> Check(GDocument& document);
  // The document's binary serialisation.
  static std::vector<unsigned char> Snapshot(GDocument& document);
};
