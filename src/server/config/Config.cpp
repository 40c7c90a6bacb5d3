/*
 * Builds the server's configuration by laying a settings file over the defaults in Config. Each
 * Read function takes one group of keys and checks the rules that span several of them, while
 * SettingsFile checks single values. Documents named by a setting are loaded and checked whole
 * before they replace the built-in ones. The search for unknown keys comes last, since it knows a
 * key only by its having been read.
 */
#include "server/config/Config.h"

#include "online/packets/Json.h"
#include "online/packets/Limits.h"
#include "server/Files.h"
#include "server/config/SettingsFile.h"

#include <limits>

namespace server {
namespace {

using namespace std::chrono_literals;
using Backend::DataStructures::MorvexFaq;
using Backend::DataStructures::MovesInfo;

// For settings with no upper bound but that of int itself.
constexpr int ANY = std::numeric_limits<int>::max();
constexpr int MOST_THREADS = 64;
constexpr int LARGEST_GROUP = 200;
constexpr int MOST_STAGES = 500;

void ReadNetwork(SettingsFile& file, Config::Network& network)
{
    file.Read("network.address", network.address);
    file.Read("network.port", network.port, 0, 65535);
    file.Read("network.certificate", network.certificate);
    file.Read("network.private_key", network.privateKey);
    file.Read("network.host_name", network.hostName);
    file.Read("network.threads", network.threads, 1, MOST_THREADS);
    file.Read("network.max_connections", network.maxConnections, 1, ANY);
    file.Read("network.max_body_bytes", network.maxBodyBytes, 1024, ANY);
    file.Read("network.idle_seconds", network.idleTimeout, 1s);
    // Both or neither: a certificate without its key is refused, and so is a key without its
    // certificate.
    if (network.certificate.empty() != network.privateKey.empty()) {
        file.Fail("network.certificate", "must be set together with network.private_key");
    }
}

void ReadStorage(SettingsFile& file, Config::Storage& storage)
{
    // An empty text is refused too, as --engine refuses it: it may be a value left out by mistake.
    std::string engine = storage.engine == Engine::Postgresql ? "postgresql" : "sqlite";
    file.Read("storage.engine", engine);
    const auto named = EngineNamed(engine);
    if (!named) {
        file.Fail("storage.engine", R"(must be "sqlite" or "postgresql")");
    }
    storage.engine = *named;
    file.Read("storage.database", storage.database);
    file.Read("storage.connection", storage.connection);
    // The lowest accepted value is 1, so 0 can only mean that the key is absent, and
    // storage.readers then keeps its default.
    int readers = 0;
    file.Read("storage.readers", readers, 1, MOST_THREADS);
    if (readers > 0) {
        storage.readers = readers;
    }
}

void ReadLimits(SettingsFile& file, Config::Limits& limits)
{
    // The last argument is the unit of the number in the file: results_shown_hours = 6 becomes
    // 21600 seconds.
    file.Read("limits.sync_key_seconds", limits.syncKeyLife, 1s);
    file.Read("limits.results_shown_hours", limits.resultsShownFor, 1h);
    file.Read("limits.help_request_minutes", limits.helpRequestLife, 1min);
    file.Read("limits.help_cool_down_minutes", limits.helpCoolDown, 1min);
    file.Read("limits.chat_messages_per_minute", limits.chatMessagesPerMinute, 1, ANY);
    file.Read("limits.chat_history", limits.chatHistory, 1, 1000);
}

void ReadSchedule(SettingsFile& file, const std::string& table, Schedule& schedule)
{
    file.Read(table + ".start", schedule.start);
    file.Read(table + ".every_hours", schedule.every, 1h);
    file.Read(table + ".lasts_hours", schedule.lasts, 1h);
    // Compared after both reads, so a default counts as well. With star_clash.every_hours = 48
    // alone, the default of 72 hours for lasts_hours is too long and loading fails. Equal values
    // are allowed and make rounds follow each other without a break, as the heaven trial's 14 days
    // do.
    if (schedule.lasts > schedule.every) {
        file.Fail(table + ".lasts_hours", "must not exceed every_hours");
    }
}

// Each competition reads only the keys that mean something for it. The others stay unread, so
// team_chest.group_size is refused as an unknown key.
void ReadCompetitions(SettingsFile& file, Config& config)
{
    ReadSchedule(file, "star_clash", config.starClash.schedule);
    file.Read("star_clash.group_size", config.starClash.groupSize, 1, LARGEST_GROUP);

    ReadSchedule(file, "friendly_fun", config.friendlyFun.schedule);
    file.Read("friendly_fun.group_size", config.friendlyFun.groupSize, 1, LARGEST_GROUP);
    file.Read("friendly_fun.target_points", config.friendlyFun.target, 1, ANY);

    ReadSchedule(file, "team_chest", config.teamChest.schedule);
    file.Read("team_chest.target_stars", config.teamChest.target, 1, ANY);

    ReadSchedule(file, "heaven_trial", config.heavenTrial.schedule);
    file.Read("heaven_trial.group_size", config.heavenTrial.groupSize, 1, LARGEST_GROUP);
    file.Read("heaven_trial.stages", config.heavenTrial.target, 1, MOST_STAGES);
}

std::optional<std::string> ProblemWith(const MorvexFaq& faq)
{
    if (faq.version < 1 || faq.faq.empty()) {
        return "needs a version above 0 and at least one entry";
    }
    return std::nullopt;
}

/// The game replaces its table with this one, so a gap would leave a level on the fall-back number of moves.
std::optional<std::string> ProblemWith(const MovesInfo& info)
{
    if (info.version < Backend::BUILT_IN_MOVES_VERSION) {
        return fmt::format("needs a version of at least {}", Backend::BUILT_IN_MOVES_VERSION);
    }
    // Levels are looked up as text, from "1" to the last one. The first gap or number below 1 is
    // reported, and entries for other levels are ignored.
    for (int level = 1; level <= Backend::Limits::LAST_LEVEL; ++level) {
        const auto moves = info.moves.find(std::to_string(level));
        if (moves == info.moves.end() || moves->second < 1) {
            return fmt::format("gives level {} no moves", level);
        }
    }
    return std::nullopt;
}

// The document's type picks both the JSON reader and the ProblemWith overload, so a new kind of
// document needs its own overload. An absent key leaves the built-in document in place.
template <class Document>
void ReadDocument(SettingsFile& file, const std::string& key, const std::filesystem::path& home, Document& document)
{
    std::filesystem::path path;
    file.Read(key, path);
    if (path.empty()) {
        return;
    }
    // An absolute path replaces the home in this join, so documents may lie elsewhere.
    const auto read = Backend::FromJson<Document>(ReadFile(home / path));
    if (const auto problem = read ? ProblemWith(*read) : "is not JSON of the expected shape") {
        // Fail never returns, so a document was surely read when the last line takes it.
        file.Fail(key, fmt::format("{} {}", path.string(), *problem));
    }
    document = *read;
}

} // namespace

Config Config::Load(const std::filesystem::path& home, const std::filesystem::path& file)
{
    Config config{.home = home};
    const auto usual = home / "server.toml";
    // Only the usual file may be absent. A file that was asked for by name goes on to
    // SettingsFile, which throws if it can't be read.
    if (file.empty() && !exists(usual)) {
        return config;
    }
    SettingsFile settings{file.empty() ? usual : file};
    ReadNetwork(settings, config.network);
    ReadLimits(settings, config.limits);
    ReadCompetitions(settings, config);
    ReadStorage(settings, config.storage);
    settings.Read("identity.stand_in", config.standInIdentity);
    settings.Read("game.newest_version", config.newestGameVersion, 0, ANY);
    ReadDocument(settings, "game.faq", home, config.faq);
    ReadDocument(settings, "game.moves", home, config.moves);
    // A setting read after this line would be refused as unknown wherever a file uses it.
    settings.RejectUnreadKeys();
    return config;
}

StorageSettings Config::StorageInHome() const
{
    StorageSettings settings = storage;
    // An absolute database path stays as it is.
    settings.database = home / storage.database;
    return settings;
}

const Config::Contest& Config::Of(Competition competition) const
{
    // With no default label, compilers can warn when a new competition has no case here.
    switch (competition) {
    case Competition::StarClash: return starClash;
    case Competition::FriendlyFun: return friendlyFun;
    case Competition::TeamChest: return teamChest;
    case Competition::HeavenTrial: break;
    }
    return heavenTrial;
}

} // namespace server
