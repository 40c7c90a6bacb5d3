#pragma once

#include <functional>

namespace CLI {
class App;
}

/// Each of these declares a command's options on `app`, and returns the function that runs it for its exit status.
using Command = std::function<int()>;

Command DeclareBench(CLI::App& app);
Command DeclareGallery(CLI::App& app);
Command DeclareLevels(CLI::App& app);
Command DeclareLoad(CLI::App& app);
Command DeclareMonkey(CLI::App& app);
Command DeclarePlaytest(CLI::App& app);
Command DeclareStrips(CLI::App& app);
