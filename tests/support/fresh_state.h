#pragma once
// The game state as at program start, for a test that starts from nothing.
#include <gtest/gtest.h>

void ResetGameState();

// A test whose game state is fresh when it starts.
class FreshStateTest : public testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
};
