/*
 * Appends each event as a JSON line to a file in the data folder, moving the file aside before it
 * would outgrow the limit.
 */
#include "services/reporting/Journal.h"

#include "platform/Host.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace services::Journal {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string LineOf(std::string_view service, std::string_view event, const Parameters& parameters)
{
    Json details = Json::object();
    for (const auto& [name, value] : parameters) {
        details[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json entry{{"time", platform::Current().clock->UtcNow().ToString()},
                     {"service", service},
                     {"event", event},
                     {"parameters", details}};
    // An indent of -1 keeps the entry on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

fs::path Path()
{
    return platform::Current().files->DataPath("services.jsonl");
}

void Write(std::string_view service, std::string_view event, const Parameters& parameters)
{
    const std::string line = LineOf(service, event, parameters);
    if (line.size() > MAX_BYTES) {
        return;
    }
    const fs::path path = Path();
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // A size that cannot be read, as before the first write, skips the move. At 262,000 bytes, a
    // line of 200 would pass the limit of 262,144.
    if (!error && size + line.size() > MAX_BYTES) {
        // Replaces an earlier ".1". If that fails the line is dropped, so the file stays within
        // the limit.
        fs::rename(path, fs::path(path) += ".1", error);
        if (error) {
            return;
        }
    }
    std::ofstream(path, std::ios::app | std::ios::binary) << line;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
}

} // namespace services::Journal
