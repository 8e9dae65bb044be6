// Replacing a file: through symbolic links to their targets, never over what is no regular file
// or is write-protected, keeping owner and permissions, and removing the temporaries that a
// killed save left behind.
#include "io/GSafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// Each test gets a folder of its own, named after the process and the test. Entries() lists
// everything in it, so comparing that list at the end of a test also shows that Replace left no
// temporary behind.
class SafeFileTest : public testing::Test {
 protected:
  SafeFileTest() {
    dir = fs::temp_directory_path() / ("vexa-safe-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~SafeFileTest() override { fs::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::string Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary object that closes at the end of the statement, so the text is in
    // the file before the path is returned.
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }
  static std::string Read(const std::string& path) {
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
};

TEST_F(SafeFileTest, SymbolicLinksAreSavedThroughToTheirTargets) {
  const std::string target = Write("real.vxd", "old");
  fs::create_directories(dir / "sub");
  // A relative target counts from the folder of the link, here sub, and not from the working
  // directory. Replace therefore has to follow chained.vxd to sub/relative.vxd and from there to
  // real.vxd one folder up.
  fs::create_symlink("../real.vxd", dir / "sub" / "relative.vxd");
  fs::create_symlink(dir / "sub" / "relative.vxd", dir / "chained.vxd");
  std::string error;
  ASSERT_TRUE(GSafeFile::Replace(Path("chained.vxd"), "new", error)) << error;
  EXPECT_EQ(Read(target), "new");
  EXPECT_TRUE(fs::is_symlink(dir / "chained.vxd"));
  EXPECT_TRUE(fs::is_symlink(dir / "sub" / "relative.vxd"));
  // A link to a file not made yet makes that file.
  fs::create_symlink("later.vxd", dir / "dangling.vxd");
  ASSERT_TRUE(GSafeFile::Replace(Path("dangling.vxd"), "made", error)) << error;
  EXPECT_EQ(Read(Path("later.vxd")), "made");
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.vxd"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"chained.vxd", "dangling.vxd", "later.vxd", "real.vxd", "sub"}));
}

TEST_F(SafeFileTest, WhatIsNoRegularFileOrWriteProtectedIsRefusedUntouched) {
  // Opening a FIFO for writing waits until someone reads from it, so the refusal has to come
  // before any such open or the test would hang.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  fs::create_directories(dir / "folder");
  const std::string locked = Write("locked.vxd", "keep");
  // A rename needs write permission on the folder only, so the file's own mode would not stop it;
  // Replace has to look at the mode itself.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink("fifo", dir / "to-fifo");
  // The link points to itself, so following it never ends without a limit.
  fs::create_symlink("loop", dir / "loop");
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {{"fifo", "a FIFO, not replaced"},
                        {"to-fifo", "a FIFO, not replaced"},
                        {"folder", "a folder, not replaced"},
                        {"locked.vxd", "write-protected, not replaced"},
                        {"loop", "a symbolic link that goes on too long, not replaced"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(GSafeFile::Replace(Path(c.name), "new", error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  EXPECT_EQ(Read(locked), "keep");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"fifo", "folder", "locked.vxd", "loop", "to-fifo"}));
}

TEST_F(SafeFileTest, ReplacedFileKeepsItsPermissionsAndOwner) {
  const std::string path = Write("shared.vxd", "old");
  // Set explicitly, because the mode of a newly written file depends on the umask of the process.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // Root can give the file away; others keep their own file's owner and group.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  std::string error;
  ASSERT_TRUE(GSafeFile::Replace(path, "new", error)) << error;
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // The mask drops the file type and keeps the permission bits together with set-user-id,
  // set-group-id and sticky.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced by a rename, not rewritten in place
  EXPECT_EQ(Read(path), "new");
}

TEST_F(SafeFileTest, NextSaveRemovesTemporariesOfEndedProcessesOnly) {
  const pid_t child = ::fork();
  // _exit ends the child at once, without running the exit handlers or flushing the output buffers
  // that it copied from the test process.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  // Until it is waited for, an ended child still holds its process id and would look like a
  // running process.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string ended = "doc.vxd.tmp-" + std::to_string(child) + "-a1b2c3";
  // The parent of the test process serves as another process that is still running.
  const std::string running = "doc.vxd.tmp-" + std::to_string(::getppid()) + "-d4e5f6";
  const std::string own = "doc.vxd.tmp-" + std::to_string(::getpid()) + "-g7h8i9";
  // Carries the ended process id but belongs to another document, so saving doc.vxd must leave it
  // alone.
  const std::string otherFile = "other.vxd.tmp-" + std::to_string(child) + "-a1b2c3";
  for (const std::string& name : {ended, running, own, otherFile, std::string("doc.vxd.tmp-notes")}) Write(name, "x");
  std::string error;
  ASSERT_TRUE(GSafeFile::Replace(Path("doc.vxd"), "saved", error)) << error;
  // Of the five files written, only `ended` is gone: the others belong to a running process, to
  // this process or to another document, or have no process id in the name.
  std::vector<std::string> expected{"doc.vxd", running, own, "doc.vxd.tmp-notes", otherFile};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
}
}  // namespace
