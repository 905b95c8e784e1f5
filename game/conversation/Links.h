#pragma once
// The seams of the conversation engine: fields and calls of components from
// the screens, the level flow and the exercises that it reads or writes.
// Those components are built on top of this engine, so it cannot know their
// classes: each of them derives from the matching base below, and the engine
// reaches the field through the component it finds by class name
// (dynamic_cast).
//
//     class Goodbye : public engine::Component, public GoodbyeFields { ... };
//
// The level 2 fire-person handler is reached through FirePersonSceneLink of
// the game state, which asks the same of it.

// Implemented by Goodbye, the goodbye screen on "GUI": the switch table
// tells it whether the player quit ("GoodbyeQuit") or finished the level
// ("Goodbye").
struct GoodbyeFields {
    virtual ~GoodbyeFields() = default;
    bool m_bGameWasQuit = false;
};

// Implemented by IceCaveDoor, the level 2 ice-cave door (point ID
// "32003"): the player carries the fire that opens it. Hope's level 2
// conversation starts only while it is false.
struct IceCaveDoorFields {
    virtual ~IceCaveDoorFields() = default;
    bool m_bGotL2OpenDoorFire = false;
};

// Statics of L4EnterTexts, the level 4 text-entry exercise on "L4GUI": the
// player chose to type the problem.
struct L4EnterTextsFields {
    static inline bool m_bTriggered = false;
};

// Implemented by CutSceneCanvas, the cutscene picture panel of the dialogue
// canvas ("CutScenePanel" below "TextDisplayCanvas").
struct CutSceneCanvasCalls {
    virtual ~CutSceneCanvasCalls() = default;
    virtual void Show(int pageNumber) = 0;
    virtual void Close() = 0;
};

// Implemented by HelpCanvas, the help overlay of the dialogue canvas ("Help"
// below "TextDisplayCanvas").
struct HelpCanvasCalls {
    virtual ~HelpCanvasCalls() = default;
    virtual void Close() = 0;
};

// Implemented by ResultBarchart, the questionnaire chart on "GUI": the
// running total and the number of answers, which the conversation runner
// keeps as the player answers.
struct ResultBarchartFields {
    virtual ~ResultBarchartFields() = default;
    int severityScore = 0;
    int questionCount = 0;
};
