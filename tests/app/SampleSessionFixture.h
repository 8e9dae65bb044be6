// A host session on the sample document that plays script text, for the tests of the player
// and of the host commands.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "app/TempFolder.h"
#include "host/document/GLayer.h"

class SampleSessionFixture : public testing::Test {
 protected:
  SampleSessionFixture() {
    GSampleDocument::Build(session.Document());
    session.DocumentOpened();
  }

  // Plays the script text; false with the message in `error`.
  bool Play(const std::string& text) {
    GEventScript script;
    error.clear();
    if (!GEventScriptParser::Parse(text, "t.vxs", script, error)) return false;
    GScriptPlayer player(session, folder.Root());
    const bool ok = player.Play(script, error);
    written = player.GetWrittenFiles();
    return ok;
  }

  size_t PieceCount() { return session.Document().GetTopLayer()->GetPatterns().size(); }

  TempFolder folder;
  GHostSession session;
  std::string error;
  std::vector<std::string> written;
};
