// Number formats: whole numbers rounded half to even, the "f" format, shortest forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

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

// std::to_string is the reference: the ends of long are where a sign's negation goes wrong.
TEST(Format, WholeDigitsAsToStringWritesThem) {
  for (long value : {0L, 7L, -7L, 10L, -12L, 345L, 1000000L, std::numeric_limits<long>::max(),
                     std::numeric_limits<long>::min()})
    EXPECT_EQ(platform::wholeDigits(value), std::to_string(value));
}

TEST(Format, FixedTwoDecimalsInTheDeviceFormat) {
  EXPECT_EQ(platform::formatFixed(59.983334f, NumberFormat::forLocale("en")), "59.98");
  EXPECT_EQ(platform::formatFixed(59.983334f, NumberFormat::forLocale("de")), "59,98");
  EXPECT_EQ(platform::formatFixed(59.983334f, NumberFormat::forLocale("de-AT")), "59,98");
  EXPECT_EQ(platform::formatFixed(0, NumberFormat::forLocale("en_GB")), "0.00");
  EXPECT_EQ(platform::formatFixed(60, NumberFormat{}), "60.00");
}

// The page writes fixed digits without printf; printf is the reference here. The halves are
// exact binary halves (0.125, 2.5), where both must round to even, and neighbours of them.
TEST(Format, FixedDigitsAsPrintfWritesThem) {
  std::vector<double> values = {0.0,    -0.0,    0.005, 0.015,  0.125,    0.375,
                                2.5,    -2.5,    1.005, -0.001, 59.98333, 1e-300,
                                5e-324, 0.9995,  9.995, 99.995, 1e15,     9007199254740993.0,
                                1e22,   1.7e308, -1e300};
  std::mt19937_64 random(11);
  for (int i = 0; i < 3000; ++i) {
    // Every magnitude from 2^-70 to 2^70, and bit patterns near a half of the last decimal.
    double value = std::ldexp(static_cast<double>(random() >> 11), -53 + (i % 141) - 70);
    values.push_back(i % 2 ? -value : value);
    values.push_back(std::nextafter(std::round(value * 1000) / 1000 + 0.0005, 0.0));
  }
  for (double value : values) {
    for (int decimals = 0; decimals <= 3; ++decimals) {
      std::vector<char> reference(400);
      std::snprintf(reference.data(), reference.size(), "%.*f", decimals, value);
      EXPECT_EQ(platform::fixedDigits(value, decimals), reference.data())
          << value << " to " << decimals;
    }
  }
  EXPECT_EQ(platform::fixedDigits(std::numeric_limits<double>::infinity(), 1), "0.0");
}

TEST(Format, ShortestRoundTripAndQuoting) {
  EXPECT_EQ(platform::shortest(5.0f), "5");
  EXPECT_EQ(platform::shortest(0.5f), "0.5");
  EXPECT_EQ(platform::shortest(60.0f - 1.0f / 60.0f), "59.983334");
  EXPECT_EQ(platform::quoted(R"(say "hi" \ bye)"), R"("say \"hi\" \\ bye")");
}
