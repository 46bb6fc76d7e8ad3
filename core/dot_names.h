// What a dot is called: the number or letter a pattern writes for it, and what a screen reader
// says for it.
#pragma once

#include <string>

namespace core {

// The dot as a pattern writes it: its number, or with `letters` A for dot 1 to I for dot 9 (a
// dot past 9 keeps its number).
std::string writtenDot(int dot, bool letters);

// What a screen reader calls the dot: its number, and with `letters` its letter too ("3, C").
std::string spokenDot(int dot, bool letters);

}  // namespace core
