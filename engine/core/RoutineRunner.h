#pragma once
// Steps the routines of all behaviours. Internal to the engine; see Routine.h for the rules.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Behaviour;

class RoutineTask {
public:
    ~RoutineTask();

    Ref<Behaviour> host;
    const Behaviour* hostAddress = nullptr;
    std::vector<Routine::Handle> stack; // outermost first; the last one runs
    Detail::Wait wait;
    std::int32_t waitFrame = 0;
    double waitStart = 0.0;
    std::uint64_t waitPass = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    bool failed = false; // ended by an exception

    void DestroyFrames();
};

class RoutineRunner {
public:
    enum class Phase { AfterUpdate, EndOfFrame, FixedStep };

    Coroutine Start(Behaviour& host, Routine routine);
    void Stop(const Coroutine& coroutine);
    void StopAll(const Behaviour& host);
    void Run(Phase phase);
    void Clear();

    /// Routine passes run so far (AfterUpdate phases).
    std::uint64_t passes = 0;

private:
    bool IsDue(RoutineTask& task, Phase phase);
    void Advance(const std::shared_ptr<RoutineTask>& task, bool inPass);
    void Finish(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    int depth_ = 0;
};

} // namespace Engine
