/*
 * Reads 16-bit PCM sound from a RIFF file. Open lets FindSamples walk the chunks up to "data",
 * noting the format on the way, and gives a file only if both are usable. Read then counts its way
 * through the samples, and Rewind returns to the first.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace engine::audio {
namespace {

static_assert(std::endian::native == std::endian::little, "The file's numbers are read as they lie.");

constexpr int kPlainSamples = 1;
constexpr int kSampleBits = 16;

struct Tag {
    std::array<char, 4> letters;

    bool Is(std::string_view name) const { return std::ranges::equal(letters, name); }
};

struct ChunkHeader {
    Tag tag;
    std::uint32_t byteCount;
};

// The fields follow the file's layout and fill 16 bytes without padding, so ReadRecord can read
// them in one go.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t sampleBits;

    bool IsSupported() const {
        return encoding == kPlainSamples && sampleBits == kSampleBits && (channels == 1 || channels == 2) && rate > 0;
    }
};

template <class Record>
Record ReadRecord(std::istream& file) {
    // Where the file ends early zeros remain, which match no tag.
    Record record{};
    file.read(reinterpret_cast<char*>(&record), sizeof record);
    return record;
}

}  // namespace

std::optional<WavFile> WavFile::Open(const std::filesystem::path& path) {
    WavFile wav;
    wav._file.open(path, std::ios::binary);
    if (!wav.FindSamples()) return std::nullopt;
    return wav;
}

bool WavFile::FindSamples() {
    if (!ReadRecord<ChunkHeader>(_file).tag.Is("RIFF") || !ReadRecord<Tag>(_file).Is("WAVE")) return false;

    Format format{};
    auto chunk = ReadRecord<ChunkHeader>(_file);
    for (; _file && !chunk.tag.Is("data"); chunk = ReadRecord<ChunkHeader>(_file)) {
        // Taken before the format is read, because a format chunk may be longer than the record.
        const std::streampos end = _file.tellg() + std::streamoff{chunk.byteCount};
        if (chunk.tag.Is("fmt ")) format = ReadRecord<Format>(_file);
        _file.seekg(end + std::streamoff{chunk.byteCount % 2});  // chunks start on even bytes
    }
    // Without a format chunk before the data, `format` is still all zeros and is refused here.
    if (!_file || !format.IsSupported()) return false;

    _channels = format.channels;
    _rate = format.rate;
    _start = _file.tellg();
    const std::streamoff bytesLeft = _file.seekg(0, std::ios::end).tellg() - _start;
    // The header may promise more than the file has. With 703 bytes left of 1000 promised there
    // are 351 samples, or 350 in stereo.
    _sampleCount = std::min<std::size_t>(chunk.byteCount, bytesLeft) / sizeof(std::int16_t);
    if (_channels == 2) _sampleCount -= _sampleCount % 2;  // a cut-off file may end inside a pair
    Rewind();
    return true;
}

std::size_t WavFile::Read(std::span<std::int16_t> samples) {
    // Other chunks may follow the samples, so the count and not the end of the file sets the
    // limit.
    const std::span wanted = samples.first(std::min(samples.size(), _sampleCount - _samplesRead));
    _file.read(reinterpret_cast<char*>(wanted.data()), static_cast<std::streamsize>(wanted.size_bytes()));
    const std::size_t count = static_cast<std::size_t>(_file.gcount()) / sizeof(std::int16_t);
    _samplesRead += count;
    return count;
}

void WavFile::Rewind() {
    // A read past the end leaves the stream failed, and seekg does nothing until that is cleared.
    _file.clear();
    _file.seekg(_start);
    _samplesRead = 0;
}

}  // namespace engine::audio
