#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The mangled names of the program's own functions that hold the given code addresses, read from the symbol table of the
/// program's file when they are asked for, so that no table of names is loaded for the rest of the run. A name is empty
/// where the address is outside the program or the file has no symbol table.
std::vector<std::string> OwnFunctionNames(std::span<void* const> addresses);

}  // namespace Engine
