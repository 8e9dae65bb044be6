// Random event sequences of one tool for the tests over every registered tool: the tool
// started on the sample document of a session, then random events (dialogs answered at
// random), each played as an event-script line.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "RandomDialogs.h"
#include "RandomEventSource.h"
#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"

namespace random_tool_events {
// Builds the sample in the session, starts the tool and plays `count` random events from the
// seed, calling `afterEach` with each line played (the tool's start first); it stops early when
// `afterEach` returns false. False, with the error, when a line did not play.
inline bool Play(GHostSession& session, const std::string& tool, std::uint64_t seed, int count,
                 const std::filesystem::path& folder, const std::function<bool(const std::string&)>& afterEach,
                 std::string& error) {
  std::mt19937_64 random(seed);
  GSampleDocument::Build(session.Document());
  session.DocumentOpened();
  RandomDialogs dialogs(random);
  SetDialogService(&dialogs);
  RandomEventSource source(random, tool);
  std::string line = "tool " + tool;
  bool played = true;
  for (int i = 0; played && i <= count; ++i) {
    GEventScript script;
    played = GEventScriptParser::Parse(line, "random", script, error) && GScriptPlayer(session, folder).Play(script, error);
    if (played && !afterEach(line)) break;
    line = source.Next(session);
  }
  SetDialogService(&session.Dialogs());
  return played;
}
}  // namespace random_tool_events
