#include "foundation/core/CoroutineX.h"

#include "foundation/core/StaticCoroutine.h"

namespace SharedUtility {

CoroutineX::CoroutineX() : Mono(StaticCoroutine::Inst()) {}

CoroutineX::CoroutineX(Engine::Behaviour* mono) : Mono(mono) {}

CoroutineX::~CoroutineX() {
    Stop();
}

void CoroutineX::Start(Engine::Routine instructions) {
    Stop();
    Engine::Behaviour* host = Mono.Get();
    if (host == nullptr) {
        return;
    }
    Engine::Coroutine started = host->StartCoroutine(Wrap(std::move(instructions)));
    // The wrapper cannot end inside the start call unless it was given nothing to run.
    current = started.IsRunning() ? started : Engine::Coroutine();
}

bool CoroutineX::Stop() {
    if (!current) {
        return false;
    }
    if (Engine::Behaviour* host = Mono.Get()) {
        host->StopCoroutine(current);
    }
    current = {};
    return true;
}

Engine::Routine CoroutineX::Wrap(Engine::Routine instructions) {
    co_await std::move(instructions);
    current = {};
}

} // namespace SharedUtility
