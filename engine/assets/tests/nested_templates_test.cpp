// Templates placed inside scenes and other templates: overrides, shared ids, wake order and the errors.
#include "engine/assets/DesignerFiles.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/tests/DesignerTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::AssetsTests {
namespace {

using ::testing::ElementsAre;

// Scenes given as text place templates from the test data folder, and the tests follow what each
// placement changes, which ids and references it brings along and when the copied objects wake.
// Detail::CheckSceneFile judges a text and logs its errors, while Build puts the objects into the
// active scene without waking them; only the wake order test goes through SceneManager. Ids of a
// scene and of the templates in it share one space, so a scene can refer into a template, and a
// clash is an error. The fixture registers types before any file is read and restores the static
// resource root afterwards.
class NestedTemplateTest : public ::testing::Test {
protected:
    NestedTemplateTest() {
        RegisterEngineTypes();
        RegisterTestTypes();
        Resources::SetRoot("engine/assets/tests/data/Resources");
    }
    ~NestedTemplateTest() override { Resources::SetRoot("assets/Resources"); }

    /// Builds a scene from text into the active scene; its objects do not wake.
    bool Build(const std::string& text) { return Detail::BuildSceneFile("S.json", text, "S"); }

    // Null stands for both a missing object and an object without a Probe. Callers that use the
    // result directly rely on an earlier check, or on the file, to rule both out.
    static Probe* ProbeOn(const char* name) {
        GameObject* object = GameObject::Find(name);
        return object != nullptr ? object->GetComponent<Probe>() : nullptr;
    }

    // First constructed and last destroyed, so it also covers what the engine scope logs on
    // closing.
    Testing::LogCapture log;
    Testing::EngineScope engine;
};

TEST_F(NestedTemplateTest, ThePlacementOverridesTheRootAndTheSceneReachesIntoTheCopy) {
    // Holder refers to id 503, which no object in this text declares: it arrives with the template
    // placed after it. References can therefore be resolved only once the whole scene has been
    // read.
    ASSERT_TRUE(Build(R"({"objects": [
        {"name": "Holder", "components": [{"type": "Tests.Probe", "fields": {"sibling": {"ref": 503}}}]},
        {"template": "Prefabs/Nested/Panel", "name": "Placed", "position": [0, 4, 0], "scale": [2, 2, 2],
         "rotation": [0, 90, 0]}]})"))
        << ::testing::PrintToString(log.Lines());
    GameObject* placed = GameObject::Find("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr) << "the placement's name replaces the root's";
    EXPECT_EQ(placed->transform()->localPosition(), Vector3(0, 4, 0));
    EXPECT_EQ(placed->transform()->localScale(), Vector3(2, 2, 2));
    // Near, not equal, because the angle is read back from a stored rotation and can pick up
    // rounding.
    EXPECT_NEAR(placed->transform()->localEulerAngles().y, 90.0f, 1e-3f);

    GameObject* button = placed->transform()->Find("Button")->gameObject();
    EXPECT_EQ(ProbeOn("Holder")->sibling.Get(), button) << "a scene reference into the template";
    // References the template makes within itself must lead to the placed objects, in both
    // directions: root to button here, and button to root below.
    EXPECT_EQ(placed->GetComponent<Probe>()->sibling.Get(), button) << "the template's own references";
    EXPECT_EQ(button->GetComponent<Probe>()->sibling.Get(), placed);
    EXPECT_EQ(placed->GetComponent<Probe>()->label, "panel");
}

TEST_F(NestedTemplateTest, APlacementMayOverrideFieldsAndAddChildren) {
    // "fields" is keyed by component id, here 502 for the probe on the template's root. Inside it,
    // the id 1 belongs to the scene, so an override can point out of the template.
    ASSERT_TRUE(Build(R"({"objects": [{"id": 1, "name": "Outside"},
        {"template": "Prefabs/Nested/Panel", "name": "Placed",
         "fields": {"502": {"label": "changed", "sibling": {"ref": 1}}}},
        {"template": "Prefabs/Nested/Plain", "name": "Again", "children": [{"id": 2, "name": "Added"}]}]})"))
        << ::testing::PrintToString(log.Lines());
    const Probe* panel = ProbeOn("Placed");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label, "changed");
    EXPECT_EQ(panel->sibling.Get(), GameObject::Find("Outside")) << "a reference out of the copy";
    // The button carries a probe too, with another id, so the override of 502 must leave it alone.
    EXPECT_EQ(ProbeOn("Button")->label, "button") << "fields not named keep the template's";
    EXPECT_EQ(ProbeOn("Again")->label, "plain");
    Transform* again = GameObject::Find("Again")->transform();
    ASSERT_EQ(again->childCount(), 2);
    EXPECT_EQ(again->GetChild(0)->gameObject()->name(), "Inner");
    EXPECT_EQ(again->GetChild(1)->gameObject()->name(), "Added") << "added after the template's own children";
}

// A placement that names only its template takes name, position and active state from the
// template's root.
TEST_F(NestedTemplateTest, ATemplateWithoutOverridesKeepsItsRoot) {
    ASSERT_TRUE(Build(R"({"objects": [{"template": "Prefabs/Nested/Panel"}]})"))
        << ::testing::PrintToString(log.Lines());
    GameObject* panel = GameObject::Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(panel->activeSelf());
}

// A scene that uses a template or an id more than once, with the error it must give.
struct PlacedTwiceCase {
    const char* name;
    const char* text;
    const char* error; // null: the scene is read
};

TEST_F(NestedTemplateTest, PlacingATemplateTwiceIsAnErrorOnlyWhenItsIdsCollide) {
    // Plain brings no ids, so two copies are fine even at different depths. Panel brings 501, so
    // the second copy clashes on its root and is reported under its placement name, B. In the last
    // case the scene's own 502 comes first, so the template's probe is the one reported.
    const PlacedTwiceCase cases[] = {
        {"without ids",
         R"({"objects": [{"template": "Prefabs/Nested/Plain", "name": "A"},
                         {"name": "Row", "children": [{"template": "Prefabs/Nested/Plain", "name": "B"}]}]})",
         nullptr},
        {"with ids",
         R"({"objects": [{"template": "Prefabs/Nested/Panel", "name": "A"},
                         {"template": "Prefabs/Nested/Panel", "name": "B"}]})",
         "S.json: B: the id 501 is used twice"},
        {"an id of the scene",
         R"({"objects": [{"name": "Mine", "components": [{"id": 502, "type": "Tests.Probe"}]},
                         {"template": "Prefabs/Nested/Panel", "name": "A"}]})",
         "S.json: A Tests.Probe: the id 502 is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The check is made before building, so the good case also shows that a check leaves no
        // claimed ids behind that would upset the build.
        const bool read = Detail::CheckSceneFile("S.json", c.text, "S");
        if (c.error == nullptr) {
            EXPECT_TRUE(read);
            EXPECT_TRUE(log.Messages(LogType::Error).empty()) << ::testing::PrintToString(log.Lines());
            ASSERT_TRUE(Build(c.text));
            // One probe per copy of Plain. A count other than 2 would mean that a copy is missing
            // or that the check before had left objects in the scene.
            EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
            EXPECT_NE(GameObject::Find("A"), nullptr);
            EXPECT_NE(GameObject::Find("B"), nullptr);
        } else {
            EXPECT_FALSE(read);
            EXPECT_THAT(log.Messages(LogType::Error), ElementsAre(c.error));
        }
    }
}

struct BadPlacementCase {
    const char* name;
    const char* text;
    const char* error;
};

// Both ways of handling a scene text are tried on every case: the check must give the exact error,
// and the build must fail with one error and leave no object behind.
TEST_F(NestedTemplateTest, ABadPlacementStopsTheFileWithOneError) {
    // The path in a message uses the placement's name, not the template root's: Late/Button for a
    // clash on the button. Overriding "501" fails because that id belongs to the root object and
    // only components have fields. An added child without a name shows up as New Game Object, and
    // an error in the template's own file is reported against the scene that places it.
    const BadPlacementCase cases[] = {
        {"missing template", R"({"objects": [{"name": "Top", "children": [
            {"template": "Prefabs/Nested/Nowhere", "name": "Gap"}]}]})",
         "S.json: Top/Gap: no template at 'Prefabs/Nested/Nowhere'"},
        {"a cycle", R"({"objects": [{"template": "Prefabs/Nested/LoopA"}]})",
         "S.json: LoopA/LoopB/template: the template 'Prefabs/Nested/LoopA' contains itself"},
        {"colliding ids", R"({"objects": [{"id": 503, "name": "Early"},
            {"template": "Prefabs/Nested/Panel", "name": "Late"}]})",
         "S.json: Late/Button: the id 503 is used twice"},
        {"a settings asset", R"({"objects": [{"template": "Settings/Arena", "name": "Odd"}]})",
         "S.json: Odd: 'Settings/Arena' is not a template file"},
        {"a refused path", R"({"objects": [{"template": "../Scenes/Lobby", "name": "Out"}]})",
         "S.json: Out: the template path '../Scenes/Lobby' is refused"},
        {"not a path", R"({"objects": [{"template": 3, "name": "Num"}]})",
         "S.json: Num: a template placement names the template by its resource path"},
        {"an unknown key", R"({"objects": [{"template": "Prefabs/Nested/Plain", "name": "P", "tag": "x"}]})",
         "S.json: P: unknown key 'tag' of a template placement"},
        {"a bad override", R"({"objects": [{"template": "Prefabs/Nested/Panel", "name": "P",
            "position": [1, 2]}]})",
         "S.json: P: expected 3 numbers"},
        {"an override of a missing component",
         R"({"objects": [{"template": "Prefabs/Nested/Panel", "name": "P", "fields": {"501": {"label": "x"}}}]})",
         "S.json: P: the template 'Prefabs/Nested/Panel' has no component with the id 501"},
        {"an override keyed by a name",
         R"({"objects": [{"template": "Prefabs/Nested/Panel", "name": "P", "fields": {"label": "x"}}]})",
         "S.json: P: 'label' of a placement's 'fields' is not a component id"},
        {"a bad overriding value",
         R"({"objects": [{"template": "Prefabs/Nested/Panel", "name": "P", "fields": {"502": {"label": 1}}}]})",
         "S.json: P Tests.Probe: field 'label': expected a text"},
        {"added children that are no list",
         R"({"objects": [{"template": "Prefabs/Nested/Plain", "name": "P", "children": {"name": "C"}}]})",
         "S.json: P: 'children' is a list"},
        {"an added child whose id the template holds",
         R"({"objects": [{"template": "Prefabs/Nested/Panel", "name": "P", "children": [{"id": 503}]}]})",
         "S.json: P/New Game Object: the id 503 is used twice"},
        {"an error inside the template",
         R"({"objects": [{"template": "Prefabs/Nested/Broken", "name": "P"}]})",
         "S.json: P/Bad Tests.Probe: field 'label': expected a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_FALSE(Detail::CheckSceneFile("S.json", c.text, "S"));
        EXPECT_THAT(log.Messages(LogType::Error), ElementsAre(c.error));
        // Cleared so that the count after the build does not include the error from the check.
        log.Clear();
        EXPECT_FALSE(Build(c.text));
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
        // Every object has a transform, so finding none means that no object is left, whatever
        // components it had. The objects read before the bad placement, such as Top or Early, have
        // to go as well.
        EXPECT_TRUE(FindObjectsOfType<Transform>(true).empty()) << "nothing is left behind";
    }
}

// The same cycle reached without a scene: loading the template as a resource meets the same rule,
// and the message then starts with the template's own file.
TEST_F(NestedTemplateTest, ATemplateThatPlacesItselfDoesNotLoad) {
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Nested/LoopA"), nullptr);
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Prefabs/Nested/LoopA.json: LoopA/LoopB/template: the template "
                            "'Prefabs/Nested/LoopA' contains itself"));
}

TEST_F(NestedTemplateTest, ATemplateChildMayBeATemplateAndItsCopyRemapsTheReferences) {
    GameObject* screen = Resources::Load<GameObject>("Prefabs/Nested/Screen");
    ASSERT_NE(screen, nullptr) << ::testing::PrintToString(log.Lines());
    // Instantiate copies an already nested template, so the reference from the root into the Inset
    // part has to be remapped across that nesting.
    GameObject* copy = Instantiate(screen);
    Transform* inset = copy->transform()->Find("Inset");
    ASSERT_NE(inset, nullptr);
    EXPECT_FALSE(inset->gameObject()->activeSelf());
    EXPECT_EQ(inset->localPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(copy->GetComponent<Probe>()->sibling.Get(), inset->Find("Button")->gameObject())
        << "the copy's reference leads into its own nested part";
    // Drops the lines logged so far, so the next check sees only what activating Inset causes.
    log.Clear();
    inset->gameObject()->SetActive(true);
    // The parent finishes both awake and enable before its child begins, rather than all awakes
    // running before all enables.
    EXPECT_THAT(log.Messages(LogType::Log),
                ElementsAre("Inset awake panel", "Inset enable", "Button awake button", "Button enable"));
}

// Placed objects must wake as if they had been written out in the scene: in file order, with the
// template's children right after its root and before the next scene object.
TEST_F(NestedTemplateTest, ANestedCopyWakesInTheScenesOrder) {
    SceneFiles::AddScene("Placed", "engine/assets/tests/data/Scenes/Nested/Placed.json");
    SceneManager::LoadScene("Placed");
    // Checked straight after LoadScene with no step between, so the load has to be complete when
    // the call returns.
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Placed") << ::testing::PrintToString(log.Lines());
    EXPECT_THAT(log.Messages(LogType::Log),
                ElementsAre("First awake first", "First enable", "Placed awake panel", "Placed enable",
                            "Button awake button", "Button enable", "Last awake last", "Last enable"));
    log.Clear();
    // Starts are held back until the first step and then run in the same order as the wakes.
    Application::Step(0.02f);
    EXPECT_THAT(log.Messages(LogType::Log),
                ElementsAre("First start", "Placed start", "Button start", "Last start"));
    // First comes before the placement in the waking order, yet its reference into the template is
    // resolved.
    EXPECT_EQ(ProbeOn("First")->sibling.Get(), GameObject::Find("Button"));
}

TEST_F(NestedTemplateTest, AnObjectInsideAPlacedTemplateGetsItsSceneId) {
    ASSERT_TRUE(Build(R"({"objects": [{"name": "Top", "children": [
        {"template": "Prefabs/Nested/Networked", "name": "Beacon"}]}]})"))
        << ::testing::PrintToString(log.Lines());
    // The id 701 comes from the template while the name S is the one passed to the build. Since
    // Build wakes nothing, the scene id must be handed over during building, and it has to reach a
    // template placed below another object.
    EXPECT_THAT(log.Messages(LogType::Log), ElementsAre("scene S id 701"));
}

} // namespace
} // namespace Engine::AssetsTests
