// Event scripts built into the binary, so that `vexa demo` runs from any folder.
#pragma once

class GEmbeddedScripts {
 public:
  // The text of examples/demo.vxs as it was when the binary was built.
  static const char* DemoScript();
};
