// The commands of the command-line host. Each writes what it made to `out` and its errors to
// `err`, and returns the process exit status: 0 when everything ran through, 1 otherwise.
#pragma once
#include <iosfwd>
#include <string>

// What `vexa run` is asked to do.
struct GRunOptions {
  std::string script;
  std::string input;      // the document to start from; the sample document when empty
  std::string output;     // where to save the result; nothing is saved when empty
  std::string svgFolder;  // the folder of draw and save events; the current folder when empty
  bool anyPath = false;   // draw and save events may name files outside that folder
};

class GVexaCommands {
 public:
  // Builds the sample document, draws it, plays the embedded demo script with its drawings
  // and saves the resulting document, all into the folder.
  static int Demo(const std::string& folder, std::ostream& out, std::ostream& err);
  // Plays the script on the document, drawing into the folder, then saves the result.
  static int Run(const GRunOptions& options, std::ostream& out, std::ostream& err);
  // Lists the registered tools, a line each: the command name and what the tool does.
  static int Tools(std::ostream& out);
  // Imports the pieces of an AAMA/ASTM DXF file (and its rule file beside it) into a new
  // document and saves it; the notes on what was skipped go to `err`.
  static int Import(const std::string& input, const std::string& output, std::ostream& out, std::ostream& err);
  // Draws the document into an SVG file.
  static int Render(const std::string& input, const std::string& svgFile, std::ostream& out, std::ostream& err);
  // Exports the document's pieces into a cutting-room DXF file; `format` is "aama" or "astm".
  static int Export(const std::string& input, const std::string& format, const std::string& dxfFile,
                    std::ostream& out, std::ostream& err);

 private:
  // Reads the whole file; false with a message (a folder is no file to read).
  static bool ReadText(const std::string& path, std::string& text, std::string& error);
};
