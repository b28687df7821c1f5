/*
 * Reads audio files back, whole and by header alone, and checks that the two readings agree on
 * their sizes. The WAV files are written here from a known signal, so their samples can be
 * compared one by one; the Ogg Vorbis file is a fixture, judged by its length, peak and pitch
 * instead. A file that cannot be used must make both readers throw an AudioFileError naming its
 * path. Files written by a test live in a temporary folder that is deleted after it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_file.hpp"
#include "wav_writer.hpp"

namespace fs = std::filesystem;
using audio_test::WavEncoding;
using engine::AudioFileError;
using engine::read_audio_file;
using engine::read_audio_info;

namespace {

const fs::path kFixtures = fs::path(WOBBLE_TEST_FIXTURES_DIR).parent_path() / "engine" / "audio" / "fixtures";

class AudioFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "/audio_file_XXXXXX";
        // mkdtemp replaces the X's in place, so the string must be writable and folder_ can be set
        // only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    fs::path folder_;
};

struct WavCase {
    const char* name;
    int channels;
    WavEncoding encoding;
    int tolerance;  // in 16-bit steps: 8-bit sources are coarse
};

TEST_F(AudioFileTest, WavFilesOfEveryCommonEncodingBecome16BitSamples) {
    const std::vector<float> signal = {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 1.0f};
    // One 8-bit step spans 256 16-bit steps, so a tolerance of 300 allows little more than one
    // step of the source.
    const WavCase cases[] = {
        {"mono 16-bit", 1, WavEncoding::s16, 1},
        {"stereo 8-bit", 2, WavEncoding::u8, 300},
        {"mono float", 1, WavEncoding::f32, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_wav(path("clip.wav"), c.channels, 22050, c.encoding, signal);
        engine::PcmData pcm = read_audio_file(path("clip.wav"));
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.sample_rate, 22050);
        ASSERT_EQ(pcm.samples.size(), signal.size());
        // Samples are counted over all channels: the six values make six mono frames but three
        // stereo ones.
        EXPECT_EQ(pcm.frames(), signal.size() / std::size_t(c.channels));
        for (std::size_t i = 0; i < signal.size(); ++i)
            EXPECT_NEAR(pcm.samples[i], signal[i] * 32767, c.tolerance) << "sample " << i;
        // The header alone tells the same sizes.
        const engine::AudioFileInfo info = read_audio_info(path("clip.wav"));
        EXPECT_EQ(info.channels, pcm.channels);
        EXPECT_EQ(info.sample_rate, pcm.sample_rate);
        EXPECT_EQ(info.frames, pcm.frames());
    }
}

TEST_F(AudioFileTest, OggVorbisFilesAreDecodedWhole) {
    engine::PcmData pcm = read_audio_file((kFixtures / "two_tones.ogg").string());
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.sample_rate, 44100);
    EXPECT_EQ(pcm.frames(), 11025u);
    EXPECT_NEAR(pcm.duration(), 0.25, 1e-9);
    const engine::AudioFileInfo info = read_audio_info((kFixtures / "two_tones.ogg").string());
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frames, pcm.frames());
    // Two different tones at half scale, one per channel: count upward zero crossings per channel.
    int peak = 0;
    int crossings[2] = {0, 0};
    // Channels are interleaved, so i - 2 is the previous sample of the same channel and i % 2 is
    // the channel. Starting at 2 gives the first comparison a predecessor.
    for (std::size_t i = 2; i < pcm.samples.size(); ++i) {
        peak = std::max(peak, std::abs(int(pcm.samples[i])));
        if (pcm.samples[i - 2] < 0 && pcm.samples[i] >= 0) ++crossings[i % 2];
    }
    // Half of full scale is 16384; the margin leaves room for lossy coding.
    EXPECT_NEAR(peak, 16384, 1200);
    EXPECT_NEAR(crossings[0], 110, 2);  // 440 Hz for 0.25 s
    EXPECT_NEAR(crossings[1], 165, 2);  // 660 Hz
}

TEST_F(AudioFileTest, MissingEmptyAndGarbageFilesAreReportedByName) {
    std::ofstream(path("empty.ogg"));
    std::ofstream(path("garbage.wav")) << "RIFF but then nothing a WAV reader could use";
    std::ofstream(path("garbage.ogg")) << "OggS and noise";
    // A well-formed header with no samples after it counts as unusable too.
    write_wav(path("silent.wav"), 1, 44100, WavEncoding::s16, {});
    for (const char* name : {"missing.wav", "empty.ogg", "garbage.wav", "garbage.ogg", "silent.wav"}) {
        SCOPED_TRACE(name);
        // The unary plus turns both lambdas into plain function pointers, giving them the one type
        // the list needs.
        for (auto read : {+[](const std::string& p) { read_audio_file(p); },
                          +[](const std::string& p) { read_audio_info(p); }}) {
            try {
                read(path(name));
                ADD_FAILURE() << "read without complaint";
            } catch (const AudioFileError& e) {
                EXPECT_NE(std::string(e.what()).find(path(name)), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace
