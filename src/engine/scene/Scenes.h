#pragma once

#include "engine/scene/Node.h"

using NodeBuilder = std::function<void(Node& root)>;

namespace Scenes {

void Register(const std::string& name, NodeBuilder build);
/// A request, carried out at the start of the next frame; a later one replaces it. The load destroys the old
/// scene, builds the new one, runs every `OnCreated` and raises `OnLoaded`, all before the first frames.
void Load(const std::string& name);
bool IsLoadPending();
const std::string& ActiveName();
/// The parent of everything in the active scene.
Node& Root();
/// The parent of the scene and of all that is kept across scenes.
Node& Top();

inline Event<const std::string&> OnLoaded;

} // namespace Scenes

/// Named recipes for nodes. A name such as "GamePrefabs/Rocket" puts the template in a folder.
namespace Templates {

void Register(const std::string& path, NodeBuilder build);
bool Exists(const std::string& path);
/// The names in a folder, without the folder, in the order of registration.
std::vector<std::string> NamesIn(const std::string& folder);
/// The copy is named like the template, without the folder. An unknown path throws.
Node& Instantiate(const std::string& path, Node& parent);

/// A template that is one component, whose `Build` makes the rest.
template <class T>
void Register(const std::string& path)
{
    Register(path, [](Node& root) { root.Add<T>(); });
}

} // namespace Templates
