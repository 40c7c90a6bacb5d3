#pragma once

#include <cstdio>
#include <functional>
#include <string_view>

namespace server {

/// Takes one line, without its line break. Called from several threads.
using Log = std::function<void(std::string_view line)>;

/// Whole and at once, so that lines of several threads don't mix and a crash loses none.
inline void WriteLine(std::FILE* file, std::string_view line)
{
    std::fprintf(file, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(file);
}

} // namespace server
