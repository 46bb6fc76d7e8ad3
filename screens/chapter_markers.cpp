// The chapter markers set when their level choice screen comes up.
#include "screens/chapter_markers.h"

#include <string>

#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"

namespace {

// The three classic holders do the same with their own marker and chapter number.
void setClassicMarker(platform::Field<int>& marker, int chapter) {
  marker = chapter;
  platform::log(platform::joined("chapter number ", platform::wholeDigits(chapter), " is having ",
                                 platform::wholeDigits(marker)));
}

}  // namespace

namespace chapterNumber2 {
void chapterNumberHolder2::onCreate() {
  setClassicMarker(chapterNumber, 2);
}
}  // namespace chapterNumber2

namespace chapterNumber3 {
void chapterNumberHolder3::onCreate() {
  setClassicMarker(chapterNumber, 3);
}
}  // namespace chapterNumber3

namespace chapterNumber4 {
void chapterNumberHolder4::onCreate() {
  setClassicMarker(chapterNumber, 4);
}
}  // namespace chapterNumber4

namespace chapterNUmber4x2 {
void chapterNumberHolder4x2::onCreate() {
  chapterNumber4x = 4;
}
}  // namespace chapterNUmber4x2
