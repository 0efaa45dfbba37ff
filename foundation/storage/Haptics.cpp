#include "foundation/storage/Haptics.h"

namespace Vorn::Game {

namespace {

std::shared_ptr<IHaptics>& InstalledHaptics() {
    static std::shared_ptr<IHaptics> haptics = std::make_shared<HeadlessHaptics>();
    return haptics;
}

} // namespace

IHaptics& Haptics::Current() {
    return *InstalledHaptics();
}

void Haptics::Install(std::shared_ptr<IHaptics> haptics) {
    InstalledHaptics() = haptics ? std::move(haptics) : std::make_shared<HeadlessHaptics>();
}

} // namespace Vorn::Game
