/*
 * Holds the word tables and the settings row of each word-list exercise, and registers the
 * exercise classes. A class's constructor fetches its row through WordListRowOf, and the base
 * class keeps a reference to that row and works from it. Choices flow the other way: a row's
 * result points to a static array of the class, which the base overwrites while the exercise runs.
 * Rows are found by position and words by their text, so changes to either have to keep those
 * links intact.
 */
#include "game/exercises/dragdropwords/DragAndDropWords.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"

// Only the concrete classes are registered; WordListExercise has a protected constructor that
// needs a row. A new exercise takes a line here, a WordList member, a row at the matching position
// in kRows and a class in the header.
ENGINE_REGISTER_COMPONENT(DragAndDropWords);
ENGINE_REGISTER_COMPONENT(L2DragAndDropWords);
ENGINE_REGISTER_COMPONENT(L3DragDropWords);
ENGINE_REGISTER_COMPONENT(L3DragDropWords2);
ENGINE_REGISTER_COMPONENT(L3DragDropWords3);
ENGINE_REGISTER_COMPONENT(L3DragDropWords4);
ENGINE_REGISTER_COMPONENT(L3DragDropWords5);
ENGINE_REGISTER_COMPONENT(L3DragWordsHowIReact);
ENGINE_REGISTER_COMPONENT(L4DragDropWords);
ENGINE_REGISTER_COMPONENT(L4DragDropWords2);

namespace {

using W = WordAndDescription;

// In this and the following tables the word doubles as the lookup key: WordsHoverOverText compares
// the complete text and returns the first match, so two equal words in one table would hide the
// second description. Accents and punctuation count, as "Seul.e" and "Seul" are different keys.
// The array length is deduced from the entries, so a word is added by adding its line, and the
// table order is the order in which the list screen receives the words.
constexpr std::array kMood{
    W{"Pas de plaisir", "je n’ai plus envie de faire ce que j’aimais avant"},
    W{"D’humeur changeante", "mon humeur monte et descend sans prévenir"},
    W{"En colère", "je m’énerve vite, même pour de petites choses"},
    W{"Seul.e", "je me sens coupé.e des autres"},
    W{"Douleurs", "j’ai mal au ventre, à la tête ou ailleurs"},
    W{"Sommeil", "je dors beaucoup ou je n’arrive pas à dormir du tout"},
    W{"Désespéré.e", "j’ai l’impression que rien ne va s’arranger"},
    W{"Alimentation", "je mange beaucoup plus ou beaucoup moins qu’avant"},
    W{"Triste", "je me sens triste la plupart du temps"},
    W{"Fatigue", "je me sens fatigué.e, même après avoir dormi"},
};

// "Sortir", "Sortir:" and "Sortir." are three different outings.
constexpr std::array kActivities{
    W{"Sortir", "aller faire un tour dehors, même court."},
    W{"Famille/ami.e.s", "passer du temps avec les gens que j’aime."},
    W{"Sport", "bouger, courir, nager, jouer au ballon."},
    W{"Apprendre", "essayer quelque chose de nouveau."},
    W{"Gentil", "faire quelque chose de gentil pour quelqu’un."},
    W{"Musique", "écouter ou jouer de la musique."},
    W{"Regarder", "regarder un film ou une série qui me plaît."},
    W{"Lire", "lire un livre, une BD ou un magazine."},
    W{"Sortir:", "faire une promenade à vélo."},
    W{"Inviter", "inviter un.e ami.e à la maison."},
    W{"Faire", "faire un petit projet qui me tient à cœur."},
    W{"Cuisiner", "préparer un repas ou un gâteau."},
    W{"Se rafraîchir", "prendre une douche ou un bain."},
    W{"Visiter", "rendre visite à quelqu’un."},
    W{"Créer", "dessiner, écrire ou bricoler."},
    W{"Rénover", "ranger ou décorer ma chambre."},
    W{"Sortir.", "plage, parc, bibliothèque, gym.."},
    W{"Parler", "parler à quelqu’un de confiance."},
};

// Both apostrophe characters occur among these words: the straight one in "J'ai des maux de tête",
// the curved one in "Mon cœur s’emballe". A lookup spelled with the other form finds nothing and
// gets the row's unknownWordDescription.
constexpr std::array kAnger{
    W{"J'ai des maux de tête", "j’ai mal à la tête"},
    W{"Papillons", "j’ai des papillons dans le ventre"},
    W{"Je me ronge les ongles", "je me mets à ronger mes ongles"},
    W{"Mes épaules sont tendues", "mes épaules se crispent"},
    W{"Je serre les poings", "mes mains se ferment en poings"},
    W{"Je vacille", "je ne me sens pas stable sur mes jambes"},
    W{"Je veux partir", "j’ai envie de quitter l’endroit où je suis"},
    W{"Mon cœur s’emballe", "mon cœur bat très vite"},
    W{"Je rougis", "mon visage devient chaud et rouge"},
    W{"J'ai la respiration coupée", "j’ai du mal à reprendre mon souffle"},
    W{"Je veux me battre", "j’ai envie de frapper quelque chose"},
    W{"Genoux faibles", "mes genoux tremblent"},
    W{"Je pleure", "les larmes me montent aux yeux"},
    W{"Maux d'estomac", "j’ai mal au ventre"},
    W{"Je crie, je sacre/jure", "je crie ou je dis des gros mots"},
    W{"Je sens mon pouls", "je sens mon cœur battre jusque dans ma tête"},
};

// A word may stand in several tables with different descriptions: "Pleurer" is "j’ai envie de
// pleurer" here and "je pleure" in kHowIReact. They do not clash, because a lookup searches only
// the words of its own row.
constexpr std::array kHurt{
    W{"Lourd.e", "je me sens lourd.e, comme si je portais un poids"},
    W{"Cœur « serré »", "j’ai le cœur serré"},
    W{"Pas d’énergie", "je n’ai plus de force"},
    W{"Chancelant.e", "je vacille"},
    W{"Vidé.e", "je me sens vide à l’intérieur"},
    W{"Dégonflé.e", "comme un ballon qui se dégonfle"},
    W{"Pleurer", "j’ai envie de pleurer"},
    W{"Malade", "j’ai des nausées"},
    W{"Automutilation", "j’ai envie de me faire du mal ; j’en parle à quelqu’un de confiance"},
    W{"Maux de tête", "j’ai mal à la tête"},
};

constexpr std::array kTriggers{
    W{"Humiliations", "être insulté.e"},
    W{"Tricheri", "quelqu’un qui triche"},
    W{"Querelles familiales", "des disputes à la maison"},
    W{"Bagarres", "des gens qui se battent"},
    W{"Tâches ennuyeuses", "devoir faire des choses ennuyeuses"},
    W{"Échec", "rater quelque chose"},
    W{"Disputes", "me disputer avec un.e ami.e"},
    W{"Racisme", "être mal traité.e à cause de ses origines"},
    W{"Sexisme", "être mal traité.e à cause de son genre"},
    W{"Deux poids deux mesures", "quelqu’un qui me traite plus mal que les autres"},
    W{"Hurlements", "quelqu’un qui me crie dessus"},
    W{"Injustice", "quand les choses ne sont pas justes"},
    W{"Actes répréhensibles", "être accusé.e de quelque chose que je n’ai pas fait"},
    W{"Homophobie", "être mal traité.e à cause de qui on aime"},
};

constexpr std::array kDistractions{
    W{"Fuir", "m’éloigner de la situation"},
    W{"Texter", "envoyer un message à quelqu’un"},
    W{"Musique", "écouter de la musique"},
    W{"Instrument", "jouer d’un instrument"},
    W{"Marcher/courir", "aller marcher ou courir"},
    W{"Parler", "parler à quelqu’un"},
    W{"Se divertir", "faire quelque chose d’amusant"},
    W{"Sport", "faire du sport"},
    W{"Écrire", "écrire ce que je ressens"},
    W{"Respiration lente", "respirer lentement et profondément"},
    W{"Prier", "Prier"},
    W{"Compter", "ne rien dire et compter jusqu’à 20"},
};

// Phrases such as "Arrêter, jeter, mettre en sourdine" are one key each; the lookup does not split
// them at commas or spaces.
constexpr std::array kSkills{
    W{"REPÉRER la colère", "remarquer les signes de la colère dans mon corps"},
    W{"Distractions", "capacités de distraction (faire autre chose)"},
    W{"Arrêter, jeter, mettre en sourdine", "arrêter, jeter ou baisser le son des pensées qui font mal"},
    W{"BLINC", "régler le problème grâce à l’écoute (BLINC)"},
    W{"REPÉRER la blessure", "remarquer quand je me sens blessé.e"},
    W{"REPÉRER les déclencheurs", "remarquer ce qui me met en colère"},
};

// The order also fixes the indices of m_descriptions in L3DragWordsHowIReact, which is filled in
// word order: index 0 is the text for "Crier", index 1 the one for "Pleurer".
constexpr std::array kHowIReact{
    W{"Crier", "je crie après les gens"},
    W{"Pleurer", "je pleure"},
    W{"Incompris.e", "j’ai l’impression que personne ne me comprend"},
    W{"S’excuser", "je m’excuse (même si ce n’est pas de ma faute)"},
    W{"Douleurs", "j’ai mal quelque part"},
    W{"Honte", "j’ai honte de moi"},
    W{"Ennuis", "je m’attire des ennuis"},
    W{"Vidé.e", "je me sens vidé.e"},
    W{"Violemment", "je casse ou je frappe des choses"},
    W{"Fuir", "je m’en vais"},
};

constexpr std::array kQualities{
    W{"Force", "je suis fort.e"},
    W{"Humour", "je sais faire rire les autres"},
    W{"Loyauté", "je suis un.e ami.e fidèle"},
    W{"Talents", "je suis doué.e pour certaines choses"},
    W{"Résolution", "je sais trouver des solutions"},
    W{"Bonne journée", "je me souviens d’une bonne journée"},
    W{"Bonne discussion", "j’ai eu une bonne discussion avec quelqu’un"},
    W{"Famille", "ma famille compte pour moi"},
    W{"Fier", "je suis fier.ère de quelque chose que j’ai fait"},
    W{"Opérer des changements", "je peux changer les choses"},
    W{"Attention", "je prends soin des autres"},
    W{"Sourire", "quelqu’un m’a fait sourire"},
    W{"Les gens concernés", "des gens tiennent à moi"},
    W{"Avenir radieux", "de bonnes choses m’attendent"},
    W{"Bonne action", "j’ai aidé quelqu’un"},
    W{"Ne pas être enlisé.e", "on peut me faire confiance."},
};

constexpr std::array kProblems{
    W{"Fighting at home", "There is a lot of arguing at home."},
    W{"Getting bullied", "Someone keeps picking on me."},
    W{"Being left out", "I didn't get into the team."},
    W{"Too much work", "I have more homework than I can manage."},
    W{"Being ignored", "My friends are not talking to me."},
    W{"Being grounded", "I am not allowed to go out."},
    W{"Bad exams", "I just got a bad exam result."},
};

using R = WordListRow;

// The position of a row is its WordList value: L3Hurt is 3 and so picks the fourth row, the one
// with kHurt. Rows and enum members have to be moved together. The size is fixed at ten: an
// eleventh row does not compile, but a missing one is filled with defaults and gives an exercise
// without words. Fields left out take the defaults of WordListRow. The rows can be constexpr
// although the result vectors change at run time, because a row holds only the address of a static
// object.
constexpr std::array<WordListRow, 10> kRows{{
    {.words = kMood,
     .title = "Lequel de ces éléments te concerne?",
     .recording = R::Recording::EveryFrame,
     .result = &DragAndDropWords::m_L1destinationText,
     .nextScene = "GuideScene18",
     .restingDescription =
         "Il se peut que certaines de ces expériences ne s'appliquent pas à toi. Glisse et "
         "dépose dans le centre jusqu'à 6 choses que tu souhaiterais changer le plus. Ceci sera "
         "sauvegardé dans ton cahier de notes.",
     .clearsRunFlag = true},
    {.words = kActivities,
     .title = "LES CHOSES QUE JE VAIS FAIRE",
     .recording = R::Recording::EveryFrame,
     .result = &L2DragAndDropWords::m_L2destinationText,
     .nextScene = "L2GuideScene18",
     .clearsRunFlag = true},
    {.words = kAnger,
     .title = "Je peux REPÉRER que je suis en colère quand :",
     .nextScene = "L3GuideScene17",
     .unknownWordDescription = "Drag and drop all the ways you can SPOT\nfeeling angry.",
     .clearsRunFlag = true},
    {.words = kHurt,
     .title = "Je peux REPÉRER que je me sens déçu.e ou blessé.e lorsque :",
     .nextScene = "L3GuideScene19"},
    {.words = kTriggers,
     .title = "Mes déclencheurs :",
     .recording = R::Recording::EveryFrame,
     .result = &L3DragDropWords3::m_L3destinationText,
     .nextScene = "L3GuideScene20"},
    {.words = kDistractions,
     .title = "Mes capacités de distraction :",
     .recording = R::Recording::EveryFrame,
     .result = &L3DragDropWords4::m_L3destinationText,
     .nextScene = "L3GuideScene25"},
    {.words = kSkills,
     .title = "Ce que j’aimerais essayer à partir d’aujourd’hui :",
     .recording = R::Recording::EveryFrame,
     .result = &L3DragDropWords5::m_L3destinationText,
     .nextScene = "L3GuideScene46"},
    {.words = kHowIReact,
     .opening = R::Opening::WhenEnabled,
     .nextScene = "L3GuideScene12",
     .closesScreenWhenDisabled = true},
    {.words = kQualities,
     .title = "Mes Taviks :",
     .recording = R::Recording::EveryFrame,
     .result = &L4DragDropWords::m_L4destinationText,
     .nextTest = R::NextTest::EveryFrame,
     .nextScene = "L4GuideScene27"},
    {.words = kProblems,
     .opening = R::Opening::WhenEnabled,
     .recording = R::Recording::WhileChosen,
     .result = &L4DragDropWords2::m_L4destinationText,
     .nextTest = R::NextTest::EveryFrame,
     .nextScene = "L4GuideScene25"},
}};

}  // namespace

// Hands out a reference into kRows, which the exercise keeps for its lifetime. The table is a
// compile-time constant, so it is ready even for a component built during static initialisation.
// The index is not checked, so the value must be a real WordList member.
const WordListRow& WordListRowOf(WordList list) { return kRows[static_cast<int>(list)]; }

// Nothing resets the choices between level runs; a fresh process starts here.
ENGINE_STATICS_RESET(DragAndDropWords) {
    // These sizes repeat the initialisers in the header and should be changed together with them.
    // They give a reader empty strings to index before any choice has been recorded.
    DragAndDropWords::m_L1destinationText = std::vector<std::string>(6);
    L2DragAndDropWords::m_L2destinationText = std::vector<std::string>(6);
    // Three level 3 classes each own an array called m_L3destinationText, so the class name in
    // front decides which one is meant.
    L3DragDropWords3::m_L3destinationText = std::vector<std::string>(6);
    L3DragDropWords4::m_L3destinationText = std::vector<std::string>(6);
    // One slot is only the starting size: Record replaces the whole vector with the chosen
    // strings, whatever their number.
    L3DragDropWords5::m_L3destinationText = std::vector<std::string>(1);
    L4DragDropWords::m_L4destinationText = std::vector<std::string>(6);
    L4DragDropWords2::m_L4destinationText = std::vector<std::string>(6);
}
