// A small level for trying out the player, the camera and the touch
// controls: a floor with walls, a step, a steep slope and a trigger volume,
// both player bodies, the camera rig and the touch-control canvas.
//
// Layout (y up, +z away from the start): the player starts at the origin
// facing +z; the far wall stands at z = 12, the step (0.3 high) lies at
// x = 6, the slope (60 degrees) rises toward -x from x = -6, and the
// trigger volume sits at z = -6.

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/WorldTestLevel.h"
#include "content/scenes/WorldTestLevelGnats.h"
#include "content/ui/ScreenTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigDriver.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/Joystick.h"
#include "game/world/JumpButton.h"
#include "game/world/MobileControlEnabler.h"
#include "game/world/PlayerMovement.h"
#include "game/world/RunButton.h"
#include "game/world/TouchLookAxisInput.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

void AddBoxCollider(GameObject& object, Vector3 size, bool trigger) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
}

// A capsule two units tall standing on the body's position.
void AddCharacterController(GameObject& body) {
    auto* controller = body.AddComponent<engine::CharacterController>();
    controller->SetHeight(2.f);
    controller->SetRadius(0.5f);
    controller->SetCenter({0, 1, 0});
}

// Entries 0 and 1 plain (backpack 1, the others), 2 to 15 the level glows.
std::vector<std::shared_ptr<engine::Material>> BagMaterials() {
    std::vector<std::shared_ptr<engine::Material>> mats{
        std::make_shared<engine::Material>("BagPlain"),
        std::make_shared<engine::Material>("BagPlain2")};
    for (int i = 2; i < 16; ++i)
        mats.push_back(std::make_shared<engine::Material>("BagGlow" + std::to_string(i)));
    return mats;
}

// The player bodies' clips; the one-shot ones stop by themselves.
void RegisterBodyClips() {
    using engine::WrapMode;
    const std::vector<engine::AnimationClip> clips{
        {"idle", 2.f, WrapMode::Loop}, {"walk", 1.f, WrapMode::Loop},
        {"run", 0.7f, WrapMode::Loop}, {"jump", 0.9f, WrapMode::Once},
        {"ride", 1.f, WrapMode::Loop}, {"take", 1.2f, WrapMode::Once},
        {"climb", 1.f, WrapMode::Loop}, {"aim shoot", 0.6f, WrapMode::Once}};
    engine::AnimationLibrary::RegisterModel("Boy", clips);
    engine::AnimationLibrary::RegisterModel("Girl", clips);
}

// The footsteps the player's loop sounds play.
void RegisterFootsteps() {
    engine::AudioClip::Register("AudioSounds/Sounds/walk", 0.8f);
    engine::AudioClip::Register("AudioSounds/Sounds/run", 0.5f);
}

GameObject* Child(GameObject& parent, std::string name, Vector3 localPosition = {0, 0, 0}) {
    GameObject* child = GameObject::Create(std::move(name), parent.transform());
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

GameObject* Block(std::string name, Vector3 centre, Vector3 size, Vector3 euler = {0, 0, 0}) {
    GameObject* block = GameObject::Create(std::move(name));
    block->transform()->SetPosition(centre);
    block->transform()->SetRotation(engine::math::Euler(euler));
    AddBoxCollider(*block, size, false);
    return block;
}

void BuildGround() {
    Block(worldtest::kFloor, {0, -0.5f, 0}, {40, 1, 40});
    Block(worldtest::kFarWall, {0, 1.5f, 12.5f}, {40, 3, 1});
    Block("WallBack", {0, 1.5f, -20.5f}, {40, 3, 1});
    Block("WallLeft", {-20.5f, 1.5f, 0}, {1, 3, 40});
    Block("WallRight", {20.5f, 1.5f, 0}, {1, 3, 40});
    // Lower than the controller's step offset (0.3): climbed.
    Block(worldtest::kStep, {7, 0.125f, 0}, {2, 0.25f, 4});
    // Steeper than the controller's slope limit and too steep to stand on.
    Block(worldtest::kSlope, {-8, 0, 0}, {4, 0.5f, 6}, {0, 0, -65});
    GameObject* trigger = GameObject::Create(worldtest::kTrigger);
    trigger->transform()->SetPosition({0, 1, -6});
    AddBoxCollider(*trigger, {2, 2, 2}, true);
}

GameObject* BuildBody(const std::string& name, Vector3 at, engine::FreeLookCamera* rig) {
    GameObject* body = GameObject::Create(name);
    body->transform()->SetPosition(at);
    AddCharacterController(*body);
    Child(*body, "HeadTarget", {0, 1.6f, 0});
    std::string lower = name == "Boy" ? "boy" : "girl";
    body->AddComponent<engine::Animation>()->SetModel(name);
    const auto bags = BagMaterials();
    Child(*body, lower + "_bag_1", {0, 1.2f, -0.3f})
        ->AddComponent<engine::MeshRenderer>()
        ->SetMaterial(bags[0]);
    Child(*body, lower + "_bag_2", {0, 1.2f, -0.3f})
        ->AddComponent<engine::MeshRenderer>()
        ->SetMaterial(bags[1]);
    auto* movement = body->AddComponent<PlayerMovement>();
    movement->jumpHeight = 6.f;
    movement->keyboardAndMouseCamera = rig;
    movement->mats = bags;
    return body;
}

engine::FreeLookCamera* BuildCameraRig() {
    GameObject* rigObject = GameObject::Create("FreeLookCameraRig");
    auto* rig = rigObject->AddComponent<engine::FreeLookCamera>();
    rig->xAxis.inputAxisName = "CameraX";
    rig->yAxis.inputAxisName = "CameraY";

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

// The picture of a control, filling it. The pointer hits the picture and the
// press goes up to the control; hiding the picture hides the control from
// both the eye and the finger while the control itself stays live.
engine::GameObject* Picture(engine::RectTransform* control, std::string name) {
    engine::RectTransform* picture = ui::Stretch(ui::Panel(name, control, {0, 0}));
    picture->gameObject()->AddComponent<engine::Image>();
    return picture->gameObject();
}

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
    rect->SetAnchors({1, 0}, {1, 0});
    rect->SetAnchoredPosition(fromCorner);
    Picture(rect, name + "Image");
    return rect;
}

void BuildTouchControls() {
    engine::RectTransform* control =
        engine::RectTransform::CreateElement("MobileSingleStickControl");
    control->gameObject()->AddComponent<engine::Canvas>();

    Stick(control, "MoveArea", "Move");
    Joystick* look = Stick(control, "RotateArea", "Rotate");
    look->axesToUse = Joystick::AxisOption::OnlyHorizontal;
    look->horizontalAxisName = "CameraX";

    // Above the rotate stick, out of its reach.
    Button(control, worldtest::kRunButton, {-160, 420})->gameObject()->AddComponent<RunButton>();
    engine::RectTransform* jump = Button(control, worldtest::kJumpButton, {-320, 420});
    jump->gameObject()->AddComponent<JumpButton>();

    auto* enabler = control->gameObject()->AddComponent<MobileControlEnabler>();
    enabler->moveImage = control->transform()->Find("MoveArea/Move/MoveImage")->gameObject();
    enabler->rotateImage =
        control->transform()->Find("RotateArea/Rotate/RotateImage")->gameObject();
    enabler->jumpImage = jump->transform()->Find("JumpButtonImage")->gameObject();
}

void BuildLevel() {
    BuildGround();
    engine::FreeLookCamera* rig = BuildCameraRig();
    GameObject* boy = BuildBody("Boy", {0, 0, 0}, rig);
    GameObject* girl = BuildBody("Girl", {0, 0, 0}, rig);
    worldtest::AddStaff(*boy);
    worldtest::AddStaff(*girl);
    // Only the body the player chose takes part.
    const bool isGirl = Global::CurrentPlayerName == "Girl";
    (isGirl ? boy : girl)->SetActive(false);
    BuildTouchControls();
    worldtest::BuildGnatSwarm();
    worldtest::BuildQuestionGnats();
    worldtest::BuildScriptedWorld();
    // The run's dialogue canvas, which a level finds already there.
    engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
}

const bool s_registered = [] {
    RegisterBodyClips();
    RegisterFootsteps();
    engine::SceneRegistry::Register(worldtest::kSceneName, BuildLevel);
    return true;
}();

}  // namespace
