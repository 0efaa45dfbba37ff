#pragma once
// The per-frame scheduler of deferred work: run this in half a second, in the next frame, or every ten
// seconds until stopped. A component on an object "Tasks", made on first use in the active scene; a scene
// load destroys it with every pending task. Each frame it runs the action tasks (time pass, then frame
// pass), then the listener tasks (time pass, then frame pass). Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/core/TaskContainer.h"

#include <cstdint>

namespace SharedUtility {

class TaskMaster : public Engine::Behaviour {
    ENGINE_TYPE("SharedUtility.TaskMaster")
public:
    ActionTaskContainer Actions;
    ListenerTaskContainer Listeners;

    /// The scheduler: the stored one, else one found in the loaded scenes, else a new "Tasks" object.
    static TaskMaster* Inst();
    /// Whether a scheduler exists; never makes one. Test it before cancelling tasks at teardown.
    static bool HasInstance();
    /// Game time in seconds (scaled: slow motion slows tasks).
    static float Time();
    static int Frame();

    static std::int32_t AddDelayed(Engine::Action<> action, float delay);
    static std::int32_t AddDelayed(Engine::Action<> action, float delay, std::int32_t id);
    static std::int32_t AddFrameDelayed(Engine::Action<> action, int frames = 1,
                                        bool generateUniqueId = false);
    static std::int32_t AddFrameDelayed(Engine::Action<> action, int frames, std::int32_t id);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<TaskMaster> m_Inst;
};

} // namespace SharedUtility
