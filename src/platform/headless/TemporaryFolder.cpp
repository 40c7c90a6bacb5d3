/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "platform/headless/TemporaryFolder.h"

#include "platform/FatalError.h"

#include <cstdlib>
#include <string>

namespace platform {

TemporaryFolder::TemporaryFolder()
{
    std::string name = (std::filesystem::temp_directory_path() / "tumblix-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw FatalError("Cannot make a temporary folder. Point TMPDIR at a writable one.");
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so a failed removal is reported here and dropped.
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

} // namespace platform
