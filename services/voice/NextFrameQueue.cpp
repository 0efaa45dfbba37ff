/*
 * Keeps a delegate subscribed to BeforeUpdate for the queue's lifetime; Post stamps work with the
 * current frame, and Run uses the stamp to pick what is due.
 */
#include "services/voice/NextFrameQueue.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <utility>

namespace Services::Voice {

NextFrameQueue::NextFrameQueue() {
    // Held as a member so that the destructor can pass Remove the same delegate.
    pump_ = Engine::Action<>([this] { Run(); });
    Engine::PlayerLoop::Add(Engine::LoopPoint::BeforeUpdate, pump_);
}

NextFrameQueue::~NextFrameQueue() {
    Engine::PlayerLoop::Remove(Engine::LoopPoint::BeforeUpdate, pump_);
}

void NextFrameQueue::Post(std::function<void()> work) {
    items_.push_back({Engine::Time::frameCount(), std::move(work)});
}

void NextFrameQueue::Run() {
    const std::int32_t frame = Engine::Time::frameCount();
    std::vector<Item> due;
    std::vector<Item> later;
    for (auto& item : items_) {
        (item.frame < frame ? due : later).push_back(std::move(item));
    }
    // Done before any work runs, because work may call Post, which appends to items_.
    items_ = std::move(later);
    for (auto& item : due) {
        Engine::Debug::Guarded([&] { item.work(); });
    }
}

} // namespace Services::Voice
