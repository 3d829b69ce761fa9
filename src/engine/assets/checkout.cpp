// The only file whose compilation depends on where the checkout is; all others are shared through the compiler cache.
#include "engine/assets/checkout.h"

#include <bit>
#include <cstring>

#include <elf.h>
#include <fmt/format.h>
#include <link.h>

namespace Engine {

std::filesystem::path CheckoutFolder() {
    return BRAKMOOR_CHECKOUT;
}

std::filesystem::path BakedDataFolder() {
    return BRAKMOOR_BAKED_DATA;
}

std::string_view BuildVersion() {
    return BRAKMOOR_VERSION;
}

namespace {

/// The GNU build identifier among the notes of the program itself, the first module that the loader lists.
int ReadBuildIdentifier(dl_phdr_info* module, std::size_t, void* found) {
    auto& identifier = *static_cast<std::string*>(found);
    for (ElfW(Half) i = 0; i < module->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = module->dlpi_phdr[i];
        if (header.p_type != PT_NOTE) continue;
        const auto* at = std::bit_cast<const unsigned char*>(module->dlpi_addr + header.p_vaddr);
        const unsigned char* const end = at + header.p_memsz;
        const auto aligned = [](std::size_t size) { return (size + 3) & ~std::size_t{3}; };
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, at, sizeof(note));
            const unsigned char* name = at + sizeof(note);
            const unsigned char* description = name + aligned(note.n_namesz);
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                for (ElfW(Word) byte = 0; byte < note.n_descsz; ++byte) identifier += fmt::format("{:02x}", description[byte]);
                return 1;
            }
            at = description + aligned(note.n_descsz);
        }
    }
    return 1;
}

}  // namespace

const std::string& BuildIdentifier() {
    static const std::string identifier = [] {
        std::string found;
        dl_iterate_phdr(ReadBuildIdentifier, &found);
        return found;
    }();
    return identifier;
}

}  // namespace Engine
