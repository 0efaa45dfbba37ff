/*
 * Speaks a list of records over one hero, then destroys its own game object, which is how a
 * waiting fight learns that the lines are over. Play takes the hero, finds its bubble and starts
 * the Lines routine; Lines waits out each delay, hands the record to Say and ends in Stop. target_
 * doubles as the mark that the monolog is in use.
 */
#include "missions/tutorial/TutorialEnemyMonolog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "presentation/overlays/PlayerSayBubbleUI.h"

namespace Vorn::Gameplay::Tutorial {

const Engine::FieldTable& TutorialEnemyMonolog::MonologRecord::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("text", &MonologRecord::text)
                                  .Field("emoteId", &MonologRecord::emoteId)
                                  .Field("isEmote", &MonologRecord::isEmote)
                                  .Field("delay", &MonologRecord::delay);
    return table;
}

// target_ and sayBubble_ are not copied: with a target taken over from the other object, Play
// would refuse to start.
TutorialEnemyMonolog& TutorialEnemyMonolog::operator=(const TutorialEnemyMonolog& other) {
    Behaviour::operator=(other);
    onSaySFX = other.onSaySFX;
    sayBubbleScale = other.sayBubbleScale;
    monologRecords = other.monologRecords;
    return *this;
}

const Engine::FieldTable& TutorialEnemyMonolog::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("onSaySFX", &TutorialEnemyMonolog::onSaySFX)
                                  .Field("sayBubbleScale", &TutorialEnemyMonolog::sayBubbleScale)
                                  .Field("monologRecords", &TutorialEnemyMonolog::monologRecords);
    return table;
}

Character::Hero* TutorialEnemyMonolog::Target() const {
    return target_.Get();
}

// Starts nothing by itself, and a target set here makes a later Play log an error and return.
void TutorialEnemyMonolog::SetTarget(Character::Hero* hero) {
    target_ = hero;
}

PlayerSayBubbleUI* TutorialEnemyMonolog::SayBubble() const {
    return sayBubble_.Get();
}

void TutorialEnemyMonolog::Play(Character::Hero* hero) {
    if (target_) {
        Engine::Debug::LogError("Monolog is already playing");
        return;
    }
    if (hero == nullptr) {
        Engine::Debug::LogError("Monolog has no hero to speak over");
        return;
    }
    target_ = hero;
    transform()->SetParent(hero->transform());
    // The bubble is looked up once, here. If the hero has none, the lines still run: Say warns
    // each time and plays only the sound.
    sayBubble_ = hero->gameObject()->GetComponentInChildren<PlayerSayBubbleUI>(true);
    StartCoroutine(Lines());
}

void TutorialEnemyMonolog::Stop() {
    StopAllCoroutines();
    Engine::Object::Destroy(gameObject());
}

void TutorialEnemyMonolog::Say(const MonologRecord& record) {
    PlayerSayBubbleUI* bubble = sayBubble_.Get();
    if (bubble == nullptr) {
        Engine::Debug::LogWarning("Monolog has no speech bubble on " + gameObject()->name());
    } else {
        if (Engine::Transform* parent = bubble->transform()->parent()) {
            parent->SetLocalScale(Engine::Vector3(sayBubbleScale, sayBubbleScale, sayBubbleScale));
        }
        if (record.isEmote) {
            bubble->Say(record.emoteId);
        } else {
            bubble->SayText(record.text.ToString());
        }
    }
    onSaySFX.Invoke();
}

Engine::Routine TutorialEnemyMonolog::Lines() {
    // Without lines the fight would wait for this object forever: it goes at once.
    if (monologRecords.empty()) {
        Engine::Debug::LogWarning("Monolog " + gameObject()->name() + " has no records");
        Stop();
        co_return;
    }
    // The loop holds references across its waits, so it walks a copy that a change to
    // monologRecords cannot disturb. With delays of 0, 2 and 1.5 the records are spoken at about
    // 0, 2 and 3.5 seconds, and the object goes right after the third.
    const std::vector<MonologRecord> records = monologRecords;
    for (const MonologRecord& record : records) {
        if (record.delay > 0.0f) {
            co_await Engine::WaitForSeconds(record.delay);
        }
        Say(record);
    }
    Stop();
}

} // namespace Vorn::Gameplay::Tutorial
