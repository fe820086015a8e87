// A little memory held back for the moment an allocation fails.
#pragma once

// Holds back a reserve (again, after a failure was dealt with) and has a
// failed allocation give it up before it throws std::bad_alloc: at the very
// edge of its memory a process could not otherwise make the exception, nor
// the reason it writes, and would end in std::terminate. When not even the
// reserve could be had, a failed allocation ends the process at once, with
// status 1 and "WHO: nem fer el a memoriaban" on standard error.
void tartalekot_tart(const char* who);
