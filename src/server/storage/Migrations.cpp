/*
 * Brings a database up to a wanted schema version by running numbered SQL steps in order, on
 * SQLite or PostgreSQL. Each engine has its own list, and a step's place in it is the version that
 * it starts from. Migrate picks the engine's routine, which reads the stored version, refuses one
 * that is too new, and commits each step together with its new version number, so that an
 * interrupted start goes on at the first step not done. Servers that start together are kept apart
 * by a write transaction for each step on SQLite, and by one advisory lock around all steps on
 * PostgreSQL.
 */
#include "server/storage/Migrations.h"

#include "server/storage/Connection.h"

#include <fmt/format.h>

#include <array>

namespace server {
namespace {

// Times are seconds since 1970. A `tick` comes from the ticks table and orders equal results, earliest first.
constexpr std::string_view ACCOUNTS_AND_TEAMS = R"sql(
CREATE TABLE ticks (latest INTEGER NOT NULL);
INSERT INTO ticks VALUES (0);

CREATE TABLE teams (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    search_name TEXT NOT NULL,
    description TEXT NOT NULL,
    badge INTEGER NOT NULL,
    required_level INTEGER NOT NULL,
    leader_id INTEGER NOT NULL,
    members INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    helps INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX teams_by_rank ON teams (score DESC, id, search_name);

CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    user_id TEXT NOT NULL UNIQUE,
    device_digest BLOB NOT NULL UNIQUE,
    token_digest BLOB UNIQUE,
    nickname TEXT NOT NULL,
    country TEXT NOT NULL,
    level INTEGER NOT NULL,
    crowns INTEGER NOT NULL DEFAULT 0,
    tick INTEGER NOT NULL,
    stars INTEGER NOT NULL DEFAULT 0,
    seen_at INTEGER NOT NULL,
    team_id INTEGER REFERENCES teams,
    joined_tick INTEGER NOT NULL DEFAULT 0,
    help_asked_at INTEGER NOT NULL DEFAULT 0,
    help_open_until INTEGER NOT NULL DEFAULT 0,
    helps_received INTEGER NOT NULL DEFAULT 0,
    helps_sent INTEGER NOT NULL DEFAULT 0,
    social_id TEXT,
    social_name TEXT,
    social_active INTEGER NOT NULL DEFAULT 0,
    social_synced INTEGER NOT NULL DEFAULT 0,
    device_model TEXT NOT NULL,
    device_language TEXT NOT NULL,
    client_version TEXT NOT NULL,
    installed_on TEXT NOT NULL,
    sync_values TEXT
);
CREATE INDEX players_by_rank ON players (level DESC, crowns DESC, tick);
CREATE INDEX players_by_country_rank ON players (country, level DESC, crowns DESC, tick);
CREATE INDEX players_by_team ON players (team_id) WHERE team_id IS NOT NULL;
CREATE INDEX players_by_social_id ON players (social_id) WHERE social_id IS NOT NULL;

-- A team's score is the sum of its members' levels.
CREATE TRIGGER team_totals AFTER UPDATE OF team_id, level ON players BEGIN
    UPDATE teams SET members = members - 1, score = score - old.level WHERE id = old.team_id;
    UPDATE teams SET members = members + 1, score = score + new.level WHERE id = new.team_id;
END;

-- Head counts by level, so that a rank needs no walk past everybody ahead. The empty country is the world.
CREATE TABLE level_census (
    country TEXT NOT NULL,
    level INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (country, level)
) WITHOUT ROWID;
CREATE TRIGGER level_census_insert AFTER INSERT ON players BEGIN
    INSERT INTO level_census VALUES ('', new.level, 1), (new.country, new.level, 1)
        ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER level_census_update AFTER UPDATE OF level, country ON players BEGIN
    UPDATE level_census SET players = players - 1 WHERE country IN ('', old.country) AND level = old.level;
    INSERT INTO level_census VALUES ('', new.level, 1), (new.country, new.level, 1)
        ON CONFLICT DO UPDATE SET players = players + 1;
END;

-- The key of a device sync names its holder as the source.
CREATE TABLE sync_keys (
    player_id INTEGER NOT NULL REFERENCES players,
    purpose INTEGER NOT NULL,
    key_digest BLOB NOT NULL,
    source_id INTEGER NOT NULL REFERENCES players,
    expires_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, purpose)
) WITHOUT ROWID;

CREATE TABLE messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    author_id INTEGER NOT NULL REFERENCES players,
    type INTEGER NOT NULL,
    text TEXT NOT NULL,
    sent_at INTEGER NOT NULL
);
CREATE INDEX messages_by_team ON messages (team_id);

-- Apart from the messages, so that neither a short history nor a change of team lifts the limit.
CREATE TABLE chat_rates (
    player_id INTEGER PRIMARY KEY REFERENCES players,
    since INTEGER NOT NULL,
    messages INTEGER NOT NULL
);

CREATE TABLE gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    receiver_id INTEGER NOT NULL REFERENCES players,
    asked_at INTEGER NOT NULL,
    giver_id INTEGER NOT NULL REFERENCES players,
    claimed INTEGER NOT NULL DEFAULT 0,
    UNIQUE (receiver_id, asked_at, giver_id)
);
)sql";

// The score triggers keep one head count for each best score. When a best score rises from 4321 to
// 5100, thousand 4 loses a player and thousand 5 gains one; from 4321 to 4800 the same row goes
// down and up again. A row that falls to 0 stays, which no sum notices. LevelStore inserts into
// wins and best_scores by position, so the order of their columns is part of its contract. The
// unique keys do the rest: one round for a competition and start time, and one entry for a player
// in a round.
constexpr std::string_view LEVELS_AND_COMPETITIONS = R"sql(
-- The wins that have been counted: outside the trial with season 0, in it with the round's id.
CREATE TABLE wins (
    player_id INTEGER NOT NULL REFERENCES players,
    level INTEGER NOT NULL,
    season INTEGER NOT NULL,
    stars INTEGER NOT NULL,
    score INTEGER NOT NULL,
    attempts INTEGER NOT NULL,
    average_moves INTEGER NOT NULL,
    PRIMARY KEY (player_id, level, season)
) WITHOUT ROWID;

CREATE TABLE best_scores (
    player_id INTEGER NOT NULL REFERENCES players,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    tick INTEGER NOT NULL,
    PRIMARY KEY (player_id, level)
) WITHOUT ROWID;
CREATE INDEX best_scores_by_rank ON best_scores (level, score DESC, tick);

-- Head counts by the thousand points, for the same reason as level_census.
CREATE TABLE score_census (
    level INTEGER NOT NULL,
    thousands INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (level, thousands)
) WITHOUT ROWID;
CREATE TRIGGER score_census_insert AFTER INSERT ON best_scores BEGIN
    INSERT INTO score_census VALUES (new.level, new.score / 1000, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER score_census_update AFTER UPDATE OF score ON best_scores BEGIN
    UPDATE score_census SET players = players - 1 WHERE level = old.level AND thousands = old.score / 1000;
    INSERT INTO score_census VALUES (new.level, new.score / 1000, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;

CREATE TABLE rounds (
    id INTEGER PRIMARY KEY,
    competition INTEGER NOT NULL,
    starts_at INTEGER NOT NULL,
    ends_at INTEGER NOT NULL,
    target INTEGER NOT NULL,
    levels TEXT NOT NULL,
    settled INTEGER NOT NULL DEFAULT 0,
    UNIQUE (competition, starts_at)
);
CREATE INDEX rounds_to_settle ON rounds (ends_at) WHERE NOT settled;

-- Only the team chest's groups have a team.
CREATE TABLE round_groups (
    id INTEGER PRIMARY KEY,
    round_id INTEGER NOT NULL REFERENCES rounds,
    team_id INTEGER NOT NULL,
    members INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX round_groups_by_round ON round_groups (round_id, team_id);

CREATE TABLE entries (
    player_id INTEGER NOT NULL REFERENCES players,
    competition INTEGER NOT NULL,
    round_id INTEGER NOT NULL REFERENCES rounds,
    group_id INTEGER NOT NULL REFERENCES round_groups,
    score INTEGER NOT NULL DEFAULT 0,
    tick INTEGER NOT NULL,
    PRIMARY KEY (player_id, competition, round_id)
) WITHOUT ROWID;
CREATE INDEX entries_by_rank ON entries (group_id, score DESC, tick);

-- A claimed reward keeps its row, so that no round can pay a player twice.
CREATE TABLE rewards (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players,
    round_id INTEGER NOT NULL REFERENCES rounds,
    type INTEGER NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0,
    UNIQUE (player_id, round_id)
);
CREATE INDEX rewards_pending ON rewards (player_id) WHERE NOT claimed;
)sql";

// Whole-number division turns sent_at into a day number, so the unique index refuses a player's
// second ticket of the same UTC day. Seconds 86400 and 172799 both give day 1 and collide, while
// 86399 gives day 0, so two tickets may lie a second apart across midnight. The accounts must keep
// their rowid, unlike the tokens, because it tells which account is newer. An account's folded
// name is unique, so two names that fold to the same text cannot both be stored.
constexpr std::string_view SUPPORT_AND_STAND_IN = R"sql(
CREATE TABLE tickets (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players,
    sent_at INTEGER NOT NULL,
    email TEXT NOT NULL,
    issue TEXT NOT NULL,
    client_version TEXT NOT NULL
);
CREATE UNIQUE INDEX tickets_one_a_day ON tickets (player_id, sent_at / 86400);

CREATE TABLE client_logs (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players,
    sent_at INTEGER NOT NULL,
    line TEXT NOT NULL
);

CREATE TABLE stand_in_accounts (
    id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    folded_name TEXT NOT NULL UNIQUE
);
CREATE TABLE stand_in_tokens (
    token_digest BLOB PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES stand_in_accounts (id)
) WITHOUT ROWID;
)sql";

// The same schema on PostgreSQL, step for step. SQLite's indexes end with the row's id unasked, which its newest-first
// queries rely on; here those that need it say so. Its numbers are all 64-bit, as SQLite's are, and its flags are
// booleans. The ticks are a sequence, which hands out numbers without making the transactions that draw them wait for
// each other, and two functions stand in for SQLite's that the stores call.
constexpr std::string_view POSTGRESQL_ACCOUNTS_AND_TEAMS = R"sql(
CREATE SEQUENCE ticks;

CREATE FUNCTION instr(text, text) RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT strpos($1, $2)';
CREATE FUNCTION min(bigint, bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT least($1, $2)';

CREATE TABLE teams (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    name TEXT NOT NULL,
    search_name TEXT NOT NULL,
    description TEXT NOT NULL,
    badge BIGINT NOT NULL,
    required_level BIGINT NOT NULL,
    leader_id BIGINT NOT NULL,
    members BIGINT NOT NULL DEFAULT 0,
    score BIGINT NOT NULL DEFAULT 0,
    helps BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX teams_by_rank ON teams (score DESC, id, search_name);

CREATE TABLE players (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    user_id TEXT NOT NULL UNIQUE,
    device_digest BYTEA NOT NULL UNIQUE,
    token_digest BYTEA UNIQUE,
    nickname TEXT NOT NULL,
    country TEXT NOT NULL,
    level BIGINT NOT NULL,
    crowns BIGINT NOT NULL DEFAULT 0,
    tick BIGINT NOT NULL,
    stars BIGINT NOT NULL DEFAULT 0,
    seen_at BIGINT NOT NULL,
    team_id BIGINT REFERENCES teams,
    joined_tick BIGINT NOT NULL DEFAULT 0,
    help_asked_at BIGINT NOT NULL DEFAULT 0,
    help_open_until BIGINT NOT NULL DEFAULT 0,
    helps_received BIGINT NOT NULL DEFAULT 0,
    helps_sent BIGINT NOT NULL DEFAULT 0,
    social_id TEXT,
    social_name TEXT,
    social_active BOOLEAN NOT NULL DEFAULT FALSE,
    social_synced BOOLEAN NOT NULL DEFAULT FALSE,
    device_model TEXT NOT NULL,
    device_language TEXT NOT NULL,
    client_version TEXT NOT NULL,
    installed_on TEXT NOT NULL,
    sync_values TEXT
);
CREATE INDEX players_by_rank ON players (level DESC, crowns DESC, tick);
CREATE INDEX players_by_country_rank ON players (country, level DESC, crowns DESC, tick);
CREATE INDEX players_by_team ON players (team_id) WHERE team_id IS NOT NULL;
CREATE INDEX players_by_social_id ON players (social_id) WHERE social_id IS NOT NULL;

CREATE FUNCTION team_totals() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE teams SET members = members - 1, score = score - OLD.level WHERE id = OLD.team_id;
    UPDATE teams SET members = members + 1, score = score + NEW.level WHERE id = NEW.team_id;
    RETURN NULL;
END $$;
CREATE TRIGGER team_totals AFTER UPDATE OF team_id, level ON players FOR EACH ROW EXECUTE FUNCTION team_totals();

CREATE TABLE level_census (
    country TEXT NOT NULL,
    level BIGINT NOT NULL,
    players BIGINT NOT NULL,
    PRIMARY KEY (country, level)
);
CREATE FUNCTION count_in_level_census(place TEXT, reached BIGINT) RETURNS void LANGUAGE sql AS $$
    INSERT INTO level_census VALUES (place, reached, 1)
        ON CONFLICT (country, level) DO UPDATE SET players = level_census.players + 1;
$$;
CREATE FUNCTION level_census() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        UPDATE level_census SET players = players - 1 WHERE country IN ('', OLD.country) AND level = OLD.level;
    END IF;
    PERFORM count_in_level_census('', NEW.level);
    PERFORM count_in_level_census(NEW.country, NEW.level);
    RETURN NULL;
END $$;
CREATE TRIGGER level_census_insert AFTER INSERT ON players FOR EACH ROW EXECUTE FUNCTION level_census();
CREATE TRIGGER level_census_update AFTER UPDATE OF level, country ON players FOR EACH ROW EXECUTE FUNCTION level_census();

CREATE TABLE sync_keys (
    player_id BIGINT NOT NULL REFERENCES players,
    purpose BIGINT NOT NULL,
    key_digest BYTEA NOT NULL,
    source_id BIGINT NOT NULL REFERENCES players,
    expires_at BIGINT NOT NULL,
    PRIMARY KEY (player_id, purpose)
);

CREATE TABLE messages (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    team_id BIGINT NOT NULL REFERENCES teams ON DELETE CASCADE,
    author_id BIGINT NOT NULL REFERENCES players,
    type BIGINT NOT NULL,
    text TEXT NOT NULL,
    sent_at BIGINT NOT NULL
);
CREATE INDEX messages_by_team ON messages (team_id, id);

CREATE TABLE chat_rates (
    player_id BIGINT PRIMARY KEY REFERENCES players,
    since BIGINT NOT NULL,
    messages BIGINT NOT NULL
);

CREATE TABLE gifts (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    receiver_id BIGINT NOT NULL REFERENCES players,
    asked_at BIGINT NOT NULL,
    giver_id BIGINT NOT NULL REFERENCES players,
    claimed BOOLEAN NOT NULL DEFAULT FALSE,
    UNIQUE (receiver_id, asked_at, giver_id)
);
)sql";

// One function serves both score triggers and looks at OLD only for an update, since an insert has
// no old row. PostgreSQL wants the conflict's columns named, and the old count written as
// score_census.players, because the bare name could also mean the excluded row. What the function
// returns is ignored after the change, hence NULL. A transaction holds the census rows that it
// changed until it ends, so others that count in the same level and thousand wait for it. A change
// to these rules has to be made for SQLite's triggers too, each time as a new step.
constexpr std::string_view POSTGRESQL_LEVELS_AND_COMPETITIONS = R"sql(
CREATE TABLE wins (
    player_id BIGINT NOT NULL REFERENCES players,
    level BIGINT NOT NULL,
    season BIGINT NOT NULL,
    stars BIGINT NOT NULL,
    score BIGINT NOT NULL,
    attempts BIGINT NOT NULL,
    average_moves BIGINT NOT NULL,
    PRIMARY KEY (player_id, level, season)
);

CREATE TABLE best_scores (
    player_id BIGINT NOT NULL REFERENCES players,
    level BIGINT NOT NULL,
    score BIGINT NOT NULL,
    tick BIGINT NOT NULL,
    PRIMARY KEY (player_id, level)
);
CREATE INDEX best_scores_by_rank ON best_scores (level, score DESC, tick);

CREATE TABLE score_census (
    level BIGINT NOT NULL,
    thousands BIGINT NOT NULL,
    players BIGINT NOT NULL,
    PRIMARY KEY (level, thousands)
);
CREATE FUNCTION score_census() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        UPDATE score_census SET players = players - 1 WHERE level = OLD.level AND thousands = OLD.score / 1000;
    END IF;
    INSERT INTO score_census VALUES (NEW.level, NEW.score / 1000, 1)
        ON CONFLICT (level, thousands) DO UPDATE SET players = score_census.players + 1;
    RETURN NULL;
END $$;
CREATE TRIGGER score_census_insert AFTER INSERT ON best_scores FOR EACH ROW EXECUTE FUNCTION score_census();
CREATE TRIGGER score_census_update AFTER UPDATE OF score ON best_scores FOR EACH ROW EXECUTE FUNCTION score_census();

CREATE TABLE rounds (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    competition BIGINT NOT NULL,
    starts_at BIGINT NOT NULL,
    ends_at BIGINT NOT NULL,
    target BIGINT NOT NULL,
    levels TEXT NOT NULL,
    settled BOOLEAN NOT NULL DEFAULT FALSE,
    UNIQUE (competition, starts_at)
);
CREATE INDEX rounds_to_settle ON rounds (ends_at) WHERE NOT settled;

CREATE TABLE round_groups (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    round_id BIGINT NOT NULL REFERENCES rounds,
    team_id BIGINT NOT NULL,
    members BIGINT NOT NULL DEFAULT 0,
    score BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX round_groups_by_round ON round_groups (round_id, team_id, id);

CREATE TABLE entries (
    player_id BIGINT NOT NULL REFERENCES players,
    competition BIGINT NOT NULL,
    round_id BIGINT NOT NULL REFERENCES rounds,
    group_id BIGINT NOT NULL REFERENCES round_groups,
    score BIGINT NOT NULL DEFAULT 0,
    tick BIGINT NOT NULL,
    PRIMARY KEY (player_id, competition, round_id)
);
CREATE INDEX entries_by_rank ON entries (group_id, score DESC, tick);

CREATE TABLE rewards (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    player_id BIGINT NOT NULL REFERENCES players,
    round_id BIGINT NOT NULL REFERENCES rounds,
    type BIGINT NOT NULL,
    claimed BOOLEAN NOT NULL DEFAULT FALSE,
    UNIQUE (player_id, round_id)
);
CREATE INDEX rewards_pending ON rewards (player_id) WHERE NOT claimed;
)sql";

// SQLite's tables have a hidden rowid, which the newest stand-in accounts are found by.
constexpr std::string_view POSTGRESQL_SUPPORT_AND_STAND_IN = R"sql(
CREATE TABLE tickets (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    player_id BIGINT NOT NULL REFERENCES players,
    sent_at BIGINT NOT NULL,
    email TEXT NOT NULL,
    issue TEXT NOT NULL,
    client_version TEXT NOT NULL
);
CREATE UNIQUE INDEX tickets_one_a_day ON tickets (player_id, (sent_at / 86400));

CREATE TABLE client_logs (
    id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    player_id BIGINT NOT NULL REFERENCES players,
    sent_at BIGINT NOT NULL,
    line TEXT NOT NULL
);

CREATE TABLE stand_in_accounts (
    id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    folded_name TEXT NOT NULL UNIQUE,
    rowid BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY
);
CREATE TABLE stand_in_tokens (
    token_digest BYTEA PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES stand_in_accounts (id)
);
)sql";

// A claim hands over its gifts again with the next ones, since its answer may have been lost on the way; the game takes
// each gift once. Gifts claimed before this are never handed over again: no game has a record of them.
constexpr std::string_view REPEATABLE_CLAIMS = R"sql(
ALTER TABLE gifts ADD COLUMN claim_tick INTEGER;
CREATE INDEX gifts_by_claim ON gifts (receiver_id, claim_tick);
)sql";

// The new column has no default, so gifts already stored get NULL. HelpStore::OpenRequest takes a
// claimed gift with a NULL tick as one that no repeat can ask for and deletes it; an unclaimed
// gift has NULL too, but its claimed flag spares it. The index leads from a receiver to the latest
// claim ticks, which that deletion compares with. The step runs inside a transaction, where CREATE
// INDEX CONCURRENTLY is not allowed, so writes to the gifts wait until the index is built and the
// step committed.
constexpr std::string_view POSTGRESQL_REPEATABLE_CLAIMS = R"sql(
ALTER TABLE gifts ADD COLUMN claim_tick BIGINT;
CREATE INDEX gifts_by_claim ON gifts (receiver_id, claim_tick);
)sql";

// Each claim names itself, so that its repeat gets the same answer and another claim never takes the same again. Claims
// made before this have no key; a claim with a key never matches them.
constexpr std::string_view CLAIM_KEYS = R"sql(
ALTER TABLE rewards ADD COLUMN claim_key TEXT;
ALTER TABLE gifts ADD COLUMN claim_key TEXT;
CREATE INDEX gifts_by_claim_key ON gifts (receiver_id, claim_key);
)sql";

// Syncs store the level with every set of values, most often the one already stored: the totals change, and a tick is
// drawn, only for a player who reaches another level. The tick orders them after those who were there first.
constexpr std::string_view LEVEL_MOVES = R"sql(
DROP TRIGGER team_totals;
CREATE TRIGGER team_totals AFTER UPDATE OF team_id, level ON players
WHEN old.team_id IS NOT new.team_id OR old.level <> new.level BEGIN
    UPDATE teams SET members = members - 1, score = score - old.level WHERE id = old.team_id;
    UPDATE teams SET members = members + 1, score = score + new.level WHERE id = new.team_id;
END;
DROP TRIGGER level_census_update;
CREATE TRIGGER level_census_update AFTER UPDATE OF level, country ON players
WHEN old.level <> new.level OR old.country <> new.country BEGIN
    UPDATE level_census SET players = players - 1 WHERE country IN ('', old.country) AND level = old.level;
    INSERT INTO level_census VALUES ('', new.level, 1), (new.country, new.level, 1)
        ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER level_tick AFTER UPDATE OF level ON players WHEN old.level <> new.level BEGIN
    UPDATE ticks SET latest = latest + 1;
    UPDATE players SET tick = (SELECT latest FROM ticks) WHERE id = new.id;
END;
)sql";

// A trigger before the change can set the tick in the row itself.
constexpr std::string_view POSTGRESQL_LEVEL_MOVES = R"sql(
DROP TRIGGER team_totals ON players;
CREATE TRIGGER team_totals AFTER UPDATE OF team_id, level ON players FOR EACH ROW
    WHEN (OLD.team_id IS DISTINCT FROM NEW.team_id OR OLD.level <> NEW.level) EXECUTE FUNCTION team_totals();
DROP TRIGGER level_census_update ON players;
CREATE TRIGGER level_census_update AFTER UPDATE OF level, country ON players FOR EACH ROW
    WHEN (OLD.level <> NEW.level OR OLD.country <> NEW.country) EXECUTE FUNCTION level_census();
CREATE FUNCTION level_tick() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.tick := nextval('ticks');
    RETURN NEW;
END $$;
CREATE TRIGGER level_tick BEFORE UPDATE OF level ON players FOR EACH ROW
    WHEN (OLD.level <> NEW.level) EXECUTE FUNCTION level_tick();
)sql";

// Head counts by bands of 32 levels as well, so that a rank sums a few bands and at most 31 levels of the census rather
// than every level above the player's. No rank reads the lowest band, which is kept out: most players register there,
// and would otherwise all count in one row. A move within a band changes only its countries' counts.
constexpr std::string_view LEVEL_BANDS = R"sql(
CREATE TABLE level_band_census (
    country TEXT NOT NULL,
    band INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (country, band)
) WITHOUT ROWID;
INSERT INTO level_band_census
    SELECT country, level / 32, sum(players) FROM level_census WHERE level >= 32 GROUP BY country, level / 32;
CREATE TRIGGER level_band_census_insert AFTER INSERT ON players WHEN new.level >= 32 BEGIN
    INSERT INTO level_band_census VALUES ('', new.level / 32, 1), (new.country, new.level / 32, 1)
        ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER level_band_census_move AFTER UPDATE OF level, country ON players
WHEN old.level / 32 <> new.level / 32 BEGIN
    UPDATE level_band_census SET players = players - 1 WHERE country IN ('', old.country) AND band = old.level / 32;
    INSERT INTO level_band_census SELECT '', new.level / 32, 1 WHERE new.level >= 32
        UNION ALL SELECT new.country, new.level / 32, 1 WHERE new.level >= 32
        ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER level_band_census_country AFTER UPDATE OF country ON players
WHEN old.level / 32 = new.level / 32 AND old.country <> new.country AND new.level >= 32 BEGIN
    UPDATE level_band_census SET players = players - 1 WHERE country = old.country AND band = old.level / 32;
    INSERT INTO level_band_census VALUES (new.country, new.level / 32, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;
)sql";

// One upsert for each row, as for the census of levels: one statement may not change a row twice, as the world's and an
// empty country's would.
constexpr std::string_view POSTGRESQL_LEVEL_BANDS = R"sql(
CREATE TABLE level_band_census (
    country TEXT NOT NULL,
    band BIGINT NOT NULL,
    players BIGINT NOT NULL,
    PRIMARY KEY (country, band)
);
INSERT INTO level_band_census
    SELECT country, level / 32, sum(players) FROM level_census WHERE level >= 32 GROUP BY country, level / 32;
CREATE FUNCTION level_band_census() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    moved BOOLEAN := TRUE;
BEGIN
    IF TG_OP = 'UPDATE' THEN
        moved := OLD.level / 32 <> NEW.level / 32;
        IF moved THEN
            UPDATE level_band_census SET players = players - 1 WHERE country IN ('', OLD.country) AND band = OLD.level / 32;
        ELSE
            UPDATE level_band_census SET players = players - 1 WHERE country = OLD.country AND band = OLD.level / 32;
        END IF;
    END IF;
    IF NEW.level >= 32 THEN
        IF moved THEN
            INSERT INTO level_band_census VALUES ('', NEW.level / 32, 1)
                ON CONFLICT (country, band) DO UPDATE SET players = level_band_census.players + 1;
        END IF;
        INSERT INTO level_band_census VALUES (NEW.country, NEW.level / 32, 1)
            ON CONFLICT (country, band) DO UPDATE SET players = level_band_census.players + 1;
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER level_band_census_insert AFTER INSERT ON players FOR EACH ROW
    WHEN (NEW.level >= 32) EXECUTE FUNCTION level_band_census();
CREATE TRIGGER level_band_census_update AFTER UPDATE OF level, country ON players FOR EACH ROW
    WHEN ((OLD.level >= 32 OR NEW.level >= 32) AND (OLD.level / 32 <> NEW.level / 32 OR OLD.country <> NEW.country))
    EXECUTE FUNCTION level_band_census();
)sql";

/// A database's version is the number of these that it has run. Append to both lists; never edit a released step.
constexpr std::array SQLITE_STEPS{
    ACCOUNTS_AND_TEAMS, LEVELS_AND_COMPETITIONS, SUPPORT_AND_STAND_IN, REPEATABLE_CLAIMS, CLAIM_KEYS, LEVEL_MOVES,
    LEVEL_BANDS};
// The step at index n takes a database from version n to n + 1: index 0 fills an empty one, and
// index 6 makes version 7. The same index must therefore mean the same change in both lists, or
// stores that share their SQL would meet different tables under one version. CLAIM_KEYS stands in
// both because its statements are valid on either engine. Inserting a step in the middle would
// shift the later ones, and databases already past that point would skip the new step and run an
// old one twice.
constexpr std::array POSTGRESQL_STEPS{POSTGRESQL_ACCOUNTS_AND_TEAMS,
                                      POSTGRESQL_LEVELS_AND_COMPETITIONS,
                                      POSTGRESQL_SUPPORT_AND_STAND_IN,
                                      POSTGRESQL_REPEATABLE_CLAIMS,
                                      CLAIM_KEYS,
                                      POSTGRESQL_LEVEL_MOVES,
                                      POSTGRESQL_LEVEL_BANDS};
// Only the counts are compared. That the steps at one index bring about the same schema is left to
// whoever adds them.
static_assert(SQLITE_STEPS.size() == POSTGRESQL_STEPS.size(), "each step must be written for both engines");
// Grows with the lists, so a new step needs no number changed elsewhere. With the seven steps
// above it is 7.
constexpr std::size_t LATEST = SQLITE_STEPS.size();

/// Any number, as long as nothing else in the database takes the same advisory lock.
constexpr std::int64_t MIGRATION_LOCK = 0x54756d626c6978;

// Stops the start before any step runs on a database that a newer server has already changed, as
// its tables and triggers may differ from what the stores here expect. With LATEST at 7, version 8
// throws, while 7 and anything lower pass. The limit is LATEST and not the target, so that a call
// with a lower target still accepts every version that this server knows. The message begins with
// "it", so it reads on from a text that names the database.
void Refuse(std::size_t version)
{
    if (version > LATEST) {
        throw std::runtime_error(
            fmt::format("it has version {}, and this server knows only up to {}", version, LATEST));
    }
}

/// Each step reads the version inside its own write transaction, so that of servers that start together on one file,
/// only the first runs it and the others find it done.
void MigrateSqlite(Connection& connection, std::size_t target)
{
    // Each turn runs one step at most, and the way out is the version check. From version 5 to
    // target 7, two turns run the steps at index 5 and 6, and a third reads 7 and returns. The
    // version has to be read anew each time, because another server may run the next step between
    // this one's COMMIT and its next BEGIN.
    for (;;) {
        // IMMEDIATE takes the write lock before the version is read. A plain BEGIN would take it
        // only at the first write, so two servers could both read version 5 and both set out to
        // run the same step. It stands before the try because, when it fails, there is no
        // transaction to give up.
        connection.RunScript("BEGIN IMMEDIATE");
        try {
            const std::size_t version = connection.Number("PRAGMA user_version");
            Refuse(version);
            // The version may lie above the target when a caller asks for less than the database
            // already has; it is then left as it is. The COMMIT has nothing to store, but it
            // releases the write lock.
            if (version >= target) {
                connection.RunScript("COMMIT");
                return;
            }
            connection.RunScript(
                fmt::format("{} PRAGMA user_version = {}; COMMIT;", SQLITE_STEPS[version], version + 1));
        } catch (...) {
            // The transaction is still open here, whether the version was refused, a statement
            // failed or the COMMIT did. It has to be given up before the error goes on, or the
            // write lock could stay with this connection and hold up other servers.
            connection.Abandon();
            throw;
        }
    }
}

/// Servers that start together take turns, so that only the first of them runs the steps.
void MigratePostgresql(Connection& connection, std::size_t target)
{
    // The advisory lock belongs to the session: neither COMMIT nor ROLLBACK releases it, so every
    // way out must run this, on the same connection and with the same key. The text is made before
    // the lock is taken, so that nothing can throw between taking the lock and entering the try.
    const auto unlock = fmt::format("SELECT pg_advisory_unlock({})", MIGRATION_LOCK);
    // Another server may take long over the steps.
    connection.RunScript(fmt::format("SET lock_timeout = 0; SELECT pg_advisory_lock({})", MIGRATION_LOCK));
    try {
        // PostgreSQL has no counterpart to user_version, so a table holds the number. This runs at
        // every start, hence IF NOT EXISTS, and under the lock, because two sessions that create
        // the same table at once can still collide despite that clause.
        connection.RunScript("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        // On a new database the table is empty, and max() then gives one row with NULL, which has
        // to count as 0 here for the first step to run.
        const std::size_t version = connection.Number("SELECT max(version) FROM schema_version");
        Refuse(version);
        // Unlike on SQLite, one reading of the version is enough, because the lock is held over
        // the whole loop and other servers wait for it. From version 3 to target 7 it runs the
        // steps at index 3 to 6; when the version has reached the target, it runs none.
        for (std::size_t step = version; step < target; ++step) {
            // PostgreSQL undoes changes to tables, functions and triggers with the transaction, so
            // a step and its number are stored together. If the step at index 5 fails, those
            // before it stay committed and the next start goes on at 5. Deleting before inserting
            // keeps a single row in the table. A step goes in as an argument and not as the
            // format, so braces in its SQL would be left alone.
            connection.RunScript(fmt::format("BEGIN; {} DELETE FROM schema_version; "
                                             "INSERT INTO schema_version VALUES ({}); COMMIT;",
                                             POSTGRESQL_STEPS[step], step + 1));
        }
    } catch (...) {
        // The order matters: after an error PostgreSQL refuses every statement until the failed
        // transaction ends, and the unlock would be refused with them. The lock is released before
        // the error goes on, so that servers waiting for it can try for themselves.
        connection.Abandon();
        connection.RunScript(unlock);
        throw;
    }
    // By now every step is committed, so the next server in turn reads the new version and finds
    // nothing left to do.
    connection.RunScript(unlock);
}

} // namespace

// Tells how far this server's lists go, without a look at any database. Passed to Migrate, it asks
// for every step.
std::size_t LatestSchemaVersion()
{
    return LATEST;
}

// The version is a target and not a count of steps. One above LATEST is cut down to it, so 9 means
// 7, and a target of 4 leaves the steps from index 4 on for a later call. A database is never
// taken back: at version 6 with target 4 it stays at 6. The connection must not be inside a
// transaction, since both routines begin their own. Calling it again is harmless, as the stored
// version leaves no step to run. An error reaches the caller with the finished steps kept.
void Migrate(Connection& connection, std::size_t version)
{
    const std::size_t target = std::min(version, LATEST);
    if (connection.Kind() == Engine::Postgresql) {
        MigratePostgresql(connection, target);
    } else {
        MigrateSqlite(connection, target);
    }
}

} // namespace server
