/*
 * Draws levels as small board pictures and joins them in one PNG. Each level is played to rest on
 * its own test board, and the board's square of that screenshot is copied into the next place of
 * the sheet. Places run left to right and then down, and each is a square as wide as the screen.
 */
#include "dev/levels/ContactSheet.h"

#include "core/screen/ScreenUtils.h"
#include "support/board/TestBoard.h"

namespace {

using platform::Image;

constexpr int COLUMNS = 10;
constexpr platform::Size SCREEN = BOARD_SHOT_SCREEN;

void CopyBoard(const LevelData& level, Image& sheet, int left, int top)
{
    TestBoard board(level, {.launch = {.size = SCREEN}, .draws = true});
    board.Settle();
    CopyBoardSquare(board.Screenshot(), sheet, left, top);
}

} // namespace

void CopyBoardSquare(const Image& screen, Image& sheet, int left, int top)
{
    // The centre's share is taken from the opposite edge, and the square starts 216 rows (3/5 of
    // 360) above that centre, so 144 rows lie below it.
    const int firstRow =
        static_cast<int>(SCREEN.height * (1 - ScreenUtils::BOARD_CENTER_Y_PCT / 100)) - SCREEN.width * 3 / 5;
    constexpr std::ptrdiff_t ROW_BYTES = SCREEN.width * Image::BYTES_PER_PIXEL;
    for (int row = 0; row < SCREEN.width; ++row) {
        std::copy_n(screen.pixels.begin() + (firstRow + row) * ROW_BYTES, ROW_BYTES,
                    sheet.pixels.begin() + (std::ptrdiff_t{top + row} * sheet.width + left) * Image::BYTES_PER_PIXEL);
    }
}

void SaveContactSheet(std::span<const LevelData> levels, const std::filesystem::path& file)
{
    // Rounds up, so 11 levels take (11 + 9) / 10 = 2 rows.
    const int rows = (static_cast<int>(levels.size()) + COLUMNS - 1) / COLUMNS;
    Image sheet = Image::Filled({COLUMNS * SCREEN.width, rows * SCREEN.width}, {});
    for (int place = 0; const LevelData& level : levels) {
        // Place 13 is column 3 of row 1, so its corner is at 1080, 360.
        CopyBoard(level, sheet, place % COLUMNS * SCREEN.width, place / COLUMNS * SCREEN.width);
        ++place;
    }
    if (!platform::SavePng(sheet, file)) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}
