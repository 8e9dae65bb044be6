// Plays a parsed event script in a host session: tool switches, mouse and key events routed
// to the active tool (each with its device point and its global point), dialog answers,
// settings, view changes, drawings, saves, undo, redo and expectations. The first event
// that fails stops the script with an error naming its line; so does a dialog the script
// did not answer, an answer the dialog could not use (at the answer's line), and an answer
// no dialog asked for.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/GEventScript.h"

class GHostSession;
class GTool;

class GScriptPlayer {
 public:
  // Files named by draw and save events are taken relative to the output folder and must lie
  // inside it, unless `anyPath` lets them name any file (absolute paths, "..").
  GScriptPlayer(GHostSession& session, std::filesystem::path outputFolder, bool anyPath = false);

  bool Play(const GEventScript& script, std::string& error);
  // Every file written, in order.
  const std::vector<std::string>& GetWrittenFiles() const { return m_written; }

 private:
  bool PlayEvent(const GEventScript& script, const GScriptEvent& event, std::string& error);
  // The tool the mouse and key events go to, or null with the error.
  GTool* ActiveTool(std::string& error);
  bool PlayMouse(const GScriptEvent& event, std::string& error);
  bool PlayKey(const GScriptEvent& event, std::string& error);
  bool PlayExpect(const GScriptEvent& event, std::string& error);
  bool Draw(const GEventScript& script, const GScriptEvent& event, std::string& error);
  bool Save(const GScriptEvent& event, std::string& error);
  bool SelectPiece(const std::string& name, std::string& error);
  // The file a draw or save event names; false when it lies outside the output folder.
  bool OutputPath(const std::string& name, std::string& path, std::string& error) const;
  // After the event of `eventLine`: fails on a dialog opened with nothing queued, and on an
  // answer a dialog refused (`line` becomes the answer's line).
  bool CheckDialogs(int eventLine, int& line, std::string& error);

  GHostSession& m_session;
  std::filesystem::path m_outputFolder;
  bool m_anyPath;
  std::vector<std::string> m_written;
  size_t m_unexpectedSeen = 0;
  size_t m_refusedSeen = 0;
};
