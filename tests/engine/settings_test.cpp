/*
 * Checks eng::Settings over a real file in the scratch folder: what is written, what is read back,
 * and when a change counts as unwritten. Each test opens the file through eng::openSettingsFile,
 * and values reach the disk on flush(). Damaged input is expected to fall back to the caller's
 * default, line by line.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine_fixture.h"
#include "tests/support/text_file.h"

using harness::readFile;

namespace {

void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller opens the file.
    std::ofstream(p) << text;
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, ValuesSurviveAFlush) {
    const auto path = scratch / "settings.txt";
    std::filesystem::create_directories(scratch);
    {
        eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
        EXPECT_TRUE(s.getBool("SoundOn", true));
        s.setBool("SoundOn", false);
        s.setBool("Hints", true);
        ASSERT_TRUE(s.flush());
    }
    // Keys are stored in sorted order, not in the order they were set.
    EXPECT_EQ(readFile(path.string()), "Hints=true\nSoundOn=false\n");
    eng::Settings again(eng::openSettingsFile(path.string()), eng::trace());
    EXPECT_FALSE(again.getBool("SoundOn", true));
    EXPECT_TRUE(again.getBool("Hints"));
    // The fixture's own scene lines are left out. What remains also shows that reading values and
    // opening the file again trace nothing.
    std::vector<harness::Json> written;
    for (const harness::TraceLine& line : trace.all())
        if (line.ev() != "scene") written.push_back(line.event());
    EXPECT_EQ(written,
              (std::vector<harness::Json>{R"({"ev":"setting","key":"SoundOn","value":false})"_json,
                                          R"({"ev":"setting","key":"Hints","value":true})"_json,
                                          R"({"ev":"settings-flush"})"_json}));
}

TEST_F(SettingsTest, DamagedFilesReadAsDefaultsAndKeepTheirGoodLines) {
    struct Case {
        const char* what;
        bool present;
        std::string text;
        bool soundOn;
    } cases[] = {
        {"missing", false, "", true},
        {"empty", true, "", true},
        {"binary junk", true, std::string("\x00\xff\x13=\n\x80", 6), true},
        {"bad value", true, "SoundOn=maybe\n", true},
        {"no key", true, "=false\n", true},
        {"good line among bad", true, "garbage\nSoundOn=false\r\nmore=", false},
        {"cut off mid-line", true, "SoundOn=fal", true},
    };
    for (const Case& c : cases) {
        const auto path = scratch / "damaged.txt";
        // All rows share one path, so what an earlier row left is removed first; otherwise a
        // missing file would not be missing.
        std::filesystem::remove(path);
        if (c.present) writeFile(path, c.text);
        eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
        EXPECT_EQ(s.getBool("SoundOn", true), c.soundOn) << c.what;
    }
}

TEST_F(SettingsTest, OnlyAChangeNotYetStoredIsUnwritten) {
    const auto path = scratch / "unwritten" / "settings.txt";
    writeFile(path, "SoundOn=true\n");
    eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
    EXPECT_FALSE(s.unwritten()) << "as read";
    s.setBool("SoundOn", true);
    EXPECT_FALSE(s.unwritten()) << "the value it had";
    s.setBool("SoundOn", false);
    EXPECT_TRUE(s.unwritten()) << "a new value";
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(s.unwritten()) << "stored";
    // False is stored as a value of its own: a key the file lacks is a change even then.
    s.setBool("Hints", false);
    EXPECT_TRUE(s.unwritten()) << "a new key";
    // A file that cannot be written leaves the change unwritten.
    std::filesystem::remove(path);
    // A folder with something in it now has the file's name, so it can be neither opened for
    // writing nor replaced by a file. The old file had to go first, since a folder cannot be made
    // over it.
    std::filesystem::create_directories(path / "in the way");
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(s.unwritten()) << "after a failed flush";
}

}  // namespace
