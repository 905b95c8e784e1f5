#pragma once
// The level 4 circle of question gnats. When the player comes near, the
// player is held facing the spot and one gnat at a time flies down in front
// of the player to ask its spoken question. A right answer turns the gnat,
// with a puff, into a Tavik that flies away; a wrong answer sends it back to
// the circle while one of two end lines plays, to be asked again later.
// With no gnat left the player and the camera are given back.
//
// Every state waits until 1.5 s after its time was last set to 0; a state
// that wants its step sooner sets a later start time.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class AudioClip;
}

enum class GnatsTalkStatus {
    Default = 0,
    PickGnat = 1,
    GnatFlyDown = 2,
    AnsweringQuestions = 3,
    GnatFlyBack = 4,
    GnatChangeToTavik = 5,
    AfterDialog = 6,
    MoverFlyAway = 7,
};

class L4GnatsTalk : public engine::Component {
public:
    // Each gnat carries its question (DisplayQuestion, disabled in the scene).
    std::vector<engine::Ref<engine::GameObject>> m_Gnats;
    // Template paths of the Tavik a right answer frees and of its puff.
    std::string m_Tavik;
    std::string m_Effect;
    engine::Ref<engine::GameObject> m_FlyAwayPos;
    // Moved in front of the player when the encounter starts.
    engine::Ref<engine::GameObject> m_QuestionPos;
    std::string CameraID;
    // The two end lines after a wrong answer, played on this object's source.
    std::shared_ptr<engine::AudioClip> L4GnatsEndAudioClip1;
    std::shared_ptr<engine::AudioClip> L4GnatsEndAudioClip2;
    engine::Ref<engine::GameObject> m_CurMover;
    engine::Ref<engine::GameObject> m_TempTavik;
    GnatsTalkStatus m_status = GnatsTalkStatus::Default;
    engine::Vector3 m_vStartPos{0, 0, 0};
    float m_fMoveTime = 0.f;
    float m_fStatusTime = 0.f;
    int m_iCurrentGnat = 0;
    bool m_bTriggered = false;

protected:
    void Update() override;

private:
    bool CircleGnats();
    void CheckTrigger();
    void Step();
    void PickGnat();
    void FlyDown();
    void AnswerQuestion();
    void FlyBack();
    void AfterDialog();
    void ChangeToTavik();
    void TavikFlyAway();
    void EndEncounter();
    engine::GameObject* GnatAt(int index) const;
    engine::Component* QuestionOf(engine::GameObject* gnat) const;
    void AdvancePastMissingGnats();
};
