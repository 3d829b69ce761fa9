#pragma once

#include <string>

namespace Testing {

class Playthrough;

/// The open windows and the texts that can be seen, for the report of a failure.
std::string DescribeScreen(Playthrough& play);

}  // namespace Testing
