#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/checkout.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "support/engine_temporary_folder.h"

namespace Testing {

/// A bare world on a virtual clock, with the game's data and the test's own files over it.
/// The test fails if `errors` is not empty at its end.
class WorldTest : public testing::Test {
protected:
    WorldTest() {
        world.GetResources().Files().Overlay(folder / "data");
        Engine::Log::SetHandler([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }

    ~WorldTest() override {
        Engine::Log::SetHandler({});
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    Engine::ClassRegistry& Classes() { return world.GetResources().Classes(); }
    void Write(const std::string& dataPath, std::string_view content) {
        Engine::WriteWholeFile(folder / "data" / dataPath, content);
    }
    Engine::SceneObject& Make(std::string_view json) { return Engine::Instantiate(*Engine::Template::Parse(json)); }

    void RunFrames(int count) {
        while (count-- > 0) world.RunFrame();
    }

    TemporaryFolder folder;
    std::vector<std::string> errors;
    Engine::World world{Engine::CheckoutFolder() / "data", Engine::Clock::kVirtualDate};
};

}  // namespace Testing
