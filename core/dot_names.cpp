// What a dot is called, in writing and aloud.
#include "core/dot_names.h"
#include "platform/format.h"

namespace core {

std::string writtenDot(int dot, bool letters) {
  if (letters && dot >= 1 && dot <= 9) return std::string(1, static_cast<char>('A' + dot - 1));
  return platform::wholeDigits(dot);
}

std::string spokenDot(int dot, bool letters) {
  std::string name = platform::wholeDigits(dot);
  std::string written = writtenDot(dot, letters);
  if (written != name) {
    name += ", ";
    name += written;
  }
  return name;
}

}  // namespace core
