// Checks on a document's bytes: a refused command keeps them (with the piece count, the
// modified flag and the undo history), and undo and redo give back the bytes on either side.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "support/CUndoManage.h"
#include "support/PieceDocument.h"

// Expects the document of a fixture whose session started with one undo check point (and no
// change since) to be as the snapshot was taken; `what` names the step in failure messages.
inline void ExpectUnchangedDocument(const GDocument& doc, const std::vector<unsigned char>& snapshot,
                                    size_t pieces, const char* what) {
  EXPECT_EQ(doc.GetTopLayer()->GetPatterns().size(), pieces) << what;
  EXPECT_EQ(doc.IsModified(), 0) << what;
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1) << what;
  EXPECT_EQ(PieceDocument::Snapshot(doc), snapshot) << what;
}

// After a command that recorded one undo step on a document whose bytes were `before`: undo
// gives those bytes back, and redo the bytes the command left.
inline void ExpectUndoAndRedoRestore(const GDocument& doc, const std::vector<unsigned char>& before) {
  const std::vector<unsigned char> after = PieceDocument::Snapshot(doc);
  GetUndoManage()->Undo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), after);
}
