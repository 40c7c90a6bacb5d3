/*
 * Feeds saved inputs to the fuzz target it is linked with, so that known inputs can be checked
 * again in an ordinary build.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// Stands in for libFuzzer: runs a fuzz target once on each file of a folder.
int main(int argc, char** argv)
{
    if (argc != 2 || !std::filesystem::is_directory(argv[1]) || std::filesystem::is_empty(argv[1])) {
        std::cerr << "Give one folder, with at least one input in it.\n";
        return EXIT_FAILURE;
    }
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        // Printed before the run, so that after an abort the last name shown is that of the
        // failing input.
        std::cerr << entry.path().string() << '\n';
        std::vector<std::uint8_t> bytes(entry.file_size());
        std::ifstream(entry.path(), std::ios::binary)
            .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return EXIT_SUCCESS;
}
