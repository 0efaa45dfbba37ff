#pragma once
// One download of the content preload, as the menu's download widget and the analytics see it.

#include <cstdint>

namespace Vorn::Game {

struct AddressableDownloadTask {
    // 0..1, as last read from the loader.
    float percentComplete = 0.0f;
    // Bytes still to fetch when the download started.
    std::int64_t size = 0;
    // Device UTC, Unix milliseconds; endUtc stays 0 until the download is over.
    std::int64_t startUtc = 0;
    std::int64_t endUtc = 0;
};

} // namespace Vorn::Game

namespace Vorn::Networking {
using AddressableDownloadTask = Vorn::Game::AddressableDownloadTask;
}
