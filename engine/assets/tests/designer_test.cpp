// Designer files: every value kind, templates and their copies, malformed files and resource paths.
#include "engine/assets/DesignerFiles.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/LeftOutTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/tests/DesignerTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshBakeSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Engine::AssetsTests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Designer JSON becomes objects here along two paths: Resources::Load finds a file below the
// current root, and Detail::ReadAssetFile parses text handed to it, using its first argument only
// to name the file in messages. The fixture registers the engine and test types first, because
// files name their components by registered type. Tests compare what was built with the expected
// values and use the captured log as the second result, since a failed load gives only null. The
// resource root, the clip registry and the left-out types are static state that outlives a test,
// so tests that move the root rely on the destructor to put it back.
class DesignerTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so registration and the root change
    // already happen with the log captured and the engine scope open.
    DesignerTest() {
        RegisterEngineTypes();
        RegisterTestTypes();
        Resources::SetRoot("engine/assets/tests/data/Resources");
    }
    // The root is static, and some tests point it at a temporary folder that they delete. Without
    // this reset the next user of Resources would look in a folder that is gone.
    ~DesignerTest() override { Resources::SetRoot("assets/Resources"); }

    // Declared before the engine scope, so it is constructed first and destroyed last. Whatever
    // the engine scope logs while closing still falls inside the capture.
    Testing::LogCapture log;
    Testing::EngineScope engine;
};

// Loads by component type instead of GameObject: the result is the component on the template's
// root, and the object is reached back through gameObject(). The template is inspected directly,
// without making a copy.
TEST_F(DesignerTest, ReadsEveryValueKind) {
    Everything* e = Resources::Load<Everything>("Prefabs/Everything");
    // Stops the test before the pointer is used, and prints the log because the reason for a
    // failed load is found only there.
    ASSERT_NE(e, nullptr) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(e->enabled());
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -7);
    EXPECT_EQ(e->small, 255);
    // The value is 2^53 + 1. Passing through a double would round it to 9007199254740992 and fail
    // this comparison.
    EXPECT_EQ(e->big, 9007199254740993); // above 2^53: integers are not read through a double
    EXPECT_EQ(e->ratio, 0.25f);
    // Compared with the double 0.1. A value narrowed to float on the way would come back as about
    // 0.1000000015 and differ.
    EXPECT_EQ(e->precise, 0.1);
    EXPECT_EQ(e->label, "hello");
    EXPECT_EQ(e->moodByName, Mood::Angry);
    EXPECT_EQ(e->moodByNumber, Mood::Angry);
    // Flag values combine by OR: 1 | 4 is 5 here, and 2 | 4 is 6 for the field below.
    EXPECT_EQ(e->perks, static_cast<Perks>(1 | 4));
    EXPECT_EQ(e->perksByNumber, static_cast<Perks>(2 | 4));
    EXPECT_EQ(e->v2, Vector2(1, 2));
    EXPECT_EQ(e->v3, Vector3(1, 2, 3));
    EXPECT_EQ(e->v4, Vector4(1, 2, 3, 4));
    // 90 degrees about Y: (0, sin 45, 0, cos 45).
    EXPECT_NEAR(e->euler.y, 0.70710678f, 1e-6f);
    EXPECT_NEAR(e->euler.w, 0.70710678f, 1e-6f);
    // These four numbers already have length 1 (0.36 + 0.64), so they form a valid rotation as
    // they stand, unlike the field above, which is checked as a rotation made from degrees.
    EXPECT_EQ(e->raw, Quaternion(0, 0, 0.6f, 0.8f));
    // Red is 2, so colour channels above 1 must come through without being clamped.
    EXPECT_EQ(e->hdr, Color(2, 1, 0.5f, 1));
    // Keys (0, 0) and (1, 10) with flat tangents: 10 * (3t^2 - 2t^3); looping after the last key.
    EXPECT_NEAR(e->curve.Evaluate(0.25f), 1.5625f, 1e-5f);
    // Time 1.25 wraps to 0.25, where 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625. A curve that held
    // its last key would give 10 instead.
    EXPECT_NEAR(e->curve.Evaluate(1.25f), 1.5625f, 1e-5f);
    // Bits 0 and 8 make 257, so the layer names must be turned into bit positions and joined, not
    // added up as indexes.
    EXPECT_EQ(e->mask.value, (1 << 0) | (1 << 8)); // Default and Hero
    EXPECT_EQ(e->maskByNumber.value, 4096);
    EXPECT_THAT(e->numbers, ElementsAre(3, 1, 2));
    // The size is asserted before indexing, because an EXPECT would carry on and read past the end
    // of a shorter list.
    ASSERT_EQ(e->nested.size(), 3u);
    EXPECT_THAT(e->nested[2], ElementsAre("b", "c"));
    EXPECT_EQ(e->point.position, Vector3(5, 0, 5));
    EXPECT_EQ(e->point.weight, 1.0f); // a field the file leaves out keeps its default
    ASSERT_EQ(e->points.size(), 2u);
    EXPECT_EQ(e->points[0].weight, 2.0f);
    EXPECT_EQ(e->points[1].position, Vector3(0, 1, 0));

    GameObject* root = e->gameObject();
    EXPECT_EQ(root->layer(), 11); // "Dynamic" in the project's layer table
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(root->transform()->childCount(), 1);
    // The reference leads to the actual child object of this template, and it resolves even though
    // that child is inactive.
    EXPECT_EQ(e->child.Get(), root->transform()->GetChild(0)->gameObject());
    EXPECT_FALSE(e->child->activeSelf());
    // A component may refer to itself, so its id has to be resolvable while its own fields are
    // being filled.
    EXPECT_EQ(e->self.Get(), e);
    ASSERT_TRUE(e->settings);
    EXPECT_EQ(e->settings->gravity, -20.0f);
    ASSERT_EQ(e->settings->spawns.size(), 2u);
    EXPECT_EQ(e->settings->spawns[1].weight, 0.5f);
    ASSERT_TRUE(e->note);
    // The final newline is part of the expected text: text assets are not trimmed.
    EXPECT_EQ(e->note->text(), "a note\n");
    ASSERT_TRUE(e->prefab);
    EXPECT_EQ(e->prefab->name(), "Pair");
    // Values alone would not show a complaint logged along the way, so a clean read also has to
    // leave no error.
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

// References inside a template must be remapped for each copy, while references to assets must
// stay shared. Two copies are needed to tell these apart: with one, a reference left pointing into
// the template or a cloned asset would be harder to notice.
TEST_F(DesignerTest, CopiesOfATemplatePointAtTheirOwnSiblingsAndShareTheAsset) {
    GameObject* pair = Resources::Load<GameObject>("Prefabs/Pair");
    ASSERT_NE(pair, nullptr) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Messages(LogType::Log).empty()); // templates never wake

    GameObject* first = Instantiate(pair);
    GameObject* second = Instantiate(pair);
    auto* a = first->GetComponentInChildren<Probe>();
    auto* b = second->GetComponentInChildren<Probe>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each copy's reference must equal its own second child. If the remapping were missing, both
    // would still hold the object inside the template.
    EXPECT_EQ(a->sibling.Get(), first->transform()->GetChild(1)->gameObject());
    EXPECT_EQ(b->sibling.Get(), second->transform()->GetChild(1)->gameObject());
    EXPECT_TRUE(a->settings);
    // Equal pointers mean the settings asset was not cloned with the object. The next check ties
    // that pointer to the one a separate load returns, so references in files and direct loads
    // share one cache.
    EXPECT_EQ(a->settings.Get(), b->settings.Get());
    EXPECT_EQ(a->settings.Get(), Resources::Load<ArenaSettings>("Settings/Arena"));
    // Waking happens per copy: awake and then enable for the first, then the same pair for the
    // second. The order would read awake, awake, enable, enable if the copies were woken together.
    EXPECT_THAT(log.Messages(LogType::Log),
                ElementsAre("Left awake from file", "Left enable", "Left awake from file", "Left enable"));
}

// The inactive state is copied from the template, so Instantiate wakes nothing. SetActive then
// triggers both awake and enable, in that order.
TEST_F(DesignerTest, AnInactiveTemplateGivesACopyThatWakesOnActivation) {
    GameObject* sleeper = Instantiate(Resources::Load<GameObject>("Prefabs/Sleeper"));
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->activeSelf());
    // Checked before activation. Without it, a copy that woke too early would still produce the
    // same two lines in the final check.
    EXPECT_TRUE(log.Messages(LogType::Log).empty());
    sleeper->SetActive(true);
    EXPECT_THAT(log.Messages(LogType::Log), ElementsAre("Sleeper awake asleep", "Sleeper enable"));
}

TEST_F(DesignerTest, LoadsAreCachedAndMissesRetried) {
    // The process id in the folder name keeps test processes that run side by side from deleting
    // each other's files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorn-resources-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since the first load
    // below must miss.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Notes");
    Resources::SetRoot(folder.string());

    // The miss comes first on purpose. If null were remembered, the load after the file is written
    // would still fail.
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/Later"), nullptr);
    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the file before the next load opens it.
    std::ofstream(folder / "Notes/Later.txt") << "now";
    TextAsset* note = Resources::Load<TextAsset>("Notes/Later");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "now");
    // The same pointer, not just equal text: the second load is answered from the cache.
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/Later"), note);

    Resources::UnloadAsset(note);
    EXPECT_FALSE(Ref<TextAsset>(note)); // gone at once
    // Opening for output empties the file first, so its text changes from "now" to "again".
    // Reading "again" below shows that unloading dropped the cached asset and the file was read
    // anew.
    std::ofstream(folder / "Notes/Later.txt") << "again";
    ASSERT_NE(Resources::Load<TextAsset>("Notes/Later"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/Later")->text(), "again");
    // Covers the early miss as well: a text asset that is not found gives null without an error,
    // unlike a missing sprite.
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
    std::filesystem::remove_all(folder);
}

TEST_F(DesignerTest, PicturesLoadAsSpritesWhileHeldAndBadOnesAreLogged) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorn-sprites-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Pictures");
    // The picture comes from the project's own assets by a relative path, so the test has to run
    // from the directory that holds them. The size checks below depend on it being 64 x 64.
    std::filesystem::copy_file("assets/Resources/Sprites/Menu/LoadingMed.png", folder / "Pictures/Ring.png");
    // The extension lets the loader find the file, so the failure has to come from its content and
    // not from a missing file.
    std::ofstream(folder / "Pictures/Broken.png") << "not a picture";
    Resources::SetRoot(folder.string());

    auto ring = Resources::LoadSprite("Pictures/Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->rect().width, 64.0f);
    EXPECT_EQ(ring->rect().height, 64.0f);
    // The first sprite is still held by ring, and the second load has to return that same one.
    EXPECT_EQ(Resources::LoadSprite("Pictures/Ring"), ring);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());

    // The three failing loads run in a fixed order because the checks below pick their messages by
    // index: missing, undecodable, then refused.
    EXPECT_EQ(Resources::LoadSprite("Pictures/Missing"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Pictures/Broken"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("../Pictures/Ring"), nullptr);
    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "Resource path is not found: Pictures/Missing");
    // The word matters because a path that leaves the root must be turned down as a path, not
    // reported as a file that was not found.
    EXPECT_THAT(errors[2], HasSubstr("refused"));
    std::filesystem::remove_all(folder);
}

TEST_F(DesignerTest, SoundFilesLoadAsClipsWithTheirSamplesAndStayLoaded) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorn-sounds-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Sounds");
    // 16-bit mono at 8 kHz: full scale down, silence, half scale up.
    const unsigned char wave[] = {'R', 'I', 'F',  'F',  42, 0,    0,    0,    'W',  'A',  'V', 'E',  'f',
                                  'm', 't', ' ',  16,   0,  0,    0,    1,    0,    1,    0,   0x40, 0x1F,
                                  0,   0,   0x80, 0x3E, 0,  0,    2,    0,    16,   0,    'd', 'a',  't',
                                  'a', 6,   0,    0,    0,  0x00, 0x80, 0x00, 0x00, 0x00, 0x40};
    // Binary mode keeps the bytes from being altered by newline translation on platforms that do
    // it. The array is not a string, so sizeof gives exactly the bytes listed, with no terminator
    // added.
    std::ofstream(folder / "Sounds/Hit.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wave), sizeof wave);
    std::ofstream(folder / "Sounds/Broken.wav") << "not a sound";
    Resources::SetRoot(folder.string());
    // The registry is static, so a clip kept from an earlier test could answer to the same path.
    // It is cleared again at the end so that clips from this temporary folder do not reach later
    // tests.
    AudioClip::ClearRegistry();

    auto hit = AudioClip::Load("Sounds/Hit");
    ASSERT_NE(hit, nullptr);
    // The clip is named after the last part of its path, without folder or extension.
    EXPECT_EQ(hit->name(), "Hit");
    EXPECT_EQ(hit->frequency(), 8000);
    ASSERT_NE(hit->sampleData(), nullptr);
    // Whole and half values are exact in a float, so the samples can be compared with == and need
    // no tolerance.
    EXPECT_EQ(*hit->sampleData(), (std::vector<float>{-1.0f, 0.0f, 0.5f}));
    // With the file gone, only a clip kept in memory can satisfy the next load.
    std::filesystem::remove(folder / "Sounds/Hit.wav");
    EXPECT_EQ(AudioClip::Load("Sounds/Hit"), hit) << "kept loaded";
    EXPECT_TRUE(log.Messages(LogType::Error).empty());

    EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << "a clip may be registered from elsewhere";
    // A file that exists but does not decode is an error, whereas the missing clip before it was
    // silent. The errors therefore number two for three failed loads.
    EXPECT_EQ(AudioClip::Load("Sounds/Broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("../Sounds/Hit"), nullptr);
    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("'Sounds/Broken.wav' does not decode"));
    EXPECT_THAT(errors[1], HasSubstr("refused"));
    AudioClip::ClearRegistry();
    std::filesystem::remove_all(folder);
}

// A refused path must give null and exactly one error. A plain miss of a text asset also gives
// null but logs nothing, so the error count is what separates refusing a path from not finding it.
TEST_F(DesignerTest, RefusesPathsOutsideTheResources) {
    const auto folder = std::filesystem::temp_directory_path() / ("vorn-paths-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Resources");
    // This file really exists one level above the root, so "../Secret" would find it if the path
    // were followed.
    std::ofstream(folder / "Secret.txt") << "outside";
    // The link's name lies inside the root but its target does not. A check on the spelling of the
    // path alone would accept "Link".
    std::filesystem::create_symlink(folder / "Secret.txt", folder / "Resources/Link.txt");
    Resources::SetRoot((folder / "Resources").string());

    // The cases are a step above the root, a step out after first going in, an absolute path, a
    // backslash, a control character, an empty segment and the link. In the control character case
    // the hex escape ends by itself, because 'l' is not a hex digit.
    const std::vector<std::string> refused = {"../Secret",    "Prefabs/../../Secret",         "/etc/passwd",
                                              "Notes\\Hello", std::string("Notes/He\x01llo"), "Notes//Hello",
                                              "Link"};
    for (const auto& path : refused) {
        // Cleared for each path so the count of one belongs to that path and not to the ones
        // before it.
        log.Clear();
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << path;
    }
    log.Clear();
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
    // Looks at all entries, not only errors: an empty path gives null without a message of any
    // kind.
    EXPECT_TRUE(log.Entries().empty()); // an empty path is no path
    std::filesystem::remove_all(folder);
}

// A screen's rectangles and its scroll view come from the file; the content's anchored position holds
// although the file names it before the anchors and the pivot it is measured from.
TEST_F(DesignerTest, RectanglesAndScrollViewsReadTheirDesignerValues) {
    GameObject* screen = Resources::Load<GameObject>("Prefabs/ScrollScreen");
    ASSERT_NE(screen, nullptr) << ::testing::PrintToString(log.Lines());
    const auto* scroll = screen->GetComponent<UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->viewport(), nullptr);
    ASSERT_NE(scroll->content(), nullptr);
    // The file's references resolve to rectangle components, and the names of their objects show
    // that viewport and content were not swapped.
    EXPECT_EQ(scroll->viewport()->gameObject()->name(), "Viewport");
    EXPECT_EQ(scroll->content()->gameObject()->name(), "Content");
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_FALSE(scroll->vertical());
    EXPECT_EQ(scroll->movementType(), UI::ScrollRect::MovementType::Clamped);
    EXPECT_EQ(scroll->elasticity(), 0.2f);
    EXPECT_FALSE(scroll->inertia());
    EXPECT_EQ(scroll->decelerationRate(), 0.5f);
    EXPECT_EQ(scroll->scrollSensitivity(), 3.0f);

    const UI::RectTransform* viewport = scroll->viewport();
    EXPECT_EQ(viewport->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(viewport->pivot(), Vector2(0, 1));
    EXPECT_EQ(viewport->rect().width, 400.0f) << "stretched over the screen's 400 x 300";
    EXPECT_EQ(viewport->rect().height, 300.0f);
    const UI::RectTransform* content = scroll->content();
    EXPECT_EQ(content->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(content->anchorMax(), Vector2(0, 1));
    EXPECT_EQ(content->pivot(), Vector2(0, 1));
    EXPECT_EQ(content->sizeDelta(), Vector2(1200, 0));
    EXPECT_EQ(content->anchoredPosition(), Vector2(10, -20));
    // Both horizontal anchors are 0, so the width is the size delta alone, 1200. Vertically the
    // anchors run from 0 to 1, so the height is the viewport's 300 plus a size delta of 0.
    EXPECT_EQ(content->rect().width, 1200.0f);
    EXPECT_EQ(content->rect().height, 300.0f);
}

// The values are first read from the template itself, then part of them from a copy, so both the
// reading and the copying of engine components are covered.
TEST_F(DesignerTest, EngineComponentsReadTheirDesignerValues) {
    GameObject* body = Resources::Load<GameObject>("Prefabs/Body");
    ASSERT_NE(body, nullptr) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(body->GetComponent<Rigidbody>()->mass(), 3.0f);
    EXPECT_TRUE(body->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(body->GetComponent<BoxCollider>()->size(), Vector3(1, 2, 3));
    EXPECT_TRUE(body->GetComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(body->GetComponent<Light>()->intensity(), 2.5f);
    // Red 4 and green 2 are above 1 and have to arrive unclamped, as for the colour field of the
    // test component.
    EXPECT_EQ(body->GetComponent<Light>()->color(), Color(4, 2, 1, 1));
    EXPECT_FALSE(body->GetComponent<Light>()->enabled());
    EXPECT_EQ(body->GetComponent<Light>()->type(), LightType::Directional);
    // A built-in shape by name, shared by the copies.
    const auto& mesh = body->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "Capsule");
    EXPECT_NEAR(mesh->bounds().extents.y, 1.0f, 1e-5f);
    const MainModule& main = body->GetComponent<ParticleSystem>()->main();
    EXPECT_EQ(main.duration, 0.4f);
    EXPECT_FALSE(main.loop);
    EXPECT_FALSE(main.playOnAwake);
    EXPECT_EQ(main.maxParticles, 12);
    // A copy waits to be played, as a pooled one-shot effect must.
    GameObject* copy = Instantiate(body);
    // playOnAwake is false in the template, and the copy has to carry that over or it would start
    // playing as soon as Instantiate woke it.
    EXPECT_FALSE(copy->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(copy->GetComponent<ParticleSystem>()->main().loop);
    // Compares the mesh pointers: a copy refers to the same mesh and does not duplicate it.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), mesh);
}

TEST_F(DesignerTest, BakeSettingsReadTheAgentTheyAreBakedFor) {
    GameObject* bake = Resources::Load<GameObject>("Prefabs/NavMeshBake");
    ASSERT_NE(bake, nullptr) << ::testing::PrintToString(log.Lines());
    const NavMeshBuildSettings& agent = bake->GetComponent<NavMeshBakeSettings>()->buildSettings;
    EXPECT_EQ(agent.agentRadius, 0.4f);
    EXPECT_EQ(agent.agentHeight, 1.8f);
    EXPECT_EQ(agent.agentClimb, 0.3f);
    // Compared with a freshly made settings value, not a number, so changing the default slope
    // does not break this test.
    EXPECT_EQ(agent.agentSlope, NavMeshBuildSettings{}.agentSlope) << "an unnamed value keeps its default";
}

TEST_F(DesignerTest, RenderersShareTheMaterialOfAMaterialAsset) {
    GameObject* painted = Resources::Load<GameObject>("Prefabs/Painted");
    ASSERT_NE(painted, nullptr) << ::testing::PrintToString(log.Lines());
    GameObject* copy = Instantiate(painted);
    const auto& skinned = copy->GetComponent<SkinnedMeshRenderer>()->sharedMaterials();
    // The size counts the empty slot too. Dropping it would shift the later materials to other
    // indexes.
    ASSERT_EQ(skinned.size(), 2u) << "an empty slot stays a slot";
    ASSERT_NE(skinned[0], nullptr);
    EXPECT_EQ(skinned[1], nullptr);
    EXPECT_EQ(skinned[0]->name(), "Glass");
    EXPECT_EQ(skinned[0]->shader()->name(), "Unlit/Transparent");
    EXPECT_EQ(skinned[0]->GetColor("_Color"), Color(0.5f, 0.25f, 1.0f, 0.5f));
    // The renderer on another component of the same copy gets the identical material, so the asset
    // is turned into one material and not one per reference.
    EXPECT_EQ(copy->GetComponentInChildren<MeshRenderer>()->sharedMaterial(), skinned[0])
        << "one material per asset";
    // The template's own renderer still holds that material, so Instantiate shares it and does not
    // clone it.
    EXPECT_EQ(painted->GetComponent<SkinnedMeshRenderer>()->sharedMaterial(), skinned[0]);
}

TEST_F(DesignerTest, ATemplateNamingItselfIsRefused) {
    // The file's reference leads back to the asset that is still being read. Following it would
    // never end, so the whole load fails with one error that names the field.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Loop"), nullptr);
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Prefabs/Loop.json: Loop Tests.Probe: field 'sibling': the asset 'Prefabs/Loop' "
                            "refers back to itself"));
}

// Skipping a left-out type must not disturb its surroundings: its fields go unread, references to
// it become null, its id stays taken, and other ids still resolve.
TEST_F(DesignerTest, ALeftOutTypeIsSkippedAndReadsAsNullWhileAnUndeclaredOneStaysAnError) {
    LeftOutTypes::Add("Tests.Elsewhere");
    LeftOutTypes::Add("Tests.Everything"); // registered: made as usual
    // Component 2 is left out, and its field "anything" would be unknown to any registered type
    // here. Component 3 refers to 2, which must read as null, and to object 4, which must resolve
    // although that object carries a left-out component of its own.
    const char* text = R"({"template": {"name": "A", "components": [
        {"id": 2, "type": "Tests.Elsewhere", "enabled": false, "fields": {"anything": {"ref": 3}}},
        {"id": 3, "type": "Tests.Everything", "fields": {"self": {"ref": 2}, "child": {"ref": 4}}}],
        "children": [{"id": 4, "name": "B", "components": [{"type": "Tests.Elsewhere"}]}]}})";
    // The reader returns a common base for templates and settings assets, so the cast also
    // confirms that a template was made.
    auto* made = dynamic_cast<GameObject*>(Detail::ReadAssetFile("T.json", text));
    ASSERT_NE(made, nullptr) << ::testing::PrintToString(log.Lines());
    // Added without a second argument, the left-out type is passed over in silence: no line of any
    // kind is logged.
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    ASSERT_EQ(made->ComponentCount(), 2u) << "the transform and the one known component";
    const auto* everything = made->GetComponent<Everything>();
    ASSERT_NE(everything, nullptr);
    EXPECT_EQ(everything->self.Get(), nullptr);
    EXPECT_EQ(everything->child.Get(), made->transform()->GetChild(0)->gameObject());
    // Only the transform remains, so the child object itself is kept when its sole listed
    // component is skipped.
    EXPECT_EQ(made->transform()->GetChild(0)->gameObject()->ComponentCount(), 1u);

    // The skipped component still claims id 2. The probe that follows with the same id is
    // reported, even though nothing was built for the first.
    const char* twice = R"({"template": {"name": "A", "components": [
        {"id": 2, "type": "Tests.Elsewhere"}, {"id": 2, "type": "Tests.Probe"}]}})";
    EXPECT_EQ(Detail::ReadAssetFile("T.json", twice), nullptr);
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("T.json: A Tests.Probe: the id 2 is used twice"));
}

// The note is remembered per type for as long as the process runs. The two type names are
// therefore used by this test alone: if another test had read them before, the lines expected here
// would be missing.
TEST_F(DesignerTest, ALoggedLeftOutTypeSaysSoOncePerTypeForTheProcess) {
    LeftOutTypes::Add("Tests.DeveloperPanel", LeftOutTypes::Skip::Logged);
    LeftOutTypes::Add("Tests.DeveloperMarker", LeftOutTypes::Skip::Logged);
    // Tests.DeveloperPanel appears on both the root and the child, but only one line is expected
    // for it. That shows once per type, not once per component.
    const char* text = R"({"template": {"name": "A", "components": [
        {"type": "Tests.DeveloperPanel"}, {"type": "Tests.DeveloperMarker"}, {"type": "Tests.Probe"}],
        "children": [{"name": "B", "components": [{"type": "Tests.DeveloperPanel"}]}]}})";
    auto* first = dynamic_cast<GameObject*>(Detail::ReadAssetFile("T.json", text));
    ASSERT_NE(first, nullptr) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(first->ComponentCount(), 2u) << "the transform and the probe";
    EXPECT_THAT(log.Lines(),
                ElementsAre("Log: Component Tests.DeveloperPanel is left out of this build: skipped",
                            "Log: Component Tests.DeveloperMarker is left out of this build: skipped"));
    log.Clear();
    // The capture was cleared but the memory of what was said was not, so a second read of the
    // same text still builds the template and logs nothing.
    ASSERT_NE(Detail::ReadAssetFile("T.json", text), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "said once: " << ::testing::PrintToString(log.Lines());
}

// One bad file and the complete error line it must give.
struct MalformedCase {
    const char* text;
    const char* error;
};

TEST_F(DesignerTest, AMalformedFileLogsOneErrorAndLeavesNothing) {
    // Messages run from the outside in: file, path of the object, component type, field, then
    // reason. For the list with a weight of 1 and then "x", the first element reads well and the
    // second fails, giving 'points[1].weight', counted from 0. The value 256 is the first one
    // above the range whose top, 255, is read in the test of all value kinds.
    const MalformedCase cases[] = {
        {"{\"template\": {", "T.json: not valid JSON"},
        {"[1]", "T.json: the file is not a JSON object"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Nope"}]}})",
         "T.json: A Tests.Nope: unknown component type"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Probe", "fields": {"labl": "x"}}]}})",
         "T.json: A Tests.Probe: field 'labl': unknown field"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Probe", "fields": {"label": 3}}]}})",
         "T.json: A Tests.Probe: field 'label': expected a text"},
        {R"({"template": {"name": "A", "children": [{"name": "B", "components": [{"type": "Tests.Probe",
            "fields": {"sibling": {"ref": 9}}}]}]}})",
         "T.json: A/B Tests.Probe: field 'sibling': no object or component with the id 9"},
        {R"({"template": {"name": "A", "components": [{"id": 1, "type": "Tests.Everything",
            "fields": {"settings": {"ref": 1}}}]}})",
         "T.json: A Tests.Everything: field 'settings': the id 1 is not of the field's type"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Everything",
            "fields": {"small": 256}}]}})",
         "T.json: A Tests.Everything: field 'small': the number is out of range"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Everything",
            "fields": {"moodByName": "Sleepy"}}]}})",
         "T.json: A Tests.Everything: field 'moodByName': unknown value 'Sleepy'"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Everything",
            "fields": {"points": [{"weight": 1}, {"weight": "x"}]}}]}})",
         "T.json: A Tests.Everything: field 'points[1].weight': expected a number"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Everything",
            "fields": {"mask": ["Nowhere"]}}]}})",
         "T.json: A Tests.Everything: field 'mask': unknown layer 'Nowhere'"},
        {R"({"template": {"name": "A", "components": [{"type": "Tests.Everything",
            "fields": {"settings": {"asset": "Settings/Missing"}}}]}})",
         "T.json: A Tests.Everything: field 'settings': no asset at 'Settings/Missing'"},
        {R"({"asset": "Tests.ArenaSettings", "fields": {"spawns": 1}})",
         "T.json: Tests.ArenaSettings: field 'spawns': expected a list"},
        {R"({"asset": "Tests.Unknown"})", "T.json: asset: unknown settings asset type 'Tests.Unknown'"},
    };
    for (const auto& c : cases) {
        log.Clear();
        // Counted anew for each case, just before reading, so that the comparison afterwards shows
        // what this file alone left behind.
        const auto before = FindObjectsOfType<Component>(true).size();
        EXPECT_EQ(Detail::ReadAssetFile("T.json", c.text), nullptr) << c.text;
        // The matcher wants exactly one element with exactly this text, so a follow-up error
        // caused by the first would fail the case.
        EXPECT_THAT(log.Messages(LogType::Error), ElementsAre(c.error)) << c.text;
        EXPECT_EQ(FindObjectsOfType<Component>(true).size(), before);
        // Settings assets are not components and escape the count above. The case with "spawns"
        // fails while such an asset is being filled, so it must not survive either.
        EXPECT_TRUE(ScriptableObject::FindAll<ArenaSettings>().empty()) << c.text;
    }
}

} // namespace
} // namespace Engine::AssetsTests
