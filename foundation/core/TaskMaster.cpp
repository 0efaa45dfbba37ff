#include "foundation/core/TaskMaster.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace SharedUtility {

TaskMaster* TaskMaster::Inst() {
    if (!m_Inst) {
        TaskMaster* found = Engine::FindObjectOfType<TaskMaster>();
        if (found == nullptr) {
            found = Engine::GameObject::Create("Tasks")->AddComponent<TaskMaster>();
        }
        m_Inst = found;
    }
    return m_Inst.Get();
}

bool TaskMaster::HasInstance() {
    return static_cast<bool>(m_Inst);
}

float TaskMaster::Time() {
    return Engine::Time::time();
}
int TaskMaster::Frame() {
    return Engine::Time::frameCount();
}

std::int32_t TaskMaster::AddDelayed(Engine::Action<> action, float delay) {
    return Inst()->Actions.AddDelayed(std::move(action), delay);
}

std::int32_t TaskMaster::AddDelayed(Engine::Action<> action, float delay, std::int32_t id) {
    return Inst()->Actions.AddDelayed(std::move(action), delay, id);
}

std::int32_t TaskMaster::AddFrameDelayed(Engine::Action<> action, int frames, bool generateUniqueId) {
    return Inst()->Actions.AddFrameDelayed(std::move(action), frames, generateUniqueId);
}

std::int32_t TaskMaster::AddFrameDelayed(Engine::Action<> action, int frames, std::int32_t id) {
    return Inst()->Actions.AddFrameDelayed(std::move(action), frames, id);
}

void TaskMaster::Awake() {
    TaskMaster* stored = m_Inst.Get();
    if (stored != nullptr && stored != this) {
        Engine::Object::Destroy(gameObject());
    }
}

void TaskMaster::Update() {
    Actions.Update(Time());
    Actions.Update(Frame());
    Listeners.Update(Time());
    Listeners.Update(Frame());
}

void TaskMaster::OnDestroy() {
    Actions.RemoveAll();
    Listeners.RemoveAll();
    if (m_Inst.Get() == this) {
        m_Inst.Reset();
    }
}

} // namespace SharedUtility
