#pragma once
// A fresh engine, data folder, texture cache and download queue per test, with frame stepping for
// transfers and worker tasks, and small picture files made in code.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/WorkerTasks.h"
#include "engine/storage/tests/TempFolder.h"
#include "engine/web/Web.h"
#include "engine/web/testing/LoopbackServers.h"
#include "foundation/assets/FileDownloader.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace SharedUtility::Testing {

using Bytes = std::vector<std::uint8_t>;

/// A 1 x 1 RGBA PNG (stored, uncompressed deflate), red with full alpha.
Bytes RedPng();
inline std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
/// A little-endian 32-bit value written into `bytes` at `offset`.
void Put32(Bytes& bytes, std::size_t offset, std::uint32_t value);

class CacheTest : public ::testing::Test {
protected:
    CacheTest() {
        Downloader::FileDownloader::Reset();
        Engine::Application::SetPersistentDataPath(folder.Path());
    }
    ~CacheTest() override {
        Engine::Web::Reset();
        Engine::WorkerTasks::WaitIdle();
        Downloader::FileDownloader::Reset();
        Engine::Time::SetUtcClock({});
    }

    /// Steps frames, sleeping a little between them, until `done` holds; at most about 3 s.
    template <class Done>
    bool StepUntil(Done&& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) {
                return true;
            }
            Engine::Application::Step(0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    /// Steps a few frames with every worker task finished in between: what is due has happened.
    void Settle(int frames = 5) {
        for (int i = 0; i < frames; ++i) {
            Engine::WorkerTasks::WaitIdle();
            Engine::Application::Step(0.005f);
        }
    }
    /// A new process over the same data folder: the store as saved, the cache not started.
    void Restart() {
        Engine::PlayerPrefs::Save();
        Engine::Web::Reset();
        Engine::WorkerTasks::WaitIdle();
        Engine::Application::Shutdown();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::PlayerPrefs::Reload();
        Downloader::FileDownloader::Reset();
    }
    std::string TexturesFolder() const { return folder.Path() + "/downloads/textures"; }

    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    Engine::Testing::LogCapture log;
};

} // namespace SharedUtility::Testing
