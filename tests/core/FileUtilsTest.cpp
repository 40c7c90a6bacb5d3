/*
 * Checks the bytes of an object record, its way back into structures, and what happens when
 * reading or saving fails. The layout test compares against bytes written out by hand, so it fails
 * even if writer and reader change together. Tests that save or load declare a HeadlessHost first:
 * the FileUtils calls take no host, yet work on the one that is present.
 */
#include "core/files/FileUtils.h"

#include "core/files/ObjectFile.h"
#include "core/files/PacketFiles.h"
#include "engine/base/Errors.h"
#include "online/packets/LevelPackets.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using namespace Backend::DataStructures;
using Kind = ObjectFile::Value::Kind;

// The 300-character key has a length too large for one byte, and -3 checks that the sign survives.
MovesInfo SomeMoves()
{
    MovesInfo info;
    info.moves = {{"1", 20}, {"600", -3}, {std::string(300, '7'), 9}};
    info.version = 20;
    info.statusCode = Backend::StatusCode::SUCCESS;
    return info;
}

// The s suffix keeps the zero bytes; a plain literal would end at the first of them.
const std::string HEADER = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s;

TEST(ObjectFiles, FollowThePublishedRecordLayout)
{
    // 258 is 1 * 256 + 2, so its two low bytes differ and a swapped byte order would show.
    const ObjectFile::Value root{
        .kind = Kind::OBJECT,
        .text = "P",
        .items = {{.number = 258, .name = "n"}, {.kind = Kind::STRING, .text = "hi", .name = "s"}}};
    const std::string library = "\x0c\x02\0\0\0\x0cTumblixCrush"s;
    const std::string classInfo = "\x05\x01\0\0\0\x01P\x02\0\0\0\x01n\x01s"s;
    const std::string typesAndLibrary = "\x00\x01\x08\x02\0\0\0"s;
    const std::string values = "\x02\x01\0\0\x06\x03\0\0\0\x02hi"s;
    EXPECT_EQ(ObjectFile::Write(root), HEADER + library + classInfo + typesAndLibrary + values + "\x0b");
}

TEST(ObjectFiles, SurviveARoundTrip)
{
    const platform::HeadlessHost host;
    FileUtils::SaveMovesInfo(SomeMoves());
    const MovesInfo moves = FileUtils::LoadMovesInfo().value();
    EXPECT_EQ(moves.moves, SomeMoves().moves);
    EXPECT_EQ(moves.version, 20);
    EXPECT_TRUE(moves.Succeeded());

    LevelCompletedDataList saved = FileUtils::GetLevelCompletionList();
    // Nothing has been saved yet, and that gives an empty list, not an error.
    EXPECT_TRUE(saved.list.empty());
    saved.list = {{{}, 7, 3, 12000, 2, 15}, {{}, 8, 1, 900, 1, 22}};
    FileUtils::SaveLevelCompletionList(saved);
    const LevelCompletedDataList loaded = FileUtils::GetLevelCompletionList();
    ASSERT_EQ(loaded.list.size(), 2u);
    EXPECT_EQ(loaded.list[0].score, 12000);
    EXPECT_EQ(loaded.list[1].averageMoves, 22);
    // Fields that were never set must come back unset, not as some default value.
    EXPECT_TRUE(loaded.clientVersion.IsNull());
    EXPECT_FALSE(loaded.statusCode);
}

TEST(ObjectFiles, ADamagedForeignOrHostileFileIsRefused)
{
    const std::string good = PacketFiles::Encode(SomeMoves());
    // Tries every proper prefix, from nothing at all to one byte short, so that no cut-off file
    // passes for a shorter valid one.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_THROW(ObjectFile::Read(good.substr(0, length)), std::runtime_error) << length;
    }
    const std::string hugeArray = "\x10\x01\0\0\0\xff\xff\xff\x7f\x0b"s;
    const std::string ownElement = "\x10\x01\0\0\0\x01\0\0\0\x09\x01\0\0\0\x0b"s;
    const std::string danglingReference = "\x10\x01\0\0\0\x01\0\0\0\x09\x07\0\0\0\x0b"s;
    for (const std::string& body : {hugeArray, ownElement, danglingReference}) {
        // The header is the one the writer produces, so each refusal must come from the body.
        EXPECT_THROW(ObjectFile::Read(HEADER + body), std::runtime_error);
    }

    const platform::HeadlessHost host;
    // This record is well formed but of another type. LoadMovesInfo answers with an empty result,
    // where ObjectFile::Read throws on damage.
    FileUtils::SaveText(FileUtils::DataPath(FileUtils::MOVES_FILENAME), PacketFiles::Encode(LevelCompletedDataList()));
    EXPECT_FALSE(FileUtils::LoadMovesInfo());
}

TEST(ObjectFiles, AFailedSaveLeavesTheOldFile)
{
    const platform::HeadlessHost host;
    FileUtils::SaveMovesInfo(SomeMoves());
    // Returning false at the Sync step makes the save fail there. The old moves must still be
    // readable, so they may not be overwritten before that step.
    host.files->SetStepHook([](platform::FileStep step, const auto&) { return step != platform::FileStep::Sync; });
    EXPECT_THROW(FileUtils::SaveMovesInfo({}), std::runtime_error);
    EXPECT_EQ(FileUtils::LoadMovesInfo().value().version, 20);

    // The level records are sent in any case, and a full disk is no fault of the game's.
    static int errors = 0;
    Errors::Listen([](const std::string&) { ++errors; });
    // The hook is still in place, so this save fails too, but it neither throws nor reports an
    // error.
    FileUtils::SaveLevelCompletionList({.list = {{{}, 7, 3, 12000, 2, 15}}});
    EXPECT_TRUE(FileUtils::GetLevelCompletionList().list.empty());
    EXPECT_EQ(errors, 0);
}

} // namespace
