/*
 * Simulates a disk that stops or fails at a chosen file step, and checks what is left on it. Watch
 * hooks the host's files, and from then on Allows decides on each step and notes the sales that
 * the store writes down. Crash reads the save and the ledger from the disk, looks for lost
 * purchases and keeps the save, which the next Watch compares with what the new host loaded.
 * CheckStart then reports a difference.
 */
#include "support/Crashes.h"

#include "platform/Host.h"
#include "platform/PreferencesFormat.h"
#include "player/store/PlayerKeys.h"

#include <fmt/format.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::FileStep;

constexpr std::string_view SAVE = "preferences";
constexpr std::string_view PREVIOUS_SAVE = "preferences.previous";
constexpr std::string_view LEDGER = "test_store_ledger.txt";

std::string_view NameOf(FileStep step)
{
    // The step's value is the index, so the names must keep the order of the enum.
    constexpr std::string_view NAMES[] = {"create", "write",       "sync",  "keep previous",
                                          "rename", "sync folder", "remove"};
    return NAMES[static_cast<std::size_t>(step)];
}

std::set<std::string> TransactionsIn(const fs::path& ledger)
{
    std::istringstream lines(platform::ReadFile(ledger).value_or(""));
    std::set<std::string> transactions;
    // The ledger holds pairs of words. A transaction without a product after it ends the loop and
    // is not counted.
    for (std::string transaction, product; lines >> transaction >> product;) {
        transactions.insert(transaction);
    }
    return transactions;
}

/// What a start would load: the save, or the copy before it when there is no save yet.
platform::PreferenceMap FlushedSave(const platform::Files& files, const std::string& crashedAt)
{
    // The older copy counts only when the save is absent. A save that is there but cannot be
    // decoded is an error, even with a good copy beside it.
    for (const std::string_view name : {SAVE, PREVIOUS_SAVE}) {
        if (const auto file = files.Read(files.DataPath(name))) {
            if (auto values = platform::DecodePreferences(*file)) {
                return std::move(*values);
            }
            throw std::runtime_error(fmt::format("A crash at {} left {} unreadable", crashedAt, name));
        }
    }
    return {};
}

std::string Differences(const platform::PreferenceMap& loaded, const platform::PreferenceMap& flushed)
{
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : flushed) {
        if (const auto found = loaded.find(key); found == loaded.end() || found->second != value) {
            keys.push_back(key);
        }
    }
    for (const auto& [key, value] : loaded) {
        if (!flushed.contains(key)) {
            keys.push_back(key);
        }
    }
    return fmt::format("{}", fmt::join(keys, ", "));
}

} // namespace

void Crashes::Watch(platform::Host& host)
{
    files = host.files.get();
    files->SetStepHook([this](FileStep step, const fs::path& path) { return Allows(step, path); });
    crashed = false;
    // The exchange uses up the expected values, so a later start without a crash is not compared
    // with old ones. A difference is only noted here and thrown by CheckStart.
    if (const auto expected = std::exchange(flushed, std::nullopt); expected && host.preferences->All() != *expected) {
        startProblem = fmt::format("After a crash at {}, the game started with other values than it had "
                                   "flushed: {}",
                                   crashedAt, Differences(host.preferences->All(), *expected));
    }
}

void Crashes::CheckStart()
{
    if (!startProblem.empty()) {
        throw std::runtime_error(std::exchange(startProblem, {}));
    }
}

void Crashes::CrashAtStep(int step)
{
    stepsToCrash = step;
}

void Crashes::FailStep(int step)
{
    stepsToFail = step;
}

bool Crashes::Allows(FileStep step, const fs::path& path)
{
    if (crashed) {
        return false;
    }
    const std::string file = path.filename().string();
    // With 2 set, two steps pass and the third stops the disk. The counter then stands at -1,
    // which means that nothing is planned.
    if (stepsToCrash >= 0 && stepsToCrash-- == 0) {
        crashed = true;
        crashedAt = fmt::format("the {} of {}", NameOf(step), file);
        return false;
    }
    if (stepsToFail >= 0 && stepsToFail-- == 0) {
        return false;
    }
    // The hook is asked before the rename happens, so the new entries are still in the file ending
    // in ".new".
    if (step == FileStep::Rename && file == LEDGER) {
        sold.merge(TransactionsIn(fs::path(path) += ".new"));
    }
    return true;
}

void Crashes::Crash()
{
    // If the disk had already stopped at a step, that step stays the recorded place.
    if (!std::exchange(crashed, true)) {
        crashedAt = "a random moment";
    }
    stepsToCrash = stepsToFail = -1;
    platform::PreferenceMap save = FlushedSave(*files, crashedAt);
    const std::set<std::string> owed = TransactionsIn(files->StateFolder() / LEDGER);
    const auto granted = save.find(PlayerKeys::GRANTED_TRANSACTIONS.name);
    const std::string* grants = granted == save.end() ? nullptr : std::get_if<std::string>(&granted->second);
    for (const std::string& transaction : sold) {
        // The spaces on both sides keep "t1" from being found inside "t12". The first and last
        // grants in the save must have them too.
        if (!owed.contains(transaction) && (!grants || grants->find(' ' + transaction + ' ') == std::string::npos)) {
            throw std::runtime_error(
                fmt::format("A crash at {} lost the purchase {}: the store no longer owes it, and the save has not "
                            "got it",
                            crashedAt, transaction));
        }
    }
    // Purchases found granted are settled, so only those still owed are carried into the next
    // crash.
    sold = owed;
    flushed = std::move(save);
    ++tally[crashedAt.starts_with("the ") ? crashedAt.substr(4) : crashedAt];
}
