// WavFile: RIFF chunks walked with bounds checks; samples are little-endian 16-bit.
#include "engine/WavFile.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <optional>

namespace Engine {

namespace {

// Turns the bytes of a WAVE file into an audio clip and a clip back into such bytes. Read loads a
// whole file into memory and hands it to Parse, which steps from chunk to chunk, remembers the
// format and returns at the first data chunk; Write saves what Encode builds. The small byte
// helpers fix the byte order, so the results don't depend on the machine. Nothing is kept between
// calls, and failures come back as null or false with a message in `error`.
constexpr std::size_t RIFF_HEADER = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t CHUNK_HEADER = 8;  // id, size
constexpr std::size_t FMT_MIN = 16;
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::uint16_t BITS = 16;

// The low byte comes first: 0x44 0xAC reads as 0xAC44, which is 44100. The caller must already
// know that two bytes are there; the same goes for U32 with four.
std::uint16_t U16(const unsigned char* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
std::uint32_t U32(const unsigned char* at) {
    // Each byte is widened to unsigned before its shift, as a top byte of 0x80 or more shifted by
    // 24 would not fit a signed int.
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
void Put16(std::vector<unsigned char>& out, std::uint16_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}
void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
    }
}
// Copies exactly four characters and no terminator, so a shorter id must be padded, as "fmt " is
// with its space.
void PutId(std::vector<unsigned char>& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}
bool IsId(const unsigned char* at, const char* id) {
    return std::memcmp(at, id, 4) == 0;
}

// What the data chunk needs from the format chunk. Parse holds it in an optional, so that data
// arriving before any format can be told apart.
struct Format {
    int channels;
    int sampleRate;
};

}  // namespace

std::shared_ptr<const AudioClip> WavFile::Parse(const std::vector<unsigned char>& bytes,
                                                std::string name, std::string& error) {
    const std::size_t size = bytes.size();
    if (size < RIFF_HEADER || !IsId(bytes.data(), "RIFF") || !IsId(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    std::optional<Format> format;
    std::size_t at = RIFF_HEADER;
    // `at` never exceeds `size` here, which keeps this unsigned subtraction from wrapping; the
    // break at the end of the loop upholds it. Fewer than eight bytes left over are ignored.
    while (size - at >= CHUNK_HEADER) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t length = U32(chunk + 4);
        const std::size_t body = at + CHUNK_HEADER;
        // The length is compared with what remains, not added to `body` first, so a huge declared
        // length cannot overflow the sum.
        if (length > size - body) {
            error = "a chunk runs past the end of the file";
            return nullptr;
        }
        if (IsId(chunk, "fmt ")) {
            if (length < FMT_MIN) {
                error = "the format chunk is too short";
                return nullptr;
            }
            const unsigned char* fmt = bytes.data() + body;
            const std::uint16_t tag = U16(fmt);
            const int channels = U16(fmt + 2);
            // Held in 64 bits so that a rate above the int range stays positive and fails the
            // upper bound; after the check it fits an int.
            const auto rate = static_cast<std::int64_t>(U32(fmt + 4));
            if ((tag != FORMAT_PCM && tag != FORMAT_EXTENSIBLE) || U16(fmt + 14) != BITS ||
                (channels != 1 && channels != 2) || rate <= 0 || rate > 384000) {
                error = "only 16-bit PCM with one or two channels is read";
                return nullptr;
            }
            format = Format{channels, static_cast<int>(rate)};
        } else if (IsId(chunk, "data")) {
            if (!format) {
                error = "the data chunk comes before the format chunk";
                return nullptr;
            }
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2;
            // Rounds down to whole frames: 10 bytes of stereo give 2 frames of 4 bytes, hence 4
            // samples, and the last 2 bytes are dropped.
            const std::size_t frames = length / frameBytes;
            std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(format->channels));
            const unsigned char* data = bytes.data() + body;
            // On a little-endian machine the file's bytes already have the layout of the samples
            // and are copied in one go; elsewhere each sample is put together by U16.
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(samples.data(), data, samples.size() * 2);
            } else {
                for (std::size_t i = 0; i < samples.size(); ++i) {
                    samples[i] = static_cast<std::int16_t>(U16(data + 2 * i));
                }
            }
            return std::make_shared<const AudioClip>(std::move(name), format->sampleRate,
                                                     format->channels, std::move(samples));
        }
        // An odd length moves one byte further: a 3-byte chunk at 12 has its body at 20 and its
        // successor at 24. If the file ends at 23 without the padding byte, `at` passes the end
        // and the loop must stop.
        at = body + length + (length & 1);  // chunks are padded to an even length
        if (at > size) {
            break;
        }
    }
    error = "no data chunk";
    return nullptr;
}

std::shared_ptr<const AudioClip> WavFile::Read(const std::filesystem::path& file, std::string name,
                                               std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // A failed seek or tell gives -1 and so an empty buffer, but the stream stays failed and the
    // read below reports it. A truly empty file reads fine and is refused by Parse.
    std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    auto clip = Parse(bytes, std::move(name), error);
    if (!clip) {
        error = file.string() + ": " + error;
    }
    return clip;
}

std::vector<unsigned char> WavFile::Encode(const AudioClip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::vector<unsigned char> out;
    out.reserve(RIFF_HEADER + 2 * CHUNK_HEADER + FMT_MIN + dataBytes);
    PutId(out, "RIFF");
    // Counts everything after this size field: "WAVE", two chunk headers and the format body, 36
    // bytes plus the data. One second of mono at 44100 has 88200 data bytes, so 88236 is written
    // and the file is 88244 long. The data is always even in length and needs no padding.
    Put32(out, static_cast<std::uint32_t>(4 + 2 * CHUNK_HEADER + FMT_MIN) + dataBytes);
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, FMT_MIN);
    Put16(out, FORMAT_PCM);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);                       // bytes per second
    Put16(out, static_cast<std::uint16_t>(channels * 2));  // bytes per frame
    Put16(out, BITS);
    PutId(out, "data");
    Put32(out, dataBytes);
    for (const std::int16_t sample : clip.Samples()) {
        Put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

bool WavFile::Write(const AudioClip& clip, const std::filesystem::path& file, std::string& error) {
    const std::vector<unsigned char> bytes = Encode(clip);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked only after close, because buffered bytes may first reach the disk there. A file that
    // failed to open also ends up here, as the write then leaves the stream failed.
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace Engine
