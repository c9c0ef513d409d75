// Damaged picture files through the decoders the game draws with: each gives an empty
// picture, at once, whatever is wrong with it.
#include "engine/platform/sdl/sdl_image_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_media.h"
#include "tests/support/png_bytes.h"
#include "tests/support/watchdog.h"

namespace {

namespace fs = std::filesystem;
const std::string kData = CHAAT_TEST_DATA "/engine/";

// Gives each test a temporary folder, named with the process id so that test programs running side
// by side do not share one.
class PictureDecoding : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("chaat-pictures-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::unique_ptr<eng::Media> media_ = eng::createSdlMedia();
    fs::path dir_;
};

TEST_F(PictureDecoding, AFileCutInsideAChunkGivesNoPicture) {
    // Fails a decoder that hangs instead of giving up; it must exist before the call it guards.
    Watchdog watchdog("decoding a picture cut inside a chunk");
    EXPECT_TRUE(media_->decodeImage(kData + "chunk_past_end.png").empty());
}

TEST_F(PictureDecoding, AbsurdDimensionsGiveNoPictureAndAllocateNothingForThem) {
    // 100000 x 100000 pixels with a good header CRC: 40 GB to a decoder that believed it.
    EXPECT_TRUE(media_->decodeImage(kData + "huge_dimensions.png").empty());
}

TEST_F(PictureDecoding, EveryCutOfARealPictureGivesNothingButTheWholeGivesAll) {
    const png_bytes::Bytes whole = png_bytes::read(CHAAT_SOURCE_DIR "/assets/Hand.png");
    Watchdog watchdog("decoding every cut of Hand.png");
    // Lengths run from 0, an empty input, to one byte short of the whole file. The uncut bytes are
    // decoded after the loop, which shows that the empty results come from the cuts and not from
    // the picture.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_TRUE(eng::decodeImageBytes(png_bytes::prefix(whole, length)).empty()) << length;
    }
    EXPECT_FALSE(eng::decodeImageBytes(whole).empty());
}

TEST_F(PictureDecoding, AFolderOrAPipeByThePicturesNameGivesNoPicture) {
    fs::create_directory(path("Folder.png"));
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a decoder that simply opened it would wait forever.
    ASSERT_EQ(::mkfifo(path("Pipe.png").c_str(), 0600), 0);
    Watchdog watchdog("decoding a pipe named like a picture");
    EXPECT_TRUE(media_->decodeImage(path("Folder.png")).empty());
    EXPECT_TRUE(media_->decodeImage(path("Pipe.png")).empty());
}

}  // namespace
