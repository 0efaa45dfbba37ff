#include "foundation/core/EngineSeams.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "models/utility/IRangeSource.h"
#include "models/utility/Logger.h"
#include "models/utility/RandomGenerator.h"

#include <memory>

namespace SharedUtility {

namespace {

class EngineRangeSource final : public Lumio::Utility::IRangeSource {
public:
    int Range(int min, int max) override { return max <= min ? min : Engine::Random::Range(min, max); }
    float Range(float min, float max) override { return Engine::Random::Range(min, max); }
};

Engine::LogType ToEngine(Lumio::Utility::LogType type) {
    switch (type) {
    case Lumio::Utility::LogType::Warning:
        return Engine::LogType::Warning;
    case Lumio::Utility::LogType::Error:
        return Engine::LogType::Error;
    case Lumio::Utility::LogType::Exception:
        return Engine::LogType::Exception;
    case Lumio::Utility::LogType::Log:
        break;
    }
    return Engine::LogType::Log;
}

} // namespace

void InstallEngineSeams() {
    Lumio::Utility::Logger::SetSink([](Lumio::Utility::LogType type, std::string_view message) {
        Engine::Debug::Write(ToEngine(type), message);
    });
    Lumio::Utility::RandomGenerator::SetRangeSource(std::make_shared<EngineRangeSource>());
}

void RemoveEngineSeams() {
    Lumio::Utility::Logger::SetSink({});
    Lumio::Utility::RandomGenerator::SetRangeSource(nullptr);
}

} // namespace SharedUtility
