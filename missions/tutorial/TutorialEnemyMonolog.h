#pragma once
// A short scripted sequence of lines or emotes shown in the speech bubble over one hero of the tutorial
// match; it plays once and removes itself after its last line. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/sound/SoundClipAction.h"

#include <string>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class PlayerSayBubbleUI;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialEnemyMonolog : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialEnemyMonolog")
public:
    struct MonologRecord {
        UI::LocalizedKey text;
        std::string emoteId;
        bool isEmote = false;
        /// Seconds of game time before this record.
        float delay = 0.0f;

        static const Engine::FieldTable& DesignerFields();
    };

    UI::SoundClipAction onSaySFX;
    float sayBubbleScale = 1.3f;
    std::vector<MonologRecord> monologRecords;

    TutorialEnemyMonolog& operator=(const TutorialEnemyMonolog& other);

    /// Speaks over the hero, once; a second call is logged and ignored.
    void Play(Character::Hero* hero);
    /// Ends the lines and removes this object.
    void Stop();

    Character::Hero* Target() const;
    void SetTarget(Character::Hero* hero);
    PlayerSayBubbleUI* SayBubble() const;

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Routine Lines();
    void Say(const MonologRecord& record);

    Engine::Ref<Character::Hero> target_;
    Engine::Ref<PlayerSayBubbleUI> sayBubble_;
};

} // namespace Vorn::Gameplay::Tutorial
