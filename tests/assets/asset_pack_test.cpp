/*
 * Holds the shipped asset folder to its two manifests and to what the layout and effects expect of
 * it, then tries the checker on packs that are broken on purpose. The first tests read the real
 * folder and change nothing. The DamagedPack tests work on a small temporary copy with its own
 * manifest: they damage a file or a manifest row, run checkAssets, and compare its result and
 * report text. Counts and line numbers expected in those reports follow from the five files that
 * SetUp copies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/particle_system.h"
#include "engine/platform/sdl/sdl_asset_probe.h"
#include "engine/platform/sdl/sdl_media.h"
#include "player/asset_check.h"
#include "tests/support/damaged_sound.h"
#include "tests/support/png_bytes.h"
#include "tests/support/watchdog.h"

namespace fs = std::filesystem;

namespace {

const std::string kPack = std::string(CHAAT_SOURCE_DIR) + "/assets";
const std::string kManifest = kPack + "/manifest.tsv";
const std::string kData = std::string(CHAAT_TEST_DATA) + "/engine/";
// Files of the pack that nothing plays yet, listed apart so that the game's list stays the
// list of what it loads.
const std::string kUnplayed = kPack + "/manifest-unplayed.tsv";

// The names from both manifests in one set, so a name listed twice counts once. A row without a
// tab is taken whole, because find then returns npos.
std::set<std::string> listedFiles() {
    std::set<std::string> files;
    for (const std::string& manifest : {kManifest, kUnplayed}) {
        std::ifstream in(manifest);
        std::string line;
        // Reads the header away, or its first column title would be taken for a file name.
        std::getline(in, line);  // header
        while (std::getline(in, line)) files.insert(line.substr(0, line.find('\t')));
    }
    return files;
}

TEST(AssetPack, EveryFileOfTheManifestDecodesWithTheGamesLoaders) {
    for (const std::string& manifest : {kManifest, kUnplayed}) {
        SCOPED_TRACE(manifest);
        std::ostringstream out;
        const int result = checkAssets(kPack, manifest, out);
        EXPECT_EQ(result, 0) << out.str();
        EXPECT_EQ(out.str().find("different size"), std::string::npos) << out.str();
    }
}

TEST(AssetPack, ManifestListsExactlyTheFilesThatShip) {
    // Comparing the two sets catches both kinds of drift: a file in the folder that no manifest
    // lists, and a listed name with no file.
    const std::set<std::string> listed = listedFiles();
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(kPack)) {
        const std::string name = entry.path().filename().string();
        // The icons folder holds the web page's icons, which the game never loads.
        if (name == "manifest.tsv" || name == "manifest-unplayed.tsv" || name == "README.md" ||
            name == "icons" || name.rfind("LICENSE-", 0) == 0)
            continue;
        shipped.insert(name);
    }
    EXPECT_EQ(listed, shipped);
}

TEST(AssetPack, EveryTaskPopUpHasItsTextSpoken) {
    const std::set<std::string> listed = listedFiles();
    for (const char* file :
         {"say_add_ingredients.mp3", "say_choose_flavour.mp3", "say_tap_to_eat.mp3"})
        EXPECT_EQ(listed.count(file), 1u) << file;
}

TEST(AssetPack, PicturesThatChildrenArePlacedOnHaveTheirLayoutSize) {
    struct Case {
        const char* file;
        float width, height;
    };
    // Children sit at these parents' middles, so the sizes are part of the layout.
    constexpr Case kCases[] = {
        {"Bowl_pan1.png", 380, 280},    {"Alert_Task.png", 458, 292}, {"Timer.png", 130, 60},
        {"Bowl_Big_1.png", 380, 270},   {"BG_1.png", 1136, 640},      {"Dummy_1_1.png", 60, 60},
        {"Water_Bowl_1.png", 230, 160}, {"Bowl_2_1.png", 230, 130},   {"Puri_sev2.png", 340, 150},
    };
    for (const Case& c : kCases) {
        std::string why;
        eng::Size size;
        // Stops the test at a picture that cannot be probed, as its size would mean nothing in the
        // comparison that follows.
        ASSERT_TRUE(eng::probeAsset(kPack + "/" + c.file, &why, &size)) << c.file << ": " << why;
        EXPECT_EQ(size, (eng::Size{c.width, c.height})) << c.file;
    }
}

TEST(AssetPack, BurstsEndAndTheMenuBubblesNeverDo) {
    struct Case {
        const char* file;
        float minDuration, maxDuration;  // -1 for an endless emitter
    };
    // Equal bounds of -1 demand exactly an endless emitter, while a burst that became endless
    // would fall below its minimum: -1 is less than the 1.0 asked of flour.plist.
    constexpr Case kCases[] = {
        {"explosion_0.plist", 0.05f, 0.3f}, {"Bg_Particle.plist", -1.0f, -1.0f},
        {"flour.plist", 1.0f, 4.8f},        {"Suji.plist", 1.0f, 4.8f},
        {"Marchu2.plist", 1.0f, 4.8f},
    };
    const std::unique_ptr<eng::Media> media = eng::createSdlMedia();
    for (const Case& c : kCases) {
        const eng::ParticleConfig config = eng::loadParticleConfig(kPack + "/" + c.file, *media);
        ASSERT_TRUE(config.valid()) << c.file;
        EXPECT_FALSE(config.textureImage.empty()) << c.file << " has no embedded picture";
        EXPECT_GE(config.duration, c.minDuration) << c.file;
        EXPECT_LE(config.duration, c.maxDuration) << c.file;
    }
}

// A small copy of the pack, one file of each kind, that a test can damage.
class DamagedPack : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named after the running test, so different tests run side by side do not
        // share a copy.
        dir_ = fs::temp_directory_path() /
               ("chaat-assets-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since copy_file fails when the target
        // already exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The stream closes as SetUp returns, so the manifest is complete on disk before a test
        // reads or extends it.
        std::ofstream manifest(dir_ / "manifest.tsv");
        manifest << "file\tkind\twidth\theight\tdescription\n";
        for (const char* file : kFiles) {
            fs::copy_file(kPack + "/" + file, dir_ / file);
            manifest << file << "\t-\t\t\tcopy\n";
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Gives back the result of checkAssets, 0 for a clean pack and 1 when there is a problem, and
    // replaces the contents of report with this run's output.
    int check(std::string* report) {
        std::ostringstream out;
        const int result = checkAssets(dir_.string(), (dir_ / "manifest.tsv").string(), out);
        *report = out.str();
        return result;
    }

    static constexpr const char* kFiles[] = {"Hand.png", "explosion_0.plist", "all star .mp3",
                                             "ARLRDBD_0.TTF", "BT_Eat Again.png"};
    fs::path dir_;
};

// The baseline for the other tests: if the untouched copy failed, their reports would say nothing
// about the damage they do.
TEST_F(DamagedPack, AnIntactCopyPasses) {
    std::string report;
    EXPECT_EQ(check(&report), 0) << report;
}

TEST_F(DamagedPack, EachDamagedFileIsReportedByNameAndOnlyIt) {
    struct Case {
        const char* file;
        enum { Truncate, Remove, Garble, CutInsideAChunk, HugeHeader, Folder, Inflates } damage;
        // Searched for as a part of the report, so a text may break off early: "(not a file" also
        // matches "(not a file but a folder".
        const char* expected;
    };
    const Case kCases[] = {
        {"Hand.png", Case::Truncate, "cannot decode: Hand.png"},
        {"BT_Eat Again.png", Case::Remove, "missing: BT_Eat Again.png"},
        {"all star .mp3", Case::Garble, "cannot decode: all star .mp3"},
        {"explosion_0.plist", Case::Garble, "cannot decode: explosion_0.plist"},
        {"ARLRDBD_0.TTF", Case::Truncate, "cannot decode: ARLRDBD_0.TTF"},
        {"Hand.png", Case::CutInsideAChunk,
         "cannot decode: Hand.png (not a decodable picture: a chunk runs past the end"},
        {"BT_Eat Again.png", Case::HugeHeader, "cannot decode: BT_Eat Again.png"},
        {"Hand.png", Case::Folder, "cannot decode: Hand.png (not a file but a folder"},
        {"explosion_0.plist", Case::Folder, "cannot decode: explosion_0.plist (not a file"},
        {"all star .mp3", Case::Folder, "cannot decode: all star .mp3 (not a file"},
        {"Hand.png", Case::Inflates, "cannot decode: Hand.png (not a decodable picture)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        // Rebuilds the copy by hand for every case, so damage from the case before cannot show up
        // in this one's report. The last copy is removed by the framework's own TearDown.
        TearDown();
        SetUp();
        const fs::path target = dir_ / c.file;
        switch (c.damage) {
            case Case::Remove:
                fs::remove(target);
                break;
            case Case::Truncate:
                fs::resize_file(target, fs::file_size(target) / 3);
                break;
            case Case::Garble:
                // The temporary stream closes at the end of this statement, so the text is on disk
                // before the check runs.
                std::ofstream(target, std::ios::trunc) << "this is not what the name says\n";
                break;
            case Case::CutInsideAChunk:
                // The prepared broken picture takes over the name of an intact one, so the
                // manifest needs no change.
                png_bytes::write(target, png_bytes::read(kData + "chunk_past_end.png"));
                break;
            case Case::HugeHeader:
                png_bytes::write(target, png_bytes::read(kData + "huge_dimensions.png"));
                break;
            case Case::Folder:
                // The file has to go first, because create_directory does not replace a file of
                // the same name.
                fs::remove(target);
                fs::create_directory(target);
                break;
            case Case::Inflates:  // 1 x 1, and rows of eight gigabytes packed into 11 MB
                // The braces make the shift happen in std::size_t; a plain int could not hold 8 <<
                // 30, which is 8,589,934,592.
                png_bytes::write(
                    target, png_bytes::withData(png_bytes::withSize(png_bytes::read(target), 1, 1),
                                                png_bytes::deflatedZeros(std::size_t{8} << 30)));
                break;
        }
        std::string report;
        // Made after the damage is done, so the time spent building the large picture falls
        // outside it.
        Watchdog watchdog(std::string("checking a damaged ") + c.file);
        EXPECT_EQ(check(&report), 1);
        EXPECT_NE(report.find(c.expected), std::string::npos) << report;
        // The leading ": " matches the way problems are written, as in "missing: Hand.png", so
        // this asks that no other file be reported as one.
        for (const char* other : kFiles) {
            // Compared as strings, since == on two const char pointers would compare addresses.
            if (std::string(other) != c.file) {
                EXPECT_EQ(report.find(std::string(": ") + other), std::string::npos) << report;
            }
        }
    }
}

TEST_F(DamagedPack, AClickWithADamagedTagIsCheckedByTheGamesOwnDecoderWithoutACrash) {
    // Only a tag is damaged: the game decodes the sound itself and plays it.
    harness::writeClickWithDamagedTag((dir_ / "PlayButton.mp3").string());
    // Appended to the five rows from SetUp, which is why the report is expected to speak of 6
    // files.
    std::ofstream(dir_ / "manifest.tsv", std::ios::app) << "PlayButton.mp3\tmp3\t\t\tclick\n";
    std::string report;
    Watchdog watchdog("checking a click with a damaged tag");
    EXPECT_EQ(check(&report), 0) << report;
    EXPECT_NE(report.find("all 6 files present and readable"), std::string::npos) << report;
}

TEST_F(DamagedPack, AMalformedOrMissingManifestFailsWithoutACrash) {
    std::ofstream(dir_ / "manifest.tsv", std::ios::app) << "just-a-name-without-a-kind\n";
    std::string report;
    EXPECT_EQ(check(&report), 1);
    EXPECT_NE(report.find("manifest line 7 is malformed"), std::string::npos) << report;

    // The folder itself is intact here and only the manifest path leads nowhere, which must give
    // the same result of 1 as a bad file.
    std::ostringstream out;
    EXPECT_EQ(checkAssets(dir_.string(), (dir_ / "no-such-manifest.tsv").string(), out), 1);
    EXPECT_NE(out.str().find("cannot read the manifest"), std::string::npos);
}

TEST_F(DamagedPack, ANameWithANulByteIsReportedAndTheRestStillChecked) {
    // Joined from pieces because a single literal "Hand\0.png" would be cut at the NUL when turned
    // into a string, leaving just "Hand".
    const std::string name = std::string("Hand") + '\0' + ".png";
    std::ofstream(dir_ / "manifest.tsv", std::ios::app) << name << "\tpng\t1\t1\tx\n";
    std::string report;
    EXPECT_EQ(check(&report), 1);
    EXPECT_NE(report.find("cannot decode: Hand\\x00.png (a name with a NUL byte in it)"),
              std::string::npos)
        << report;
    // One problem among 6 shows that the bad name did not end the run: the five intact files were
    // still counted and passed.
    EXPECT_NE(report.find("1 problem(s) among 6 files"), std::string::npos) << report;
}

TEST_F(DamagedPack, APictureOfAnotherSizeThanTheManifestGivesIsAProblem) {
    // Truncating replaces the manifest from SetUp with two rows. The three copied files it no
    // longer lists are not counted, hence "among 2 files" below.
    std::ofstream manifest(dir_ / "manifest.tsv", std::ios::trunc);
    manifest << "file\tkind\twidth\theight\tdescription\nHand.png\tpng\t10\t20\tx\n"
             << "BT_Eat Again.png\tpng\t\t\tno size given\n";
    // Closed by hand because the stream lives to the end of the test, and the check would
    // otherwise read the file while text may still sit in the buffer.
    manifest.close();
    std::string report;
    EXPECT_EQ(check(&report), 1) << report;
    EXPECT_NE(report.find("different size: Hand.png is 110 x 130, the manifest says 10 x 20"),
              std::string::npos)
        << report;
    // A row without a size is no claim to compare with, so this picture must not appear in the
    // report.
    EXPECT_EQ(report.find("BT_Eat Again.png"), std::string::npos) << report;
    EXPECT_NE(report.find("1 problem(s) among 2 files"), std::string::npos) << report;
}

}  // namespace
