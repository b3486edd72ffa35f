#pragma once
// Counts the program's allocations through operator new: a test program that compiles
// allocation_count.cpp in replaces the global allocation functions with counting ones.
// Only that program counts; C allocations (a library's malloc) are not seen.

namespace test_support {

// Allocations made through operator new since the program began.
long allocations_so_far() noexcept;

}  // namespace test_support
