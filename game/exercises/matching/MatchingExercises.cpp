/*
 * Runs the matching exercises: each shows a screen, fills it with its texts and hands back to the
 * conversation when everything is matched and the player asks to go on. MatchingExercise::Update
 * holds that sequence and leaves Fill and Finished to the subclasses. Three exercises differ only
 * in their row of data, while the lessons exercise brings its own lists. Texts belong together by
 * index, so paired lists must be reordered together.
 */
#include "game/exercises/matching/MatchingExercises.h"

#include <span>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/conversation/HandBack.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/matching/MatchGnatsScreen.h"
#include "game/exercises/matching/MatchMultipleLessons.h"
#include "game/screens/NextScreen.h"

ENGINE_REGISTER_COMPONENT(L5DragDropWords);
ENGINE_REGISTER_COMPONENT(L5DragDropWords2);
ENGINE_REGISTER_COMPONENT(L6MatchingTextDragDrop);
ENGINE_REGISTER_COMPONENT(L7LessonsMatch);

// The data that sets one name-matching exercise apart. Name i is the right answer to fixed text i.
// The spans refer to constant arrays that live as long as the program, so a row owns nothing.
struct MatchGnatsRow {
    std::span<const char* const> fixedTexts;
    std::span<const char* const> names;
    std::string_view nextScene;
};

namespace {

// Listed in the order of kL5Texts: "Coupable" at index 0 belongs to the text on blaming oneself.
constexpr const char* kL5Names[] = {"Coupable",    "Perfectionniste", "Déprimant",
                                    "Catastrophe", "Tout-ou-rien",    "Liseur de pensées"};
// Adjacent literals join into one entry and only the commas separate entries; losing one would
// merge two texts and shift the pairing after it.
constexpr const char* kL5Texts[] = {
    "Se reprocher ce qu’on ne contrôle pas.\n« L’équipe a perdu le match, c’est entièrement ma "
    "faute. »",
    "Croire que seul le parfait compte.\n« Si ce n’est pas parfait, ça ne vaut rien. »",
    "Ne voir que ce qui va mal et oublier le positif.\n« Rien de bien ne m’est arrivé "
    "aujourd’hui. »",
    "Perdre le sens des proportions.\n'« Nous avons perdu ce match, c’est la fin du monde! »'",
    "Tout voir en extrêmes, avec des « toujours » et des « jamais ».\n« Je rate toujours "
    "tout. »",
    "Croire savoir ce qui va arriver et ce que pensent les autres.\n« Je sais qu’ils me "
    "trouvent nul.le. »",
};

// The names in the order of the questions that catch them.
constexpr const char* kQuestionNames[] = {"Catastrophe",  "Coupable",          "Déprimant",
                                          "Tout-ou-rien", "Liseur de pensées", "Perfectionniste"};
constexpr const char* kL5Questions[] = {
    "'Est-ce que j’accorde plus d'importance à cela qu’il en est réellement?'",
    "'Est-ce vraiment ma faute, même si je n’y peux rien?'",
    "'Est-ce que je ne regarde que le mauvais côté, en oubliant le bon?'",
    "'Est-ce que je vois les choses tout en noir ou tout en blanc?'",
    "'Est-ce que j’essaie de lire dans les pensées ou de deviner ce qui va se passer?'",
    "'Est-ce que j’exige de moi d’être parfait.e?'",
};
// Shares kQuestionNames with kL5Questions, so question i here must call for the same name as
// question i there. Index 5 is the one on perfection in both.
constexpr const char* kL6Questions[] = {
    "'« Est-ce que j’accorde plus d'importance à cela qu’il en est réellement? »'",
    "'« Est-ce que je me sens coupable de ce que je ne peux pas changer? »'",
    "'« Est-ce que je laisse de côté ce qui va bien pour ne garder que ce qui va mal? »'",
    "'« Est-ce que je pense en termes de toujours et de jamais? »'",
    "'« Est-ce que je crois savoir ce que les autres pensent ou ce que l’avenir réserve? »'",
    "'« Est-ce que j’attends de moi la perfection? »'",
};

const MatchGnatsRow kL5Row{kL5Texts, kL5Names, "L5GuideScene21"};
const MatchGnatsRow kL5Row2{kL5Questions, kQuestionNames, "L5GuideScene22"};
const MatchGnatsRow kL6Row{kL6Questions, kQuestionNames, "L6GuideScene12_2"};

// Makes owned strings, which the exercises keep as members and pass on to their screens.
std::vector<std::string> Strings(std::span<const char* const> texts) {
    return {texts.begin(), texts.end()};
}

// A screen can still be reachable after its destruction was requested; it counts as closed from
// that moment.
bool Open(const engine::GameObject* screen) {
    return screen && !screen->IsDestroyRequested();
}

}  // namespace

MatchingExercise::MatchingExercise(std::string_view screenTemplate, std::string_view nextScene)
    : m_screenTemplate(screenTemplate), m_nextScene(nextScene) {}

// Each frame first makes sure a screen is up, then checks whether it is finished, and only then
// looks for the request to go on.
void MatchingExercise::Update() {
    if (!Open(menu.Get())) {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        // Without a canvas, menu stays null and the next Update tries again. The same branch
        // replaces a screen that was closed before the exercise ended.
        menu = canvas ? canvas->ShowPrefab(m_screenTemplate) : nullptr;
        // Filling happens once per new screen. Repeating it would make L7LessonsMatch create its
        // phrases a second time.
        if (menu) Fill(*menu);
    }
    engine::GameObject* screen = menu.Get();
    // Before everything is matched neither the button nor the key is read.
    if (!Open(screen) || !Finished(*screen)) return;
    if (!screens::NextRequested(screen)) return;
    // The checks above guarantee an open, finished screen at this point, so the pointer handed
    // over is not null.
    game::HandBackToConversation(*this, {.next = m_nextScene, .screen = screen});
}

// Only copies the texts; the screen itself is opened later by Update. The draggables member holds
// the names as strings, not the objects being dragged.
MatchGnatsExercise::MatchGnatsExercise(const MatchGnatsRow& row)
    : MatchingExercise("MatchGnats", row.nextScene),
      m_destinationText(Strings(row.fixedTexts)),
      draggables(Strings(row.names)) {}

void MatchGnatsExercise::Fill(engine::GameObject& screen) {
    // On a screen without this component nothing is filled, and Finished keeps answering false.
    if (auto* match = screen.GetComponent<MatchGnatsScreen>()) {
        match->SetText(m_destinationText, draggables);
    }
}

bool MatchGnatsExercise::Finished(engine::GameObject& screen) const {
    auto* match = screen.GetComponent<MatchGnatsScreen>();
    return match && match->isFinished;
}

L5DragDropWords::L5DragDropWords() : MatchGnatsExercise(kL5Row) {}
L5DragDropWords2::L5DragDropWords2() : MatchGnatsExercise(kL5Row2) {}
L6MatchingTextDragDrop::L6MatchingTextDragDrop() : MatchGnatsExercise(kL6Row) {}

// Entry i of all three lists belongs to one question: "Tu dois polir ton bouclier." at index 3
// takes the last relation and the last message. A phrase list longer than the questions would add
// phrases that are never accepted.
L7LessonsMatch::L7LessonsMatch()
    : MatchingExercise("MatchMultipleLessons", "L7GuideScene16"),
      questions{"Tu ne peux pas tirer sur tous les Gnats.",
                "Tu t’es enlisé.e à moins que tu aies demandé de l’aide.",
                "Tu as dû t'abriter et attendre que la tempête passe.",
                "Tu dois polir ton bouclier."},
      strHowDoesItRelate{
          "Parfois, tu ne parviens pas à te débarrasser de toutes tes pensées négatives.",
          "Tu ne peux pas tout régler seul.e",
          "Parfois, les sentiments sont vraiment forts, comme une tempête.",
          "Tu dois pratiquer des compétences."},
      strWhatsTheMessage{
          "Parfois, tu dois avancer, même si des pensées négatives continuent de t’envahir.",
          "Demander de l'aide peut faire des miracles (même si parfois tu dois essayer plusieurs "
          "fois).",
          "Tout comme les tempêtes, les sentiments forts passent. Attends qu’ils passent.",
          "Utilise toutes tes compétences pour gérer les pensées négatives."} {}

void L7LessonsMatch::Fill(engine::GameObject& screen) {
    if (auto* lessons = screen.GetComponent<MatchMultipleLessons>()) {
        lessons->SetQuestions(questions);
        // The relation phrases are created first and take positions 0 to 3, the messages 4 to 7,
        // so they fill two rows each.
        lessons->CreatePhrases(strHowDoesItRelate, strWhatsTheMessage);
    }
}

// Reads the flag that the screen's own Update sets after the last pair or the shortcut.
bool L7LessonsMatch::Finished(engine::GameObject& screen) const {
    auto* lessons = screen.GetComponent<MatchMultipleLessons>();
    return lessons && lessons->bFinished;
}
