#pragma once
// A fresh engine and an empty web layer for every test, and frame stepping for network waits.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/web/Web.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Engine::Testing {

class WebFixture : public ::testing::Test {
protected:
    ~WebFixture() override { Web::Reset(); }

    /// Steps frames, with a short real sleep between them, until `done` holds; at most about 3 s.
    template <class Done>
    bool StepUntil(Done&& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) {
                return true;
            }
            Application::Step(0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    EngineScope engine;
};

} // namespace Engine::Testing
