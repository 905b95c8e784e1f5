#pragma once
// The sequence area's module: advances the playing sequence players after Update.

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace engine {

class SequencePlayer;

class SequenceSystem : public EngineModule {
public:
    static SequenceSystem& Get();

    void OnAfterUpdate() override;

    void Add(SequencePlayer& player);
    void Remove(SequencePlayer& player);

private:
    std::vector<Ref<SequencePlayer>> m_players;
};

}  // namespace engine
