/*
 * These commands run on a GHostSession that they create themselves and that ends with the call,
 * except the tool listing, which reads the tool registry. A session's document is built from the
 * sample, loaded or imported, and then played on, drawn, saved or exported. Helpers report failure
 * through a bool and an error text; the command puts its own prefix before that text on `err` and
 * returns 1. Where a script is played, the order is document, DocumentOpened, player, EndTool,
 * save.
 */
#include "app/GVexaCommands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/GDxfExportFile.h"
#include "app/GEmbeddedScripts.h"
#include "app/GEventScriptParser.h"
#include "app/GFileWriter.h"
#include "app/GHostSession.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "exchange/GDxfImport.h"
#include "framework/GToolRegistry.h"
#include "render/GSvgRenderer.h"
#include "tools/GToolCatalog.h"

namespace {
constexpr const char* kDemoScriptName = "demo.vxs";
constexpr const char* kDemoDocument = "sample.svg";
constexpr const char* kDemoResult = "result.vxd";
constexpr const char* kDemoResultDrawing = "result.svg";

// The scene holds only a pointer to the session's document, so the session must stay alive until
// Render has returned the SVG text. Nothing is kept after the call.
bool DrawDocument(GHostSession& session, const std::string& path, const std::string& caption, std::string& error) {
  GViewScene scene;
  scene.document = &session.Document();
  scene.caption = caption;
  return GFileWriter::WriteDrawing(path, GSvgRenderer::Render(scene), error);
}
}  // namespace

bool GVexaCommands::ReadText(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  // On POSIX systems a folder can be opened for reading and only the read fails, so folders are
  // refused here with a clear message. With `ec` the test doesn't throw: a missing path simply
  // counts as no folder and fails at the open below.
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read " + path + ": a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  // The iterators read straight from the stream buffer, so an exception from a failing read is not
  // turned into the stream's bad state and has to be caught here.
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure& e) {
    error = "cannot read " + path + ": " + e.code().message();
    return false;
  }
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

int GVexaCommands::Demo(const std::string& folder, std::ostream& out, std::ostream& err) {
  GEventScript script;
  std::string error;
  // The script is parsed before anything is written, so a parse error leaves the folder untouched.
  if (!GEventScriptParser::Parse(GEmbeddedScripts::DemoScript(), kDemoScriptName, script, error)) {
    err << "vexa demo: " << error << "\n";
    return 1;
  }
  GHostSession session;
  GSampleDocument::Build(session.Document());
  session.DocumentOpened();
  const std::filesystem::path dir(folder);
  const std::string sample = (dir / kDemoDocument).string();
  // This drawing shows the document before the script changes it, so it has to come before the
  // player runs. It stays in the folder even if the script then fails.
  if (!DrawDocument(session, sample, "sample document", error)) {
    err << "vexa demo: " << error << "\n";
    return 1;
  }
  out << "sample document drawn: " << sample << "\n";
  GScriptPlayer player(session, dir);
  const bool played = player.Play(script, error);
  // The files are listed before the result is tested, so that those written before a failing event
  // are reported too.
  for (const std::string& file : player.GetWrittenFiles()) out << "script wrote: " << file << "\n";
  if (!played) {
    err << "vexa demo: " << error << "\n";
    return 1;
  }
  session.EndTool();
  const std::string result = (dir / kDemoResult).string();
  const std::string drawing = (dir / kDemoResultDrawing).string();
  // The second step is skipped when the first fails, so `error` holds the message of the step that
  // stopped the command.
  if (!session.Save(result, error) ||
      !DrawDocument(session, drawing, "after the demo script", error)) {
    err << "vexa demo: " << error << "\n";
    return 1;
  }
  out << "resulting document: " << result << "\n" << "resulting drawing: " << drawing << "\n";
  return 0;
}

int GVexaCommands::Run(const GRunOptions& options, std::ostream& out, std::ostream& err) {
  std::string text, error;
  GEventScript script;
  // Parsing happens only after a successful read, and both come before the document is loaded. A
  // broken script therefore ends the command without the input being opened.
  if (!ReadText(options.script, text, error) || !GEventScriptParser::Parse(text, options.script, script, error)) {
    err << "vexa run: " << error << "\n";
    return 1;
  }
  GHostSession session;
  if (options.input.empty()) {
    GSampleDocument::Build(session.Document());
  } else if (!session.Load(options.input, error)) {
    err << "vexa run: " << error << "\n";
    return 1;
  }
  session.DocumentOpened();
  GScriptPlayer player(session, options.svgFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(options.svgFolder),
                       options.anyPath);
  const bool played = player.Play(script, error);
  for (const std::string& file : player.GetWrittenFiles()) out << "wrote " << file << "\n";
  if (!played) {
    err << "vexa run: " << error << "\n";
    return 1;
  }
  // Keep this between playing and saving, so that the saved document is the one left after the
  // tool has ended.
  session.EndTool();
  if (!options.output.empty()) {
    if (!session.Save(options.output, error)) {
      err << "vexa run: " << error << "\n";
      return 1;
    }
    out << "wrote " << options.output << "\n";
  }
  return 0;
}

int GVexaCommands::Tools(std::ostream& out) {
  // The names are read from the registry, so the catalog must fill it first.
  GToolCatalog::RegisterAll();
  const std::vector<std::string> names = GToolRegistry::Names();
  size_t width = 0;
  for (const std::string& name : names) width = std::max(width, name.size());
  for (const std::string& name : names) {
    // Pads each name to the longest plus two blanks. With a longest name of 6 characters, a name
    // of 3 gets 6 - 3 + 2 = 5 blanks. `width` is the maximum, so the unsigned subtraction can't
    // wrap.
    out << name << std::string(width - name.size() + 2, ' ') << GToolRegistry::Summary(name) << "\n";
  }
  return 0;
}

int GVexaCommands::Import(const std::string& input, const std::string& output, std::ostream& out, std::ostream& err) {
  GHostSession session;
  const GDxfImportResult result = GDxfImport::ImportFile(input, session.Document());
  // Notes are printed before the result is tested, so they also appear when the import fails.
  for (const std::string& note : result.notes) err << "vexa import: " << note << "\n";
  std::string error;
  if (!result) {
    err << "vexa import: " << result.error << "\n";
    return 1;
  }
  session.DocumentOpened();
  if (!session.Save(output, error)) {
    err << "vexa import: " << error << "\n";
    return 1;
  }
  out << "imported " << result.pieces.size() << (result.pieces.size() == 1 ? " piece" : " pieces") << " from " << input
      << "\nwrote " << output << "\n";
  return 0;
}

int GVexaCommands::Render(const std::string& input, const std::string& svgFile, std::ostream& out, std::ostream& err) {
  GHostSession session;
  std::string error;
  if (!session.Load(input, error) ||
      !DrawDocument(session, svgFile, std::filesystem::path(input).filename().string(), error)) {
    err << "vexa render: " << error << "\n";
    return 1;
  }
  out << "wrote " << svgFile << "\n";
  return 0;
}

int GVexaCommands::Export(const std::string& input, const std::string& format, const std::string& dxfFile,
                          std::ostream& out, std::ostream& err) {
  GDxfLayout layout;
  // The format is checked first, so an unknown one is refused before the input is loaded.
  if (!GDxfExportFile::ParseLayout(format, layout)) {
    err << "vexa export: unknown format " << format << " (aama or astm)\n";
    return 1;
  }
  GHostSession session;
  std::string error;
  GDxfExportReport report;
  if (!session.Load(input, error) ||
      !GDxfExportFile::Export(session.Document(), layout, dxfFile, std::filesystem::path(input).stem().string(),
                              report, error)) {
    err << "vexa export: " << error << "\n";
    return 1;
  }
  // Skipped items are only reported: the exit status stays 0 as long as the export itself
  // succeeds.
  for (const std::string& skipped : report.skipped) err << "vexa export: skipped " << skipped << "\n";
  for (const std::string& file : report.written) out << "wrote " << file << "\n";
  return 0;
}
