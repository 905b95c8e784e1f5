/*
 * Builds the objects the game needs at start-up and wires them to each other. The services come
 * first, each on an object of its own, then the sync and logo components on the given GUI object,
 * switched off. After that come the loading canvas, which is handed the sync, and the login
 * canvas, which shares its panels with the web-service client. The canvases are laid out with the
 * ui helpers, and button clicks reach the login through checked Refs. The order of creation
 * matters, as later steps use what earlier ones made.
 */
#include "content/ui/StartupScreens.h"

#include <string>

#include "content/ui/RegistrationForm.h"
#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/conversation/TalkScenes.h"
#include "game/online/Analytics.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/ErrorHandler.h"
#include "game/online/Login.h"
#include "game/online/Notifications.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/LoadingScreen.h"
#include "game/state/LoadingScreenCanvas.h"
#include "game/state/LogoBackgroundScreen.h"
#include "game/state/LogoFadeScreen.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

engine::InputField* Field(const std::string& name, RectTransform* parent, Vector2 at,
                          engine::InputField::ContentType type) {
    return ui::TextField(ui::Panel(name, parent, {400, 50}, at), type);
}

// Returns the button so that the caller can add its own click handler; the caption is a child and
// needs no further handling.
engine::Button* MakeButton(const std::string& name, RectTransform* parent, Vector2 at,
                           const std::string& caption) {
    RectTransform* rect = ui::Panel(name, parent, {220, 60}, at);
    engine::Button* button = ui::Button(rect);
    ui::Label(ui::Panel("Text", rect, {200, 50}), {.text = caption});
    return button;
}

// Takes the client because the client must know the two panels it may have to hide.
void MakeLoginCanvas(CapturedDataInput& client) {
    // Sorting order 10 keeps the login under the loading screen, which has 20.
    RectTransform* canvas = ui::Canvas("LoginCanvas", 10);
    auto* login = canvas->gameObject()->AddComponent<Login>();

    RectTransform* panel = ui::Panel("LoginPanel", canvas, {600, 480}, {0, 40});
    login->LoginPanel = panel->gameObject();
    login->UserName = Field("UserName", panel, {0, 120}, engine::InputField::ContentType::Standard);
    login->Password = Field("Password", panel, {0, 50}, engine::InputField::ContentType::Password);
    login->errorText = ui::Label(ui::Panel("ErrorText", panel, {560, 40}, {0, -10}));
    // The handlers below copy this Ref and test it, so a click after the login is gone does
    // nothing.
    engine::Ref<Login> screen(login);
    MakeButton("LoginButton", panel, {0, -80}, "Login")->onClick.AddListener(*login, [screen] {
        if (screen) screen->LoginButton();
    });
    MakeButton("ForgotPasswordButton", panel, {0, -150}, "Forgot password")
        ->onClick.AddListener(*login, [screen] {
            if (screen) screen->NewPasswordButton();
        });

    // The sign-up form is the sign-up panel: the login hides it with the
    // login panel. While it shows, the login panel is put away (Back from
    // the form's first screen brings it again).
    RectTransform* form = ui::Panel("RegistrationForm", canvas, {800, 600}, {0, 0});
    form->gameObject()->SetActive(false);
    login->RegistrationForm = form->gameObject();
    login->SignUpPanel = form->gameObject();
    // A config reply that refuses the login puts both panels away.
    client.LoginPanel = panel->gameObject();
    client.SignUpPanel = form->gameObject();
    // Needs `login->errorText`, set above: the form is given the login's own error label.
    MakeRegistrationForm(form, panel->gameObject(), login->errorText.Get());
    engine::Ref<engine::GameObject> loginPanel(panel->gameObject()), signUpForm(form->gameObject());
    MakeButton("SignUpButton", panel, {0, -210}, "Sign up")->onClick.AddListener(*login, [=] {
        if (!screen) return;
        screen->SignUpButton();
        // The login panel goes away only when SignUpButton has really shown the form. If the form
        // stayed hidden, closing the panel too would leave the user with neither.
        if (signUpForm && signUpForm->activeSelf() && loginPanel) loginPanel->SetActive(false);
    });

    engine::Text* toastText =
        ui::Label(ui::Panel("NotificationLogin", canvas, {800, 50}, {0, 330}));
    // The component sits on the label's own object and writes to that label.
    toastText->gameObject()->AddComponent<Notifications>()->oText = toastText;
    login->sNotificationError = "Login failed";
}

// Returns the screen so that the caller can connect it to the sync and the talk scenes, which this
// function does not know.
LoadingScreen* MakeLoadingCanvas() {
    RectTransform* canvas = ui::Canvas("LoadingScreenCanvas", 20);
    auto* keeper = canvas->gameObject()->AddComponent<LoadingScreenCanvas>();
    RectTransform* rect = ui::Panel("LoadingScreen", canvas, {1024, 768}, {0, 0});
    // Opaque black over the whole design space, so what lies beneath does not show through.
    rect->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 1));
    auto* screen = rect->gameObject()->AddComponent<LoadingScreen>();
    // Makes a picture fully transparent without tinting it, since white leaves its colours
    // unchanged, and lets the pointer through.
    auto faded = [](engine::Image* image) {
        image->SetColor(engine::Color(1, 1, 1, 0));
        image->SetRaycastTarget(false);
        return image;
    };
    screen->greetings = faded(ui::Panel("Greetings", rect, {600, 200}, {0, 100})
                                  ->gameObject()
                                  ->AddComponent<engine::Image>());
    screen->tavikLogo = ui::Panel("TavikLogo", rect, {400, 200}, {0, 0})
                            ->gameObject()
                            ->AddComponent<engine::Image>();
    RectTransform* levelImage = ui::Panel("LevelImage", rect, {600, 300}, {0, 0});
    // The level picture fades through this group. Its own alpha goes back to 1 below, because the
    // two multiply: with the 0 that `faded` sets, the picture would stay unseen at any group
    // alpha.
    auto* group = levelImage->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    faded(levelImage->gameObject()->AddComponent<engine::Image>())
        ->SetColor(engine::Color(1, 1, 1, 1));
    screen->levelImage = group;
    screen->levelText = ui::Label(ui::Panel("LevelText", rect, {300, 60}, {0, -300}));
    keeper->loadingScreen = screen;
    // The start-up sync shows it.
    rect->gameObject()->SetActive(false);
    return screen;
}

}  // namespace

// Call it once the GUI object has its TalkScenes, as that component is looked up here and passed
// to the loading screen.
void MakeStartupScreens(engine::GameObject* gui) {
    // Kept from the start-up scene; a start here makes it first, before the
    // login screen sends its start events.
    engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    engine::GameObject::Create("TokenHolder")->AddComponent<TokenHolderLegacy>();
    auto* client =
        engine::GameObject::Create("CapturedDataInputHolder")->AddComponent<CapturedDataInput>();
    // After the client, which names the folder of its entries.
    engine::GameObject::Create("ErrorHandler")->AddComponent<ErrorHandler>();

    // The login screen switches them on once the login is settled.
    auto* sync = gui->AddComponent<LogoBackgroundScreen>();
    // Switched off right after being added, as the start-up sync must not run while the login is
    // still open.
    sync->SetEnabled(false);
    gui->AddComponent<LogosScreen>()->SetEnabled(false);

    // Made after the sync, which it needs a pointer to.
    LoadingScreen* loading = MakeLoadingCanvas();
    loading->logoBackgroundScreen = sync;
    loading->talkScenes = gui->GetComponent<TalkScenes>();

    MakeLoginCanvas(*client);
}
