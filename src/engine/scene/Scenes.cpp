/*
 * Keeps the builders of scenes and templates by name and runs them. `Load` only notes a scene's
 * name; `LoadPending` later replaces the old scene, builds the new one under the fresh root and
 * raises `OnLoaded`. Templates are built at once, under the parent given. Both kinds of build run
 * in one batch, so creation hooks see the finished tree.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/PerRun.h"
#include "engine/scene/World.h"
#include "platform/Memory.h"

#include <map>
#include <stdexcept>

namespace {

struct Registry {
    std::map<std::string, NodeBuilder> builders;
    std::vector<std::string> order;

    void Add(const std::string& name, NodeBuilder build)
    {
        // Registering a name again replaces its builder but keeps its first place in `order`.
        if (builders.insert_or_assign(name, std::move(build)).second) {
            order.push_back(name);
        }
    }

    const NodeBuilder& At(const std::string& name) const
    {
        const auto found = builders.find(name);
        if (found == builders.end()) {
            throw std::invalid_argument("Nothing is registered as \"" + name + "\"");
        }
        return found->second;
    }
};

PerRun<Registry> scenes;
PerRun<Registry> templates;
PerRun<std::optional<std::string>> pendingScene;

void BuildInOneBatch(const NodeBuilder& build, Node& root)
{
    const CreationBatch batch;
    build(root);
}

} // namespace

namespace Scenes {

void Register(const std::string& name, NodeBuilder build)
{
    scenes->Add(name, std::move(build));
}

void Load(const std::string& name)
{
    // Looked up only for the exception, so an unknown name fails in the caller and leaves the
    // pending load as it was.
    scenes->At(name);
    *pendingScene = name;
}

bool IsLoadPending()
{
    return pendingScene->has_value();
}

const std::string& ActiveName()
{
    return Root().Name();
}

Node& Root()
{
    return World::Get().SceneRoot();
}

Node& Top()
{
    return World::Get().Top();
}

bool LoadPending()
{
    // Emptied before the build, so a `Load` made by the new scene stays pending for the next call.
    const auto name = std::exchange(*pendingScene, std::nullopt);
    if (!name) {
        return false;
    }
    World::Get().ReplaceScene(*name);
    platform::ReturnFreedMemory();
    Errors::Guard([&name] { BuildInOneBatch(scenes->At(*name), Root()); });
    OnLoaded.Raise(*name);
    return true;
}

} // namespace Scenes

namespace Templates {

void Register(const std::string& path, NodeBuilder build)
{
    templates->Add(path, std::move(build));
}

bool Exists(const std::string& path)
{
    return templates->builders.contains(path);
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& path : templates->order) {
        // With the slash, "ui" matches "ui/a" but not "uix/a". Deeper paths count too: "ui/b/c"
        // gives "b/c".
        if (path.starts_with(folder + "/")) {
            names.push_back(path.substr(folder.size() + 1));
        }
    }
    return names;
}

Node& Instantiate(const std::string& path, Node& parent)
{
    const NodeBuilder& build = templates->At(path);
    // The root is named after the last part of the path. Without a slash `rfind` gives `npos`, and
    // adding 1 wraps to 0, so the whole path is used.
    Node& root = parent.AddChild(path.substr(path.rfind('/') + 1));
    BuildInOneBatch(build, root);
    return root;
}

} // namespace Templates
