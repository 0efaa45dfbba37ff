/*
 * Works out where the tutorial puts guide lines, spawn points and dropped stars, how a score gain
 * reads, how time slows and which bot is carried. The functions keep no state: results follow from
 * the arguments, apart from the distances ScatterCandidates draws through the function it is
 * given. Angles are radians on the ground plane, with x from the cosine and z from the sine.
 */
#include "missions/tutorial/TutorialGeometry.h"

#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Vorn::Gameplay::Tutorial {
namespace {

constexpr float SpawnRingRadius = 4.5f;
constexpr float MaxClampDistance = 8.0f;

// A point already inside comes back unchanged. On each axis the box's min must not exceed its max,
// or std::clamp has no defined result.
Engine::Vector3 ClampInto(const Engine::Bounds& box, const Engine::Vector3& point) {
    const Engine::Vector3 lo = box.min();
    const Engine::Vector3 hi = box.max();
    return {std::clamp(point.x, lo.x, hi.x), std::clamp(point.y, lo.y, hi.y),
            std::clamp(point.z, lo.z, hi.z)};
}

// Where boxes overlap, the first in the list wins. The pointer leads into the caller's vector and
// holds only while that vector is unchanged.
const Engine::Bounds* BoxHolding(const std::vector<Engine::Bounds>& boxes, const Engine::Vector3& point) {
    for (const Engine::Bounds& box : boxes) {
        if (box.Contains(point)) {
            return &box;
        }
    }
    return nullptr;
}

// Does not stop at `to`: a distance longer than the gap overshoots, so GuideLineEnds compares with
// the radius first. Equal points return `from` instead of dividing by zero.
Engine::Vector3 MoveTowards(const Engine::Vector3& from, const Engine::Vector3& to, float distance) {
    const Engine::Vector3 delta = to - from;
    const float length = delta.Magnitude();
    if (length <= 0.0f) {
        return from;
    }
    return from + delta * (distance / length);
}

} // namespace

float HorizontalDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// With the player at x = 0, the target at x = 10 and radii 1 and 2, the line runs from x = 1 to x
// = 8.
PathEnds GuideLineEnds(const Engine::Vector3& player, const Engine::Vector3& target, float playerRadius,
                       float targetRadius) {
    const float distance = (target - player).Magnitude();
    PathEnds ends;
    ends.target = distance <= targetRadius ? player : MoveTowards(target, player, targetRadius);
    ends.player = distance <= playerRadius ? target : MoveTowards(player, target, playerRadius);
    return ends;
}

std::string ScoreGainText(float gain) {
    // Written as a negation so that NaN also gives an empty text.
    if (!(gain > 0.0f)) {
        return std::string();
    }
    const auto stars = static_cast<int>(std::nearbyint(gain)); // the default rounding: half to even
    std::string text = "+";
    for (int i = 0; i < stars; ++i) {
        text += "<sprite name=star>";
    }
    return text;
}

// A count of 4 gives 0, a quarter, a half and three quarters of a turn; the full turn is left out
// because it would repeat the first.
std::vector<float> ScatterAngles(int count) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        angles.push_back(static_cast<float>(i) / static_cast<float>(count) * 2.0f *
                         std::numbers::pi_v<float>);
    }
    return angles;
}

Engine::Vector3 SpawnAroundPlayer(const Engine::Vector3& pelvis, float pointHeight, int index, int count,
                                  float rangeMin, float rangeMax) {
    const float t =
        count > 0 ? std::clamp(static_cast<float>(index) / static_cast<float>(count), 0.0f, 1.0f) : 0.0f;
    const float value = rangeMin + (rangeMax - rangeMin) * t;
    // The range is in turns and wraps: 1.25 and 0.25 both mean a quarter turn, and -0.25 means
    // three quarters.
    const float fraction = value - std::floor(value);
    const float angle = std::clamp(fraction, 0.0f, 1.0f) * 2.0f * std::numbers::pi_v<float>;
    return Engine::Vector3(pelvis.x + SpawnRingRadius * std::cos(angle), pointHeight,
                           pelvis.z + SpawnRingRadius * std::sin(angle));
}

std::vector<Engine::Vector3> ScatterCandidates(const std::vector<Engine::Bounds>& walkable,
                                               const Engine::Vector3& death, float score,
                                               float (*distance)()) {
    std::vector<Engine::Vector3> points;
    const Engine::Bounds* box = BoxHolding(walkable, death);
    Engine::Vector3 center = death;
    if (box == nullptr) {
        float nearest = std::numeric_limits<float>::max();
        for (const Engine::Bounds& candidate : walkable) {
            // Nearest goes by the box's centre, not its edge; `box` stays null when there are no
            // boxes.
            const float d = (candidate.center - death).SqrMagnitude();
            if (d < nearest) {
                nearest = d;
                box = &candidate;
            }
        }
        if (box == nullptr) {
            return points;
        }
        center = ClampInto(*box, death);
        if ((center - death).Magnitude() > MaxClampDistance) {
            return points;
        }
    }
    const auto count = static_cast<long long>(std::trunc(score));
    for (long long i = 0; i < count; ++i) {
        const float angle =
            static_cast<float>(i) / static_cast<float>(count) * 2.0f * std::numbers::pi_v<float>;
        // Drawn once per star, even when the candidate is clamped afterwards.
        const float d = distance();
        Engine::Vector3 candidate = center + Engine::Vector3(d * std::cos(angle), 0.0f, d * std::sin(angle));
        // A star that lands in a neighbouring box stays there; only one outside them all is pulled
        // back into `box`.
        if (BoxHolding(walkable, candidate) == nullptr) {
            candidate = ClampInto(*box, candidate);
        }
        points.push_back(candidate);
    }
    return points;
}

} // namespace Vorn::Gameplay::Tutorial

namespace Vorn::Gameplay::Tutorial {

float StepTimeScale(float current, float target) {
    constexpr float Step = 0.05f;
    // Landing on the target lets a caller's loop end: from 1.0 towards 0.03 the steps reach about
    // 0.05, then 0.03, instead of swinging around it.
    if (std::fabs(target - current) < Step) {
        return target;
    }
    return current + (target > current ? Step : -Step);
}

int ChooseCarried(const std::vector<CarryCandidate>& bots, const Engine::Vector3& hero,
                  const Engine::Vector3& cover) {
    constexpr float CoverClearance = 3.0f;
    int chosen = -1;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const CarryCandidate& bot = bots[i];
        if (!bot.unconscious || (bot.pelvis - cover).Magnitude() <= CoverClearance) {
            continue;
        }
        const float distance = (bot.pelvis - hero).Magnitude();
        if (distance < nearest) {
            nearest = distance;
            chosen = static_cast<int>(i);
        }
    }
    // The fallback ignores both tests, so index 0 may name a bot that is conscious or close to the
    // cover.
    if (chosen < 0 && !bots.empty()) {
        chosen = 0;
    }
    return chosen;
}

} // namespace Vorn::Gameplay::Tutorial
