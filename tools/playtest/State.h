#pragma once

#include <string>

namespace playtest {

// The state of the running game as one line of JSON. Looking changes nothing.
std::string DescribeState();

}  // namespace playtest
