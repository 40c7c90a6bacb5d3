#include "server/storage/RoundStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {
namespace {

std::string SelectRound(std::string_view rest)
{
    return std::string{"SELECT r.id, r.competition, r.starts_at, r.ends_at, r.target, r.levels, r.settled "}.append(
        rest);
}

/// A row of the outlook: what it is, a round or a reward, and an entry's part.
struct OutlookRow {
    int kind = 0;
    Round round;
    Id groupId = 0;
    int score = 0;
    Id tick = 0;
    int position = 0;

    auto Columns() { return std::tie(kind, round, groupId, score, tick, position); }
};

enum OutlookKind { LATEST_STARTED, LATEST_ENTRY, UNCLAIMED_GIFTS, PENDING_REWARD };

/// Without `whole`, only the rounds and entries, and no positions, for the player ?1. With it, for the caller that the
/// token names.
std::string OutlookRows(bool whole)
{
    const std::string_view player = whole ? "(SELECT id FROM caller)" : "?1";
    std::vector<std::string> parts;
    for (int competition = 0; competition < static_cast<int>(Outlook::COMPETITIONS); ++competition) {
        parts.push_back(
            fmt::format("SELECT * FROM (SELECT {} AS kind, r.id, r.competition, r.starts_at, r.ends_at, r.target, "
                        "r.levels, r.settled, 0, 0, 0, 0 FROM rounds r "
                        "WHERE competition = {} AND starts_at <= ?2 ORDER BY starts_at DESC LIMIT 1) s{}",
                        static_cast<int>(LATEST_STARTED), competition, competition));
        parts.push_back(fmt::format(
            "SELECT * FROM (SELECT {}, r.id, r.competition, r.starts_at, r.ends_at, r.target, r.levels, r.settled, "
            "e.group_id, e.score, e.tick, {} "
            "FROM entries e JOIN rounds r ON r.id = e.round_id WHERE e.player_id = {} AND e.competition = {} "
            "ORDER BY e.round_id DESC LIMIT 1) e{}",
            static_cast<int>(LATEST_ENTRY),
            whole ? "1 + (SELECT count(*) FROM entries o WHERE o.group_id = e.group_id "
                    "AND o.score >= e.score AND (o.score > e.score OR o.tick < e.tick))"
                  : "0",
            player, competition, competition));
    }
    if (whole) {
        parts.push_back(fmt::format("SELECT {}, 0, 0, 0, 0, 0, '', FALSE, 0, 0, 0, 0 WHERE EXISTS "
                                    "(SELECT 1 FROM gifts WHERE receiver_id = {} AND NOT claimed)",
                                    static_cast<int>(UNCLAIMED_GIFTS), player));
        parts.push_back(fmt::format("SELECT {}, id, type, 0, 0, 0, '', FALSE, 0, 0, 0, 0 FROM rewards "
                                    "WHERE player_id = {} AND NOT claimed",
                                    static_cast<int>(PENDING_REWARD), player));
    }
    return fmt::format("{}", fmt::join(parts, " UNION ALL "));
}

/// The round of a competition that started last, without its levels, as `latest`: ?2 is the competition, ?3 the time.
/// The pages' queries join each piece to one row, so that a piece that is missing reads as zeros, and look each up by
/// its key, which spares SQLite a temporary table for each.
constexpr std::string_view LATEST_JOIN = "LEFT JOIN rounds latest ON latest.id = (SELECT id FROM rounds "
                                         "WHERE competition = ?2 AND starts_at <= ?3 ORDER BY starts_at DESC LIMIT 1)";
constexpr std::string_view LATEST_COLUMNS = "latest.id AS latest_id, latest.competition, latest.starts_at, "
                                            "latest.ends_at, latest.target, '', latest.settled";

/// The caller's columns, of their row `me`.
std::string CallerColumns()
{
    std::string columns{Player::COLUMNS};
    for (std::size_t at = 0; (at = columns.find("p.", at)) != std::string::npos; at += 3) {
        columns.replace(at, 2, "me.");
    }
    return columns;
}

/// How many columns a record reads.
template <class Value>
std::size_t ColumnCount()
{
    if constexpr (requires(Value value) { value.Columns(); }) {
        return std::apply(
            [](auto&... columns) { return (ColumnCount<std::remove_cvref_t<decltype(columns)>>() + ...); },
            Value{}.Columns());
    } else {
        return 1;
    }
}

std::string Nulls(std::size_t count)
{
    std::vector<std::string_view> nulls(count, "NULL");
    return fmt::format("{}", fmt::join(nulls, ", "));
}

/// A key that a page's rows are listed by.
struct SortKey {
    std::string_view column;
    bool descending = false;
};

/// A page: a head of the caller, their row `me`, and what joins it, which the page shows once, and the rows that it
/// lists. Its query answers the head's columns and then each row's, so that `ReadPage` reads either engine's alike.
struct PageParts {
    std::string head;    ///< The head's columns.
    std::string from;    ///< From the caller's row, the head's tables.
    std::string columns; ///< A row's columns.
    std::string joined;  ///< The rows, joined to the head's tables.
    std::string paged;   ///< The rows, joined to the head as the one row `page`, whose columns it names.
    std::vector<SortKey> order;
};

/// A page's query for each engine.
struct PageQuery {
    std::string sqlite;
    std::string postgresql;

    const std::string& For(Engine engine) const { return engine == Engine::Sqlite ? sqlite : postgresql; }
};

/// SQLite repeats the head on every row, and takes the rows in an index's order. PostgreSQL answers the head once, in a
/// row of its own ahead of the others, which leave it NULL: converting and sending it again with every row cost it
/// more than reading the rows.
template <class Head, class Row>
PageQuery MakePageQuery(const PageParts& parts)
{
    std::vector<std::string> order;
    std::vector<std::string> keys;
    std::vector<std::string> keyNulls;
    std::vector<std::string> keyOrder{"u.part"};
    for (const SortKey& key : parts.order) {
        const std::string direction = key.descending ? " DESC" : "";
        order.push_back(fmt::format("{}{}", key.column, direction));
        const std::string name = fmt::format("key{}", keys.size());
        keys.push_back(fmt::format("{} AS {}", key.column, name));
        keyNulls.push_back(fmt::format("NULL AS {}", name));
        keyOrder.push_back(fmt::format("u.{}{}", name, direction));
    }
    return {
        .sqlite = fmt::format("SELECT {}, {} {} {} WHERE me.token_digest = ?1 ORDER BY {}", parts.head, parts.columns,
                              parts.from, parts.joined, fmt::join(order, ", ")),
        .postgresql = fmt::format("WITH page AS (SELECT {} {} WHERE me.token_digest = ?1) "
                                  "SELECT * FROM (SELECT page.*, {}, 0 AS part, {} FROM page "
                                  "UNION ALL SELECT {}, {}, 1, {} FROM page {}) u ORDER BY {}",
                                  parts.head, parts.from, Nulls(ColumnCount<Row>()), fmt::join(keyNulls, ", "),
                                  Nulls(ColumnCount<Head>()), parts.columns, fmt::join(keys, ", "), parts.paged,
                                  fmt::join(keyOrder, ", ")),
    };
}

/// What a page shows once, which only its first row is read for.
struct GroupPageHead {
    Player caller;
    Round latest;
    Entry entry;
    Group group;

    auto Columns() { return std::tie(caller, latest, entry, group); }
};

PageQuery GroupPageQuery()
{
    // As the rules have it: the round runs, and the latest entry's group is the one to list.
    constexpr std::string_view RUNS = "(latest.id IS NOT NULL AND NOT latest.settled AND ?3 < latest.ends_at)";
    const std::string kept =
        fmt::format("(e.group_id IS NOT NULL AND (?4 OR NOT {0} OR e.round_id = latest.id))", RUNS);
    return MakePageQuery<GroupPageHead, Standing>({
        .head = fmt::format("{}, {}, mine.id, mine.competition, mine.starts_at, mine.ends_at, mine.target, '', "
                            "mine.settled, e.group_id, e.score, e.tick, g.id AS listed_id, g.members, g.score",
                            CallerColumns(), LATEST_COLUMNS),
        // Starting from the caller's own row, found by its key, rather than from a row of constants, lets SQLite take
        // the standings in the index's order instead of sorting them.
        .from = fmt::format(
            "FROM players me {2} "
            "LEFT JOIN entries e ON e.player_id = me.id AND e.competition = ?2 AND e.round_id = "
            "(SELECT max(round_id) FROM entries WHERE player_id = me.id AND competition = ?2) "
            "LEFT JOIN rounds mine ON mine.id = e.round_id "
            "LEFT JOIN round_groups g ON g.id = CASE WHEN {0} THEN e.group_id WHEN {1} THEN (SELECT n.id FROM "
            "round_groups n WHERE n.round_id = latest.id AND n.team_id = 0 ORDER BY n.id DESC LIMIT 1) END "
            "AND ({0} OR g.members < ?5)",
            kept, RUNS, LATEST_JOIN),
        .columns = fmt::format("{}, s.score", Player::COLUMNS),
        .joined = "LEFT JOIN entries s ON s.group_id = g.id LEFT JOIN players p ON p.id = s.player_id",
        .paged = "JOIN entries s ON s.group_id = page.listed_id JOIN players p ON p.id = s.player_id",
        .order = {{"s.score", true}, {"s.tick"}},
    });
}

struct ChestPageHead {
    Player caller;
    Round latest;
    Group chest;

    auto Columns() { return std::tie(caller, latest, chest); }
};

struct ChestPageRow {
    Player player;
    Id entryGroup = 0;
    int score = 0;
    Id tick = 0;

    auto Columns() { return std::tie(player, entryGroup, score, tick); }
};

/// Runs a page's query: the head from the first row, and each row's own columns, after the head's, handed to `take`.
template <class Head, class Row, class Take, class... Parameters>
std::optional<Head> ReadPage(Connection& db, const PageQuery& sql, const Take& take, const Parameters&... parameters)
{
    std::optional<Head> head;
    const auto read = [&](Query& query) {
        if (head) {
            query.Skip<Head>();
        } else {
            query.Read(head.emplace());
        }
        Row row;
        query.Read(row);
        take(std::move(row));
    };
    db.EachRow(sql.For(db.Kind()), read, parameters...);
    return head;
}

/// Of the caller's team.
PageQuery ChestPageQuery()
{
    return MakePageQuery<ChestPageHead, ChestPageRow>({
        .head = fmt::format("{}, {}, c.id AS chest_id, c.members, c.score", CallerColumns(), LATEST_COLUMNS),
        .from =
            fmt::format("FROM players me {} "
                        "LEFT JOIN round_groups c ON c.id = (SELECT id FROM round_groups WHERE round_id = latest.id "
                        "AND team_id = me.team_id ORDER BY id DESC LIMIT 1)",
                        LATEST_JOIN),
        .columns = fmt::format("{}, s.group_id, s.score, s.tick", Player::COLUMNS),
        .joined = "LEFT JOIN players p ON p.team_id = me.team_id "
                  "LEFT JOIN entries s ON s.player_id = p.id AND s.competition = ?2 AND s.round_id = latest.id "
                  "AND s.group_id = c.id",
        // The caller's columns keep their names, so `page.team_id` is their team.
        .paged = "JOIN players p ON p.team_id = page.team_id "
                 "LEFT JOIN entries s ON s.player_id = p.id AND s.competition = ?2 AND s.round_id = page.latest_id "
                 "AND s.group_id = page.chest_id",
        .order = {{"p.level", true}, {"p.crowns", true}, {"p.tick"}},
    });
}

template <class Record>
std::optional<Record> IfStored(Record record, Id id)
{
    return id != 0 ? std::optional{std::move(record)} : std::nullopt;
}

Outlook ToOutlook(std::vector<OutlookRow> rows)
{
    Outlook outlook;
    for (OutlookRow& row : rows) {
        const auto competition = static_cast<std::size_t>(row.round.competition);
        switch (row.kind) {
        case LATEST_STARTED: outlook.latestStarted.at(competition) = std::move(row.round); break;
        case LATEST_ENTRY:
            outlook.latestEntries.at(competition) = Entry{std::move(row.round), row.groupId, row.score, row.tick};
            if (competition == static_cast<std::size_t>(Competition::HeavenTrial)) {
                outlook.trialPosition = row.position;
            }
            break;
        case UNCLAIMED_GIFTS: outlook.hasUnclaimedGifts = true; break;
        default:
            // A reward's row holds its id and type where a round's hold its own.
            outlook.pendingRewards.push_back(
                {row.round.id, static_cast<Backend::PendingRewardType>(row.round.competition)});
        }
    }
    return outlook;
}

} // namespace

Id RoundStore::Create(const Round& round)
{
    return db.Insert(
        "INSERT INTO rounds (competition, starts_at, ends_at, target, levels) VALUES (?, ?, ?, ?, ?) RETURNING id",
        round.competition, round.startsAt, round.endsAt, round.target, round.levels);
}

std::optional<Round> RoundStore::LatestStarted(Competition competition, Time now)
{
    static const auto SQL =
        SelectRound("FROM rounds r WHERE competition = ? AND starts_at <= ? ORDER BY starts_at DESC LIMIT 1");
    return db.First<Round>(SQL, competition, now);
}

std::vector<Round> RoundStore::Due(Time now)
{
    static const auto SQL = SelectRound("FROM rounds r WHERE NOT settled AND ends_at <= ? ORDER BY ends_at");
    return db.All<Round>(SQL, now);
}

Time RoundStore::EarliestUnsettledEnd()
{
    return db.First<Time>("SELECT coalesce(min(ends_at), ?) FROM rounds WHERE NOT settled", Time::max()).value();
}

bool RoundStore::MarkSettled(Id roundId)
{
    return db.Run("UPDATE rounds SET settled = TRUE WHERE id = ? AND NOT settled", roundId) > 0;
}

void RoundStore::Lock(Id roundId)
{
    // SQLite's writes take turns. The other rows' keys still point at the round, so it is not locked against them.
    if (db.Kind() == Engine::Postgresql) {
        db.Run("SELECT 1 FROM rounds WHERE id = ? FOR NO KEY UPDATE", roundId);
    }
}

Id RoundStore::CreateGroup(Id roundId, Id teamId)
{
    return db.Insert("INSERT INTO round_groups (round_id, team_id) VALUES (?, ?) RETURNING id", roundId, teamId);
}

std::optional<Group> RoundStore::NewestGroup(Id roundId, Id teamId)
{
    return db.First<Group>(
        "SELECT id, members, score FROM round_groups WHERE round_id = ? AND team_id = ? ORDER BY id DESC LIMIT 1",
        roundId, teamId);
}

std::vector<Group> RoundStore::Groups(Id roundId)
{
    return db.All<Group>("SELECT id, members, score FROM round_groups WHERE round_id = ?", roundId);
}

std::vector<Standing> RoundStore::Standings(Id groupId)
{
    static const auto SQL = SelectPlayer(", e.score FROM entries e JOIN players p ON p.id = e.player_id "
                                         "WHERE e.group_id = ? ORDER BY e.score DESC, e.tick");
    return db.All<Standing>(SQL, groupId);
}

Id RoundStore::Join(Id playerId, const Round& round, Id teamId, int groupSize, int score, int groupGain)
{
    // Scores travel as 32-bit numbers.
    if (db.Kind() == Engine::Postgresql) {
        // One round trip, while the round is locked. A new group is written whole, as the statement cannot see it.
        return db.Insert(
            "WITH joined AS (SELECT id FROM (SELECT id, members FROM round_groups WHERE round_id = ?1 AND team_id = ?2 "
            "ORDER BY id DESC LIMIT 1) newest WHERE members < ?3), "
            "opened AS (INSERT INTO round_groups (round_id, team_id, members, score) "
            "SELECT ?1, ?2, 1, min(?7, 2147483647) WHERE NOT EXISTS (SELECT 1 FROM joined) RETURNING id), "
            "chosen AS (SELECT id FROM joined UNION ALL SELECT id FROM opened), "
            "entered AS (INSERT INTO entries (player_id, competition, round_id, group_id, score, tick) "
            "SELECT ?5, ?6, ?1, id, min(?4, 2147483647), nextval('ticks') FROM chosen), "
            "grown AS (UPDATE round_groups SET members = members + 1, score = min(score + ?7, 2147483647) "
            "WHERE id IN (SELECT id FROM joined)) "
            "SELECT id FROM chosen",
            round.id, teamId, groupSize, score, playerId, round.competition, groupGain);
    }
    const auto newest = NewestGroup(round.id, teamId);
    const Id groupId = newest && newest->members < groupSize ? newest->id : CreateGroup(round.id, teamId);
    db.Run("INSERT INTO entries (player_id, competition, round_id, group_id, score, tick) "
           "VALUES (?, ?, ?, ?, min(?, 2147483647), ?)",
           playerId, round.competition, round.id, groupId, score, db.NextTick());
    db.Run("UPDATE round_groups SET members = members + 1, score = min(score + ?, 2147483647) WHERE id = ?", groupGain,
           groupId);
    return groupId;
}

void RoundStore::Withdraw(Id playerId, const Entry& entry)
{
    db.Run("DELETE FROM entries WHERE player_id = ? AND competition = ? AND round_id = ?", playerId,
           entry.round.competition, entry.round.id);
    db.Run("UPDATE round_groups SET members = members - 1 WHERE id = ?", entry.groupId);
}

std::optional<Entry> RoundStore::LatestEntry(Id playerId, Competition competition)
{
    static const auto SQL =
        SelectRound(", e.group_id, e.score, e.tick FROM entries e JOIN rounds r ON r.id = e.round_id "
                    "WHERE e.player_id = ? AND e.competition = ? ORDER BY e.round_id DESC LIMIT 1");
    return db.First<Entry>(SQL, playerId, competition);
}

void RoundStore::AddScore(Id playerId, const Addition& addition)
{
    const auto& [entry, score, groupGain] = addition;
    // Scores travel as 32-bit numbers.
    if (db.Kind() == Engine::Postgresql) {
        db.Run("WITH added AS (UPDATE entries SET score = min(score + ?1, 2147483647), tick = nextval('ticks') "
               "WHERE player_id = ?2 AND competition = ?3 AND round_id = ?4) "
               "UPDATE round_groups SET score = min(score + ?6, 2147483647) WHERE id = ?5 AND ?6 <> 0",
               score, playerId, entry.round.competition, entry.round.id, entry.groupId, groupGain);
        return;
    }
    db.Run("UPDATE entries SET score = min(score + ?, 2147483647), tick = ? "
           "WHERE player_id = ? AND competition = ? AND round_id = ?",
           score, db.NextTick(), playerId, entry.round.competition, entry.round.id);
    if (groupGain != 0) {
        db.Run("UPDATE round_groups SET score = min(score + ?, 2147483647) WHERE id = ?", groupGain, entry.groupId);
    }
}

void RoundStore::AddScores(Id playerId, std::span<const Addition> additions)
{
    if (additions.size() > Outlook::COMPETITIONS) {
        throw std::invalid_argument("more scores to add than there are competitions");
    }
    if (db.Kind() == Engine::Sqlite || additions.size() <= 1) {
        for (const Addition& addition : additions) {
            AddScore(playerId, addition);
        }
        return;
    }
    // The rows left over match nothing.
    std::array<Addition, Outlook::COMPETITIONS> all{};
    std::ranges::copy(additions, all.begin());
    const auto& [a, b, c, d] = all;
    db.Run("WITH added (n, competition, round_id, group_id, score, group_gain) AS (VALUES (1, ?2, ?3, ?4, ?5, ?6), "
           "(2, ?7, ?8, ?9, ?10, ?11), (3, ?12, ?13, ?14, ?15, ?16), (4, ?17, ?18, ?19, ?20, ?21)), "
           "gaining AS (SELECT * FROM added WHERE group_gain <> 0), "
           "taken AS (SELECT g.id FROM round_groups g JOIN gaining a ON a.group_id = g.id ORDER BY a.n "
           "FOR NO KEY UPDATE OF g), "
           "scored AS (UPDATE entries e SET score = min(e.score + a.score, 2147483647), tick = nextval('ticks') "
           "FROM added a WHERE e.player_id = ?1 AND e.competition = a.competition AND e.round_id = a.round_id) "
           "UPDATE round_groups g SET score = min(g.score + a.group_gain, 2147483647) FROM gaining a "
           "WHERE g.id = a.group_id AND EXISTS (SELECT 1 FROM taken)",
           playerId, a.entry.round.competition, a.entry.round.id, a.entry.groupId, a.score, a.groupGain,
           b.entry.round.competition, b.entry.round.id, b.entry.groupId, b.score, b.groupGain,
           c.entry.round.competition, c.entry.round.id, c.entry.groupId, c.score, c.groupGain,
           d.entry.round.competition, d.entry.round.id, d.entry.groupId, d.score, d.groupGain);
}

ForCaller<GroupPage> RoundStore::GroupPageOf(const Digest& token, Competition competition, Time now, bool keepsEntry,
                                             int groupSize)
{
    static const PageQuery SQL = GroupPageQuery();
    std::vector<Standing> standings;
    const auto take = [&](Standing standing) {
        if (standing.player.id != 0) {
            standings.push_back(std::move(standing));
        }
    };
    auto head = ReadPage<GroupPageHead, Standing>(db, SQL, take, token, competition, now, keepsEntry, groupSize);
    if (!head) {
        return {};
    }
    GroupPage page{.latestStarted = IfStored(head->latest, head->latest.id),
                   .latestEntry = IfStored(head->entry, head->entry.round.id),
                   .group = head->group,
                   .standings = std::move(standings)};
    if (page.latestEntry && page.group.id == page.latestEntry->groupId) {
        const auto own =
            std::ranges::find(page.standings, head->caller.id, [](const Standing& row) { return row.player.id; });
        page.position = own == page.standings.end() ? 0 : static_cast<int>(own - page.standings.begin()) + 1;
    }
    return {std::move(head->caller), std::move(page)};
}

ForCaller<ChestPage> RoundStore::ChestPageOf(const Digest& token, Time now)
{
    static const PageQuery SQL = ChestPageQuery();
    std::vector<ChestMember> members;
    const auto take = [&](ChestPageRow row) {
        if (row.player.id != 0) {
            members.push_back({{std::move(row.player), row.score}, row.tick, row.entryGroup != 0});
        }
    };
    auto head = ReadPage<ChestPageHead, ChestPageRow>(db, SQL, take, token, Competition::TeamChest, now);
    if (!head) {
        return {};
    }
    return {std::move(head->caller),
            {.latestStarted = IfStored(head->latest, head->latest.id),
             .chest = head->chest,
             .members = std::move(members)}};
}

void RoundStore::AddReward(Id playerId, Id roundId, Backend::PendingRewardType type)
{
    db.Run("INSERT INTO rewards (player_id, round_id, type) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", playerId, roundId,
           type);
}

ForCaller<Outlook> RoundStore::OutlookOf(const Digest& token, Time now)
{
    static const auto SQL = WithCaller(OutlookRows(true), "r.kind, r.id", CallerRows::Few);
    auto [caller, rows] = AllWithCaller<OutlookRow>(db, SQL, token, now);
    return {std::move(caller), ToOutlook(std::move(rows))};
}

Outlook RoundStore::Latest(Id playerId, Time now)
{
    static const std::string SQL = OutlookRows(false) + " ORDER BY 1, 2";
    return ToOutlook(db.All<OutlookRow>(SQL, playerId, now));
}

Backend::StatusCode RoundStore::ClaimReward(Id playerId, Id rewardId, std::string_view claimKey)
{
    using Backend::StatusCode;
    if (db.Run("UPDATE rewards SET claimed = TRUE, claim_key = ? WHERE id = ? AND player_id = ? AND NOT claimed",
               claimKey, rewardId, playerId)) {
        return StatusCode::SUCCESS;
    }
    // Claims from before keys were kept have none, and so match no key.
    const auto taker = db.First<std::string>(
        "SELECT COALESCE(claim_key, '') FROM rewards WHERE id = ? AND player_id = ?", rewardId, playerId);
    return !taker ? StatusCode::INVALID_DATA : *taker == claimKey ? StatusCode::SUCCESS : StatusCode::ALREADY_CLAIMED;
}

} // namespace server
