// Bots in a whole local brawl on a phone: the player hosts, bots fill the match with invented profiles
// and the Medium settings of the phone's bucket, stand through the intros, and then one of them runs
// errands under a test behaviour: three walks (over a low wall, and back on its way after being shoved
// two metres back) and a crate carried to a fourth point. The player's knock-outs of bots then raise
// the bucket, and every bot is given the new bucket's settings at once.

#include "LocalMatchFixture.h"
#include "bots/AI_BackendData.h"
#include "bots/AI_Behaviour.h"
#include "bots/AI_Controller.h"
#include "bots/difficulty/AttackEventsHistory.h"
#include "bots/difficulty/DifficultyManager.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {
using Engine::Vector3;
using PhysicsUtility::InteractableObject;

Vector3 AnchorOf(const Character::Hero* hero) {
    return hero->Body.AnchorSphere.trans->position();
}

float GroundDistance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, 0.0f, a.z - b.z).Magnitude();
}

/// Stands until it is sent on errands: the points in turn, then the load to its place.
class ErrandBehaviour : public AI_Behaviour<ErrandBehaviour> {
public:
    class Standing : public AI_State<ErrandBehaviour> {
    public:
        using AI_State::AI_State;
    };
    class Walking : public AI_State<ErrandBehaviour> {
    public:
        using AI_State::AI_State;
        void Start() override { Behaviour->Next(); }
        void OnUpdate() override {
            if (!Manager()->Movement.HasDestination) {
                Behaviour->arrivals.push_back(AnchorOf(Manager()->hero.Get()));
                Behaviour->Next();
            }
        }
    };
    class Carrying : public AI_State<ErrandBehaviour> {
    public:
        using AI_State::AI_State;
        void Start() override { Manager()->Relocate.Relocate(Behaviour->load, Behaviour->loadDestination); }
        void OnUpdate() override {
            if (Manager()->Relocate.State != AI_Relocate::RelocateState::Idle) {
                return;
            }
            // A relocation gives up after its lift attempts, or drops what it carries when stuck and
            // starts over; one that ends with the crate still away from its place is asked again.
            const Vector3 at = Behaviour->load->transform()->position();
            const float dx = at.x - Behaviour->loadDestination.x;
            const float dz = at.z - Behaviour->loadDestination.z;
            ++Behaviour->carryAttempts;
            if (dx * dx + dz * dz > DeliveredWithin * DeliveredWithin && ++attempts < MaxAttempts) {
                Start();
                return;
            }
            Behaviour->delivered = true;
            Behaviour->SetState(nullptr);
        }

    private:
        static constexpr int MaxAttempts = 4;
        static constexpr float DeliveredWithin = 1.5f;
        int attempts = 0;
    };

    AI_State<ErrandBehaviour>* Idle() override { return &standing; }

    void Send(std::vector<Vector3> to, InteractableObject* crate, const Vector3& crateTo) {
        points = std::move(to);
        load = crate;
        loadDestination = crateTo;
        SetState(&walking);
    }

    std::vector<Vector3> points;
    std::size_t next = 0;
    std::vector<Vector3> arrivals;
    InteractableObject* load = nullptr;
    Vector3 loadDestination;
    bool delivered = false;
    int carryAttempts = 0;
    float firstRun = -1.0f;

    Standing standing{this};
    Walking walking{this};
    Carrying carrying{this};

protected:
    void OnInitialize() override {
        AI_Behaviour::OnInitialize();
        SetState(&standing);
    }
    void OnUpdate() override {
        if (firstRun < 0.0f) {
            firstRun = Engine::Time::time();
        }
        AI_Behaviour::OnUpdate();
    }

private:
    void Next() {
        if (next < points.size()) {
            Manager()->Movement.SetDestination(points[next++]);
        } else {
            SetState(&carrying);
        }
    }
};

class BotMatchTest : public Testing::LocalMatchFixture {
protected:
    BotMatchTest() {
        Engine::Random::InitState(23);
        BrawlModeManager::BotBehaviourFactory = [this] {
            auto behaviour = std::make_shared<ErrandBehaviour>();
            behaviours.push_back(behaviour);
            return behaviour;
        };
    }
    ~BotMatchTest() override { BrawlModeManager::BotBehaviourFactory = {}; }

    ErrandBehaviour* BehaviourOf(const AI_Controller* bot) const {
        for (const auto& behaviour : behaviours) {
            if (behaviour->Manager() == bot) {
                return behaviour.get();
            }
        }
        return nullptr;
    }
    /// The settings record of `difficulty` in the bucket the phone plays now.
    static std::shared_ptr<AI_Settings> BucketEntry(Difficulty difficulty) {
        DifficultyManager* manager = DifficultyManager::Inst();
        const std::optional<std::int32_t> bucket =
            manager != nullptr ? manager->CurrentBucket() : std::nullopt;
        if (!bucket || !manager->ModeSettings) {
            return nullptr;
        }
        for (const auto& entry :
             manager->ModeSettings->difficultyBuckets[static_cast<std::size_t>(*bucket)].settings) {
            if (entry->difficulty == difficulty) {
                return entry;
            }
        }
        return nullptr;
    }
    /// A wall of the environment across the way, standing on the floor around `centre`.
    static void LowWall(const Vector3& centre, const Vector3& size) {
        Engine::GameObject* wall = Engine::GameObject::Create("low wall");
        wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        wall->transform()->SetPosition(centre + Vector3(0.0f, size.y * 0.5f, 0.0f));
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }
    /// A crate at hand height on a stand of the environment, as a hero's hands find it. The stand's top is
    /// wider than the crate and rimmed, so a hero reaching for it does not nudge it off before the lift.
    static InteractableObject* CrateOnStand(const Vector3& ground) {
        Engine::GameObject* stand = Engine::GameObject::Create("stand");
        stand->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        stand->transform()->SetPosition(ground + Vector3(0.0f, 0.375f, 0.0f));
        stand->AddComponent<Engine::BoxCollider>()->SetSize({0.8f, 0.75f, 0.8f});
        for (const Vector3& side :
             {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
            Engine::GameObject* rim = Engine::GameObject::Create("rim", stand->transform());
            rim->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
            rim->transform()->SetPosition(ground + Vector3(0.0f, 0.775f, 0.0f) + side * 0.375f);
            rim->AddComponent<Engine::BoxCollider>()->SetSize(side.x != 0.0f ? Vector3(0.05f, 0.05f, 0.8f)
                                                                             : Vector3(0.8f, 0.05f, 0.05f));
        }
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        object->transform()->SetPosition(ground + Vector3(0.0f, 1.0f, 0.0f));
        object->AddComponent<Engine::Rigidbody>()->SetMass(CrateMass);
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.4f, 0.4f});
        auto* crate = object->AddComponent<InteractableObject>();
        crate->category = InteractableObject::Category::Prop;
        crate->priority = InteractableObject::Priority::Medium;
        crate->radius = 0.5f;
        crate->Initialize();
        return crate;
    }
    /// Moves every body of the hero by `offset`, as a blow that threw it aside.
    static void Shove(Character::Hero* hero, const Vector3& offset) {
        for (Character::BodyPart* part : hero->Body.All) {
            if (part != nullptr && part->rigid != nullptr) {
                part->rigid->SetPosition(part->rigid->position() + offset);
            }
        }
    }

    // A wall a walking hero cannot step over (it climbs 0.4 m) and too wide to walk around.
    static constexpr float WallHeight = 0.45f;
    static constexpr float WallWidth = 10.0f;
    // As heavy as the fight sandbox's crate: lighter ones swing about in the hands.
    static constexpr float CrateMass = 20.0f;

    std::vector<std::shared_ptr<ErrandBehaviour>> behaviours;
};

TEST_F(BotMatchTest, BotsFillTheBrawlStandThroughTheIntrosRunErrandsAndFollowTheBucket) {
    // A phone past its first-time matches, whose fights decide its bucket.
    MatchEventsHistory::MatchesStarted.SetValue(100);
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("bot-match-device");
    ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Testing::StartLocalMatch();

    // Every frame from here: a bot writes nothing into its hero before its controller wakes.
    int inputWhileAsleep = 0;
    const auto watchSleepers = [&] {
        for (AI_Controller* bot : Bots()) {
            Character::Hero* hero = bot->hero.Get();
            if (hero != nullptr && Engine::Time::time() < bot->disableUntil) {
                const auto& input = hero->Input();
                inputWhileAsleep += input.move != Engine::Vector2::zero || input.Jump.State() ||
                                    input.Hit.State() || input.Lift.State();
            }
        }
    };
    ASSERT_TRUE(Play(
        [] {
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active && Human() != nullptr &&
                   Human()->Character() != nullptr;
        },
        2000, watchSleepers))
        << Dump();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Rooftop");
    ASSERT_NE(dynamic_cast<BrawlModeManager*>(ModeManagerBase::Inst()), nullptr);

    // Exactly one match host; the other five are bots with invented profiles.
    EXPECT_EQ(Engine::FindObjectsOfType<ModeManagerBase>().size(), 1u);
    const std::vector<AI_Controller*> bots = Bots();
    ASSERT_EQ(bots.size(), 5u);
    ASSERT_EQ(PlayerData::Created.size(), 6u);
    const auto& names = AI_BackendData::DisplayNames();
    for (AI_Controller* bot : bots) {
        PlayerData* record = bot->player.Get();
        ASSERT_NE(record, nullptr);
        SCOPED_TRACE(record->PlayerID());
        auto* profile = dynamic_cast<AI_BackendData*>(record->Backend());
        ASSERT_NE(profile, nullptr);
        EXPECT_TRUE(profile->IsAI());
        const std::string name = record->Data.Get("player_name").value_or("");
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        // A zero level or trophy count is left out of the record's data.
        EXPECT_EQ(record->GetDataOrDefault<int>("hero_lvl", 0), profile->FakeHeroLvl);
        EXPECT_EQ(record->GetDataOrDefault<float>("hero_trophy", 0.0f),
                  static_cast<float>(profile->FakeHeroTrophies));
        EXPECT_GE(profile->FakeHeroLvl, 0);
        EXPECT_LE(profile->FakeHeroLvl, 9);
        EXPECT_EQ(bot->GetDifficulty(), Difficulty::Medium);
        EXPECT_EQ(bot->settings, BucketEntry(Difficulty::Medium));
        ASSERT_NE(BehaviourOf(bot), nullptr) << "the brawl made the test's behaviour";
    }
    DifficultyManager* difficulty = DifficultyManager::Inst();
    ASSERT_NE(difficulty, nullptr) << "it waits for the phone to host";
    ASSERT_TRUE(difficulty->ModeSettings);
    const int startBucket = DifficultyManager::BucketIndex.Value();
    EXPECT_EQ(startBucket, difficulty->ModeSettings->defaultBucketIndex)
        << "a fresh phone starts at the default";
    // The title data's three brawl buckets, not the arena's one-bucket fallback.
    ASSERT_LT(startBucket + 1, static_cast<int>(difficulty->ModeSettings->difficultyBuckets.size()));

    // Through the intros nobody moves; every controller wakes at its own time after them.
    const float wakeAt =
        std::max_element(bots.begin(), bots.end(),
                         [](auto* a, auto* b) { return a->disableUntil < b->disableUntil; })[0]
            ->disableUntil;
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    EXPECT_GE(wakeAt - Engine::Time::time(),
              mode->Settings().modeIntroDuration + mode->Settings().teamIntroDuration);
    ASSERT_TRUE(Play([&] { return Engine::Time::time() > wakeAt + 0.2f; }, 400, watchSleepers));
    EXPECT_EQ(inputWhileAsleep, 0);
    for (AI_Controller* bot : bots) {
        EXPECT_GE(BehaviourOf(bot)->firstRun, bot->disableUntil);
    }

    // The errands, between the spawn rows, where nobody else stands: towards the middle of the roof, over a
    // low wall, sideways (shoved two metres back on the way), then a crate from its stand to a fourth point.
    AI_Controller* runner = bots.front();
    Character::Hero* hero = runner->hero.Get();
    ASSERT_NE(hero, nullptr);
    ErrandBehaviour* errands = BehaviourOf(runner);
    const Vector3 start = AnchorOf(hero);
    const float inward = start.z > 0.0f ? -1.0f : 1.0f;
    const float aside = start.x > 0.0f ? -1.0f : 1.0f;
    const Vector3 ground(start.x, 0.0f, start.z);
    const std::vector<Vector3> points = {ground + Vector3(0.0f, 0.0f, 4.0f * inward),
                                         ground + Vector3(0.0f, 0.0f, 9.0f * inward),
                                         ground + Vector3(6.0f * aside, 0.0f, 9.0f * inward)};
    const Vector3 wallAt = ground + Vector3(0.0f, 0.0f, 6.5f * inward);
    LowWall(wallAt, {WallWidth, WallHeight, 0.2f});
    InteractableObject* crate = CrateOnStand(points[2] + Vector3(0.0f, 0.0f, 2.5f * inward));
    const Vector3 crateTo = points[2] + Vector3(-4.0f * aside, 0.0f, 2.5f * inward);
    errands->Send(points, crate, crateTo);

    int jumpsOnTheWall = 0;
    std::string jumps; // every jump of the errands: leg, metres short of the wall, height
    bool shoved = false;
    float shovedAt = 0.0f;
    float lastReplan = 0.0f;
    float replannedAt = -1.0f;
    int carryFrames = 0;
    int chaseFrames = 0;
    int heldFrames = 0;
    std::optional<Vector3> droppedAt;
    AI_Relocate::RelocateState lastState = AI_Relocate::RelocateState::Idle;
    // The runner's hero and the crate, should either go before the errands end (a hero knocked out is
    // destroyed and the crate with it if it falls out of the arena), are reported, not read.
    const Engine::Ref<Character::Hero> runnerHero(hero);
    const Engine::Ref<InteractableObject> crateAlive(crate);
    std::optional<float> lostAt;
    Vector3 lastSeen = start;
    const auto watchErrands = [&] {
        if (lostAt || runnerHero.Get() == nullptr || crateAlive.Get() == nullptr) {
            lostAt = lostAt.value_or(Engine::Time::time());
            return;
        }
        lastSeen = AnchorOf(hero);
        const std::size_t leg = errands->arrivals.size();
        jumpsOnTheWall += leg == 1 && hero->Input().Jump.JustDown();
        if (hero->Input().Jump.JustDown()) {
            const Vector3 here = AnchorOf(hero);
            jumps += " leg " + std::to_string(leg) + " at " + std::to_string((wallAt.z - here.z) * inward) +
                     " m up " + std::to_string(here.y) + ";";
        }
        const Vector3 at = AnchorOf(hero);
        // Shoved two metres back along the way it walked, so onto ground the nav mesh is known to cover, once
        // the last re-plan is more than its interval (0.2 s) old: the agent is then that far ahead of the
        // hero, and the next update must re-plan.
        if (leg == 2 && !shoved && std::abs(at.x - points[1].x) > 2.5f &&
            Engine::Time::time() - runner->Movement.lastAgentRecalculate > 0.25f) {
            shoved = true;
            shovedAt = Engine::Time::time();
            lastReplan = runner->Movement.lastAgentRecalculate;
            Shove(hero, Vector3(-2.0f * aside, 0.0f, 0.0f));
        } else if (shoved && replannedAt < 0.0f && runner->Movement.lastAgentRecalculate != lastReplan) {
            replannedAt = runner->Movement.lastAgentRecalculate;
        }
        chaseFrames += runner->Relocate.State == AI_Relocate::RelocateState::Chasing;
        if (runner->Relocate.State == AI_Relocate::RelocateState::Relocating) {
            ++carryFrames;
            heldFrames +=
                hero->Body.leftGrabObject.Get() == crate || hero->Body.rightGrabObject.Get() == crate;
        } else if (lastState == AI_Relocate::RelocateState::Relocating) {
            droppedAt = crate->transform()->position();
        }
        lastState = runner->Relocate.State;
    };
    ASSERT_TRUE(Play([&] { return errands->delivered || lostAt; }, 1200, watchErrands))
        << "arrived " << errands->arrivals.size() << " at " << lastSeen.x << " " << lastSeen.z << " relocate "
        << static_cast<int>(runner->Relocate.State);
    ASSERT_FALSE(lostAt) << (runnerHero.Get() == nullptr ? "the runner's hero" : "the crate") << " went at "
                         << *lostAt << " s after " << errands->arrivals.size() << " arrivals, shoved "
                         << shoved << ", the hero last at " << lastSeen.x << " " << lastSeen.y << " "
                         << lastSeen.z;
    ASSERT_EQ(errands->arrivals.size(), 3u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_LT(GroundDistance(errands->arrivals[i], points[i]), 0.6f) << "point " << i;
    }
    EXPECT_GE(jumpsOnTheWall, 1) << "the obstacle ray saw the wall; jumps:" << jumps;
    ASSERT_TRUE(shoved);
    // Two metres behind its steering point the hero has strayed: the agent is put back on the hero and
    // re-planned within a re-plan interval and a frame, and the third point is still reached (checked above).
    ASSERT_GE(replannedAt, 0.0f) << "re-planned after the shove";
    EXPECT_GT(replannedAt, shovedAt);
    EXPECT_LE(replannedAt, shovedAt + 0.25f);
    EXPECT_GT(carryFrames, 0) << "the crate was lifted; after " << errands->carryAttempts << " attempts and "
                              << chaseFrames << " frames of chasing the crate is at "
                              << crate->transform()->position().x << " " << crate->transform()->position().y
                              << " " << crate->transform()->position().z << ", its stand at " << points[2].x
                              << " " << points[2].z + 2.5f * inward << ", the hero at " << AnchorOf(hero).x
                              << " " << AnchorOf(hero).y << " " << AnchorOf(hero).z;
    EXPECT_EQ(heldFrames, carryFrames) << "the crate stays in the hands the whole carry";
    // Let go where it was carried to: the hero stops within its arrival radius (0.5 m) with the crate in
    // its hands in front of it; the swing of the walk then throws it on a metre or two (1.54 m was seen).
    ASSERT_TRUE(droppedAt);
    EXPECT_LT(GroundDistance(*droppedAt, crateTo), 2.0f) << droppedAt->x << " " << droppedAt->z;
    EXPECT_EQ(hero->Body.leftGrabObject.Get(), nullptr);
    EXPECT_EQ(hero->Body.rightGrabObject.Get(), nullptr);

    // The phone's first fight: a bot knocks the player out. The check that comes with it cannot move the
    // bucket (the window is not full); thirty knock-outs of bots by the player then raise it.
    PlayerData* human = Human();
    const std::shared_ptr<AI_Settings> before = BucketEntry(Difficulty::Medium);
    const auto knockOut = [](PlayerData* aggressor, PlayerData* victim) {
        ModeEventsBase::Instance()->RaiseOnPlayerKnockOut(aggressor, victim, 0, 0);
    };
    knockOut(bots[1]->player.Get(), human);
    Play([] { return false; }, 2);
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        knockOut(human, bots[static_cast<std::size_t>(i) % bots.size()]->player.Get());
        Play([] { return false; }, 2);
        EXPECT_EQ(DifficultyManager::BucketIndex.Value(), i < 30 ? startBucket : startBucket + 1);
    }
    EXPECT_EQ(AttackEventsHistory::TotalAttackEventCount.Value(), 31);
    const std::shared_ptr<AI_Settings> after = BucketEntry(Difficulty::Medium);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The match scenario moves each bot's difficulty with the scores, so each holds its own difficulty's
    // entry of the new bucket.
    for (AI_Controller* bot : bots) {
        EXPECT_EQ(bot->settings, BucketEntry(bot->GetDifficulty()));
    }
}

} // namespace
} // namespace Vorn::Gameplay
