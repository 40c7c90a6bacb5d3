#pragma once

#include "engine/Core.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/Driver.h"

/// The engine with an empty scene and a canvas, and a log for the order in which things happen.
class EmptyScene : public Driver {
public:
    explicit EmptyScene(Options options = {}) : Driver([] {}, std::move(options)) {}

    Component& AddActor() { return Scenes::Root().AddChild("Actor").Add<Component>(); }
    Action Note(std::string what)
    {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    Ref<Node> canvas = Camera::AddCanvas(Scenes::Root(), "Canvas", 0);
    std::vector<std::string> log;
};
