#include "foundation/storage/Haptics.h"

namespace Vorn::Game {

namespace {

std::shared_ptr<IHaptics>& InstalledHaptics() {
    static std::shared_ptr<IHaptics> haptics = std::make_shared<HeadlessHaptics>();
    return haptics;
}

} // namespace

const Engine::EnumTable& DescribeEnum(HapticPattern) {
    static const Engine::EnumTable table{{{"LightImpact", 0},
                                          {"MediumImpact", 1},
                                          {"HeavyImpact", 2},
                                          {"Selection", 3},
                                          {"Success", 4},
                                          {"Failure", 5}}};
    return table;
}

IHaptics& Haptics::Current() {
    return *InstalledHaptics();
}

void Haptics::Install(std::shared_ptr<IHaptics> haptics) {
    InstalledHaptics() = haptics ? std::move(haptics) : std::make_shared<HeadlessHaptics>();
}

} // namespace Vorn::Game
