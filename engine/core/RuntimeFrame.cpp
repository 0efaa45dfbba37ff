#include "engine/core/ClassEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace Engine {

void Runtime::RunPoint(LoopPoint point) {
    // A copy: a callback may add or remove callbacks of its own point.
    const auto callbacks = loopPoints[static_cast<int>(point)];
    for (const auto& entry : callbacks) {
        Guarded([&] { entry.callback(); });
    }
}

void Runtime::RunStarts() {
    // Components enabled by a Start get theirs in the same flush, so loop until nothing is pending.
    for (int round = 0; round < 64 && !pendingStarts.empty(); ++round) {
        auto starting = std::move(pendingStarts);
        pendingStarts.clear();
        std::stable_sort(starting.begin(), starting.end(), [](const Component* a, const Component* b) {
            if (a->Type()->executionOrder != b->Type()->executionOrder) {
                return a->Type()->executionOrder < b->Type()->executionOrder;
            }
            return a->Sequence() < b->Sequence();
        });
        for (Component* component : starting) {
            if (component->IsAlive() && !component->started_ && component->enableDelivered_ &&
                !component->destroying_) {
                component->started_ = true;
                Guarded([&] { component->Start(); });
            }
        }
    }
}

template <class Hook>
void Runtime::ForEachBehaviour(const std::vector<Behaviour*>& list, Hook&& hook) {
    ++walkingBehaviours;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list[i];
        if (behaviour != nullptr && behaviour->IsAlive() && behaviour->started_ &&
            behaviour->enableDelivered_ && !behaviour->destroying_) {
            if (behaviourProbe) {
                behaviourProbe(*behaviour, false);
                Guarded([&] { hook(*behaviour); });
                behaviourProbe(*behaviour, true);
            } else {
                Guarded([&] { hook(*behaviour); });
            }
        }
    }
    if (--walkingBehaviours == 0 && !addedBehaviours.empty()) {
        auto added = std::move(addedBehaviours);
        addedBehaviours.clear();
        for (Behaviour* behaviour : added) {
            if (behaviour->IsAlive()) {
                InsertBehaviour(behaviour);
            }
        }
    }
}

void Runtime::Frame(double unscaledDelta) {
    if (inFrame) {
        Debug::LogError("A frame cannot be run from inside a frame");
        return;
    }
    inFrame = true;
    unscaledDelta = std::max(0.0, unscaledDelta);
    auto& t = clock;
    const double frameStartTime = t.time;
    const double frameStartUnscaled = t.unscaledTime;
    ++t.frameCount;
    t.unscaledDeltaTime = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    t.realtime += unscaledDelta;
    t.deltaTime = std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    RunStarts();
    // Fixed steps catch up with game time. Frame deltas and the step length are floats, so equal ones add
    // up to equal sums; the tolerance absorbs the rounding of two running sums of different floats.
    const double tolerance = t.fixedDeltaTime * 1e-5;
    while (t.fixedDeltaTime > 0.0 && t.fixedTime + t.fixedDeltaTime <= t.time + tolerance) {
        t.fixedTime += t.fixedDeltaTime;
        // The unscaled clock when game time, running evenly through this frame, reached the step. Read off
        // the frame rather than summed from step lengths, which would lag for good after a pause or hitch.
        const double share =
            t.deltaTime > 0.0 ? std::clamp((t.fixedTime - frameStartTime) / t.deltaTime, 0.0, 1.0) : 0.0;
        t.fixedUnscaledTime = frameStartUnscaled + share * unscaledDelta;
        t.inFixedStep = true;
        RunPoint(LoopPoint::BeforeFixedUpdate);
        ForEachBehaviour(hooked[static_cast<int>(FrameHook::FixedUpdate)],
                         [](Behaviour& b) { b.FixedUpdate(); });
        RunPoint(LoopPoint::AfterFixedUpdate);
        RunPoint(LoopPoint::PhysicsStep);
        routines.Run(RoutineRunner::Phase::FixedStep);
        t.inFixedStep = false;
        RunStarts();
    }

    RunPoint(LoopPoint::BeforeUpdate);
    RunStarts();
    ForEachBehaviour(hooked[static_cast<int>(FrameHook::Update)], [](Behaviour& b) { b.Update(); });
    RunPoint(LoopPoint::AfterUpdate);
    routines.Run(RoutineRunner::Phase::AfterUpdate);
    RunPoint(LoopPoint::BeforeLateUpdate);
    ForEachBehaviour(hooked[static_cast<int>(FrameHook::LateUpdate)], [](Behaviour& b) { b.LateUpdate(); });
    RunPoint(LoopPoint::AfterLateUpdate);
    RunPoint(LoopPoint::Render);
    routines.Run(RoutineRunner::Phase::EndOfFrame);
    RunPoint(LoopPoint::EndOfFrame);

    ProcessDeferred();
    inFrame = false;
    ProcessSceneRequests();
    CollectGarbage();
}

void Runtime::BroadcastPause(bool isPaused) {
    ForEachBehaviour(behaviours, [&](Behaviour& b) { b.OnApplicationPause(isPaused); });
}

void Runtime::BroadcastFocus(bool isFocused) {
    ForEachBehaviour(behaviours, [&](Behaviour& b) { b.OnApplicationFocus(isFocused); });
}

void Runtime::BroadcastQuit() {
    ForEachBehaviour(behaviours, [](Behaviour& b) { b.OnApplicationQuit(); });
}

void Runtime::Shutdown() {
    if (inFrame) {
        // The frame's walks still hold the objects a shutdown would free.
        Debug::LogError("Application::Shutdown cannot run inside a frame");
        return;
    }
    Guarded([this] { shuttingDownEvent.Invoke(); });
    inFrame = true; // loads requested by destroy hooks are dropped
    // Everything goes as one batch, as a scene does when it unloads; objects made by destroy hooks follow.
    for (std::size_t done = 0; done < objects.size();) {
        std::vector<GameObject*> roots;
        for (; done < objects.size(); ++done) {
            GameObject* object = objects[done].get();
            if (object != nullptr && object->IsAlive() && object->transform_->parent_ == nullptr) {
                roots.push_back(object);
            }
        }
        DestroyObjectsNow(roots);
    }
    ScriptableObject::DestroyAll();
    routines.Clear();
    deferred.clear();
    sceneRequests.clear();
    pendingStarts.clear();
    addedBehaviours.clear();
    inFrame = false;
    CollectGarbage();
    objects.clear();
    components.clear();
    behaviours.clear();
    for (auto& list : hooked) {
        list.clear();
    }

    scenes.clear();
    persistentScene = NewScene("DontDestroyOnLoad", -1).handle;
    activeScene = NewScene("Untitled", -1).handle;
    build.clear();
    clock = TimeState{};
    utcClock = {};
    routines.passes = 0;
    commandLine.clear();
    batchMode = false;
    graphicsDevice = true;
    quitting = false;
    openedUrls.clear();
    clipboard.clear();
    systemLanguage = "Unknown";
    paused = false;
    focused = true;
    dataPath.clear();
    targetFrameRate = 60;
    vSyncCount = 1;
    // The process starts with the generator seeded 0; draws a test made must not steer the next one.
    Random::InitState(0);
    // Class-wide events outlive every world; a listener of this one must not be called from the next.
    ClassEvents::ClearAll();
}

} // namespace Engine
