/*
 * Exercises a size-limited file reader on real files in a temporary directory that is made before
 * each test and removed after it. One test covers content that comes back whole, the other paths
 * that give no value at all.
 */
#include "engine/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/watchdog.h"

namespace {

namespace fs = std::filesystem;

class RegularFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("chaat-file-bytes-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(RegularFile, ReadsAWholeFileUpToItsLimit) {
    std::ofstream(path("ten.txt")) << "0123456789";
    EXPECT_EQ(eng::readRegularFile(path("ten.txt"), 10), "0123456789");
    EXPECT_FALSE(eng::readRegularFile(path("ten.txt"), 9)) << "one byte over the limit";
    std::ofstream(path("empty.txt")).close();
    EXPECT_EQ(eng::readRegularFile(path("empty.txt"), 10), "");
    fs::create_symlink(path("ten.txt"), path("link.txt"));
    EXPECT_EQ(eng::readRegularFile(path("link.txt"), 10), "0123456789") << "through a link";
}

TEST_F(RegularFile, ReadsNothingThatIsNotAFileOfItsOwnName) {
    fs::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    std::ofstream(path("a")) << "the short name";
    Watchdog watchdog("reading a pipe");
    // The last name is "a", a zero byte, then "fter": as a C string it ends at "a", which exists,
    // so a reader that passed it on unchecked would return that file's text.
    for (const std::string& bad :
         {path("missing"), path("folder"), path("pipe"), std::string("/dev/zero"),
          path("a") + std::string(1, '\0') + "fter"}) {
        EXPECT_FALSE(eng::readRegularFile(bad, 1 << 20)) << bad;
    }
}

}  // namespace
