/*
 * Assembles the player from engine objects: a free-look camera rig, two bodies with controller,
 * clips and backpacks, a staff per body, and a canvas of touch controls. The rig has to exist
 * first, because the main camera's follower and the bodies' movement all hold the pointer that
 * BuildCameraRig returns. AddStaff works on a finished body and adds to the clip set its Animation
 * component already has. BuildPlayer chains these steps for both bodies but leaves the touch
 * canvas to a separate BuildTouchControls call. Clip lists and footstep sounds are registered
 * during static initialisation, so a scene builder finds them in place.
 */
#include "content/scenes/PlayerRig.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/AvatarModels.h"
#include "content/ui/ScreenTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigDriver.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/world/CameraMovement.h"
#include "game/world/Joystick.h"
#include "game/world/JumpButton.h"
#include "game/world/MobileControlEnabler.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"
#include "game/world/RunButton.h"
#include "game/world/TouchLookAxisInput.h"

namespace player_rig {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Entries 0 and 1 plain (backpack 1, the others), 2 to 15 the level glows.
std::vector<std::shared_ptr<engine::Material>> BagMaterials() {
    // The result has 16 entries, and from index 2 on the index equals the number in the name:
    // entry 7 is "BagGlow7". A call makes new materials, so two bodies do not share them.
    std::vector<std::shared_ptr<engine::Material>> mats{
        std::make_shared<engine::Material>("BagPlain"),
        std::make_shared<engine::Material>("BagPlain2")};
    for (int i = 2; i < 16; ++i)
        mats.push_back(std::make_shared<engine::Material>("BagGlow" + std::to_string(i)));
    return mats;
}

// The offset is applied after parenting and is relative to the parent; left out, the child sits at
// the parent's origin.
GameObject* Child(GameObject& parent, std::string name, Vector3 localPosition = {0, 0, 0}) {
    GameObject* child = GameObject::Create(std::move(name), parent.transform());
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// The picture of a control, filling it. The pointer hits the picture and the
// press goes up to the control; hiding the picture hides the control from
// both the eye and the finger while the control itself stays live.
GameObject* Picture(engine::RectTransform* control, std::string name) {
    engine::RectTransform* picture = ui::Stretch(ui::Panel(name, control, {0, 0}));
    picture->gameObject()->AddComponent<engine::Image>();
    return picture->gameObject();
}

// The Joystick sits on the knob and is told its area through `parent`. With "MoveArea" and "Move"
// the tree becomes MoveArea/Move/MoveImage, the path BuildTouchControls looks up later.
Joystick* Stick(engine::RectTransform* control, const std::string& area, const std::string& knob) {
    engine::RectTransform* areaRect = ui::Panel(area, control, {240, 240});
    engine::RectTransform* knobRect = ui::Panel(knob, areaRect, {80, 80});
    Picture(knobRect, knob + "Image");
    auto* stick = knobRect->gameObject()->AddComponent<Joystick>();
    stick->parent = areaRect->gameObject();
    return stick;
}

engine::RectTransform* Button(engine::RectTransform* control, std::string name,
                              Vector2 fromCorner) {
    engine::RectTransform* rect = ui::Panel(name, control, {120, 120});
    // Both anchors lie in the lower right corner, so `fromCorner` counts from there: {-160, 420}
    // is 160 to the left and 420 up, whatever the screen width.
    rect->SetAnchors({1, 0}, {1, 0});
    rect->SetAnchoredPosition(fromCorner);
    Picture(rect, name + "Image");
    return rect;
}

// `name` does three jobs: it names the object, picks the clip list registered for the model, and
// selects the prefix of the bag parts. `withLook` chooses between the full avatar model and two
// bare backpack renderers.
GameObject* MakeBody(const char* name, const Vector3& at, engine::FreeLookCamera* rig,
                     bool withLook) {
    GameObject* body = GameObject::Create(name);
    body->transform()->SetPosition(at);
    auto* controller = body->AddComponent<engine::CharacterController>();
    // Height 2 around a centre at y = 1 spans 0 to 2, so the body's own position is at its feet
    // and `at` can be a point on the floor. Change height and centre together or the body sinks or
    // floats.
    controller->SetHeight(2.f);
    controller->SetRadius(0.5f);
    controller->SetCenter({0, 1, 0});
    Child(*body, "HeadTarget", {0, 1.6f, 0});
    body->AddComponent<engine::Animation>()->SetModel(name);
    // An exact "Boy" gives "boy"; any other name falls through to "girl".
    const std::string lower = std::string(name) == "Boy" ? "boy" : "girl";
    const auto bags = BagMaterials();
    if (withLook) {
        // The look's parts include the two backpacks.
        avatar_models::BuildBodyModel(*body, lower, true);
    } else {
        // The parts are numbered from 1 and the materials from 0: "boy_bag_1" wears bags[0] and
        // "boy_bag_2" wears bags[1], the two plain entries.
        for (int i = 0; i < 2; ++i)
            Child(*body, lower + "_bag_" + std::to_string(i + 1), {0, 1.2f, -0.3f})
                ->AddComponent<engine::MeshRenderer>()
                ->SetMaterial(bags[i]);
    }
    auto* movement = body->AddComponent<PlayerMovement>();
    movement->jumpHeight = 6.f;
    movement->keyboardAndMouseCamera = rig;
    // Movement gets the whole list of 16, glows included, while the branch above puts at most the
    // two plain ones on renderers.
    movement->mats = bags;
    return body;
}

// The bool exists for its initialiser: the lambda runs once while the program's statics are set
// up, and the value itself carries no information.
const bool s_registered = [] {
    using engine::WrapMode;
    // The bodies' clips; the one-shot ones stop by themselves.
    const std::vector<engine::AnimationClip> clips{
        {"idle", 2.f, WrapMode::Loop}, {"walk", 1.f, WrapMode::Loop},
        {"run", 0.7f, WrapMode::Loop}, {"jump", 0.9f, WrapMode::Once},
        {"ride", 1.f, WrapMode::Loop}, {"take", 1.2f, WrapMode::Once},
        {"climb", 1.f, WrapMode::Loop}, {"aim shoot", 0.6f, WrapMode::Once}};
    // These keys must equal the names given to MakeBody, which passes them on to SetModel.
    engine::AnimationLibrary::RegisterModel("Boy", clips);
    engine::AnimationLibrary::RegisterModel("Girl", clips);
    // The footsteps the player's loop sounds play.
    engine::AudioClip::Register("AudioSounds/Sounds/walk", 0.8f);
    engine::AudioClip::Register("AudioSounds/Sounds/run", 0.5f);
    return true;
}();

}  // namespace

engine::FreeLookCamera* BuildCameraRig() {
    GameObject* rigObject = GameObject::Create("FreeLookCameraRig");
    auto* rig = rigObject->AddComponent<engine::FreeLookCamera>();
    // The rotate stick in BuildTouchControls is given the same axis name. Rename one without the
    // other and the finger no longer turns this camera.
    rig->xAxis.inputAxisName = "CameraX";
    rig->yAxis.inputAxisName = "CameraY";

    // The camera is an object of its own, not a child of the rig; the follower's pointer below
    // links the two. It starts 1.5 above and 3.5 behind the origin.
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 1.5f, -3.5f});
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::CameraRigDriver>();
    auto* follow = camera->AddComponent<CameraMovement>();
    follow->keyboardAndMouseCamera = rig;
    follow->m_bFollow = true;
    camera->AddComponent<TouchLookAxisInput>();
    return rig;
}

// Bodies made here skip the avatar look, so nothing in this path picks the active one. A caller
// that builds both has to switch one off itself, as BuildLevel in the test level does.
GameObject* BuildBody(const char* name, const Vector3& at, engine::FreeLookCamera* rig) {
    return MakeBody(name, at, rig, false);
}

void AddStaff(GameObject& body) {
    // A body without an Animation component still gets its staff, just no aiming clips.
    if (auto* clips = body.GetComponent<engine::Animation>()) {
        clips->AddClip({"aim idle", 1.f, engine::WrapMode::Loop});
        clips->AddClip({"aim hit", 0.6f, engine::WrapMode::Once});
        // The list shared by both models already holds this name at 0.6 s; the entry added here is
        // 0.4 s.
        clips->AddClip({"aim shoot", 0.4f, engine::WrapMode::Once});
    }
    GameObject* staff = GameObject::Create("Staff", body.transform());
    staff->transform()->SetLocalPosition({0.4f, 1.2f, 0.6f});
    staff->AddComponent<PlayerEffect>()->ExplosionEffect = kFireballExplosion;
    // The ball and the fire hang under the staff with no offset of their own, so they move with it
    // and start at its origin.
    GameObject* ball = GameObject::Create("Fireball", staff->transform());
    ball->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("Fireball"));
    GameObject* fire = GameObject::Create("FireEffect", staff->transform());
    fire->AddComponent<engine::ParticleSystem>();
}

void BuildTouchControls() {
    engine::RectTransform* control =
        engine::RectTransform::CreateElement("MobileSingleStickControl");
    control->gameObject()->AddComponent<engine::Canvas>();

    Stick(control, "MoveArea", "Move");
    Joystick* look = Stick(control, "RotateArea", "Rotate");
    // With the vertical direction left out, sliding the thumb up or down on this stick does not
    // tilt the view.
    look->axesToUse = Joystick::AxisOption::OnlyHorizontal;
    look->horizontalAxisName = "CameraX";

    // Above the rotate stick, out of its reach.
    Button(control, kRunButton, {-160, 420})->gameObject()->AddComponent<RunButton>();
    engine::RectTransform* jump = Button(control, kJumpButton, {-320, 420});
    jump->gameObject()->AddComponent<JumpButton>();

    // This comes last because the lookups below need the pictures that Stick and Button have just
    // made.
    auto* enabler = control->gameObject()->AddComponent<MobileControlEnabler>();
    // The path repeats the names passed to Stick plus its "Image" suffix, and the result is used
    // at once. A renamed control must be renamed here too.
    enabler->moveImage = control->transform()->Find("MoveArea/Move/MoveImage")->gameObject();
    enabler->rotateImage =
        control->transform()->Find("RotateArea/Rotate/RotateImage")->gameObject();
    enabler->jumpImage = jump->transform()->Find("JumpButtonImage")->gameObject();
}

// Both bodies stand on the same spot and share one rig, which works because the look built by
// MakeBody leaves one of them active.
void BuildPlayer(const Vector3& at) {
    engine::FreeLookCamera* rig = BuildCameraRig();
    GameObject* boy = MakeBody("Boy", at, rig, true);
    GameObject* girl = MakeBody("Girl", at, rig, true);
    AddStaff(*boy);
    AddStaff(*girl);
}

}  // namespace player_rig
