/*
 * Finds the program's own build id by walking its loaded ELF note segments, and returns it as hex
 * text. ProgramBuildId does the walk on its first call and keeps the result, found or not; on
 * other platforms it returns nothing.
 */
#include "platform/build_id.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <elf.h>
#include <link.h>
#endif

#include <cstdint>
#include <cstring>

namespace volley::platform {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

constexpr std::uint32_t kGnuBuildIdNote = 3;  // NT_GNU_BUILD_ID

// The note section's entries, each a header, a padded name and padded data.
std::optional<std::string> BuildIdInNotes(const char* notes, std::size_t size) {
    // Rounds up to a multiple of 4: a length of 5 takes 8 bytes, one of 4 stays 4.
    auto padded = [](std::size_t length) { return (length + 3) & ~std::size_t{3}; };
    std::size_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= size) {
        ElfW(Nhdr) header;
        std::memcpy(&header, notes + at, sizeof header);
        const std::size_t name = at + sizeof header;
        const std::size_t data = name + padded(header.n_namesz);
        // An entry that claims more bytes than the segment holds ends the search before its name
        // or data is read.
        if (data + header.n_descsz > size) return std::nullopt;
        // The length 4 counts the zero byte after "GNU", which memcmp checks too.
        if (header.n_type == kGnuBuildIdNote && header.n_namesz == 4 && std::memcmp(notes + name, "GNU", 4) == 0 &&
            header.n_descsz > 0) {
            static constexpr char kHex[] = "0123456789abcdef";
            std::string hex;
            for (std::size_t i = 0; i < header.n_descsz; ++i) {
                const auto byte = static_cast<unsigned char>(notes[data + i]);
                hex += kHex[byte >> 4];
                hex += kHex[byte & 15];
            }
            return hex;
        }
        at = data + padded(header.n_descsz);
    }
    return std::nullopt;
}

int FirstObjectsBuildId(dl_phdr_info* info, std::size_t, void* found) {
    auto& result = *static_cast<std::optional<std::string>*>(found);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum && !result; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        // p_vaddr is relative to where the object was loaded, so dlpi_addr is added to get the
        // real address.
        result = BuildIdInNotes(reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr), segment.p_memsz);
    }
    return 1;  // the first object listed is the program itself
}

}  // namespace

std::optional<std::string> ProgramBuildId() {
    static const std::optional<std::string> id = [] {
        std::optional<std::string> found;
        dl_iterate_phdr(&FirstObjectsBuildId, &found);
        return found;
    }();
    return id;
}
#else
std::optional<std::string> ProgramBuildId() { return std::nullopt; }
#endif

}  // namespace volley::platform
