// Replaces the contents of a file without risking what was there: the bytes go to a temporary
// file beside the target, which is flushed and renamed over it, so that a failed or killed
// save leaves the old file whole. A symbolic link is saved through to the file it names;
// a target that is not a regular file (a folder, a FIFO, a device) or is write-protected is
// refused; a replaced file keeps its owner, group and permissions. Temporary files are named
// NAME.tmp-PID-XXXXXX: one whose process has ended is a leftover of a killed save, and the
// next save of NAME removes it.
#pragma once
#include <string>

class GSafeFile {
 public:
  // False with a message that names the file and the reason.
  static bool Replace(const std::string& path, const std::string& bytes, std::string& error);
  // The file the path finally names: symbolic links followed (relative ones from the folder
  // of the link), up to a bound; the path itself when it is no link. The file need not exist.
  static std::string FollowLinks(const std::string& path);
  // Up to `count` bytes from the start of the regular file at `path` (empty when it does not
  // exist or cannot be read).
  static std::string ReadStart(const std::string& path, std::size_t count);
};
