// WavFile: what it writes reads back the same, and broken or foreign files are refused with a
// reason instead of being read past their end.
#include "engine/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/TempFolder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first, as RIFF numbers are stored, over four bytes that must already be
// there: the vector isn't grown.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// The id has to hold at least four characters, since exactly four are copied with no look at the
// length.
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes out(id, id + 4);
    out.resize(8);
    Put32(out, 4, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    // Chunks start at even offsets, so an odd body gets a padding byte that its size field doesn't
    // count: three bytes of body give a size of 3 and a chunk of 12 bytes.
    if (body.size() % 2 == 1) {
        out.push_back(0);
    }
    return out;
}

// Samples alternate between the channels, so these six are three moments of stereo. The two
// extremes of 16 bits and the small negatives show up mistakes with signs or byte order.
const Engine::AudioClip STEREO("beep", 22050, 2, {0, -1, 32767, -32768, 1000, -1000});

}  // namespace

TEST(WavFile, WhatIsWrittenReadsBackSampleForSample) {
    TempFolder folder;
    const Engine::AudioClip mono("tone", 44100, 1, {0, 12, -12, 32767, -32768});
    for (const Engine::AudioClip* clip : {&mono, &STEREO}) {
        std::string error;
        const auto file = folder.Path() / (clip->Name() + ".wav");
        ASSERT_TRUE(Engine::WavFile::Write(*clip, file, error)) << error;
        const auto back = Engine::WavFile::Read(file, "again", error);
        ASSERT_TRUE(back) << error;
        // The name comes from the caller of Read, not from the file or the clip that was written.
        EXPECT_EQ(back->Name(), "again");
        EXPECT_EQ(back->SampleRate(), clip->SampleRate());
        EXPECT_EQ(back->Channels(), clip->Channels());
        EXPECT_EQ(back->Samples(), clip->Samples());
    }
}

TEST(WavFile, ChunksItDoesNotKnowAreSkippedEvenWithAnOddLength) {
    Bytes bytes = Engine::WavFile::Encode(STEREO);
    const Bytes list = Chunk("LIST", {'a', 'b', 'c'});
    bytes.insert(bytes.begin() + 12, list.begin(), list.end());  // before "fmt "
    // The outer size counts everything after its own first 8 bytes, so it has to grow with the
    // inserted chunk.
    Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
    std::string error;
    const auto clip = Engine::WavFile::Parse(bytes, "beep", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Samples(), STEREO.Samples());
}

TEST(WavFile, RefusesWhatItCannotReadAndSaysWhy) {
    const Bytes good = Engine::WavFile::Encode(STEREO);
    // Offsets within the format chunk count from here: the format code at 0, the channels at 2,
    // the bits per sample at 14. The cases change just the low byte of each.
    constexpr std::size_t FMT_BODY = 20;   // after "RIFF....WAVE" and "fmt " with its size
    // The chunk itself starts 4 bytes earlier, at 36, so cutting the file there leaves a whole
    // format chunk with nothing after it.
    constexpr std::size_t DATA_SIZE = 40;  // the data chunk's size field
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }, "not a RIFF WAVE"},
        {"too short for a header", [](Bytes& b) { b.resize(10); }, "not a RIFF WAVE"},
        {"8-bit samples", [](Bytes& b) { b[FMT_BODY + 14] = 8; }, "16-bit PCM"},
        {"compressed", [](Bytes& b) { b[FMT_BODY] = 2; }, "16-bit PCM"},
        {"six channels", [](Bytes& b) { b[FMT_BODY + 2] = 6; }, "16-bit PCM"},
        {"data longer than the file", [](Bytes& b) { Put32(b, DATA_SIZE, 1000); }, "past the end"},
        {"cut in the data", [](Bytes& b) { b.resize(b.size() - 3); }, "past the end"},
        {"no data chunk", [](Bytes& b) { b.resize(DATA_SIZE - 4); }, "no data chunk"},
        {"data before format",
         [](Bytes& b) {
             // Bytes 0 to 11 are the header, 12 to 35 the format chunk, the rest the data chunk.
             // Swapping the two keeps the length, so the outer size still holds and only the order
             // is wrong.
             Bytes swapped(b.begin(), b.begin() + 12);
             const Bytes data(b.begin() + 36, b.end());
             const Bytes fmt(b.begin() + 12, b.begin() + 36);
             swapped.insert(swapped.end(), data.begin(), data.end());
             swapped.insert(swapped.end(), fmt.begin(), fmt.end());
             b = swapped;
         },
         "before the format"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so one fault can't hide another.
        Bytes bytes = good;
        c.spoil(bytes);
        std::string error;
        EXPECT_FALSE(Engine::WavFile::Parse(bytes, "x", error)) << c.name;
        // Only part of the message is compared, enough to prove that the file was refused for this
        // fault and not for some other.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(WavFile, AMissingFileIsNamedInTheError) {
    std::string error;
    // The file can't be opened, so there are no bytes to parse, and the reason has to come from
    // Read itself with the file's name in it.
    EXPECT_FALSE(Engine::WavFile::Read("/nonexistent/nothing.wav", "x", error));
    EXPECT_NE(error.find("nothing.wav"), std::string::npos);
}
