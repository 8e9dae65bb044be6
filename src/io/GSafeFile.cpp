/*
 * Replace writes the new bytes to a temporary file beside the target and renames it over the
 * target only after writing, attributes, sync and close have all succeeded; a failure before that
 * leaves the old file as it was. Links are followed first, so a link stays and the file it leads
 * to is replaced. Temporary names carry the process id, by which a later save recognises
 * leftovers. ReadStart stands apart and only reads.
 */
#include "io/GSafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the system's own bound on a path's symbolic links

std::string SystemError(const std::string& path, const char* what) {
  return path + ": " + what + ": " + std::strerror(errno);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  // Reached only when FollowLinks gave up after kMaxLinks steps, as it otherwise resolves links.
  if (S_ISLNK(mode)) return "a symbolic link that goes on too long";
  return "not a regular file";
}

// write may take only part of the bytes, so the loop goes on from `done`; a call interrupted by a
// signal is repeated.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string TemporaryPrefix(const std::string& name) { return name + ".tmp-"; }

// True for "PID-XXXXXX" of a process that has ended.
bool IsStale(const std::string& suffix) {
  const size_t dash = suffix.find('-');
  // The six characters of mkstemp must follow the dash: "4321-aB3dE9" has its dash at 4 and size
  // 11.
  if (dash == 0 || dash == std::string::npos || suffix.size() != dash + 7) return false;
  if (suffix.find_first_not_of("0123456789") != dash) return false;
  char* end = nullptr;
  const long pid = std::strtol(suffix.c_str(), &end, 10);
  if (pid <= 0 || pid == ::getpid()) return false;
  // Signal 0 sends nothing and only tests the process. Only ESRCH means it is gone; EPERM means it
  // runs under another user, so its file stays.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporary files that killed saves of `name` left in `folder`.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.rfind(prefix, 0) != 0 || !IsStale(entry.substr(prefix.size()))) continue;
    std::error_code ignored;
    if (it->symlink_status(ignored).type() == fs::file_type::regular) fs::remove(it->path(), ignored);
  }
}

// Permissions for a new file: the usual ones under the process's mask.
mode_t NewFileMode() {
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Refuses a target that exists and may not be replaced; `existing` tells whether it exists.
bool CheckTarget(const std::string& target, struct stat& st, bool& existing, std::string& error) {
  // lstat does not follow links, so a link still left at the target is refused below as not
  // regular.
  existing = ::lstat(target.c_str(), &st) == 0;
  if (!existing) {
    if (errno == ENOENT) return true;
    error = SystemError(target, "cannot open");
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = target + ": " + KindOf(st.st_mode) + ", not replaced";
    return false;
  }
  // A rename needs write permission on the folder, not on the file, so a read-only file would be
  // replaced without this test. The mode bits are tested too because access lets root pass.
  if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
    error = target + ": write-protected, not replaced";
    return false;
  }
  return true;
}

// Gives the temporary file the permissions, and for a replaced file the owner and group, the
// target has.
bool TakeOverAttributes(int fd, bool existing, const struct stat& target) {
  // mkstemp creates the file with mode 0600, so a new file needs its usual permissions set as
  // well.
  if (::fchmod(fd, existing ? (target.st_mode & 07777) : NewFileMode()) != 0) return false;
  if (!existing) return true;
  struct stat own {};
  if (::fstat(fd, &own) != 0) return false;
  // No fchown when nothing differs, as an ordinary user may not give files away. If a needed
  // change fails, the save fails.
  if (own.st_uid == target.st_uid && own.st_gid == target.st_gid) return true;
  // After a change of owner the system may clear the set-id bits: set the mode again.
  return ::fchown(fd, target.st_uid, target.st_gid) == 0 && ::fchmod(fd, target.st_mode & 07777) == 0;
}
}  // namespace

std::string GSafeFile::FollowLinks(const std::string& path) {
  fs::path current(path);
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    // A missing path is no link and is returned too, so a dangling link leads to the file to be
    // created.
    if (!fs::is_symlink(fs::symlink_status(current, ec))) return current.string();
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) return current.string();
    // A relative link counts from its own folder: /data/a pointing to ../b gives /data/../b.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current.string();
}

std::string GSafeFile::ReadStart(const std::string& path, std::size_t count) {
  struct stat st {};
  // Tested before opening, since opening a FIFO would wait for a writer.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::string();
  std::ifstream in(path, std::ios::binary);
  std::string start(count, '\0');
  in.read(start.data(), static_cast<std::streamsize>(count));
  // A file shorter than `count` gives only the bytes it has.
  start.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  return start;
}

bool GSafeFile::Replace(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string target = FollowLinks(path);
  struct stat st {};
  bool existing = false;
  if (!CheckTarget(target, st, existing, error)) return false;
  const fs::path targetPath(target);
  const fs::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : fs::path(".");
  const std::string name = targetPath.filename().string();
  RemoveStaleTemporaries(folder, name);
  // In the target's folder because rename cannot cross file systems. mkstemp replaces the X's in
  // this string, so it then holds the real name.
  std::string temporary = (folder / (TemporaryPrefix(name) + std::to_string(::getpid()) + "-XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = SystemError(temporary, "cannot create");
    return false;
  }
  // The sync comes before the rename, so that the target's name is not moved to data still waiting
  // to be written. errno is saved next, as close may change it.
  bool written = WriteAll(fd, bytes) && TakeOverAttributes(fd, existing, st) && ::fsync(fd) == 0;
  int failure = written ? 0 : errno;
  // close runs in either case; its error counts only if nothing failed earlier.
  if (::close(fd) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (!written) {
    errno = failure;
    error = SystemError(temporary, "cannot write");
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    // The message is built before unlink, which may change errno.
    error = SystemError(target, "cannot replace");
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}
