#pragma once
// An older single barrel gnat that drives itself: it flies in from
// "FlyFrom" towards "FlyToCenter", and once there speaks its words on the
// voice of "Cube" between its start and end times, shown in "Conversation"
// over the "TalkPaper" overlay. The barrel game drives its gnats with
// PlayDialog instead; nothing uses this one.

#include <string>

#include "engine/core/Component.h"

enum class BarrelGnatStatus {
    FlyToPosition = 0,
    InConversation = 1,
    FlyingAway = 2,
    Standby = 3,
};

class BarrelGnat : public engine::Component {
public:
    std::string GnatWords;
    float StartTime = 0.f;
    float EndTime = 0.f;
    BarrelGnatStatus Status = BarrelGnatStatus::FlyToPosition;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowWords(bool shown);
};
