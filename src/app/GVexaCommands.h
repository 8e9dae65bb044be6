// The commands of the command-line host. Each writes what it made to `out` and its errors to
// `err`, and returns the process exit status: 0 when everything ran through, 1 otherwise.
#pragma once
#include <iosfwd>
#include <string>

class GVexaCommands {
 public:
  // Builds the sample document, draws it, plays the embedded demo script with its drawings
  // and saves the resulting document, all into the folder.
  static int Demo(const std::string& folder, std::ostream& out, std::ostream& err);
  // Plays the script on the document read from `input` (the sample document when empty),
  // drawing into `svgFolder` (the current folder when empty), then saves to `output` if set.
  static int Run(const std::string& script, const std::string& input, const std::string& output,
                 const std::string& svgFolder, std::ostream& out, std::ostream& err);
  // Draws the document into an SVG file.
  static int Render(const std::string& input, const std::string& svgFile, std::ostream& out, std::ostream& err);

 private:
  // Reads the whole file; false with a message.
  static bool ReadText(const std::string& path, std::string& text, std::string& error);
};
