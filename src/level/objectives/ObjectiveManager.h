#pragma once

#include "engine/Core.h"
#include "level/data/LevelData.h"

// TODO: a stand-in until this is built.
class ObjectiveManager : public Component {
public:
    static inline Ref<ObjectiveManager> Instance;

    void Initialize(const LevelData&) {}
    void Restart() {}

private:
    void OnCreated() override { Instance = this; }
};
