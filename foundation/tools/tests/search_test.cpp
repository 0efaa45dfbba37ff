#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsErrors.h"
#include "foundation/tools/ToolsSearch.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SharedUtility {
namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::LogType;
using Engine::Transform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct IMarker {
    virtual ~IMarker() = default;
};

class Bone : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Bone")
};

class Marker : public Engine::Behaviour, public IMarker {
    ENGINE_TYPE("Tests.Marker")
};

struct NotAComponent {
    virtual ~NotAComponent() = default;
};

std::vector<std::string> NamesOf(const auto& components) {
    std::vector<std::string> names;
    for (const auto* c : components) {
        names.push_back(c->name());
    }
    return names;
}

// Root
//   Head_Bone
//     Dup
//   Arm (inactive, disabled Marker)
//     Hand
//     Dup
// Other
class SearchTest : public ::testing::Test {
protected:
    SearchTest() {
        root = GameObject::Create("Root")->AddComponent<Bone>();
        head = GameObject::Create("Head_Bone", root->transform())->AddComponent<Bone>();
        GameObject::Create("Dup", head->transform())->SetTag("first");
        arm = GameObject::Create("Arm", root->transform())->AddComponent<Bone>();
        hand = GameObject::Create("Hand", arm->transform())->AddComponent<Bone>();
        GameObject::Create("Dup", arm->transform())->SetTag("second");
        armMarker = arm->gameObject()->AddComponent<Marker>();
        armMarker->SetEnabled(false);
        arm->gameObject()->SetActive(false);
        other = GameObject::Create("Other")->AddComponent<Bone>();
    }

    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Bone* root = nullptr;
    Bone* head = nullptr;
    Bone* arm = nullptr;
    Bone* hand = nullptr;
    Bone* other = nullptr;
    Marker* armMarker = nullptr;
    const RuntimeType boneType = RuntimeType::Of<Bone>();
};

TEST_F(SearchTest, SceneSearchesWalkTheRootsDepthFirst) {
    EXPECT_EQ(Tools::FindInScene<Bone>(), root);
    EXPECT_EQ(Tools::FindInScene(boneType), root);
    EXPECT_THAT(NamesOf(Tools::FindInSceneAll<Bone>()),
                ElementsAre("Root", "Head_Bone", "Arm", "Hand", "Other"));
    EXPECT_THAT(NamesOf(Tools::FindInSceneAll<Bone>(false)), ElementsAre("Root", "Head_Bone", "Other"));
    EXPECT_THAT(NamesOf(Tools::FindInSceneAll(boneType)),
                ElementsAre("Root", "Head_Bone", "Arm", "Hand", "Other"));
}

TEST_F(SearchTest, FindInSceneByNameIsExactAndHonoursInactive) {
    EXPECT_EQ(Tools::FindInScene<Bone>("Hand"), hand);
    EXPECT_EQ(Tools::FindInScene<Bone>("Hand", false), nullptr);
    EXPECT_EQ(Tools::FindInScene<Bone>("hand"), nullptr);
    EXPECT_EQ(Tools::FindInScene<Bone>(std::string("Other")), other);
}

TEST_F(SearchTest, FindWithFragmentsIgnoresCaseAndIncludesInactiveObjects) {
    EXPECT_EQ(Tools::Find<Bone>(), root);
    EXPECT_EQ(Tools::Find<Bone>({"HAND"}), hand);
    EXPECT_EQ(Tools::Find<Bone>({"zzz", "arm"}), arm);
    EXPECT_EQ(Tools::Find<Bone>({"zzz"}), nullptr);
    EXPECT_EQ(Tools::Find(boneType, {"oth"}), other);
    EXPECT_EQ(Tools::Find(boneType), root);
    EXPECT_THAT(NamesOf(Tools::FindAll(boneType, {"h"})), ElementsAre("Head_Bone", "Hand", "Other"));
    EXPECT_EQ(Tools::FindAll(boneType).size(), 5u);
}

TEST_F(SearchTest, FindWithoutFragmentsSeesOnlyActiveObjects) {
    root->gameObject()->SetActive(false);
    EXPECT_EQ(Tools::Find<Bone>(), other);
    EXPECT_EQ(Tools::Find(RuntimeType::Of<Marker>()), nullptr);
}

TEST_F(SearchTest, ChildSearchesStartWithTheObjectItself) {
    EXPECT_EQ(Tools::FindChild<Bone>(root), root);
    EXPECT_EQ(Tools::FindChild(root, boneType), root);
    EXPECT_EQ(Tools::FindChild<Bone>(root, {"root"}), root);
    EXPECT_EQ(Tools::FindChild<Bone>(root, {"hand", "ARM"}), arm)
        << "first in subtree order, not fragment order";
    EXPECT_EQ(Tools::FindChild(root, boneType, {"han"}), hand);
    EXPECT_EQ(Tools::FindChild<IMarker>(root), armMarker) << "inactive and disabled included";
    EXPECT_EQ(Tools::FindChildSceneObject(root), root->gameObject());
    EXPECT_EQ(Tools::FindChildSceneObject(root, {"hand"}), hand->gameObject());
    EXPECT_EQ(Tools::FindChildSceneObject(root, {"nothing"}), nullptr);
}

TEST_F(SearchTest, AllChildrenListsEachMatchOnce) {
    EXPECT_THAT(NamesOf(Tools::FindAllChildren<Bone>(root, {"head", "bone"})), ElementsAre("Head_Bone"));
    EXPECT_THAT(NamesOf(Tools::FindAllChildren<Bone>(root)), ElementsAre("Root", "Head_Bone", "Arm", "Hand"));
    EXPECT_THAT(NamesOf(Tools::FindAllChildren(root, boneType, {"a"})),
                ElementsAre("Head_Bone", "Arm", "Hand"));
    EXPECT_THAT(NamesOf(Tools::FindAllChildSceneObjects(root, {"dup"})), ElementsAre("Dup", "Dup"));
    EXPECT_THAT(NamesOf(Tools::FilterComponents(std::vector<Bone*>{other, hand, root}, {"o"})),
                ElementsAre("Other", "Root"));
    EXPECT_THAT(NamesOf(Tools::FilterComponents(std::vector<Bone*>{other, hand})),
                ElementsAre("Other", "Hand"));
}

TEST_F(SearchTest, ParentSearchesClimbFromTheObject) {
    EXPECT_EQ(Tools::FindParent(hand, boneType), hand);
    EXPECT_EQ(Tools::FindParent(hand, boneType, {"ROOT"}), root);
    EXPECT_EQ(Tools::FindParent(hand, boneType, {"o", "a"}), hand) << "the object itself is a candidate";
    EXPECT_THAT(NamesOf(Tools::FindAllParents(hand, boneType)), ElementsAre("Hand", "Arm", "Root"));
    EXPECT_THAT(NamesOf(Tools::FindAllParents(hand, boneType, {"r"})), ElementsAre("Arm", "Root"));
    EXPECT_EQ(Tools::GetComponentInParentEvenDisabled<Marker>(hand), armMarker);
    EXPECT_EQ(Tools::GetComponentInParentEvenDisabled(hand, RuntimeType::Of<Marker>()), armMarker);
    EXPECT_EQ(Tools::GetComponentInParentEvenDisabled<Marker>(other), nullptr);
}

TEST_F(SearchTest, RunTimeFormsRefuseTypesThatAreNotComponents) {
    const RuntimeType wrong = RuntimeType::Of<NotAComponent>();
    const std::vector<std::function<bool()>> calls{
        [&] { return Tools::Find(wrong) == nullptr; },
        [&] { return Tools::Find(wrong, {"a"}) == nullptr; },
        [&] { return Tools::FindAll(wrong).empty(); },
        [&] { return Tools::FindChild(root, wrong) == nullptr; },
        [&] { return Tools::FindAllChildren(root, wrong).empty(); },
        [&] { return Tools::FindParent(hand, wrong) == nullptr; },
        [&] { return Tools::FindAllParents(hand, wrong, {"a"}).empty(); },
        [&] { return Tools::FindParent(hand, RuntimeType::Of<IMarker>()) == nullptr; },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        log.Clear();
        EXPECT_TRUE(calls[i]()) << i;
        EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Type should derive from Component")) << i;
    }
}

TEST_F(SearchTest, AMissingStartingComponentIsAnArgumentError) {
    const Component* none = nullptr;
    EXPECT_THROW(Tools::FindChild<Bone>(none), ArgumentError);
    EXPECT_THROW(Tools::FindAllChildren(none, boneType), ArgumentError);
    EXPECT_THROW(Tools::FindParent(none, boneType), ArgumentError);
    EXPECT_THROW(Tools::GetComponentInParentEvenDisabled<Bone>(none), ArgumentError);
    Engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_THROW(Tools::FindChildSceneObject(other), ArgumentError);
}

TEST_F(SearchTest, TransformByNameIsExactDepthFirstAndLogsOnlyWhenAsked) {
    Transform* top = root->transform();
    EXPECT_EQ(Tools::FindTransformViaName(top, "Root"), top);
    EXPECT_EQ(Tools::FindTransformViaName(top, "Hand"), hand->transform());
    Transform* dup = Tools::FindTransformViaName(top, "Dup");
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->gameObject()->tag(), "first");
    EXPECT_EQ(Tools::FindTransformViaName(top, "hand"), nullptr);
    EXPECT_THAT(log.Messages(LogType::Error), IsEmpty());

    EXPECT_EQ(Tools::FindTransformViaName(top, "Tail", true), nullptr);
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Transform not found :Tail"));
    log.Clear();
    EXPECT_EQ(Tools::FindTransformViaName(nullptr, "Tail", true), nullptr);
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(SearchTest, FragmentSearchesOfTheSceneSkipScenesWithoutAName) {
    Engine::SceneManager::AddToBuild(
        "", [](Engine::Scene) { GameObject::Create("Nameless")->AddComponent<Bone>(); });
    Engine::SceneManager::LoadScene(std::string_view(""));
    Engine::SceneManager::ClearBuild();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "");
    ASSERT_NE(Tools::FindInScene<Bone>("Nameless"), nullptr);
    EXPECT_EQ(Tools::Find<Bone>({"nameless"}), nullptr);
    EXPECT_THAT(Tools::FindAll(boneType, {"nameless"}), IsEmpty());
    EXPECT_NE(Tools::FindChild<Bone>(Tools::FindInScene<Bone>(), {"nameless"}), nullptr);
}

} // namespace
} // namespace SharedUtility
