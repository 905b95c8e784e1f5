/*
 * Builds the player's screens in code from the small ui helpers. Six builders are templates that
 * the static initialiser near the end registers by name, while MakePlayerScreens puts components
 * straight on the GUI object and makes the head-up canvas. That canvas instantiates the settings
 * template at once and keeps it hidden, but hands only the map template's name to MapCanvas. Names
 * tie these parts together, so a renamed template has to be changed both where it is registered
 * and where it is used. Click handlers reach their targets through references or an instance
 * pointer that they test at the time of the click.
 */
#include "content/ui/PlayerScreens.h"

#include <array>
#include <string>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/screens/BoyCustomisation.h"
#include "game/screens/CharacterCreation.h"
#include "game/screens/CharacterCustomiseBackground.h"
#include "game/screens/CharacterSelection.h"
#include "game/screens/GirlCustomisation.h"
#include "game/screens/HelpCanvas.h"
#include "game/screens/Map.h"
#include "game/screens/MapCanvas.h"
#include "game/screens/MoodGraph.h"
#include "game/screens/ProvinceScript.h"
#include "game/screens/ResultBarchart.h"
#include "game/screens/SettingButton.h"
#include "game/screens/Settings.h"
#include "game/screens/SettingsCanvas.h"
#include "game/screens/ThoughsAndFeeling.h"
#include "game/state/Global.h"
#include "game/state/LoadingScreen.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Hands the owner component to the listener together with the call. std::forward keeps a temporary
// lambda an rvalue on its way into AddListener.
template <class F>
void OnClick(engine::Button* button, const engine::Component& owner, F&& call) {
    button->onClick.AddListener(owner, std::forward<F>(call));
}

// The caption goes on a child panel 10 units smaller each way, so a 180 by 56 button gets a 170 by
// 46 text area. The button comes back without a handler; the caller adds one or stores the button
// for a component to use.
engine::Button* CaptionButton(const std::string& name, RectTransform* parent, Vector2 size,
                              Vector2 at, const std::string& caption) {
    RectTransform* rect = ui::Panel(name, parent, size, at);
    engine::Button* button = ui::Button(rect);
    ui::Label(ui::Panel("Text", rect, size - Vector2(10, 10)), {.text = caption});
    return button;
}

// Returns the image so that a caller can keep or tint it, as the settings background does; callers
// that need only a backdrop drop the result.
engine::Image* Picture(RectTransform* rect) {
    return rect->gameObject()->AddComponent<engine::Image>();
}

// ---- the dressing screens' button panel ----

void BuildCharacterCreation(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    auto* panel = root.AddComponent<CharacterCreation>();
    // A row pairs a pointer to member with the button's name, caption and place, so one loop can
    // create the buttons and store each in its own field.
    struct Row {
        engine::Ref<engine::Button> CharacterCreation::*field;
        const char* name;
        const char* caption;
        Vector2 at;
    };
    // Keep the number of rows equal to kButtonCount. Too many rows do not compile, but too few do:
    // the rest would be zero-filled, and the loop would then use a null member pointer and a null
    // name.
    const std::array<Row, CharacterCreation::kButtonCount> rows{{
        {&CharacterCreation::hairStyle, "HairStyle", "Hair", {-400, 250}},
        {&CharacterCreation::hairColour, "HairColour", "Hair colour", {-400, 180}},
        {&CharacterCreation::skinColour, "SkinColour", "Skin", {-400, 110}},
        {&CharacterCreation::eyeColour, "EyeColour", "Eyes", {-400, 40}},
        {&CharacterCreation::clothingColour, "ClothingColour", "Clothes colour", {400, 250}},
        {&CharacterCreation::trim, "Trim", "Pattern", {400, 180}},
        {&CharacterCreation::trimColour, "TrimColour", "Pattern colour", {400, 110}},
        {&CharacterCreation::backpack, "Backpack", "Backpack", {400, 40}},
        {&CharacterCreation::confirm, "Confirm", "This is me", {300, -320}},
        {&CharacterCreation::cancel, "Cancel", "Back", {-300, -320}},
        {&CharacterCreation::leftSpin, "LeftSpin", "<", {-120, -250}},
        {&CharacterCreation::rightSpin, "RightSpin", ">", {120, -250}},
        {&CharacterCreation::clothing, "Clothing", "Outfit", {400, -30}},
    }};
    // The buttons are only created and stored here, with no click handler added. The option
    // columns step by 70 units for a height of 56, which leaves a gap of 14 between neighbours.
    for (const Row& row : rows)
        panel->*row.field = CaptionButton(row.name, rect, {180, 56}, row.at, row.caption);
}

// ---- the questionnaire's mood graph and the interlude page ----

void BuildMoodGraph(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    Picture(ui::Stretch(ui::Panel("Background", rect, {0, 0})));
    ui::Label(ui::Panel("Title", rect, {800, 60}, {0, 300}),
              {.text = "How you have been feeling", .fontSize = 28});
    auto* graph = root.AddComponent<MoodGraph>();
    // Runs in step with the loop below, which counts to 3: a further bar needs a name here, a
    // higher limit and a new spacing.
    const char* names[] = {"Level 1", "Level 4", "Level 7"};
    for (int i = 0; i < 3; ++i) {
        // Gives -200, 0 and 200, so the three bars stand evenly about the middle.
        const float x = -200.f + 200.f * static_cast<float>(i);
        // Bars grow upwards from the axis.
        RectTransform* bar = ui::Panel(std::string("Bar") + std::to_string(i + 1), rect, {80, 400},
                                       {x, -220});
        // The pivot is the middle of the bottom edge, so a change of height moves only the top of
        // the bar and its foot stays on the axis.
        bar->SetPivot({0.5f, 0});
        bar->gameObject()->AddComponent<engine::Image>();
        // Bars are added from left to right, so index 0 is the bar captioned "Level 1" and index 2
        // the one captioned "Level 7".
        graph->bars.emplace_back(bar);
        ui::Label(ui::Panel(std::string("BarName") + std::to_string(i + 1), rect, {160, 40},
                            {x, -250}),
                  {.text = names[i]});
    }
    ui::NextButton(root, {420, -330});
}

// A page of fixed text. The only behaviour on it is the NextScreen component that NextButton adds
// to the root.
void BuildThoughtsFeelings(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    Picture(ui::Stretch(ui::Panel("Background", rect, {0, 0})));
    ui::Label(ui::Panel("Title", rect, {800, 60}, {0, 300}),
              {.text = "Thoughts and feelings", .fontSize = 28});
    ui::Label(ui::Panel("Text", rect, {760, 400}, {0, 20}),
              {.text = "What we think and how we feel are linked.\n"
                       "A thought like \"nobody likes me\" can pull your mood down.\n"
                       "A kinder thought can help you feel a little better.\n"
                       "Noticing your thoughts is the first step.",
               .fontSize = 20});
    ui::NextButton(root, {420, -330});
}

// ---- the level-select map ----

struct ProvinceRow {
    // Serves both as the name of the province's object and as the caption shown on it, so changing
    // the wording also renames the object.
    const char* name;
    // Handed to the province's script as its level.
    const char* scene;
    Vector2 at;
};

// The order here is the order in which BuildMap fills Map::provinces, so a row put in the middle
// shifts the index of those after it. The array size has to grow with the rows.
constexpr std::array<ProvinceRow, 8> kProvinces{{
    {"The Island", "LevelS", {0, 0}},
    {"The Cave", "Level1_Cave", {-330, 200}},
    {"The Ice", "Level2_Ice", {-110, 230}},
    {"The Lava", "Level3_Lava", {110, 230}},
    {"The Cliff", "Level4_Cliff", {330, 200}},
    {"The Swamp", "Level5_Swamp", {330, -150}},
    {"The Bridge", "Level6_Bridge", {0, -220}},
    {"The Canyon", "Level7_Canyon", {-330, -150}},
}};

void BuildMap(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    Picture(ui::Stretch(ui::Panel("Background", rect, {0, 0})));
    auto* map = root.AddComponent<Map>();
    map->lockedAlpha = 0.2f;
    for (const ProvinceRow& row : kProvinces) {
        RectTransform* province = ui::Panel(row.name, rect, {200, 140}, row.at);
        // Gathers the image, caption and script of one province, so that the map reaches all three
        // through a single entry.
        Province entry;
        entry.provinceImage = province->gameObject()->AddComponent<engine::Image>();
        entry.provinceText =
            ui::Label(ui::Panel("Name", province, {190, 30}, {0, -55}), {.text = row.name});
        auto* pin = province->gameObject()->AddComponent<ProvinceScript>();
        // Has to match the name under which BuildMapPin is registered at the end of this file.
        pin->pinPrefab = "UI/MapPin";
        pin->pinOffset = {0, 30, 0};
        pin->level = row.scene;
        entry.script = pin;
        map->provinces.push_back(entry);
    }
    // The handler captures this reference by value and tests it first, so a click does nothing
    // once the reference is empty.
    engine::Ref<Map> self(map);
    OnClick(CaptionButton("CloseButton", rect, {120, 50}, {420, 330}, "Close"), *map, [self] {
        if (self) self->OnMapClose();
    });
}

// The pin has no child objects: the root itself carries the red image and the button. No click
// handler is added here.
void BuildMapPin(engine::GameObject& root) {
    RectTransform::Of(&root)->SetSizeDelta({40, 60});
    ui::Button(RectTransform::Of(&root), Color(0.9f, 0.2f, 0.2f, 1));
}

// ---- the settings panel and the head-up buttons ----

engine::Toggle* LabelledToggle(const std::string& name, RectTransform* parent,
                               const std::string& caption) {
    // The size equals the cell size of the settings grid, and no position is given because the
    // grid places its children.
    RectTransform* rect = ui::Panel(name, parent, {300, 60});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    ui::Label(ui::Panel("Label", rect, {280, 50}), {.text = caption});
    return toggle;
}

// The settings panel, a template so that every scene's head-up button can
// have one; the scene sets its GUI and keeps it hidden until the button.
void BuildSettingsPanel(engine::GameObject& root) {
    RectTransform* canvas = RectTransform::Of(&root);
    canvas->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    // The head-up canvas has order 5, so 20 puts the settings above the buttons that open them.
    root.AddComponent<engine::Canvas>()->SetSortingOrder(20);
    auto* settings = root.AddComponent<SettingsCanvas>();
    settings->background = Picture(ui::Stretch(ui::Panel("Background", canvas, {0, 0})));
    // Covers the whole canvas but starts at alpha 0, so it cannot be seen until its colour is
    // changed.
    settings->background->SetColor(Color(0, 0, 0, 0));
    RectTransform* panel = ui::Panel("Panel", canvas, {700, 560});
    panel->gameObject()->AddComponent<engine::Image>();
    settings->panel = panel;
    ui::Label(ui::Panel("Title", panel, {600, 50}, {0, 240}), {.text = "Settings", .fontSize = 28});

    RectTransform* controls = ui::Panel("Controls", panel, {640, 300}, {0, 40});
    // Two columns of 300 with a gap of 20 take 620 of the 640 units of width. The four controls
    // below make two rows, 140 high in a panel of 300. The grid lays out its children, so the
    // order in which they are created decides their cells.
    auto* grid = controls->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({300, 60});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    settings->layout = grid;
    settings->musics = LabelledToggle("Music", controls, "Background music");
    settings->lefthanded = LabelledToggle("LeftHanded", controls, "Left-handed controls");
    settings->camInvert = LabelledToggle("CameraInvert", controls, "Invert the camera");
    RectTransform* slider = ui::Panel("Sensitivity", controls, {300, 60});
    slider->gameObject()->AddComponent<engine::Image>();
    settings->camSensitivity = slider->gameObject()->AddComponent<engine::Slider>();
    // The range starts at 1, so the slider cannot be brought down to zero.
    settings->camSensitivity->SetRange(1, 100);
    ui::Label(ui::Panel("Label", slider, {280, 50}), {.text = "Camera speed"});

    engine::Ref<SettingsCanvas> self(settings);
    OnClick(CaptionButton("WebSite", panel, {260, 56}, {-150, -200}, "Our web site"), *settings,
            [self] {
                if (self) self->GotoTavik();
            });
    OnClick(CaptionButton("Contact", panel, {260, 56}, {150, -200}, "Contact us"), *settings,
            [self] {
                if (self) self->ContactUs();
            });
    OnClick(CaptionButton("Close", panel, {120, 50}, {280, 240}, "Close"), *settings, [self] {
        if (self) self->Close();
    });
}

// Makes the Settings object, the hidden settings panel and the canvas with the two corner buttons.
// The panel is instantiated before its button because the click handler captures the reference to
// it.
void BuildHeadUp(engine::GameObject* gui) {
    engine::GameObject* settingsObject = engine::GameObject::Create("Settings");
    auto* settings = settingsObject->AddComponent<Settings>();
    settings->SetEnabled(false);  // the loading screen starts it
    // Without a loading screen this step is skipped, and nothing else here enables the settings
    // component.
    if (auto* loading = engine::FindOnObject<LoadingScreen>("LoadingScreen"))
        loading->settings = settings;

    // Made once, up front, so the button only has to activate it. If instantiation yields nothing,
    // the reference stays empty and the button's handler does nothing.
    engine::Ref<engine::GameObject> settingsPanel = engine::Resources::Instantiate("UI/SettingsPanel");
    if (settingsPanel) {
        // GetComponent needs no null test here because BuildSettingsPanel puts a SettingsCanvas on
        // the template's root. Removing it there would break this line.
        settingsPanel->GetComponent<SettingsCanvas>()->GUI = gui;
        settingsPanel->SetActive(false);
    }
    RectTransform* canvas = ui::Canvas("HeadUpCanvas", 5);
    RectTransform* settingsButton = ui::Panel("SettingsButton", canvas, {80, 80}, {460, 340});
    engine::Button* open = ui::Button(settingsButton);
    auto* badge = settingsButton->gameObject()->AddComponent<SettingButton>();
    // ui::Button has already added the image to this object, so this lookup has to come after that
    // call.
    badge->picture = settingsButton->gameObject()->GetComponent<engine::Image>();
    OnClick(open, *badge, [settingsPanel] {
        if (settingsPanel) settingsPanel->SetActive(true);
    });

    auto* mapCanvas = canvas->gameObject()->AddComponent<MapCanvas>();
    // Only the template's name is stored, and it has to match the registration of BuildMap below.
    mapCanvas->map = "UI/Map";
    engine::Button* mapButton =
        CaptionButton("MapButton", canvas, {80, 80}, {370, 340}, "Map");
    mapCanvas->mapButton = mapButton;
    mapCanvas->hideWhenCantMove.emplace_back(mapButton->gameObject());
    engine::Ref<MapCanvas> self(mapCanvas);
    OnClick(mapButton, *mapCanvas, [self] {
        if (self) self->OnShowMap();
    });
}

}  // namespace

// Adds the overlay's component and its content to an object the caller already has, rather than
// creating one.
void BuildHelpOverlay(engine::GameObject& help) {
    RectTransform* rect = RectTransform::Of(&help);
    auto* overlay = help.AddComponent<HelpCanvas>();
    overlay->background = Picture(ui::Stretch(ui::Panel("Background", rect, {0, 0})));
    RectTransform* panel = ui::Panel("Panel", rect, {700, 520});
    panel->gameObject()->AddComponent<engine::Image>();
    overlay->panel = panel;
    ui::Label(ui::Panel("Text", panel, {640, 380}, {0, 30}),
              {.text = "Walk with the stick on the left, look around with the one on the right.\n"
                       "Touch a character to talk.\n"
                       "Your backpack holds your notebook and this help.",
               .fontSize = 20});
    // Closing goes through the dialogue canvas and not through the overlay itself. The instance is
    // looked up at each click, so the handler follows whichever one is current and does nothing
    // when there is none.
    OnClick(CaptionButton("Close", panel, {120, 50}, {0, -220}, "Close"), *overlay, [] {
        if (TextDisplayCanvas* c = TextDisplayCanvas::instance.Get()) c->CloseHelp();
    });
}

namespace {

// ---- the body choice and the dressing screens ----

constexpr std::array<Color, 6> kBoyHair{{
    {0.1f, 0.08f, 0.06f, 1}, {0.3f, 0.2f, 0.12f, 1}, {0.55f, 0.4f, 0.2f, 1},
    {0.75f, 0.6f, 0.35f, 1}, {0.5f, 0.2f, 0.08f, 1}, {0.45f, 0.45f, 0.48f, 1}}};

// Adds the avatar, level 1 and chart components to the GUI object or its child, each of them
// disabled, so enabling them is left to other code. The backdrop becomes a canvas of its own,
// without a parent.
void BuildAvatarScreens(engine::GameObject* gui) {
    // Four textures, trim_0 to trim_3, are registered once and the same list is given to both
    // dressing screens.
    std::vector<engine::TexturePtr> trims;
    for (int i = 0; i < 4; ++i)
        trims.push_back(engine::Texture::Register("Avatars/Trims/trim_" + std::to_string(i), 256, 256));
    auto* boy = gui->AddComponent<BoyCustomisation>();
    boy->m_tTrimTextures = trims;
    boy->hairColours.assign(kBoyHair.begin(), kBoyHair.end());
    boy->SetEnabled(false);
    auto* girl = gui->AddComponent<GirlCustomisation>();
    girl->m_tTrimTextures = trims;
    girl->SetEnabled(false);

    // An existing L1GUI child is reused, so that there are not two children of that name;
    // otherwise one is created under the GUI object.
    engine::Transform* found = gui->transform()->Find("L1GUI");
    engine::GameObject* level1 =
        found ? found->gameObject() : engine::GameObject::Create("L1GUI", gui->transform());
    level1->AddComponent<CharacterSelection>()->SetEnabled(false);
    level1->AddComponent<ThoughsAndFeeling>()->SetEnabled(false);

    // The negative order places this canvas behind the head-up canvas. Its image starts disabled.
    RectTransform* background = ui::Canvas("CharacterCustomiseBackground", -10);
    background->gameObject()->AddComponent<CharacterCustomiseBackground>();
    background->gameObject()->AddComponent<engine::Image>()->SetEnabled(false);

    auto* chart = gui->AddComponent<ResultBarchart>();
    for (const char* band : {"low", "middle", "high"}) {
        auto picture = engine::Texture::Register(std::string("UI/MoodBars/") + band, 80, 400);
        // The rectangle takes in the whole 80 by 400 picture, and the pivot is at the middle of
        // its bottom edge, as for the mood graph's bars. Sprites are added from low to high, which
        // fixes their indexes.
        chart->barColours.push_back(engine::Sprite::Create(picture, {0, 0, 80, 400}, {0.5f, 0}));
    }
    chart->SetEnabled(false);
}

// The flag exists only so that its initialiser runs at program start. It hands over the builders
// without calling them, so no screen is built at that point.
const bool s_registered = [] {
    engine::Resources::RegisterTemplate("UI/CharacterCreation", BuildCharacterCreation);
    engine::Resources::RegisterTemplate("UI/MoodGraph", BuildMoodGraph);
    engine::Resources::RegisterTemplate("UI/ThoughtsFeelings", BuildThoughtsFeelings);
    engine::Resources::RegisterTemplate("UI/Map", BuildMap);
    engine::Resources::RegisterTemplate("UI/MapPin", BuildMapPin);
    engine::Resources::RegisterTemplate("UI/SettingsPanel", BuildSettingsPanel);
    return true;
}();

}  // namespace

// A null GUI object means that nothing is built. Call it once for each GUI object, since a second
// call would add another set of components and canvases.
void MakePlayerScreens(engine::GameObject* gui) {
    if (!gui) return;
    BuildAvatarScreens(gui);
    BuildHeadUp(gui);
}
