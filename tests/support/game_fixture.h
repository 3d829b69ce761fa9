#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runner/playthrough.h"

namespace Testing {

/// A test against the real game and its embedded server. It fails on any error in the log that it has not taken.
class GameTest : public testing::Test, public Playthrough {
protected:
    void TearDown() override {
        Quit();
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }
};

}  // namespace Testing
