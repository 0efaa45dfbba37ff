// The lookups find by class what dynamic_cast would, through classes that derive from one another,
// interfaces beside Component (one behind a virtual base) and classes first met after others were asked.

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace Engine::Testing {
namespace {

class Walker : public Behaviour {
    ENGINE_TYPE("Tests.Walker")
};

class Runner : public Walker {
    ENGINE_TYPE("Tests.Runner")
};

class Sensor : public Component {
    ENGINE_TYPE("Tests.Sensor")
};

class ILoud {
public:
    virtual ~ILoud() = default;
};

class IHeard {
public:
    virtual ~IHeard() = default;
};

class IEcho : public virtual IHeard {};

class Shouter : public Behaviour, public ILoud {
    ENGINE_TYPE("Tests.Shouter")
};

class Echo : public Sensor, public IEcho {
    ENGINE_TYPE("Tests.Echo")
};

/// Registered only when the test adds it, after every other class has been asked about.
class Latecomer : public Runner, public ILoud {
    ENGINE_TYPE("Tests.Latecomer")
};

/// Each component of the object as a T, in order, as dynamic_cast sees it.
template <class T>
std::vector<T*> Expected(const GameObject& object) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* match = dynamic_cast<T*>(object.GetComponentAt(i))) {
            found.push_back(match);
        }
    }
    return found;
}

/// Every way of looking a T up agrees with dynamic_cast; the differences, one line each.
template <class T>
std::vector<std::string> Disagreements(const GameObject& object, const char* name) {
    std::vector<std::string> wrong;
    const std::vector<T*> expected = Expected<T>(object);
    if (object.GetComponents<T>() != expected) {
        wrong.push_back(std::string("GetComponents<") + name + ">");
    }
    if (object.GetComponent<T>() != (expected.empty() ? nullptr : expected.front())) {
        wrong.push_back(std::string("GetComponent<") + name + ">");
    }
    if (FindObjectsOfType<T>() != expected) {
        wrong.push_back(std::string("FindObjectsOfType<") + name + ">");
    }
    return wrong;
}

std::vector<std::string> AllDisagreements(const GameObject& object) {
    std::vector<std::string> wrong;
    for (auto part : {Disagreements<Component>(object, "Component"),
                      Disagreements<Behaviour>(object, "Behaviour"), Disagreements<Walker>(object, "Walker"),
                      Disagreements<Runner>(object, "Runner"), Disagreements<Sensor>(object, "Sensor"),
                      Disagreements<Shouter>(object, "Shouter"), Disagreements<Echo>(object, "Echo"),
                      Disagreements<ILoud>(object, "ILoud"), Disagreements<IHeard>(object, "IHeard"),
                      Disagreements<IEcho>(object, "IEcho"), Disagreements<Latecomer>(object, "Latecomer")}) {
        wrong.insert(wrong.end(), part.begin(), part.end());
    }
    return wrong;
}

class ComponentClassTest : public ::testing::Test {
protected:
    EngineScope engine;
};

TEST_F(ComponentClassTest, LookupsFindWhatDynamicCastFindsOnEveryThreadAndForClassesMetLate) {
    GameObject* object = GameObject::Create("lookups");
    object->AddComponent<Sensor>();
    object->AddComponent<Runner>();
    object->AddComponent<Shouter>();
    object->AddComponent<Walker>();
    object->AddComponent<Echo>();
    EXPECT_EQ(AllDisagreements(*object), std::vector<std::string>{});

    // Another thread keeps answers of its own and must reach the same ones.
    std::vector<std::string> elsewhere{"not run"};
    std::thread([&] { elsewhere = AllDisagreements(*object); }).join();
    EXPECT_EQ(elsewhere, std::vector<std::string>{});

    object->AddComponent<Latecomer>();
    EXPECT_EQ(AllDisagreements(*object), std::vector<std::string>{});
    EXPECT_EQ(object->GetComponents<ILoud>().size(), 2u);
    EXPECT_EQ(object->GetComponents<Walker>().size(), 3u);
}

} // namespace
} // namespace Engine::Testing
