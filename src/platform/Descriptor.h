#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {

/// An open file that closes itself. A file that it creates is readable by its owner alone.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {}

    ~Descriptor()
    {
        const int earlierError = errno;
        if (IsOpen()) {
            close(number);
        }
        errno = earlierError;
    }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

} // namespace platform
