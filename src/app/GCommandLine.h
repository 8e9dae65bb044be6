// The command line of `vexa`: the demo, run and render commands with their options and help.
#pragma once
#include <iosfwd>

class GCommandLine {
 public:
  // Parses the arguments and runs the command; returns the process exit status.
  static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};
