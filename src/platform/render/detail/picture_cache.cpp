/*
 * Turns painted pictures into one block of bytes, writes it to disk and reads it back on a later
 * run. The layout is magic, format version, build key, picture count, then each picture's name,
 * size, slice border and pixel rows, with a checksum last. Reader mirrors Writer field by field,
 * and a mismatch anywhere gives up the whole file, so the caller gets every picture or none.
 * Encoding is separate from writing, which can be stopped part way.
 */
#include "platform/render/detail/picture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace volley::platform {
namespace {

// Bump when the layout changes; the magic also tells a byte-swapped file.
constexpr char kMagic[8] = {'V', 'O', 'L', 'P', 'I', 'C', 'S', '\n'};
constexpr std::uint32_t kFormatVersion = 1;
// No picture of ours is near this; a larger size is damage, not a picture.
constexpr std::int32_t kLargestSide = 4096;
constexpr std::uint32_t kLongestText = 4096;

// 64-bit FNV-1a, eight bytes a step: a cheap guard against damage, not a seal.
class Checksum {
public:
    // The result depends on how the data is cut into calls: 12 bytes in one call mix as one word
    // and four single bytes, but as three calls of 4 they mix as twelve single bytes. Reading must
    // therefore use the same pieces as writing.
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            // Copied out because the bytes may not be aligned for a 64-bit read.
            std::memcpy(&word, bytes + i, 8);
            Mix(word);
        }
        for (; i < size; ++i) Mix(bytes[i]);
    }
    std::uint64_t Value() const { return hash_; }

private:
    void Mix(std::uint64_t value) { hash_ = (hash_ ^ value) * 0x100000001b3ull; }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

class Writer {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* from = static_cast<const char*>(data);
        out_.insert(out_.end(), from, from + size);
        sum_.Add(data, size);
    }
    // Stores the number's bytes as they lie in memory, so the argument's type sets the field's
    // width. Callers cast to fixed-width types that match what Get reads.
    template <class Number>
    void Put(Number value) {
        Bytes(&value, sizeof value);
    }
    void Text(std::string_view text) {
        Put(static_cast<std::uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    // Call last and once: the sum goes in without passing through Bytes, since it cannot cover
    // itself, and the buffer is moved out.
    std::vector<char> Finish() {
        const std::uint64_t sum = sum_.Value();
        const auto* from = reinterpret_cast<const char*>(&sum);
        out_.insert(out_.end(), from, from + sizeof sum);
        return std::move(out_);
    }

private:
    std::vector<char> out_;
    Checksum sum_;
};

// Reads straight into the pictures' pixels; any short read or bad field
// fails the whole file.
class Reader {
public:
    explicit Reader(std::ifstream& in) : in_(in) {}

    bool Bytes(void* data, std::size_t size) {
        if (!in_.read(static_cast<char*>(data), static_cast<std::streamsize>(size))) return false;
        sum_.Add(data, size);
        return true;
    }
    template <class Number>
    bool Get(Number& value) {
        return Bytes(&value, sizeof value);
    }
    bool TextIs(std::string_view expected) {
        std::uint32_t length = 0;
        // The length is compared before the string is made, so a damaged length cannot ask for a
        // huge allocation.
        if (!Get(length) || length != expected.size() || length > kLongestText) return false;
        std::string text(length, '\0');
        return Bytes(text.data(), length) && text == expected;
    }
    // The checksum matches and nothing follows it.
    bool EndsWell() {
        const std::uint64_t computed = sum_.Value();
        std::uint64_t stored = 0;
        if (!in_.read(reinterpret_cast<char*>(&stored), sizeof stored) || stored != computed) return false;
        return in_.peek() == std::char_traits<char>::eof();
    }

private:
    std::ifstream& in_;
    Checksum sum_;
};

std::optional<Picture> ReadOne(Reader& reader, std::string_view name) {
    std::int32_t width = 0, height = 0, sliceBorder = 0;
    if (!reader.TextIs(name) || !reader.Get(width) || !reader.Get(height) || !reader.Get(sliceBorder)) return std::nullopt;
    // Checked before the surface is made, as these numbers come from the file and the checksum is
    // not verified until its end.
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || sliceBorder < 0) return std::nullopt;
    SurfacePtr pixels = MakeRgbaSurface(width, height);
    const std::size_t row = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Rows are read singly because a surface's pitch can exceed width times 4; the padding is
        // never in the file.
        if (!reader.Bytes(static_cast<char*>(pixels->pixels) + std::size_t(y) * std::size_t(pixels->pitch), row))
            return std::nullopt;
    }
    return Picture(std::string(name), std::move(pixels), sliceBorder);
}

}  // namespace

// The order of pictures matters: ReadPictureCache expects its names in the same order.
std::vector<char> EncodePictureCache(const std::string& buildKey, const std::vector<const Picture*>& pictures) {
    Writer writer;
    writer.Bytes(kMagic, sizeof kMagic);
    writer.Put(kFormatVersion);
    writer.Text(buildKey);
    writer.Put(static_cast<std::uint32_t>(pictures.size()));
    for (const Picture* picture : pictures) {
        writer.Text(picture->Name());
        writer.Put(static_cast<std::int32_t>(picture->Width()));
        writer.Put(static_cast<std::int32_t>(picture->Height()));
        writer.Put(static_cast<std::int32_t>(picture->SliceBorder()));
        const SDL_Surface* surface = picture->Pixels();
        const std::size_t row = std::size_t(surface->w) * 4;
        for (int y = 0; y < surface->h; ++y)
            writer.Bytes(static_cast<const char*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch), row);
    }
    return writer.Finish();
}

std::optional<std::vector<Picture>> ReadPictureCache(const PictureCacheFile& file,
                                                     const std::vector<std::string_view>& names) {
    std::ifstream in(file.path, std::ios::binary);
    if (!in) return std::nullopt;  // the first run, or a cleared folder
    Reader reader(in);
    char magic[sizeof kMagic] = {};
    std::uint32_t version = 0, count = 0;
    if (!reader.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !reader.Get(version) ||
        version != kFormatVersion) {
        Log::Line("picture cache: " + file.path.string() + " is not one this game can read; painting the pictures again");
        return std::nullopt;
    }
    // Another build's pictures may look different: an update repaints them.
    if (!reader.TextIs(file.buildKey)) return std::nullopt;
    std::vector<Picture> pictures;
    if (reader.Get(count) && count == names.size()) {
        pictures.reserve(names.size());
        for (std::string_view name : names) {
            std::optional<Picture> picture = ReadOne(reader, name);
            // Stopping early leaves fewer pictures than names, which the size test below turns
            // into a failure.
            if (!picture) break;
            pictures.push_back(std::move(*picture));
        }
    }
    // Pixel damage shows only here, so nothing read is handed out before the checksum has matched.
    if (pictures.size() == names.size() && reader.EndsWell()) return pictures;
    Log::Line("picture cache: " + file.path.string() + " is damaged or holds other pictures; painting them again");
    return std::nullopt;
}

// Writes beside the target and renames at the end, so a stopped or failed write leaves the earlier
// cache as it was. A null stop means the write cannot be interrupted.
bool WritePictureCache(const std::filesystem::path& path, const std::vector<char>& bytes,
                       const std::atomic<bool>* stop) {
    std::filesystem::path temporary = path;
    temporary += ".new";
    auto dropTemporary = [&temporary] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
    {
        // The stream lives in its own block so that it is closed before the rename; Windows can
        // refuse to rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // In pieces, so a run that is ending need not wait for the rest.
        constexpr std::size_t kPiece = std::size_t{1} << 20;
        // A 2.5 MiB cache goes out as pieces of 1, 1 and 0.5 MiB, with stop looked at before each.
        // A failed write ends the loop and is reported below.
        for (std::size_t at = 0; out && at < bytes.size(); at += kPiece) {
            if (stop && stop->load()) {
                out.close();
                dropTemporary();
                return false;
            }
            out.write(bytes.data() + at, static_cast<std::streamsize>(std::min(kPiece, bytes.size() - at)));
        }
        // Flushing brings out errors on bytes still buffered, before the file can replace the old
        // one.
        if (!out || !out.flush()) {
            Log::Line("picture cache: cannot write " + temporary.string() + "; the next run paints the pictures again");
            out.close();
            dropTemporary();
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (!error) return true;
    Log::Line("picture cache: cannot replace " + path.string() + " (" + error.message() + ")");
    dropTemporary();
    return false;
}

}  // namespace volley::platform
