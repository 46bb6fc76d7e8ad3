// The pattern generator the three generator classes share: random legal patterns of a board.
#pragma once

#include <string>

#include "core/boards.h"
#include "platform/game_field.h"

namespace core {

// The generator fields of one class; twins never share them.
struct GeneratorFields {
  platform::Field<platform::IntArray>& finalArray;
  platform::Field<std::string>& final_num;
  platform::Field<int>& loopCount;
  platform::Field<int>& SIZE;
  platform::Field<int>& MAX;
};

enum class TextForm {
  BlankAfterEach,  // "3 5 7 "
  Joined,          // "357"
};

// True when num is one of arr[0] .. arr[len - 1]; never reads beyond len - 1.
bool present(const platform::IntArray& arr, int len, int num);

std::string textForm(const std::vector<int>& pattern, TextForm form);

// Makes attempts until one completes a pattern of SIZE dots into a new finalArray, and its text
// into final_num. An attempt is abandoned after 50 draws of one step that all hit used dots.
// `onAttempt` (when given) runs at the start of every attempt.
void compute(const Board& board, GeneratorFields fields, TextForm form,
             void (*onAttempt)() = nullptr);

}  // namespace core
