#include "RobustnessRun.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "DocumentInvariants.h"
#include "RandomDialogs.h"
#include "RandomEventSource.h"
#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "io/GDocumentFile.h"
#include "support/CUndoManage.h"

namespace {
// Undo and redo played by the checks (a replay makes its own).
const std::string kCheckUndo = "undo  # check";
const std::string kCheckRedo = "redo  # check";

// A small document: a rectangle with one curved side, and a triangle beside it.
void BuildSmall(GDocument& doc) {
  doc.DeleteContents();
  GPieceBuilder rect(doc, "方块", GCoordinate(0, 0, 0));
  GPoint* a = rect.Point("A", 0, 20);
  GPoint* b = rect.Point("B", 16, 20);
  GPoint* m = rect.FreePoint("m", 20, 10);
  GPoint* c = rect.Point("C", 16, 0);
  GPoint* d = rect.Point("D", 0, 0);
  GCurve* side = rect.Curve("side", {{b, 0}, {m, 6}, {c, 0}});
  GPattern* piece = rect.Outline({a, b, side, c, d});
  GPieceBuilder tri(doc, "三角", GCoordinate(40, 0, 10));
  tri.Outline({tri.Point("P", 0, 0), tri.Point("Q", 5, 12), tri.Point("R", 12, 0)});
  doc.AutoCreateAll();
  doc.SetCurrPattern(piece, 2);
  doc.SetModifiedFlag(0);
}

std::string Join(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "; ") + p;
  return text;
}

// One session with the checks; random or scripted.
class Checker {
 public:
  explicit Checker(int document) {
    RobustnessRun::BuildDocument(m_session.Document(), document);
    m_session.DocumentOpened();
  }

  GHostSession& Session() { return m_session; }

  // Plays one line; false with the reason when the player refused it (not a check failure).
  bool Play(const std::string& line, std::string& error) {
    GEventScript script;
    if (!GEventScriptParser::Parse(line, "robustness", script, error)) return false;
    GScriptPlayer player(m_session, std::filesystem::temp_directory_path());
    return player.Play(script, error);
  }

  // Plays a line with answers queued first (replays). False on a player refusal.
  bool PlayWithAnswers(const std::vector<std::string>& answers, const std::string& line, std::string& error) {
    std::string text;
    for (const std::string& a : answers) text += "answer " + a + "\n";
    text += line + "\n";
    GEventScript script;
    if (!GEventScriptParser::Parse(text, "robustness", script, error)) return false;
    GScriptPlayer player(m_session, std::filesystem::temp_directory_path());
    return player.Play(script, error);
  }

  // The checks after an event; `headBefore` is the undo head before the event.
  std::string Check(const std::string& line, const CMemFile* headBefore, const std::vector<unsigned char>& previousHead,
                    std::vector<std::string>& lines, bool& command) {
    GDocument& doc = m_session.Document();
    command = false;
    // The deeper checks run when the event changed the document.
    std::vector<unsigned char> now = DocumentInvariants::Snapshot(doc);
    if (now != m_lastChecked) {
      std::vector<std::string> problems = CheckCopy(now);
      if (!problems.empty()) return Join(problems);
      m_lastChecked = std::move(now);
    }
    CUndoManage* undo = GetUndoManage();
    // Only a command records a new check point (undo and redo events move the head too).
    const bool movedByUndo = line.rfind("undo", 0) == 0 || line.rfind("redo", 0) == 0;
    if (movedByUndo || undo->GetUndoHead() == headBefore || undo->GetUndoCount() < 2) return std::string();
    command = true;
    const std::vector<unsigned char> after = DocumentInvariants::Snapshot(doc);
    if (std::string problem = CheckFullEvaluation(after); !problem.empty()) return problem;
    std::string error;
    lines.push_back(kCheckUndo);
    if (!m_session.Undo(error)) return "undo after a command failed: " + error;
    if (DocumentInvariants::Snapshot(doc) != previousHead) return "undo did not restore the state before the command";
    lines.push_back(kCheckRedo);
    if (!m_session.Redo(error)) return "redo after undo failed: " + error;
    if (DocumentInvariants::Snapshot(doc) != after) return "redo did not restore the state after the command";
    std::string text, again;
    if (auto saved = GDocumentFile::Format(doc, text); !saved) return "saving failed: " + saved.error;
    GDocument reloaded;
    if (auto loaded = GDocumentFile::Parse(text, reloaded); !loaded) return "the saved file does not load: " + loaded.error;
    GDocumentFile::Format(reloaded, again);
    if (again != text) return "save, load and save gave different files";
    // The undo and redo loaded the document afresh: evaluate it once, so that the next
    // command's evaluation is the incremental one.
    doc.RebuildAll();
    return std::string();
  }

 private:
  // Invariants on the live document; evaluation checks on a copy, so that the session plays
  // exactly as a replay of its script would.
  std::vector<std::string> CheckCopy(const std::vector<unsigned char>& snapshot) {
    std::vector<std::string> problems;
    GDocument copy;
    if (std::string error = Load(snapshot, copy); !error.empty()) return {error};
    for (const std::string& p : DocumentInvariants::Check(copy)) problems.push_back(p);
    return problems;
  }

  // The command evaluated only what changed: a full evaluation of the same document must
  // give it to the last bit.
  std::string CheckFullEvaluation(const std::vector<unsigned char>& snapshot) {
    GDocument copy;
    if (std::string error = Load(snapshot, copy); !error.empty()) return error;
    copy.RebuildAll();
    if (DocumentInvariants::Snapshot(copy) != snapshot) return "the command's evaluation differs from a full evaluation";
    return std::string();
  }

  static std::string Load(const std::vector<unsigned char>& snapshot, GDocument& copy) {
    CMemFile file;
    file.Write(snapshot.data(), snapshot.size());
    file.SeekToBegin();
    try {
      CArchive in(&file, CArchive::load);
      copy.Serialize(in);
    } catch (const CArchiveException& e) {
      return std::string("the undo snapshot does not load: ") + e.what();
    }
    return std::string();
  }

  GHostSession m_session;
  std::vector<unsigned char> m_lastChecked;
};

std::vector<unsigned char> HeadBytes() {
  const CMemFile* head = GetUndoManage()->GetUndoHead();
  return head ? head->GetBytes() : std::vector<unsigned char>();
}
}  // namespace

std::vector<std::string> RobustnessRun::Documents() { return {"sample", "small"}; }

void RobustnessRun::BuildDocument(GDocument& document, int index) {
  if (index == 0) {
    GSampleDocument::Build(document);
  } else {
    BuildSmall(document);
  }
}

std::string RobustnessRun::WriteReplay(const RobustnessConfig& config, const std::vector<std::string>& lines,
                                       const std::string& folder) {
  const std::filesystem::path base = std::filesystem::path(folder) / ("vexa-robustness-" + config.tool);
  std::ofstream(base.string() + ".vxs") << ScriptText(config, lines);
  std::string command = "vexa run " + base.string() + ".vxs";
  if (config.document != 0) {  // vexa run starts from the sample document by itself
    GDocument document;
    BuildDocument(document, config.document);
    GDocumentFile::Save(base.string() + ".vxd", document);
    command += " --in " + base.string() + ".vxd";
  }
  return command;
}

RobustnessResult RobustnessRun::Run(const RobustnessConfig& config) {
  RobustnessResult result;
  std::mt19937_64 random(config.seed);
  Checker checker(config.document);
  RandomDialogs dialogs(random);
  SetDialogService(&dialogs);
  RandomEventSource source(random, config.tool);
  std::string error;
  result.script.push_back("tool " + config.tool);
  if (!checker.Play(result.script.back(), error)) {
    result.ok = false;
    result.failure = "the tool could not be started: " + error;
    return result;
  }
  for (int i = 0; i < config.events; ++i) {
    const std::string line = source.Next(checker.Session());
    const CMemFile* headBefore = GetUndoManage()->GetUndoHead();
    const std::vector<unsigned char> previousHead = HeadBytes();
    const bool played = checker.Play(line, error);
    for (const std::string& answer : dialogs.TakeAnswers()) result.script.push_back("answer " + answer);
    result.script.push_back(line);
    ++result.eventsPlayed;
    if (!played) {
      result.ok = false;
      result.failure = "event refused: " + error;
      break;
    }
    bool command = false;
    const std::string problem = checker.Check(line, headBefore, previousHead, result.script, command);
    result.commands += command ? 1 : 0;
    if (!problem.empty()) {
      result.ok = false;
      result.failure = problem;
      break;
    }
  }
  checker.Session().EndTool();
  SetDialogService(nullptr);
  if (!result.ok) result.script = Shrink(result.script, config.document, config.shrinkBudget);
  return result;
}

RobustnessResult RobustnessRun::Replay(const std::vector<std::string>& lines, int document) {
  RobustnessResult result;
  Checker checker(document);
  std::vector<std::string> answers;
  std::vector<std::string> ignored;
  for (const std::string& line : lines) {
    if (line.rfind("answer ", 0) == 0) {
      answers.push_back(line.substr(7));
      continue;
    }
    if (line == kCheckUndo || line == kCheckRedo) continue;  // made by the checks themselves
    const CMemFile* headBefore = GetUndoManage()->GetUndoHead();
    const std::vector<unsigned char> previousHead = HeadBytes();
    std::string error;
    const bool played = checker.PlayWithAnswers(answers, line, error);
    answers.clear();
    result.script.push_back(line);
    ++result.eventsPlayed;
    if (!played) {
      result.failure = "event refused: " + error;  // not a check failure
      break;
    }
    bool command = false;
    const std::string problem = checker.Check(line, headBefore, previousHead, ignored, command);
    if (!problem.empty()) {
      result.ok = false;
      result.failure = problem;
      break;
    }
  }
  checker.Session().EndTool();
  return result;
}

std::vector<std::string> RobustnessRun::Shrink(const std::vector<std::string>& lines, int document, int budget) {
  // Removes runs of events (halving their length) while the script still fails a check.
  std::vector<std::string> best = lines;
  for (size_t chunk = best.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
    for (size_t start = 1; start + chunk <= best.size() && budget > 0;) {
      std::vector<std::string> candidate(best.begin(), best.begin() + static_cast<long>(start));
      candidate.insert(candidate.end(), best.begin() + static_cast<long>(start + chunk), best.end());
      --budget;
      if (!Replay(candidate, document).ok) {
        best = std::move(candidate);
      } else {
        start += chunk;
      }
    }
  }
  return best;
}

std::string RobustnessRun::ScriptText(const RobustnessConfig& config, const std::vector<std::string>& lines) {
  std::string text = "# robustness replay: tool " + config.tool + ", document " +
                     Documents()[static_cast<size_t>(config.document)] + ", seed " + std::to_string(config.seed) +
                     "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}
