#include "engine/core/own_symbols.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr std::size_t kSymbolsARead = 4096;
constexpr std::size_t kNameARead = 256;
constexpr std::uintptr_t kOutside = UINTPTR_MAX;  ///< The offset of an address that is not the program's.

/// Where the program itself lies in memory: its load bias and the span of its segments, relative to that bias.
struct ProgramSpan {
    std::uintptr_t bias = 0;
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};

ProgramSpan FindProgram() {
    ProgramSpan span;
    // The first object that the loader lists is the program.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& found = *static_cast<ProgramSpan*>(data);
            found.bias = info->dlpi_addr;
            found.first = UINTPTR_MAX;
            for (int index = 0; index < info->dlpi_phnum; ++index) {
                const ElfW(Phdr)& header = info->dlpi_phdr[index];
                if (header.p_type != PT_LOAD) continue;
                found.first = std::min<std::uintptr_t>(found.first, header.p_vaddr);
                found.end = std::max<std::uintptr_t>(found.end, header.p_vaddr + header.p_memsz);
            }
            return 1;
        },
        &span);
    return span;
}

/// The program's file, open for reading while the names are looked up.
class ProgramFile {
public:
    ProgramFile() : m_descriptor(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC)) {}
    ~ProgramFile() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;

    bool Read(void* into, std::size_t size, std::uint64_t at) const {
        auto* bytes = static_cast<char*>(into);
        while (size > 0) {
            const ssize_t read = ::pread(m_descriptor, bytes, size, static_cast<off_t>(at));
            if (read <= 0) return false;
            bytes += read;
            size -= static_cast<std::size_t>(read);
            at += static_cast<std::uint64_t>(read);
        }
        return true;
    }

    /// The text that starts at `at`, up to its terminating zero.
    std::string Text(std::uint64_t at) const {
        std::string text;
        char part[kNameARead];
        for (;;) {
            const ssize_t read = ::pread(m_descriptor, part, sizeof part, static_cast<off_t>(at + text.size()));
            if (read <= 0) return text;
            const auto* end = static_cast<const char*>(std::memchr(part, 0, static_cast<std::size_t>(read)));
            if (end != nullptr) return text.append(part, static_cast<std::size_t>(end - part));
            text.append(part, static_cast<std::size_t>(read));
        }
    }

    bool IsOpen() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

/// The symbol table's section and its names' section, or false when the file has none.
bool FindSymbolTable(const ProgramFile& file, ElfW(Shdr) & symbols, ElfW(Shdr) & names) {
    ElfW(Ehdr) header;
    if (!file.Read(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return false;
    if (header.e_shentsize != sizeof(ElfW(Shdr))) return false;
    for (unsigned index = 0; index < header.e_shnum; ++index) {
        if (!file.Read(&symbols, sizeof symbols, header.e_shoff + std::uint64_t{index} * sizeof symbols)) return false;
        if (symbols.sh_type != SHT_SYMTAB) continue;
        return symbols.sh_link < header.e_shnum && symbols.sh_entsize == sizeof(ElfW(Sym)) &&
               file.Read(&names, sizeof names, header.e_shoff + std::uint64_t{symbols.sh_link} * sizeof names);
    }
    return false;
}

}  // namespace

std::vector<std::string> OwnFunctionNames(std::span<void* const> addresses) {
    std::vector<std::string> found(addresses.size());
    const ProgramSpan program = FindProgram();
    // A return address may sit just past the end of a call that never returns, so the byte before it is looked up.
    std::vector<std::uintptr_t> offsets(addresses.size(), kOutside);
    bool anyInside = false;
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        const auto address = reinterpret_cast<std::uintptr_t>(addresses[index]);
        if (address <= program.bias + program.first || address > program.bias + program.end) continue;
        offsets[index] = address - program.bias - 1;
        anyInside = true;
    }
    if (!anyInside) return found;
    const ProgramFile file;
    ElfW(Shdr) symbols;
    ElfW(Shdr) names;
    if (!file.IsOpen() || !FindSymbolTable(file, symbols, names)) return found;

    std::vector<std::uint32_t> nameAt(addresses.size(), 0);
    std::vector<ElfW(Sym)> part(kSymbolsARead);
    const std::size_t count = symbols.sh_size / sizeof(ElfW(Sym));
    for (std::size_t first = 0; first < count; first += kSymbolsARead) {
        const std::size_t read = std::min(kSymbolsARead, count - first);
        if (!file.Read(part.data(), read * sizeof(ElfW(Sym)), symbols.sh_offset + first * sizeof(ElfW(Sym)))) break;
        for (const ElfW(Sym) & symbol : std::span(part).first(read)) {
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF || symbol.st_name == 0) continue;
            for (std::size_t index = 0; index < offsets.size(); ++index) {
                if (offsets[index] >= symbol.st_value && offsets[index] < symbol.st_value + symbol.st_size) {
                    nameAt[index] = symbol.st_name;
                }
            }
        }
    }
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        if (nameAt[index] != 0 && nameAt[index] < names.sh_size) found[index] = file.Text(names.sh_offset + nameAt[index]);
    }
    return found;
}

}  // namespace Engine
