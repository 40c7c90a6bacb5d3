/*
 * Lets a test write assets, bake them and look at the files and messages that come out. Write
 * fills `assets`, TryBake puts its results into `out` and `cache`, and Bake and ExpectRefusal add
 * the check that it succeeded or failed.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

/// A temporary project in which the real baker runs.
class Bakery {
public:
    struct Result {
        bool succeeded;
        std::string printed;
    };

    Bakery()
    {
        // `mkdtemp` replaces the six X in place, so it needs a string that can be written to.
        std::string pattern = std::filesystem::temp_directory_path() / "tumblix-bakery-XXXXXX";
        root = mkdtemp(pattern.data());
    }

    ~Bakery() { std::filesystem::remove_all(root); }

    void Write(const std::string& source, std::string_view content) const
    {
        // A source may lie in subfolders: for `icons/a.png` the folder `assets/icons` is made
        // first.
        std::filesystem::create_directories((root / "assets" / source).parent_path());
        std::ofstream(root / "assets" / source) << content;
    }

    // A file that does not exist reads as empty.
    std::string Read(const std::string& file) const
    {
        std::ostringstream content;
        content << std::ifstream(root / file).rdbuf();
        return content.str();
    }

    nlohmann::json Manifest(const std::string& name) const { return nlohmann::json::parse(Read("out/" + name)); }

    Result Run(const std::string& command) const
    {
        // The command runs inside the project, so its paths are relative to the root. The brackets
        // send the output of all its parts to `log`, which the next run overwrites.
        const int status = std::system(fmt::format("cd '{}' && ({}) >log 2>&1", root.string(), command).c_str());
        return {status == 0, Read("log")};
    }

    Result TryBake(std::string_view what) const
    {
        return Run(fmt::format("'{}' {} --out out --cache cache", BAKER_PROGRAM, what));
    }

    /// Returns the baker's summary.
    std::string Bake(std::string_view what) const
    {
        const Result result = TryBake(what);
        EXPECT_TRUE(result.succeeded) << result.printed;
        return result.printed;
    }

    // The message has to name the culprit as well as the reason, so a failure of another kind does
    // not pass.
    void ExpectRefusal(std::string_view what, const std::string& culprit, const std::string& reason) const
    {
        const Result result = TryBake(what);
        EXPECT_FALSE(result.succeeded) << reason;
        EXPECT_THAT(result.printed, testing::AllOf(testing::HasSubstr(culprit), testing::HasSubstr(reason)));
    }

    std::filesystem::path root;
};
