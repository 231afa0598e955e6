// Counts the program's calls of operator new, by replacing it.
#pragma once

#include <cstdint>

// Of the calling thread only: the drawing driver's own threads are no concern of the game.
std::int64_t AllocationCount();
