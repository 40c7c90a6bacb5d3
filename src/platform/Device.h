#pragma once

#include <string>

namespace platform {

/// The kind of device that the game behaves as.
enum class Profile { Android, Apple, Windows };

/// What stays the same for a whole run.
struct DeviceFacts {
    Profile profile = Profile::Android;
    /// A developer build of the run.
    bool developer = false;
    /// Random, made once, and kept over a reinstall.
    std::string id;
    std::string model;
    std::string operatingSystem;
    /// The ISO 639-1 code, such as "en".
    std::string language = "en";
    /// The ISO 3166-1 code, such as "GB"; empty when unknown.
    std::string country;
    /// The game's version, such as "1.0.0".
    std::string version;
};

/// The machine that the game runs on.
class Device : public DeviceFacts {
public:
    explicit Device(DeviceFacts facts) : DeviceFacts(std::move(facts)) {}
    virtual ~Device() = default;

    bool IsPhone() const { return profile != Profile::Windows; }

    /// Whether there is a network over which the backend might be reached. Cheap enough for every frame.
    virtual bool IsReachable() = 0;
    /// Opens an http, https or mailto address in the player's own program, and refuses any other.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Shows a system notification now, where the system can.
    virtual void Notify(const std::string& title, const std::string& text) = 0;
};

} // namespace platform
