// When the player is told that progress cannot be saved: after the trouble has lasted a moment,
// for a few seconds, once a session.
#include "hosts/common/store_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hosts::StoreNotice;

constexpr const char* kLine = "Progress not saved yet: the disk is full";

TEST(StoreNotice, ShownOnceForAFewSecondsAfterTheTroubleHasLasted) {
  StoreNotice notice;
  EXPECT_EQ(notice.line("", 0), "");
  // A lock let go within the moment is not worth a word.
  EXPECT_EQ(notice.line(kLine, 1), "");
  EXPECT_EQ(notice.line(kLine, 1 + StoreNotice::kAfterSeconds / 2), "");
  EXPECT_EQ(notice.line("", 1.9), "");
  // Trouble that lasts is told, and stays up its few seconds even once it is over.
  EXPECT_EQ(notice.line(kLine, 10), "");
  const double shown = 10 + StoreNotice::kAfterSeconds;
  EXPECT_EQ(notice.line(kLine, shown), kLine);
  EXPECT_EQ(notice.line("", shown + StoreNotice::kForSeconds - 0.1), kLine);
  EXPECT_EQ(notice.line(kLine, shown + StoreNotice::kForSeconds), "");
  // Once a session: a later spell goes to the log only.
  EXPECT_EQ(notice.line("", 100), "");
  EXPECT_EQ(notice.line(kLine, 200), "");
  EXPECT_EQ(notice.line(kLine, 300), "");
}

}  // namespace
