/*
 * Moves a wave group in the physics step and decides in the frame whether the group is finished.
 * StartGravity sets the speed for the entry, after which OnFrame keeps it equal to the block speed
 * in Statistics. A group with no children left beyond its lasers goes through DestructionBonus,
 * which shows the effect, posts the money and the cleared wave as events, and destroys the group.
 * The pause flag of GameManager holds both the movement and these checks.
 */
#include "battlefield/move_down.h"

#include <string>

#include "battlefield/game_manager.h"
#include "battlefield/wave_formulas.h"
#include "economy/level_bar.h"
#include "economy/play_record.h"
#include "economy/statistics.h"
#include "engine/game_api.h"
#include "engine/random.h"
#include "engine/render/text_mesh.h"
#include "engine/spare_storage.h"
#include "foundations/game_events.h"
#include "foundations/number_format.h"
#include "platform/log.h"
#include "shooter/laser.h"
#include "widgets/sound_manager.h"

namespace volley {

void MoveDown::SetLaserCount(int32_t lasers) {
    laserNum = lasers;
    // A flag of its own, because zero lasers is a valid count and must not set off a search.
    lasersCounted_ = true;
}

void MoveDown::OnStart() {
    StartRoutine(StartGravity());
    // For groups whose maker gave no count. It has to be known before OnFrame compares it with the
    // number of children.
    if (!lasersCounted_) SetLaserCount(CountLasers());
}

// Pieces are the group's own children.
int32_t MoveDown::CountLasers() const {
    int32_t lasers = 0;
    for (const platform::ObjectRef& piece : Object().Children()) {
        if (piece && piece->ActiveInHierarchy() && piece->GetComponent<Laser>()) ++lasers;
    }
    return lasers;
}

platform::Routine MoveDown::StartGravity() {
    speed = kEntrySpeed;
    // The entry covers about 2 × 1.5 = 3 units, which brings a group from its entry height of 8
    // down to about 5.
    co_await platform::WaitSeconds{kEntrySeconds};
    speed = Statistics::_instance->blockSpeed;
}

// Without a manager nothing counts as paused.
bool MoveDown::Paused() const { return GameManager::_instance && GameManager::_instance->isPaused; }

void MoveDown::OnPhysicsStep() {
    if (Paused()) return;
    platform::GameObject& group = Object();
    platform::Vec3 position = group.WorldPosition();
    // Uses the fixed step, so the speed in units a second does not depend on the frame rate.
    position.y -= speed * platform::Time::FixedDeltaTime();
    group.SetWorldPosition(position);
}

void MoveDown::OnFrame() {
    if (Paused()) return;
    // During the entry the speed stays 2; after it, a new block speed reaches
    // every group within a frame.
    if (speed != kEntrySpeed) speed = Statistics::_instance->blockSpeed;
    // Children, not how they left: lost blocks clear a wave as well as hit ones.
    if (static_cast<int32_t>(Object().ChildCount()) - laserNum <= 0) DestructionBonus();
    // Sinking this far pays no bonus. The top row of an ordinary wave, 2.01 above the center, is
    // then below -7.99.
    if (Object().WorldPosition().y < kRemovalHeight) platform::Destroy(ObjectHandle());
}

void MoveDown::DestructionBonus() {
    const Statistics& stats = *Statistics::_instance;
    WaveClearBonus bonus = WaveClearBonusFor(stats.ballDamage, stats.fireRate, LevelBar::_instance->level);
    // The bonus has two amounts: the effect displays `shown`, while the money event carries
    // `credited`.
    ShowBonusEffect(bonus.shown);
    GameEvents::OfTheGame().Post(MoneyEarned{bonus.credited, Income::WaveClear});
    GameEvents::OfTheGame().Post(WaveCleared{});
    SoundManager::PlayCue(platform::Cue::WaveCleared);
    // Ends the group, so that later frames do not pay for the same wave again.
    platform::Destroy(ObjectHandle());
}

void MoveDown::ShowBonusEffect(const DecimalValue& shown) {
    std::string name = "perfectWave" + std::to_string(platform::Random::Range(0, 3));
    platform::ObjectRef original = Object().GetWorld().NamedTemplate(name);
    // A missing effect costs only the cheer: DestructionBonus goes on to pay and post its events.
    if (!original) {
        platform::Log::Line("no effect named " + name);
        return;
    }
    // Spawned without a parent, so it does not go away with the group that is about to be
    // destroyed.
    platform::ObjectRef effect = platform::Spawn(original, {}, {{0, 0, 0}, {1, 1, 1}});
    // The effect's second text carries the amount; the first is its caption.
    using Texts = platform::SpareStorage<platform::Ref<platform::TextMesh>>;
    std::vector<platform::Ref<platform::TextMesh>> texts = Texts::Take();
    effect->GetComponentsInChildren(texts);
    if (texts.size() > 1) texts[1]->text = "+ " + GetSuffix(shown);
    // Without losses the caption stays as the template has it.
    if (blocksLost > 0 && !texts.empty()) texts[0]->text = kClearedWithLosses;
    // Hands the borrowed list back for the next user to take.
    Texts::Give(texts);
}

}  // namespace volley
