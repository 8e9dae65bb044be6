#include "RobustnessRun.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "DocumentInvariants.h"
#include "RandomDialogs.h"
#include "RandomEventSource.h"
#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "host/document/GMarkData.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GData.h"
#include "host/objects/GFormula.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSourceVertPoint.h"
#include "io/GDocumentFile.h"
#include "render/GDocumentPainter.h"
#include "render/GSvgDC.h"
#include "support/CUndoManage.h"

namespace {
// Undo and redo played by the checks (a replay makes its own).
const std::string kCheckUndo = "undo  # check";
const std::string kCheckRedo = "redo  # check";

// Gives the piece a seam structure, a grading group and rules on the given points, each
// (x, y) per size step, and its nest: the grading tools that only work on graded pieces
// start from there.
void Grade(GPattern* piece, const std::vector<std::tuple<GPoint*, double, double>>& rules) {
  piece->CreateSewStruct();
  piece->CreatePatternMark();
  for (const auto& [point, x, y] : rules) {
    MarkPointSut rule;
    rule.SetPoint(point);
    rule.GetDataX()->SetValue(x);
    rule.GetDataY()->SetValue(y);
    piece->GetMakData()->AddMarkPoint(rule);
  }
  piece->CreateMark();
}

// A small document: a rectangle with one curved side, and a triangle beside it, both graded.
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
  // A point placed by a value, and the value's formula annotation with its text over the point.
  auto* width = new GData("宽", DATA_LENGTH);
  width->SetValue(4);
  piece->AddData(width);
  auto* e = new GPoint();
  e->SetName("E");
  piece->AddPoint(e);
  piece->AddSource(new GSourceVertPoint(e, a, d, a, width));
  auto* formula = new GFormula(width, 3.7, 20.3);
  formula->SetDimensionLine(0, 20, 4, 20);
  piece->AddObject(formula);
  GPieceBuilder tri(doc, "三角", GCoordinate(40, 0, 10));
  GPoint* p = tri.Point("P", 0, 0);
  GPoint* q = tri.Point("Q", 5, 12);
  GPoint* r = tri.Point("R", 12, 0);
  GPattern* triangle = tri.Outline({p, q, r});
  doc.AutoCreateAll();
  Grade(piece, {{a, 0.5, 0.5}, {c, 1, 0}});
  Grade(triangle, {{p, -0.5, 0}, {r, 0.5, 0.25}});
  doc.SetCurrPattern(piece, 2);
  doc.SetModifiedFlag(0);
}

std::string Join(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "; ") + p;
  return text;
}

// What the document draws, at one fixed view: what a kept image of its drawing shows.
std::string DrawingText(GDocument& document) {
  GSvgDC svg(1000, 1000);
  GDocumentPainter::Paint(&document, &svg);
  return svg.GetDocument(std::string());
}

std::vector<unsigned char> HeadBytes() {
  const CMemFile* head = GetUndoManage()->GetUndoHead();
  return head ? head->GetBytes() : std::vector<unsigned char>();
}

// One session with the checks; random or scripted.
class Checker {
 public:
  explicit Checker(int document) {
    RobustnessRun::BuildDocument(m_session.Document(), document);
    m_session.DocumentOpened();
    m_lastChecked = DocumentInvariants::Snapshot(m_session.Document());
    m_drawnRevision = m_session.DocumentRevision();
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

  // The checks after an event; `headBefore` is the undo head before the event. After every
  // change of the document: its invariants and that it can be saved. After an event that
  // recorded an undo step (a command): undo gives back the state the step replaced, redo the
  // state after it, and the saved file loads and saves to the same text. When an event ends
  // the tool (a tool switch, "piece"), everything the tool changed must be recorded: the
  // document is the undo head, up to the current piece (a click that only makes another piece
  // current records no step). After every event: the document's drawing changed only with the
  // session's document revision, as a view that keeps an image of the drawing relies on.
  std::string Check(const std::string& line, const CMemFile* headBefore, const std::vector<unsigned char>& previousHead,
                    std::vector<std::string>& lines, bool& command) {
    command = false;
    const std::vector<unsigned char> now = DocumentInvariants::Snapshot(m_session.Document());
    if (std::string problem = CheckDrawingRevision(now); !problem.empty()) return problem;
    std::string problem = CheckDocument(line, now, headBefore, previousHead, lines, command);
    // Read after the event's own checks, whose undo and redo move the revision on.
    m_drawnRevision = m_session.DocumentRevision();
    return problem;
  }

  // Everything Check checks but the drawing's revision; `now` is the document's snapshot.
  std::string CheckDocument(const std::string& line, const std::vector<unsigned char>& now, const CMemFile* headBefore,
                            const std::vector<unsigned char>& previousHead, std::vector<std::string>& lines,
                            bool& command) {
    if (now != m_lastChecked) {
      if (std::vector<std::string> problems = CheckCopy(now); !problems.empty()) return Join(problems);
      m_lastChecked = now;
      const bool movedByUndo = line.rfind("undo", 0) == 0 || line.rfind("redo", 0) == 0;
      command = !movedByUndo && GetUndoManage()->GetUndoHead() != headBefore;
      const std::string problem = command ? CheckUndoRedo(headBefore, previousHead, now, lines) : CheckSaves();
      if (!problem.empty()) return problem;
    }
    return line.rfind("tool ", 0) == 0 || line.rfind("piece ", 0) == 0 ? CheckRecorded() : std::string();
  }

  // A change of the drawing without a new document revision would leave a view showing the
  // drawing from before it. When the document changed and the revision did not, the drawing of
  // the document as it was last checked must be the drawing now.
  std::string CheckDrawingRevision(const std::vector<unsigned char>& now) {
    if (m_session.DocumentRevision() != m_drawnRevision || now == m_lastChecked) return std::string();
    GDocument before;
    if (std::string error = Restore(m_lastChecked, before); !error.empty()) return error;
    if (DrawingText(before) == DrawingText(m_session.Document())) return std::string();
    return "the document's drawing changed with no repaint of the document asked for";
  }

  // Everything the document holds is in the undo head.
  std::string CheckRecorded() {
    if (WithoutCurrentPiece(DocumentInvariants::Snapshot(m_session.Document())) == WithoutCurrentPiece(HeadBytes())) {
      return std::string();
    }
    return "the tool ended with a change of the document that no undo step recorded";
  }

 private:
  // Invariants on the live document; evaluation checks on a copy, so that the session plays
  // exactly as a replay of its script would.
  std::vector<std::string> CheckCopy(const std::vector<unsigned char>& snapshot) {
    GDocument copy;
    if (std::string error = Restore(snapshot, copy); !error.empty()) return {error};
    return DocumentInvariants::Check(copy);
  }

  // The command evaluated only what changed: a full evaluation of the same document must
  // give it to the last bit.
  std::string CheckFullEvaluation(const std::vector<unsigned char>& snapshot) {
    GDocument copy;
    if (std::string error = Restore(snapshot, copy); !error.empty()) return error;
    copy.RebuildAll();
    if (DocumentInvariants::Snapshot(copy) != snapshot) return "the command's evaluation differs from a full evaluation";
    return std::string();
  }

  // The snapshot loaded into `copy`; the problem when it does not load.
  static std::string Restore(const std::vector<unsigned char>& snapshot, GDocument& copy) {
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

  // The snapshot with no current piece: what a click that only makes another piece current
  // leaves unchanged (it records no undo step).
  static std::vector<unsigned char> WithoutCurrentPiece(const std::vector<unsigned char>& snapshot) {
    GDocument copy;
    if (!Restore(snapshot, copy).empty()) return snapshot;
    copy.SetCurrPattern(nullptr, 0);
    return DocumentInvariants::Snapshot(copy);
  }

  // Undo of every step the event recorded (a double click may record two: the click's and the
  // double click's) gives back the state before it, and as many redos the state after it.
  std::string CheckUndoRedo(const CMemFile* headBefore, const std::vector<unsigned char>& previousHead,
                            const std::vector<unsigned char>& after, std::vector<std::string>& lines) {
    if (std::string problem = CheckFullEvaluation(after); !problem.empty()) return problem;
    GDocument& doc = m_session.Document();
    CUndoManage* undo = GetUndoManage();
    std::string error;
    int steps = 0;
    while (undo->GetUndoHead() != headBefore && steps <= undo->GetMaxDepth()) {
      lines.push_back(kCheckUndo);
      if (!m_session.Undo(error)) return "undo after a command failed: " + error;
      ++steps;
    }
    if (DocumentInvariants::Snapshot(doc) != previousHead) return "undo did not restore the state before the command";
    for (int i = 0; i < steps; ++i) {
      lines.push_back(kCheckRedo);
      if (!m_session.Redo(error)) return "redo after undo failed: " + error;
    }
    if (DocumentInvariants::Snapshot(doc) != after) return "redo did not restore the state after the command";
    if (std::string problem = CheckSave(); !problem.empty()) return problem;
    // The undo and redo loaded the document afresh: evaluate it once, so that the next
    // command's evaluation is the incremental one.
    doc.RebuildAll();
    return std::string();
  }

  // The document can be saved: its file text is made and loads back (GDocumentFile::Format
  // checks that).
  std::string CheckSaves() {
    std::string text;
    if (auto saved = GDocumentFile::Format(m_session.Document(), text); !saved) return "saving failed: " + saved.error;
    return std::string();
  }

  // The document saves, and the saved text loads and saves again to the same text.
  std::string CheckSave() {
    GDocument& doc = m_session.Document();
    std::string text;
    if (auto saved = GDocumentFile::Format(doc, text); !saved) return "saving failed: " + saved.error;
    GDocument reloaded;
    if (auto loaded = GDocumentFile::Parse(text, reloaded); !loaded) return "the saved file does not load: " + loaded.error;
    std::string again;
    GDocumentFile::Format(reloaded, again);
    if (again != text) return "save, load and save gave different files";
    return std::string();
  }

  GHostSession m_session;
  std::vector<unsigned char> m_lastChecked;
  std::uint64_t m_drawnRevision = 0;
};

}  // namespace

std::vector<std::string> RobustnessRun::Documents() { return {"sample", "small"}; }

void RobustnessRun::BuildDocument(GDocument& document, int index) {
  if (index == 0) {
    GSampleDocument::Build(document);
  } else {
    BuildSmall(document);
  }
}

std::string RobustnessRun::ReplayBase(const std::string& tool, const std::string& folder) {
  return (std::filesystem::path(folder) / ("vexa-robustness-" + tool)).string();
}

std::string RobustnessRun::WriteReplay(const RobustnessConfig& config, const std::vector<std::string>& lines,
                                       const std::string& folder) {
  const std::string base = ReplayBase(config.tool, folder);
  std::ofstream(base + ".vxs") << ScriptText(config, lines);
  std::string command = "vexa run " + base + ".vxs";
  if (config.document != 0) {  // vexa run starts from the sample document by itself
    GDocument document;
    BuildDocument(document, config.document);
    GDocumentFile::Save(base + ".vxd", document);
    command += " --in " + base + ".vxd";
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
  // The script so far, on disk as it grows, for a run that a sanitizer aborts.
  std::ofstream journal;
  if (!config.journalFolder.empty()) {
    WriteReplay(config, {}, config.journalFolder);
    journal.open(ReplayBase(config.tool, config.journalFolder) + ".vxs", std::ios::app);
  }
  auto record = [&result, &journal](const std::string& line) {
    result.script.push_back(line);
    if (journal.is_open()) journal << line << "\n" << std::flush;
  };
  std::string error;
  const std::string start = "tool " + config.tool;
  record(start);
  if (!checker.Play(start, error)) {
    result.ok = false;
    result.failure = "the tool could not be started: " + error;
    SetDialogService(nullptr);
    return result;
  }
  // The random events, then a tool switch that ends the last command and checks that all it
  // changed was recorded.
  for (int i = 0; i <= config.events && result.ok; ++i) {
    const std::string line = i < config.events ? source.Next(checker.Session()) : start;
    const CMemFile* headBefore = GetUndoManage()->GetUndoHead();
    const std::vector<unsigned char> previousHead = HeadBytes();
    const bool played = checker.Play(line, error);
    const std::vector<std::string> answers = dialogs.TakeAnswers();
    for (const std::string& answer : answers) record("answer " + answer);
    record(line);
    ++result.eventsPlayed;
    std::vector<std::string> checkLines;
    bool command = false;
    const std::string problem =
        played ? checker.Check(line, headBefore, previousHead, checkLines, command) : "event refused: " + error;
    for (const std::string& checkLine : checkLines) record(checkLine);
    result.commands += command ? 1 : 0;
    result.reports += !command && !answers.empty() ? 1 : 0;
    if (!problem.empty()) {
      result.ok = false;
      result.failure = problem;
    }
  }
  checker.Session().EndTool();
  SetDialogService(nullptr);
  if (journal.is_open() && result.ok) {
    journal.close();
    std::error_code ignored;
    for (const char* extension : {".vxs", ".vxd"}) {
      std::filesystem::remove(ReplayBase(config.tool, config.journalFolder) + extension, ignored);
    }
  }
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
