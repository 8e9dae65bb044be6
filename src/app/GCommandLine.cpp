#include "app/GCommandLine.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/GVexaCommands.h"

int GCommandLine::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app("vexa: the command-line host of the pattern-making tools", "vexa");
  app.require_subcommand(1);

  std::string demoFolder = "out/demo";
  CLI::App* demo = app.add_subcommand("demo", "Build the sample document, play the demo script, write drawings");
  demo->add_option("--out", demoFolder, "Folder for the drawings and the resulting document")->capture_default_str();

  std::string script, input, output, svgFolder;
  CLI::App* run = app.add_subcommand("run", "Play an event script on a document");
  run->add_option("SCRIPT", script, "Event script (see docs/event-scripts.md)")->required();
  run->add_option("--in", input, "Document to start from (default: the sample document)");
  run->add_option("--out", output, "Where to save the resulting document");
  run->add_option("--svg", svgFolder, "Folder for the files of draw and save events (default: current folder)");

  std::string document, svgFile;
  CLI::App* render = app.add_subcommand("render", "Draw a document into an SVG file");
  render->add_option("DOC", document, "Document to draw")->required();
  render->add_option("--svg", svgFile, "SVG file to write")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err);
  }
  if (demo->parsed()) return GVexaCommands::Demo(demoFolder, out, err);
  if (run->parsed()) return GVexaCommands::Run(script, input, output, svgFolder, out, err);
  return GVexaCommands::Render(document, svgFile, out, err);
}
