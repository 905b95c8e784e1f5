/*
 * Runs the fight with the King as two nested state machines. The outer one, status, leads from the
 * player's approach through the gathering gnats to the fire waves, Hope's talk and the shield's
 * fading. During a wave the inner one, KingAttack, handles one gnat at a time, held in
 * CurrentGnat: fired, flying at its aim, then back to its place or up and away. Flights last a
 * second and share fTime and hitPosition, so each change of flight must set both. NextWave moves
 * status on once the whole wave has been shot.
 */
#include "game/levels/level7/Lv7KingOfGnats.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/levels/level7/Level7Steps.h"
#include "game/levels/level7/Lv7KingOfGnatsFadeIn.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/GnatsGoToPos.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(Lv7KingOfGnats);

namespace {

constexpr const char* kTag = "Lv7KingOfGnats";
constexpr float kActAfter = 1.5f;
// Measured from a unit above the player's feet: within the first the
// player is walked up, within the second the fight begins.
constexpr float kWalkUpDistance = 8.f;
constexpr float kFightDistance = 6.f;
// Just under the fight distance so that the walk itself starts the fight: with a level forward,
// 5.9 units away is within 6 as long as the King's position is less than about 1.09 units above or
// below the measuring point.
constexpr float kStandInFront = 5.9f;
constexpr float kFireDelay = 0.5f;
// After a wave whose Taviks struck the King the next starts 1 s later, the
// status timer being put back to 0.5 of its 1.5.
constexpr float kAfterStrikeTimer = 0.5f;
const engine::Color kShieldGrey{0.5f, 0.5f, 0.5f, 1.f};

// The wave sizes of FireAtPlayer1..3, and again of 4..6.
int WaveSize(KOGStatus status) {
    switch (status) {
        case KOGStatus::FireAtPlayer1:
        case KOGStatus::FireAtPlayer4:
            return 2;
        case KOGStatus::FireAtPlayer2:
        case KOGStatus::FireAtPlayer5:
            return 3;
        default:
            return 5;
    }
}

// Searches the whole tree below root: first by Find on root itself, then down each child in turn.
// Gives null when the name is nowhere.
engine::GameObject* ChildNamed(engine::GameObject& root, std::string_view name) {
    engine::Transform* found = root.transform()->Find(name);
    if (found) return found->gameObject();
    for (engine::Transform* child : root.transform()->children()) {
        if (engine::GameObject* deeper = ChildNamed(*child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void Lv7KingOfGnats::Start() {
    Taviks = {};
    if (engine::GameObject* hidden = gem.Get()) hidden->SetActive(false);
    // Too few places are only logged; StayPosition gives null for the missing ones and the flights
    // then leave the gnat where it is.
    if (GnatsStayPosition.size() < kSlots)
        engine::Log::Error(std::string("<") + kTag + "_Error>: GnatsStayPosition holds " +
                           std::to_string(GnatsStayPosition.size()) + " places, the waves need " +
                           std::to_string(kSlots));
}

void Lv7KingOfGnats::Update() {
    fStatusTimer += engine::Time::deltaTime();
    // The timer runs on once past 1.5 and is put back only at the end of a wave, so the other
    // changes of status follow without a pause.
    if (fStatusTimer < kActAfter) return;
    switch (status) {
        case KOGStatus::Default:
            if (engine::GameObject* player = Global::GetPlayer()) WalkUp(*player);
            break;
        case KOGStatus::GnatsGathering:
            Gather();
            break;
        case KOGStatus::KOGForming:
            Form();
            break;
        case KOGStatus::FireAtPlayer1:
        case KOGStatus::FireAtPlayer2:
        case KOGStatus::FireAtPlayer3:
        case KOGStatus::FireAtPlayer4:
        case KOGStatus::FireAtPlayer5:
        case KOGStatus::FireAtPlayer6:
            // Zero means that the size of this wave has not been chosen yet; NextWave leaves it
            // so. In FireAtPlayer5, for example, it becomes 3.
            if (m_iNumToFire == 0) m_iNumToFire = WaveSize(status);
            GnatsAttack();
            break;
        case KOGStatus::HopeTalkToPlayer:
            level7::HopeFlyTo("37121", kTag);
            level7::StartHopeTalk({.tuiScene = "L7HopeScene5"}, kTag);
            status = KOGStatus::ShieldFadeIn;
            break;
        case KOGStatus::ShieldFadeIn:
            // Held here until Hope's talk ends and its follow-up sends the fourth wave.
            fTime += engine::Time::deltaTime();
            ShieldFade(engine::math::Clamp01(fTime));
            // From now on a gnat that is hit turns into a Tavik instead of flying off.
            if (fTime >= 1.f) AttackStrategy = AttackMethod::ChangeGnatToTavik;
            break;
        case KOGStatus::KOGFall:
            // Zero marks the first frame of the fall. The fade step below adds to fTime at once,
            // so clip and sound start a single time.
            if (fTime == 0.f) Play("sit", "KOGSit");
            ShieldFadeOutStep();
            break;
        case KOGStatus::ShieldFadeOut:
            ShieldFadeOutStep();
            break;
    }
}

void Lv7KingOfGnats::WalkUp(engine::GameObject& player) {
    const engine::Vector3 king = transform()->position();
    const engine::Vector3 feet = player.transform()->position();
    const float distance = glm::distance(feet + engine::Vector3(0, 1, 0), king);
    if (distance >= kWalkUpDistance) return;
    // The King's position at the height of the player's feet, so that the walk stays level.
    const engine::Vector3 kingLevel{king.x, feet.y, king.z};
    if (PlayerMovement* movement = world::PlayerController())
        movement->MoveToPosition(kingLevel + transform()->forward() * kStandInFront, kingLevel);
    if (distance < kFightDistance) {
        status = KOGStatus::GnatsGathering;
        // The player stays frozen for the whole fight, until ShieldFadeOutStep frees them.
        world::SetPlayerMovement(false, kTag);
        level7::StopClip(&player, "walk");
        world::PlayClip(&player, "idle");
    }
}

std::vector<engine::GameObject*> Lv7KingOfGnats::GatheringGnats() const {
    std::vector<engine::GameObject*> gnats;
    for (engine::Transform* child : transform()->children()) {
        // Fired gnats are children too but are named "FiredGnat0" and so on, so they are not
        // picked up here.
        if (child->gameObject()->name() == "Gnat") gnats.push_back(child->gameObject());
    }
    return gnats;
}

void Lv7KingOfGnats::Gather() {
    Global::SnapCameraBasedOnID(CameraID);
    bool allThere = true;
    for (engine::GameObject* gnat : GatheringGnats()) {
        gnat->SetActive(true);
        auto* glide = gnat->GetComponent<GnatsGoToPos>();
        // A gnat without a GnatsGoToPos does not hold up the others.
        if (glide && !glide->m_bFinishedMoving) allThere = false;
    }
    if (!allThere) return;
    status = KOGStatus::KOGForming;
    if (auto* fadeIn = KoG ? KoG->GetComponent<Lv7KingOfGnatsFadeIn>() : nullptr)
        fadeIn->SetEnabled(true);
    else
        engine::Log::Error(std::string("<") + kTag + "_Error>: KoG carries no Lv7KingOfGnatsFadeIn");
}

void Lv7KingOfGnats::Form() {
    auto* fadeIn = KoG ? KoG->GetComponent<Lv7KingOfGnatsFadeIn>() : nullptr;
    // With no fade-in to wait for, the fight begins at once.
    if (fadeIn && !fadeIn->KOGFadeInFinished) return;
    for (engine::GameObject* gnat : GatheringGnats()) engine::Destroy(gnat);
    status = KOGStatus::FireAtPlayer1;
    m_iNumToFire = 2;
    AttackStrategy = AttackMethod::SendGnatOffScreen;
    AttackingGnats = {};
    KingAttack = KOGAttack::KOGFire;
}

void Lv7KingOfGnats::GnatsAttack() {
    // The order matters. The hit comes first so that the wave's count is up to date, and the end
    // of the wave is checked before the King acts, since KingAttack is back at KOGFire after the
    // last gnat and he would fire one too many.
    TakeHit();
    if (EndOfWave()) return;
    switch (KingAttack) {
        case KOGAttack::KOGFire:
            Fire();
            break;
        case KOGAttack::GnatFlyingTowards:
            FlyTowards();
            break;
        case KOGAttack::GnatFlyingBack:
            FlyBack();
            break;
        case KOGAttack::GnatFlyUp:
            FlyUp();
            break;
    }
}

// A hit counts only on the gnat in play: a ball that lands while none is in
// play, or on a gnat that has since been replaced, is dropped, so that no
// gnat is counted shot without being hit.
void Lv7KingOfGnats::TakeHit() {
    PlayerEffect* fireball = level7::Fireball();
    if (!fireball || !fireball->HasTarget() || !fireball->FireBallHitObject()) return;
    engine::GameObject* current = CurrentGnat.Get();
    if (!current || fireball->GetTarget() != current) {
        fireball->Reset();
        return;
    }
    // The next flight starts where the gnat was hit.
    hitPosition = current->transform()->position();
    if (AttackStrategy == AttackMethod::SendGnatOffScreen) {
        KingAttack = KOGAttack::GnatFlyUp;
    } else {
        engine::Destroy(current);
        CurrentGnat.Reset();
        // The Tavik takes the first empty slot, which also decides its name and the place it flies
        // to.
        const auto free = std::find_if(Taviks.begin(), Taviks.end(), [](const auto& t) { return t.IsEmpty(); });
        engine::GameObject* tavik =
            free == Taviks.end() ? nullptr
                                 : engine::Resources::Instantiate(goTavik, hitPosition, engine::Quaternion(1, 0, 0, 0));
        if (tavik) {
            tavik->SetName("Tavik" + std::to_string(free - Taviks.begin()));
            tavik->transform()->SetParent(transform());
            *free = tavik;
            // The Tavik takes over as the one in play, so FlyBack carries it to its place.
            CurrentGnat = tavik;
        }
        KingAttack = KOGAttack::GnatFlyingBack;
    }
    fTime = 0.f;
    ++m_iNumOfGnatsKilled;
}

// True means that the frame has been used up and the King does nothing else in it. A wave is
// judged only when all its gnats have been fired and none is in play. With 3 fired and 2 killed,
// the survivor attacks again; with 3 killed, the wave is over.
bool Lv7KingOfGnats::EndOfWave() {
    if (CurrentGnat || m_iNumOfGnatsFiredOut != m_iNumToFire) return false;
    if (m_iNumOfGnatsKilled == m_iNumOfGnatsFiredOut) {
        // Without Taviks, as in the waves where gnats are sent off screen, the next wave follows
        // after the full 1.5 seconds.
        if (!AnyTavik()) {
            NextWave();
            fStatusTimer = 0.f;
            return true;
        }
        // The Taviks gathered in this wave now fly from their places to the King's neck, all
        // together within one second, and are destroyed as they strike.
        engine::GameObject* neck = ChildNamed(*gameObject(), "KOGBip Neck");
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            engine::GameObject* tavik = Taviks[slot].Get();
            engine::GameObject* from = StayPosition(slot);
            if (tavik && from && neck)
                tavik->transform()->SetPosition(engine::math::Lerp(
                    from->transform()->position(), neck->transform()->position(), fTime));
        }
        fTime += engine::Time::deltaTime();
        if (fTime >= 1.f) {
            NextWave();
            fTime = 0.f;
            fStatusTimer = kAfterStrikeTimer;
            Play("hit", "KOGHit");
            for (auto& tavik : Taviks) {
                if (engine::GameObject* gone = tavik.Get()) engine::Destroy(gone);
                tavik.Reset();
            }
        }
        return true;
    }
    // Some of the wave got through and wait at their places: the first of
    // them in firing order attacks again.
    for (const auto& gnat : AttackingGnats) {
        // Killed gnats are not taken out of AttackingGnats, so this relies on Get giving null for
        // a destroyed object.
        if (engine::GameObject* alive = gnat.Get()) {
            CurrentGnat = alive;
            hitPosition = alive->transform()->position();
            KingAttack = KOGAttack::GnatFlyingTowards;
            break;
        }
    }
    return true;
}

void Lv7KingOfGnats::NextWave() {
    // Counts on the values of KOGStatus standing in the order of the fight; a value put in between
    // would become a step of it.
    status = static_cast<KOGStatus>(static_cast<int>(status) + 1);
    m_iNumOfGnatsFiredOut = 0;
    m_iNumOfGnatsKilled = 0;
    m_iNumToFire = 0;
}

void Lv7KingOfGnats::Fire() {
    if (!level7::IsPlaying(gameObject(), "shoot")) Play("shoot", "KOGShoot");
    fTime += engine::Time::deltaTime();
    if (fTime < kFireDelay) return;
    // The number fired so far is also the gnat's slot, and with it its place in GnatsStayPosition.
    // A survivor's new attack does not raise it.
    const std::size_t index = static_cast<std::size_t>(m_iNumOfGnatsFiredOut);
    engine::GameObject* hand = ChildNamed(*gameObject(), "KOGBip R Hand");
    // Without a hand bone the gnat starts from the King's own position.
    const engine::Vector3 from = hand ? hand->transform()->position() : transform()->position();
    engine::GameObject* gnat = index < kSlots
                                   ? engine::Resources::Instantiate(goGnat, from, engine::Quaternion(1, 0, 0, 0))
                                   : nullptr;
    if (gnat) {
        gnat->SetName("FiredGnat" + std::to_string(index));
        gnat->transform()->SetParent(transform());
        AttackingGnats[index] = gnat;
        CurrentGnat = gnat;
        hitPosition = gnat->transform()->position();
    }
    KingAttack = KOGAttack::GnatFlyingTowards;
    ++m_iNumOfGnatsFiredOut;
    fTime = 0.f;
}

void Lv7KingOfGnats::FlyTowards() {
    engine::GameObject* gnat = CurrentGnat.Get();
    engine::GameObject* player = Global::GetPlayer();
    const bool atPlayer = AttackStrategy == AttackMethod::SendGnatOffScreen;
    // Once hits make Taviks, the gnats fly at the shield instead of the player. The aim is read in
    // each frame, so a moving one is followed.
    engine::GameObject* aim = atPlayer ? player : shield.Get();
    fTime += engine::Time::deltaTime();
    if (gnat && aim)
        gnat->transform()->SetPosition(engine::math::Lerp(hitPosition, aim->transform()->position(), fTime));
    if (fTime >= 1.f) {
        // It got through: it flies back to its place and attacks again later.
        KingAttack = KOGAttack::GnatFlyingBack;
        if (gnat) hitPosition = gnat->transform()->position();
        if (atPlayer) world::PlayClip(player, "aim hit");
        fTime = 0.f;
        return;
    }
    // Only the gnat in play can be shot, and only on its way in. The ball lands later: TakeHit
    // compares it with CurrentGnat, so it still counts while the same gnat is flying back.
    if (gnat && engine::Input::GetMouseButton(0) && Global::GetMouseToObject() == gnat) {
        world::PlayClip(player, "aim shoot");
        SoundPlayer::PlaySound("sfx-staff-shoot", 1.f);
        if (PlayerEffect* fireball = level7::Fireball()) fireball->SetFireBallMoveTo(gnat);
    }
}

// Serves gnats that got through as well as new Taviks. One that gets through keeps the King busy
// for about 2.5 seconds: 0.5 to fire, 1 to fly in and 1 to return.
void Lv7KingOfGnats::FlyBack() {
    fTime += engine::Time::deltaTime();
    if (engine::GameObject* gnat = CurrentGnat.Get()) {
        auto slotOf = [gnat](const auto& slots) {
            return static_cast<std::size_t>(
                std::find_if(slots.begin(), slots.end(), [gnat](const auto& s) { return s.Get() == gnat; }) -
                slots.begin());
        };
        // A slot equal to kSlots means not found. Gnats and Taviks share the same places, slot by
        // slot.
        std::size_t slot = slotOf(AttackingGnats);
        if (slot == kSlots) slot = slotOf(Taviks);
        if (engine::GameObject* place = slot < kSlots ? StayPosition(slot) : nullptr)
            gnat->transform()->SetPosition(engine::math::Lerp(hitPosition, place->transform()->position(), fTime));
    }
    if (fTime >= 1.f) {
        fTime = 0.f;
        // With no gnat in play EndOfWave can judge the wave, or the King fires the next one.
        CurrentGnat.Reset();
        KingAttack = KOGAttack::KOGFire;
    }
}

void Lv7KingOfGnats::FlyUp() {
    fTime += engine::Time::deltaTime();
    engine::GameObject* gnat = CurrentGnat.Get();
    // Without a gnatKilledPosition the gnat stays where it was hit and vanishes after the second.
    if (gnat && gnatKilledPosition)
        gnat->transform()->SetPosition(
            engine::math::Lerp(hitPosition, gnatKilledPosition->transform()->position(), fTime));
    if (fTime >= 1.f) {
        fTime = 0.f;
        if (gnat) engine::Destroy(gnat);
        CurrentGnat.Reset();
        KingAttack = KOGAttack::KOGFire;
    }
}

void Lv7KingOfGnats::ShieldFade(float alpha) {
    auto* renderer = shield ? shield->GetComponent<engine::Renderer>() : nullptr;
    std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
    // A missing shield, renderer or material leaves out the fade only; the timing in the callers
    // goes on.
    if (!material) return;
    engine::Color color = kShieldGrey;
    color.a = alpha;
    material->SetColor(color);
}

void Lv7KingOfGnats::ShieldFadeOutStep() {
    fTime += engine::Time::deltaTime();
    ShieldFade(1.f - engine::math::Clamp01(fTime));
    // What follows runs once, as the component disables itself at the end: the King can be talked
    // to, camera and player are released and the gem appears.
    if (fTime < 1.f) return;
    if (auto* talk = GetComponent<CharacterInteraction>()) talk->SetEnabled(true);
    level7::ReleaseCamera();
    world::SetPlayerMovement(true, "Lv7KingOfGnats2");
    if (engine::GameObject* shown = gem.Get()) shown->SetActive(true);
    SetEnabled(false);
}

engine::GameObject* Lv7KingOfGnats::StayPosition(std::size_t slot) const {
    // Null both for a slot beyond the list and for an empty entry, so callers need a single check.
    return slot < GnatsStayPosition.size() ? GnatsStayPosition[slot].Get() : nullptr;
}

bool Lv7KingOfGnats::AnyTavik() const {
    return std::any_of(Taviks.begin(), Taviks.end(), [](const auto& t) { return !t.IsEmpty(); });
}

void Lv7KingOfGnats::Play(std::string_view clip, std::string_view sound) {
    world::PlayClip(gameObject(), clip);
    SoundPlayer::PlaySound(sound, 1.f);
}
