// Number formats: whole numbers rounded half to even, the "f" format, shortest forms.
#include <gtest/gtest.h>

#include <limits>

#include "platform/format.h"

using platform::NumberFormat;

TEST(Format, WholeNumbersRoundHalfToEven) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{10, "10"},  {9.5, "10"},
               {9.49, "9"}, {8.5, "8"},
               {0.5, "0"},  {0.49, "0"},
               {1.5, "2"},  {-0.4, "0"},
               {2.5, "2"},  {std::numeric_limits<double>::quiet_NaN(), "0"}};
  for (const Case& c : cases)
    EXPECT_EQ(platform::formatWhole(c.value), c.text) << c.value;
}

TEST(Format, FixedTwoDecimalsInTheDeviceFormat) {
  EXPECT_EQ(platform::formatFixed(59.983334f, NumberFormat::forLocale("en")), "59.98");
  EXPECT_EQ(platform::formatFixed(59.983334f, NumberFormat::forLocale("de")), "59,98");
  EXPECT_EQ(platform::formatFixed(59.983334f, NumberFormat::forLocale("de-AT")), "59,98");
  EXPECT_EQ(platform::formatFixed(0, NumberFormat::forLocale("en_GB")), "0.00");
  EXPECT_EQ(platform::formatFixed(60, NumberFormat{}), "60.00");
}

TEST(Format, ShortestRoundTripAndQuoting) {
  EXPECT_EQ(platform::shortest(5.0f), "5");
  EXPECT_EQ(platform::shortest(0.5f), "0.5");
  EXPECT_EQ(platform::shortest(60.0f - 1.0f / 60.0f), "59.983334");
  EXPECT_EQ(platform::quoted(R"(say "hi" \ bye)"), R"("say \"hi\" \\ bye")");
}
