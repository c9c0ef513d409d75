/*
 * Decodes sounds held in memory and checks the rate, channels and samples that come out, or the
 * reason given when none do. MP3 input comes from the asset folder, whole, cut or joined to
 * another, while wave() builds WAVE files field by field. decode() is the path to eng::decodeSound
 * for them all. The table of failures also goes through eng::soundDecodes, which must give the
 * same answer and the same reason.
 */
#include "engine/platform/sdl/sound_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/damaged_sound.h"
#include "tests/support/text_file.h"

namespace {

using harness::readFile;

const std::string kPack = CHAAT_SOURCE_DIR "/assets/";

// An empty optional means the bytes were refused; the reason then goes to `why` if the caller
// passed one.
std::optional<eng::SoundClip> decode(const std::string& bytes, std::string* why = nullptr) {
    return eng::decodeSound(eng::soundBytes(bytes), bytes.size(), why);
}

TEST(SoundDecoder, ThePacksSoundsDecodeWholeAtTheirOwnRateAndInMono) {
    const struct {
        const char* file;
        int rate;
        std::size_t frames;
    } kCases[] = {
        {"PlayButton.mp3", 22050, 3456},
        {"all star .mp3", 22050, 23040},
        {"MainSound.mp3", 24000, 768000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::optional<eng::SoundClip> clip = decode(readFile(kPack + c.file));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->rate, c.rate);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->frames(), c.frames);
        // One channel of 16-bit samples makes two bytes a frame.
        EXPECT_EQ(clip->bytes(), c.frames * 2);
    }
}

TEST(SoundDecoder, ADamagedTagLeavesTheSamplesAsTheyAre) {
    const std::optional<eng::SoundClip> intact = decode(readFile(kPack + "PlayButton.mp3"));
    const std::optional<eng::SoundClip> damaged = decode(harness::clickWithDamagedTag());
    ASSERT_TRUE(intact);
    ASSERT_TRUE(damaged);
    // Comparing the whole vectors also catches samples added or lost at either end.
    EXPECT_EQ(damaged->samples, intact->samples);
}

TEST(SoundDecoder, AFileCutShortGivesTheFramesItHolds) {
    const std::string click = readFile(kPack + "PlayButton.mp3");
    const std::optional<eng::SoundClip> half = decode(click.substr(0, click.size() / 2));
    ASSERT_TRUE(half);
    // At 22050 Hz an MP3 frame holds 576 samples, so the whole click's 3456 are six frames and the
    // 1728 here are three.
    EXPECT_EQ(half->frames(), 1728u);
}

// A WAVE file of 16-bit samples (or 8-bit ones), its chunks as given.
std::string wave(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                 const std::string& samples, bool formatFirst = true) {
    // The number's bytes are copied in the machine's own order, which matches WAVE's
    // low-byte-first order on a little-endian machine.
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // Bytes in one frame across all channels: 2 for 8-bit stereo, 4 for 16-bit stereo.
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    const std::string fmt = "fmt " + u32(16) + u16(format) + u16(channels) + u32(22050) +
                            u32(22050u * align) + u16(align) + u16(bits);
    const std::string data = "data" + u32(static_cast<std::uint32_t>(samples.size())) + samples;
    const std::string body = formatFirst ? fmt + data : data + fmt;
    // The RIFF size counts the four letters of WAVE and the chunks, but not the eight bytes before
    // them.
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + body.size())) + "WAVE" + body;
}

TEST(SoundDecoder, APcmWaveFileIsReadAsItsHeaderSays) {
    // The length is passed because the zero byte would otherwise end the string early.
    const std::string sixteen("\x10\x00\xf0\xff\x00\x40", 6);  // 16, -16, 16384
    std::optional<eng::SoundClip> clip = decode(wave(1, 1, 16, sixteen));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->rate, 22050);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{16, -16, 16384}));

    const std::string eight("\x80\x00\xff\x90", 4);  // two stereo frames
    clip = decode(wave(1, 2, 8, eight));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    // Eight-bit samples are unsigned around 128 and are widened as (byte - 128) * 256, so 0xff
    // becomes 127 * 256 = 32512 and 0x90 becomes 16 * 256 = 4096.
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{0, -32768, 32512, 4096}));

    // The data chunk says more than the file holds: the whole frames there are.
    std::string cut = wave(1, 2, 16, std::string(12, '\x01'));
    // Twelve bytes are three frames of four. Without the last three bytes, nine remain: two whole
    // frames and one stray byte that must not count.
    cut.resize(cut.size() - 3);
    clip = decode(cut);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 2u);
}

TEST(SoundDecoder, WhatDoesNotDecodeWholeIsNoSound) {
    const std::string click = readFile(kPack + "PlayButton.mp3");
    const std::string tune = readFile(kPack + "MainSound.mp3");
    std::string junk;
    // The bytes go up by 7 and wrap, so 0xff is followed by 0x06. An MPEG frame header needs
    // eleven set bits in a row at its start, and this run has none.
    for (int i = 0; i < 5000; ++i) junk += static_cast<char>(i * 7);
    // Each WAVE row departs from an accepted 16-bit mono file in one respect, so the reason it
    // gets can come from that alone.
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } kCases[] = {
        {"an empty file", "", "an empty file"},
        {"text", "this is not what the name says\n", "no audio in it"},
        {"bytes of no sound", junk, "no audio in it"},
        {"a tag and no audio", click.substr(0, 121), "no audio in it"},
        {"a 22.05 kHz click running on into a 24 kHz tune", click + tune.substr(0, 20000),
         "a part of it does not decode as MPEG audio"},
        {"a WAVE file of floating-point samples", wave(3, 1, 16, "abcd"),
         "a WAVE file that is not plain PCM"},
        {"a WAVE file of three channels", wave(1, 3, 16, "abcdef"),
         "a WAVE file with other than one or two channels"},
        {"a WAVE file of 24-bit samples", wave(1, 1, 24, "abcdef"),
         "a WAVE file with other than 8 or 16 bits a sample"},
        {"a WAVE file with its samples before its format", wave(1, 1, 16, "abcd", false),
         "WAVE samples before their format"},
        {"a WAVE file without samples", wave(1, 1, 16, ""), "a WAVE file without samples"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(decode(c.bytes, &why));
        EXPECT_EQ(why, c.why);
        // Cleared so that the second check has to write the reason itself and cannot pass on the
        // first one's text.
        why.clear();
        EXPECT_FALSE(eng::soundDecodes(eng::soundBytes(c.bytes), c.bytes.size(), &why));
        EXPECT_EQ(why, c.why) << "checked without keeping the samples";
    }
}

}  // namespace
