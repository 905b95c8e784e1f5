// The information and skill screens: "UI/FeelingDown", "UI/StopIt",
// "UI/StopItWithText", "UI/TrashIt", "UI/TurnItDown", "UI/StopTrashTurn" (a
// title and a few lines to read), "UI/RelaxMuscles" (pictures that fade one
// after the other), "UI/WhatIDidHowIFelt" (rows of three faces),
// "UI/SortItNegotiate" (pictures described under the pointer) and
// "UI/RAPAKey". Each has a Next button. Laid out in the 1024 x 768 design
// space, everything anchored at the screen's centre.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/skillscreens/HowIFeltFaces.h"
#include "game/exercises/skillscreens/RelaxMuscles.h"
#include "game/exercises/skillscreens/SortItNegotiateDialog.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Plain pointers to literals keep the table constexpr. Give three lines for each screen: a shorter
// list would leave a null pointer, which BuildReading would turn into a std::string.
struct ReadingScreen {
    const char* name;
    const char* title;
    std::array<const char*, 3> lines;
};

// A new entry here is enough for a new reading screen: the registration below loops over the table
// and puts "UI/" before the name, so "StopIt" is opened as "UI/StopIt".
constexpr ReadingScreen kReadingScreens[] = {
    {"FeelingDown",
     "Quand on se sent déprimé.e",
     {"On peut se sentir fatigué.e, triste ou sans envie de rien.",
      "Ces moments arrivent à tout le monde, et ils finissent par passer.",
      "De petits pas peuvent aider à se sentir un peu mieux."}},
    {"StopIt",
     "STOP !",
     {"Quand la colère monte, arrête-toi un instant.", "Ne dis rien et ne fais rien tout de suite.",
      "Prends le temps de respirer lentement."}},
    {"StopItWithText",
     "STOP ! Et ensuite ?",
     {"Tu t’es arrêté.e : c’est déjà beaucoup.", "Compte lentement jusqu’à dix dans ta tête.",
      "Puis demande-toi ce qui t’aiderait vraiment."}},
    {"TrashIt",
     "JETTE-LA !",
     {"Imagine que tu écris ta colère sur une feuille.",
      "Froisse la feuille et jette-la à la poubelle.",
      "La colère n’a pas besoin de rester avec toi."}},
    {"TurnItDown",
     "BAISSE LE VOLUME !",
     {"Imagine un bouton qui règle ta colère.", "Tourne-le doucement, cran par cran.",
      "Sens ton corps se calmer un peu à chaque fois."}},
    {"StopTrashTurn",
     "Arrête, jette, baisse le volume",
     {"STOP : arrête-toi avant d’agir.", "JETTE : débarrasse-toi de la colère en pensée.",
      "BAISSE : calme-la petit à petit."}},
};

// Sizes the root to the design space and returns its rect. The builders below call it first, since
// they place their elements from the centre of that rect.
RectTransform* FullScreen(engine::GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({ui::kDesignWidth, ui::kDesignHeight});
    return rect;
}

void Title(RectTransform* rect, const std::string& text) {
    ui::Label(ui::Panel("Title", rect, {900, 60}, {0, 320}), {.text = text, .fontSize = 26});
}

// Builds one entry of the table. The lines go down in steps of 90 from y = 150, so the three stand
// at 150, 60 and -30, between the title at 320 and the button at -330.
void BuildReading(engine::GameObject& root, const ReadingScreen& screen) {
    RectTransform* rect = FullScreen(root);
    Title(rect, screen.title);
    for (std::size_t i = 0; i < screen.lines.size(); ++i) {
        ui::Label(ui::Panel("Line" + std::to_string(i + 1), rect, {800, 60},
                            {0, 150.f - 90.f * static_cast<float>(i)}),
                  {.text = screen.lines[i], .fontSize = 20});
    }
    ui::NextButton(root, {420, -330});
}

// Picture i and caption i belong together by index, so `images` and `text` are filled in the same
// loop and must stay the same length.
void BuildRelaxMuscles(engine::GameObject& root) {
    RectTransform* rect = FullScreen(root);
    Title(rect, "Détends tes muscles");
    auto* relax = root.AddComponent<RelaxMuscles>();
    constexpr std::array<const char*, 4> kCaptions{
        "Serre les poings, puis relâche-les doucement.",
        "Pousse tes pieds contre le sol, puis relâche.",
        "Remonte tes épaules vers tes oreilles, puis laisse-les retomber.",
        "Respire lentement et sens tout ton corps se détendre."};
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        // The pictures share one place and size, so they lie on top of each other and one can fade
        // into the next without moving.
        RectTransform* picture =
            ui::Panel("Picture" + std::to_string(i + 1), rect, {420, 320}, {0, 60});
        auto* image = picture->gameObject()->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        relax->images.emplace_back(image);
        relax->text.emplace_back(kCaptions[i]);
    }
    // One caption label serves the four pictures and starts without text; the captions themselves
    // wait in `relax->text`.
    relax->textObject =
        ui::Label(ui::Panel("Caption", rect, {800, 60}, {0, -180}), {.fontSize = 20});
    // The component gets the button as well, besides the NextScreen flag that the button raises by
    // itself.
    relax->nextButton = ui::NextButton(root, {420, -330});
}

// The sprite covers the whole 64 x 64 texture, with its pivot in the middle.
engine::SpritePtr FaceSprite(const std::string& name) {
    return engine::Sprite::Create(engine::Texture::Create(name, 64, 64), {0, 0, 64, 64},
                                  {0.5f, 0.5f});
}

// Builds a row for each activity, with its own HowIFeltFaces, so that a choice in one row is kept
// apart from the other rows.
void BuildWhatIDidHowIFelt(engine::GameObject& root) {
    RectTransform* rect = FullScreen(root);
    Title(rect, "Ce que j’ai fait, et comment je me suis senti.e");
    auto* screen = root.AddComponent<WhatIDidHowIFelt>();
    constexpr std::array<const char*, 3> kActivities{"Voir un.e ami.e", "Faire du sport",
                                                     "Rester seul.e dans ma chambre"};
    constexpr std::array<const char*, 3> kFaces{"Happy", "Neutral", "Sad"};
    for (std::size_t row = 0; row < kActivities.size(); ++row) {
        // Rows stand 140 apart, at y = 180, 40 and -100. Their contents are children of the row
        // and are placed from its centre, so moving a row takes its text and faces along.
        const float y = 180.f - 140.f * static_cast<float>(row);
        RectTransform* line = ui::Panel("Row" + std::to_string(row + 1), rect, {900, 100}, {0, y});
        ui::Label(ui::Panel("Activity", line, {360, 80}, {-260, 0}), {.text = kActivities[row]});
        auto* faces = line->gameObject()->AddComponent<HowIFeltFaces>();
        std::array<engine::Image*, 3> images{};
        for (std::size_t f = 0; f < kFaces.size(); ++f) {
            // The faces stand at x = 60, 180 and 300 from the row's centre, to the right of the
            // activity text, which ends at x = -80.
            RectTransform* face = ui::Panel(std::string(kFaces[f]) + "Face", line, {80, 80},
                                            {60.f + 120.f * static_cast<float>(f), 0});
            engine::Button* button = ui::Button(face);
            // ui::Button has already put a picture on the element, so that one is fetched instead
            // of adding a second.
            images[f] = face->gameObject()->GetComponent<engine::Image>();
            // Two sprites go in for each face, plain then selected: face f has its plain one at 2
            // * f and its selected one at 2 * f + 1. Sad, f = 2, therefore uses 4 and 5. The loop
            // that sets the first sprites below relies on this order.
            faces->faceSprites.push_back(FaceSprite(std::string("face") + kFaces[f]));
            faces->faceSprites.push_back(FaceSprite(std::string("face") + kFaces[f] + "Selected"));
            engine::Ref<HowIFeltFaces> pick(faces);
            // `f` is captured by value, so each button keeps the number of its own face after the
            // loop has moved on. The numbers follow kFaces: a new order there needs the same
            // change here and in the three assignments below.
            button->onClick.AddListener(*faces, [pick, f] {
                if (!pick) return;
                if (f == 0) pick->onHappyClicked();
                if (f == 1) pick->onNeutralClicked();
                if (f == 2) pick->onSadClicked();
            });
        }
        faces->happyFace = images[0];
        faces->neutralFace = images[1];
        faces->sadFace = images[2];
        // Each face starts with its plain sprite, at index 0, 2 and 4, so nothing looks chosen
        // when the screen opens.
        for (std::size_t f = 0; f < images.size(); ++f)
            images[f]->SetSprite(faces->faceSprites[2 * f]);
        screen->faces.emplace_back(faces);
    }
    ui::NextButton(root, {420, -330});
}

struct KeyLetter {
    const char* letter;
    const char* description;
};

// Shared by the negotiation dialog and the key screen. The order here is the order of the letters
// from left to right, of the dialog's descriptions and of the tips.
constexpr KeyLetter kNegotiateSteps[] = {
    {"B", "Choisis bien tes mots : dis l’essentiel, sans en rajouter."},
    {"L", "Regarde la personne à qui tu parles."},
    {"I", "Montre que ce que l’autre dit t’intéresse."},
    {"N", "Laisse l’autre finir avant de parler à ton tour."},
    {"C", "Vérifie que tu as bien compris en posant une question."},
};

// Draws the row of letters for both screens, 160 apart and centred: x = -320, -160, 0, 160 and
// 320. A sixth letter would stand at 480 and, being 120 wide, reach past the edge of the screen at
// 512.
void Letters(RectTransform* rect, std::vector<engine::Ref<engine::Image>>* images) {
    for (std::size_t i = 0; i < std::size(kNegotiateSteps); ++i) {
        RectTransform* letter =
            ui::Panel(std::string("Letter") + kNegotiateSteps[i].letter, rect, {120, 120},
                      {-320.f + 160.f * static_cast<float>(i), 120});
        auto* image = letter->gameObject()->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        ui::Label(ui::Panel("Text", letter, {100, 100}),
                  {.text = kNegotiateSteps[i].letter, .fontSize = 48});
        // `images` may be null: the key screen needs no access to the pictures, while the dialog
        // collects them in table order.
        if (images) images->emplace_back(image);
    }
}

// The dialog's pictures and descriptions both come from kNegotiateSteps in the same order, so
// index i means the same letter in both lists.
void BuildSortItNegotiate(engine::GameObject& root) {
    RectTransform* rect = FullScreen(root);
    Title(rect, "Trier : négocier");
    auto* dialog = root.AddComponent<SortItNegotiateDialog>();
    Letters(rect, &dialog->images);
    for (const KeyLetter& step : kNegotiateSteps)
        dialog->blincDescriptions.emplace_back(step.description);
    // Set before the label is made, because the label takes its first text from it.
    dialog->defaultDescription = "Pose le pointeur sur une lettre pour en savoir plus.";
    dialog->description = ui::Label(ui::Panel("Description", rect, {800, 100}, {0, -100}),
                                    {.text = dialog->defaultDescription, .fontSize = 20});
    ui::NextButton(root, {420, -330});
}

// Shows the same letters, with their descriptions written out below, so nothing has to be pointed
// at.
void BuildRapaKey(engine::GameObject& root) {
    RectTransform* rect = FullScreen(root);
    Title(rect, "La clé pour bien discuter");
    Letters(rect, nullptr);
    for (std::size_t i = 0; i < std::size(kNegotiateSteps); ++i) {
        // The tips are 36 high and 44 apart, from y = -20 down to -196, which keeps them clear of
        // the Next button. A text reads like "L : Regarde la personne à qui tu parles."
        ui::Label(ui::Panel("Tip" + std::to_string(i + 1), rect, {800, 36},
                            {0, -20.f - 44.f * static_cast<float>(i)}),
                  {.text = std::string(kNegotiateSteps[i].letter) + " : " +
                           kNegotiateSteps[i].description});
    }
    ui::NextButton(root, {420, -330});
}

const bool s_registered = [] {
    for (const ReadingScreen& screen : kReadingScreens) {
        // The lambda keeps a reference to the table entry, not to a loop copy. That holds because
        // the loop variable is itself a reference and the table lives as long as the program.
        engine::Resources::RegisterTemplate(
            std::string("UI/") + screen.name,
            [&screen](engine::GameObject& root) { BuildReading(root, screen); });
    }
    engine::Resources::RegisterTemplate("UI/RelaxMuscles", BuildRelaxMuscles);
    engine::Resources::RegisterTemplate("UI/WhatIDidHowIFelt", BuildWhatIDidHowIFelt);
    engine::Resources::RegisterTemplate("UI/SortItNegotiate", BuildSortItNegotiate);
    engine::Resources::RegisterTemplate("UI/RAPAKey", BuildRapaKey);
    return true;
}();

}  // namespace
