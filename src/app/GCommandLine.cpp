/*
 * Declares the subcommands with their options, parses the arguments against them and hands the
 * values to one GVexaCommands call. The parser is bound by reference to local strings and to the
 * run options, which receive their values during the parse and are read after it. A new subcommand
 * therefore needs both a declaration before the parse and a branch in the dispatch at the end.
 */
#include "app/GCommandLine.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/GVexaCommands.h"

namespace {
// An option given as "" names no file: an error rather than a silent default.
const CLI::Validator NotEmpty(
    [](std::string& value) { return value.empty() ? std::string("an empty name names no file") : std::string(); },
    "", "NotEmpty");
}  // namespace

int GCommandLine::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app("vexa: the command-line host of the pattern-making tools", "vexa");
  // Exactly one subcommand must be given, so a bare call is a usage error and the dispatch below
  // can rely on one having been parsed.
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("vexa ") + VEXA_VERSION);

  // The value must be set before capture_default_str() copies it into the help text; it stays in
  // force when --out is not given.
  std::string demoFolder = "out/demo";
  CLI::App* demo = app.add_subcommand("demo", "Build the sample document, play the demo script, write drawings");
  demo->add_option("--out", demoFolder, "Folder for the drawings and the resulting document")
      ->capture_default_str()
      ->check(NotEmpty);

  GRunOptions options;
  CLI::App* run = app.add_subcommand("run", "Play an event script on a document");
  run->add_option("SCRIPT", options.script, "Event script (see docs/event-scripts.md)")->required()->check(NotEmpty);
  run->add_option("--in", options.input, "Document to start from (default: the sample document)")->check(NotEmpty);
  run->add_option("--out", options.output, "Where to save the resulting document")->check(NotEmpty);
  run->add_option("--svg", options.svgFolder, "Folder for the files of draw and save events (default: current folder)")
      ->check(NotEmpty);
  run->add_flag("--any-path", options.anyPath, "Let draw and save events write outside the --svg folder");

  std::string document, svgFile;
  CLI::App* render = app.add_subcommand("render", "Draw a document into an SVG file");
  render->add_option("DOC", document, "Document to draw")->required()->check(NotEmpty);
  render->add_option("--svg", svgFile, "SVG file to write")->required()->check(NotEmpty);

  std::string exportDocument, exportFile, exportFormat;
  CLI::App* exportCommand = app.add_subcommand("export", "Export a document's pieces into a cutting-room DXF file");
  exportCommand->add_option("DOC", exportDocument, "Document to export")->required()->check(NotEmpty);
  exportCommand->add_option("OUT", exportFile, "DXF file to write")->required()->check(NotEmpty);
  // IsMember turns down any other word during the parse, so Export receives one of these two.
  exportCommand->add_option("--format", exportFormat, "aama (base size and rule file) or astm (every size)")
      ->required()
      ->check(CLI::IsMember({"aama", "astm"}));

  std::string importFile, importedDocument;
  CLI::App* import = app.add_subcommand("import", "Import the pieces of an AAMA/ASTM DXF file into a new document");
  import->add_option("IN", importFile, "DXF file to import (its grade rules from IN.rul beside it, when there is one)")
      ->required()
      ->check(NotEmpty);
  import->add_option("--out", importedDocument, "Document to write")->required()->check(NotEmpty);

  CLI::App* tools = app.add_subcommand("tools", "List the registered tools, a line each");

  // The parser reports help and the version by exceptions too, so this catch is not for errors
  // alone.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err) == 0 ? 0 : 1;  // help is a success, any usage error status 1
  }
  if (demo->parsed()) return GVexaCommands::Demo(demoFolder, out, err);
  if (run->parsed()) return GVexaCommands::Run(options, out, err);
  if (tools->parsed()) return GVexaCommands::Tools(out);
  if (exportCommand->parsed()) return GVexaCommands::Export(exportDocument, exportFormat, exportFile, out, err);
  if (import->parsed()) return GVexaCommands::Import(importFile, importedDocument, out, err);
  // With one subcommand required and the other five tested above, what remains is render.
  return GVexaCommands::Render(document, svgFile, out, err);
}
