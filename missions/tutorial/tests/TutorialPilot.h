#pragma once
// A scripted new player for the tutorial match, on the hero's on-screen controls only
// (`Engine::VirtualInput`) and taps on the speech boxes' next buttons, shared by the tutorial's own
// playthrough and the first-time road that loads it from the menu.

#include "bots/AI_Controller.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "hero/AimDriver.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialTaskKnockOutAndKillEnemies.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "netplay/NetworkCharacter.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace Vorn::Gameplay::Tutorial::Testing {

/// The hero this phone controls, once it has one.
inline Character::Hero* LocalHero() {
    for (PlayerData* record : PlayerData::Created) {
        if (record->IsControlledLocally()) {
            Networking::NetworkCharacter* character = record->Character();
            return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
        }
    }
    return nullptr;
}

/// Plays the tutorial as a player would, on the hero's on-screen controls and taps on the speech boxes:
/// it follows the guide line, holds the control each hint teaches, punches the nearest healthy bot, takes
/// the points the bots scattered once none is standing and carries the body the line leads to into the kill
/// zone.
class Pilot {
public:
    void Frame(std::int64_t frame) {
        std::set<std::string> press;
        Engine::Vector3 move = Engine::Vector3::zero;
        Character::Hero* me = LocalHero();
        const std::optional<Engine::Vector3> at = me != nullptr ? me->PelvisPosition() : std::nullopt;
        auto toward = [&](const Engine::Vector3& point) {
            Engine::Vector3 d(point.x - at->x, 0.0f, point.z - at->z);
            if (d.Magnitude() > 0.3f) {
                move = d.Normalized();
            }
            return d.Magnitude();
        };
        bool taught = false;
        for (TutorialFightTask* fight : Engine::FindObjectsOfType<TutorialFightTask>()) {
            const auto* ko = dynamic_cast<TutorialTaskKnockOutAndKillEnemies*>(fight);
            if (fight->beforeAttackMonolog && fight->beforeAttackMonolog->IsStarted()) {
                press.insert(ko != nullptr ? "hit" : "super");
                taught = true;
            }
            if (ko != nullptr && fight->afterKOMonolog && fight->afterKOMonolog->IsStarted()) {
                press.insert("lift");
                taught = true;
            }
        }
        if (!taught && frame % 4 == 0) {
            for (TutorialTaskMonologText* monolog : Engine::FindObjectsOfType<TutorialTaskMonologText>()) {
                TutorialMonolog* box = monolog->IsStarted() ? monolog->Monolog() : nullptr;
                if (box != nullptr && (box->State() == MonologState::WaitingForNext ||
                                       box->State() == MonologState::WaitingToFinish)) {
                    if (auto* next = box->gameObject()->GetComponentInChildren<UI::UIButton>(true)) {
                        next->onClickEvent.Invoke();
                    }
                }
            }
        }
        TutorialPlayerPath* path =
            TutorialPlayerPath::HasInstanceCheck() ? TutorialPlayerPath::Inst() : nullptr;
        if (at && me != nullptr && !taught && Carrying()) {
            Carry(*me, *at, path->target->position(), press, move);
        } else if (at && path != nullptr && path->target) {
            toward(path->target->position());
        } else if (at) {
            // Fighting: the nearest healthy bot.
            std::optional<Engine::Vector3> nearest;
            for (TutorialFightTask* fight : Engine::FindObjectsOfType<TutorialFightTask>()) {
                for (const auto& bot : fight->SpawnedAIs()) {
                    PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
                    Networking::NetworkCharacter* character =
                        record != nullptr ? record->Character() : nullptr;
                    auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
                    if (hero == nullptr || character->GetHealthState() != Character::HealthState::Healthy) {
                        continue;
                    }
                    if (auto pelvis = hero->PelvisPosition();
                        pelvis && (!nearest || (*pelvis - *at).Magnitude() < (*nearest - *at).Magnitude())) {
                        nearest = pelvis;
                    }
                }
            }
            if (nearest && toward(*nearest) < 1.8f && frame % 2 == 0) {
                press.insert("hit");
            }
            // With every bot down, the points they scattered: the fight goes on until they are taken.
            if (!nearest) {
                std::optional<Engine::Vector3> point;
                for (const BrawlPointObject* pickup : BrawlPointObject::Spawned) {
                    const Engine::Vector3 p = pickup->transform()->position();
                    if (pickup->IsActive() &&
                        (!point || (p - *at).Magnitude() < (*point - *at).Magnitude())) {
                        point = p;
                    }
                }
                if (point) {
                    toward(*point);
                }
            }
        }
        Engine::VirtualInput::SetAxis("horizontal", move.x);
        Engine::VirtualInput::SetAxis("vertical", move.z);
        for (const std::string& name : held_) {
            if (!press.contains(name)) {
                Engine::VirtualInput::SetButtonUp(name);
            }
        }
        // Again every frame: a control switched on since holds only from its first press.
        for (const std::string& name : press) {
            Engine::VirtualInput::SetButtonDown(name);
        }
        held_ = std::move(press);
    }

private:
    /// The knock-out fight's carry: its hints are over and the line leads to the body or to the kill zone.
    static bool Carrying() {
        const auto kos = Engine::FindObjectsOfType<TutorialTaskKnockOutAndKillEnemies>();
        TutorialPlayerPath* path =
            TutorialPlayerPath::HasInstanceCheck() ? TutorialPlayerPath::Inst() : nullptr;
        return !kos.empty() && kos.front()->IsStarted() && kos.front()->afterKOMonolog &&
               !kos.front()->afterKOMonolog->IsStarted() && path != nullptr && path->target;
    }

    static float Flat(Engine::Vector3 v) {
        v.y = 0.0f;
        return v.Magnitude();
    }

    /// Up to the body, round the open pit, with "lift" pressed in turns, as a player whose hands come up
    /// empty lets go and presses again; then, holding it, straight along the line into the kill zone's pit.
    /// Carried over the head, the body cannot be dropped in from the rim, so hero and body fall in
    /// together and the practice mode brings the hero back.
    void Carry(Character::Hero& me, const Engine::Vector3& at, const Engine::Vector3& lineTarget,
               std::set<std::string>& press, Engine::Vector3& move) {
        const bool holding =
            me.Body.leftGrabObject.Get() != nullptr || me.Body.rightGrabObject.Get() != nullptr;
        if (!holding) {
            // The hands reach for the part the hero aims at (the body's breast), not the line's target.
            auto* aim = me.Targeting.Get();
            auto* aimed = aim != nullptr ? aim->Target() : nullptr;
            const Engine::Vector3 goal = aimed != nullptr ? aimed->transform()->position() : lineTarget;
            const Engine::Vector3 way = AroundThePit(at, goal);
            Engine::Vector3 gap(goal.x - at.x, 0.0f, goal.z - at.z);
            if (way != goal) {
                gap = Engine::Vector3(way.x - at.x, 0.0f, way.z - at.z).Normalized() * 2.0f;
            }
            const bool pressing = liftCycle_++ % 75 < 60;
            if (gap.Magnitude() > StandingReach) {
                // Slowing down over the last two thirds of a metre.
                move = gap.Normalized() * std::min(1.0f, 1.5f * gap.Magnitude());
            } else if (!pressing && gap.Magnitude() > 0.05f) {
                // Empty-handed at the body: a step back while the button is up, so that the hands come off
                // it and the next press touches it afresh (a hand resting on the body catches nothing).
                move = gap.Normalized() * -0.5f;
            }
            if (pressing) {
                press.insert("lift");
            }
            return;
        }
        liftCycle_ = 0;
        // The line leads to the kill zone's marker over the pit's middle.
        const Engine::Vector3 gap(lineTarget.x - at.x, 0.0f, lineTarget.z - at.z);
        move = gap.Normalized();
        press.insert("lift");
    }

    /// Where to head for `goal` without walking over the pit (its cover is off during the carry): the first
    /// turn of the shortest way round the pit's square grown by a margin, over its corners, to the point
    /// just outside that square nearest the goal; from there on, straight to the goal. Heading each frame for
    /// the nearest corner whose straight line on cleared the pit did not do: with the body lying at the far
    /// corner, the hero turned back and forth around the near one.
    static Engine::Vector3 AroundThePit(const Engine::Vector3& at, const Engine::Vector3& goal) {
        const auto kos = Engine::FindObjectsOfType<TutorialTaskKnockOutAndKillEnemies>();
        const Engine::Transform* cover = kos.empty() ? nullptr : kos.front()->dropToKillCover.Get();
        const auto* box =
            cover != nullptr ? cover->gameObject()->GetComponent<Engine::BoxCollider>() : nullptr;
        if (box == nullptr) {
            return goal;
        }
        const Engine::Vector3 c = cover->position();
        const float hole = 0.5f * std::max(box->size().x, box->size().z);
        const float kept = hole + PitMargin;
        auto inside = [&](const Engine::Vector3& p, float half) {
            return std::abs(p.x - c.x) < half && std::abs(p.z - c.z) < half;
        };
        // Sampled along the line: enough for a square a few metres across.
        auto crosses = [&](const Engine::Vector3& from, const Engine::Vector3& to, float half) {
            for (int i = 1; i < 40; ++i) {
                if (inside(from + (to - from) * (static_cast<float>(i) / 40.0f), half)) {
                    return true;
                }
            }
            return false;
        };
        if (inside(at, kept)) {
            if (!crosses(at, goal, hole)) {
                return goal;
            }
            // Beside the rim with the hole in the way: first straight away from the pit's middle.
            const Engine::Vector3 out(at.x - c.x, 0.0f, at.z - c.z);
            return at + out.Normalized() * 2.0f;
        }
        // The goal, moved out of the kept square across its nearer side.
        Engine::Vector3 approach = goal;
        if (inside(goal, kept)) {
            const float dx = goal.x - c.x;
            const float dz = goal.z - c.z;
            if (std::abs(dx) > std::abs(dz)) {
                approach.x = c.x + std::copysign(kept + 0.05f, dx);
            } else {
                approach.z = c.z + std::copysign(kept + 0.05f, dz);
            }
        }
        // The shortest way from here (node 0) over the corners (1 to 4) to the approach (5), on legs that
        // keep out of the kept square; every corner sees the next, so the approach is always reached.
        const float corner = kept + 0.3f;
        const std::array<Engine::Vector3, 6> nodes{
            at,
            Engine::Vector3(c.x - corner, at.y, c.z - corner),
            Engine::Vector3(c.x + corner, at.y, c.z - corner),
            Engine::Vector3(c.x + corner, at.y, c.z + corner),
            Engine::Vector3(c.x - corner, at.y, c.z + corner),
            approach};
        std::array<float, 6> cost{};
        cost.fill(1e9f);
        cost[0] = 0.0f;
        std::array<int, 6> previous{};
        previous.fill(-1);
        std::array<bool, 6> settled{};
        for (std::size_t round = 0; round < nodes.size(); ++round) {
            std::size_t u = nodes.size();
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (!settled[i] && (u == nodes.size() || cost[i] < cost[u])) {
                    u = i;
                }
            }
            settled[u] = true;
            for (std::size_t v = 0; v < nodes.size(); ++v) {
                const float through = cost[u] + Flat(nodes[v] - nodes[u]);
                if (!settled[v] && through < cost[v] && !crosses(nodes[u], nodes[v], kept)) {
                    cost[v] = through;
                    previous[v] = static_cast<int>(u);
                }
            }
        }
        int next = 5;
        while (previous[next] > 0) {
            next = previous[next];
        }
        if (previous[next] < 0 || (next == 5 && Flat(approach - at) < 0.3f)) {
            return goal;
        }
        return nodes[next];
    }

    /// Kept between the hero's pelvis and the pit's rim on the way.
    static constexpr float PitMargin = 0.8f;
    /// Pelvis to what lies on the floor, where a player stops and holds "lift".
    static constexpr float StandingReach = 0.4f;

    std::set<std::string> held_;
    int liftCycle_ = 0;
};

inline std::string Describe() {
    std::string line = " ts " + std::to_string(Engine::Time::timeScale());
    auto where = [](const Character::Hero* hero) {
        const auto p = hero != nullptr ? hero->PelvisPosition() : std::nullopt;
        return p ? std::to_string(p->x) + "," + std::to_string(p->y) + "," + std::to_string(p->z)
                 : std::string("-");
    };
    line += " me " + where(LocalHero());
    if (auto* me = LocalHero(); me != nullptr && me->Character() != nullptr) {
        line += " hs " + std::to_string(static_cast<int>(me->Character()->GetHealthState()));
        auto* aim = me->Targeting.Get();
        auto* target = aim != nullptr ? aim->Target() : nullptr;
        line += " aim " + (target != nullptr ? target->gameObject()->name() : std::string("-"));
        line += " grab " + std::to_string(me->Body.leftGrabObject.Get() != nullptr) +
                std::to_string(me->Body.rightGrabObject.Get() != nullptr);
    }
    line += " ax " + std::to_string(Engine::VirtualInput::GetAxis("horizontal")) + "," +
            std::to_string(Engine::VirtualInput::GetAxis("vertical")) + " lift " +
            std::to_string(Engine::VirtualInput::GetButton("lift"));
    for (auto* f : Engine::FindObjectsOfType<TutorialFightTask>()) {
        line += " [" + f->gameObject()->name() + " " + std::to_string(f->IsStarted()) + " before " +
                std::to_string(f->beforeAttackMonolog && f->beforeAttackMonolog->IsStarted()) + " after " +
                std::to_string(f->afterKOMonolog && f->afterKOMonolog->IsStarted());
        for (const auto& bot : f->SpawnedAIs()) {
            PlayerData* r = bot ? bot->GetComponent<PlayerData>() : nullptr;
            auto* c = r != nullptr ? r->Character() : nullptr;
            line += " bot " + (c != nullptr ? std::to_string(static_cast<int>(c->GetHealthState())) : "-") +
                    "@" + where(c != nullptr ? c->GetComponent<Character::Hero>() : nullptr);
        }
        line += "]";
    }
    if (TutorialPlayerPath::HasInstanceCheck() && TutorialPlayerPath::Inst()->target) {
        line += " path " + TutorialPlayerPath::Inst()->target->gameObject()->name();
    }
    return line;
}

} // namespace Vorn::Gameplay::Tutorial::Testing
