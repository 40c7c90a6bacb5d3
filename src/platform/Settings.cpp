/*
 * Settings come from parsing the built-in defaults and laying the user's file over them, key by
 * key. The overlay refuses unknown keys and changed types, so the typed getters can rely on the
 * shape of the defaults. They then check what a type cannot express, such as whether an address is
 * valid or a file can be read. Every refusal goes through one function that throws, so a Settings
 * object is returned only when the whole file has been accepted.
 */
#include "platform/Settings.h"

#include "platform/DefaultSettings.h"
#include "platform/FatalError.h"
#include "platform/Files.h"
#include "platform/net/Url.h"

#include <fmt/format.h>
#include <toml++/toml.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The defaults with a file's values laid over them. The defaults also say which keys exist, and of what type.
class SettingsReader {
public:
    SettingsReader(std::string_view text, fs::path path) : file(std::move(path)), values(toml::parse(DEFAULT_SETTINGS))
    {
        try {
            // Refusals from the overlay are FatalErrors and pass the handler below, which catches
            // only syntax errors.
            Overlay(values, toml::parse(text), "");
        } catch (const toml::parse_error& error) {
            // The parser's description may quote the text, and that may be a secret key.
            Refuse(fmt::format("line {}, column {}", error.source().begin.line, error.source().begin.column),
                   "is not valid TOML");
        }
    }

    // A key that is absent or holds no string gives an empty text.
    std::string Text(std::string_view key) const { return values.at_path(key).value_or(std::string()); }

    std::string Link(std::string_view key) const
    {
        if (!IsOpenableUrl(Text(key))) {
            Refuse(key, "must be an http, https or mailto address");
        }
        return Text(key);
    }

    std::string Address(std::string_view key) const
    {
        // An empty text is accepted and means that there is no address; only a text that is there
        // but does not parse is refused.
        const auto address = ParseBaseAddress(Text(key));
        if (!address && !Text(key).empty()) {
            Refuse(key, "must be an https address, such as \"https://play.example.com\"");
        }
        return address.value_or("");
    }

    fs::path ExistingFile(std::string_view key) const
    {
        // This has to come before the join, since a folder joined with an empty name is still the
        // folder and not an empty path.
        if (Text(key).empty()) {
            return {};
        }
        // A relative name is looked up beside the settings file, not in the working directory:
        // "ca.pem" is sought next to settings.toml. An absolute name replaces the folder.
        fs::path path = file.parent_path() / Text(key);
        // The contents are dropped; reading them here makes an unreadable file fail at once, with
        // the key's name in the message.
        if (!ReadFile(path)) {
            Refuse(key, fmt::format("names {}, which cannot be read", path.string()));
        }
        return path;
    }

    std::vector<std::string> Texts(std::string_view key) const
    {
        std::vector<std::string> texts;
        // The pointer is not checked for null: the key must be a list in the defaults, and the
        // overlay lets nothing but a list replace it. The overlay does not look at the items, so
        // they are checked here.
        for (const toml::node& item : *values.at_path(key).as_array()) {
            if (!item.is_string()) {
                Refuse(key, "must hold only quoted texts");
            }
            texts.push_back(item.value_or(std::string()));
        }
        return texts;
    }

    std::map<std::string, std::string> Table(std::string_view key) const
    {
        std::map<std::string, std::string> table;
        for (const auto& [name, value] : *values.at_path(key).as_table()) {
            // Booleans are told apart first so that they come out as "true" or "false"; the rest
            // is read as a whole number.
            table.emplace(name.str(), value.is_boolean() ? fmt::to_string(value.value_or(false))
                                                         : fmt::to_string(value.value_or(std::int64_t{0})));
        }
        return table;
    }

private:
    // Names the type that a setting must have, so it is given the node from the defaults, not the
    // one from the user's file.
    static std::string_view Describe(const toml::node& node)
    {
        switch (node.type()) {
        case toml::node_type::table: return "a [section]";
        case toml::node_type::array: return "a list";
        case toml::node_type::integer: return "a whole number";
        case toml::node_type::boolean: return "true or false";
        default: return "a quoted text";
        }
    }

    // Walks the user's table and changes the defaults in place. The prefix carries the path for
    // messages: inside [backend] it is "backend.", which makes the key "backend.url".
    void Overlay(toml::table& target, const toml::table& given, const std::string& prefix) const
    {
        for (const auto& [name, value] : given) {
            const std::string key = prefix + std::string(name.str());
            toml::node* known = target.get(name);
            if (known == nullptr) {
                Refuse(key, "is not a setting");
            }
            // Sections are compared too, and the recursion below needs that: with equal types,
            // neither as_table can give null.
            if (known->type() != value.type()) {
                Refuse(key, fmt::format("must be {}", Describe(*known)));
            }
            if (value.is_table()) {
                Overlay(*known->as_table(), *value.as_table(), key + ".");
            } else {
                // A list replaces the default list as a whole; the two are not merged.
                target.insert_or_assign(name, value);
            }
        }
    }

    // It must never return, as callers go on to use what they have just refused, such as the null
    // pointer in Overlay.
    [[noreturn]] void Refuse(std::string_view place, std::string_view reason) const
    {
        throw FatalError(fmt::format("{}: {} {}. Correct it, or delete the file to get the defaults back.",
                                     file.string(), place, reason));
    }

    fs::path file;
    toml::table values;
};

} // namespace

Settings Settings::Load(Files& files)
{
    const fs::path file = files.ConfigFolder() / "settings.toml";
    if (!files.Exists(file)) {
        files.Write(file, DEFAULT_SETTINGS);
        // An empty text overrides nothing, so this gives the defaults that were just written.
        return Parse({}, file);
    }
    const auto text = files.Read(file);
    // A file that exists but cannot be read stops the start; falling back on the defaults would
    // silently ignore the user's settings.
    if (!text) {
        throw FatalError(fmt::format("Cannot read {}. Check its permissions, or delete it.", file.string()));
    }
    return Parse(*text, file);
}

Settings Settings::Parse(std::string_view toml, const fs::path& file)
{
    const SettingsReader reader(toml, file);
    Settings settings;

    settings.backend.url = reader.Address("backend.url");
    settings.backend.pictureHost = reader.Address("backend.picture_host");
    // Must follow the reading of both addresses, since the fallback copies the finished url.
    if (settings.backend.pictureHost.empty()) {
        settings.backend.pictureHost = settings.backend.url;
    }
    settings.backend.caFile = reader.ExistingFile("backend.ca_file");

    settings.links.termsOfService = reader.Link("links.terms_of_service");
    settings.links.privacyPolicy = reader.Link("links.privacy_policy");
    settings.links.playStore = reader.Link("links.play_store");
    settings.links.appStore = reader.Link("links.app_store");
    settings.links.website = reader.Link("links.website");
    settings.links.socialPage = reader.Link("links.social_page");
    // Read as plain text, so unlike the links above it is not checked as a URL.
    settings.links.supportEmail = reader.Text("links.support_email");

    settings.services.packageId = reader.Text("services.package_id");
    settings.services.adAppId = reader.Text("services.ad_app_id");
    settings.services.rewardedAdUnitId = reader.Text("services.rewarded_ad_unit_id");
    settings.services.adTestDevices = reader.Texts("services.ad_test_devices");
    settings.services.attributionKey = reader.Text("services.attribution_key");
    settings.services.pushAppId = reader.Text("services.push_app_id");

    settings.remoteConfig = reader.Table("remote_config");
    return settings;
}

} // namespace platform
