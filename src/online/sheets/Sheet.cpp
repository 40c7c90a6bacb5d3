/*
 * Gives the test screens their common frame: a dimmed backdrop, an entry that fades and slides,
 * the back key and a single way to close. Build mounts what the derived class returns from Layout,
 * and Update then derives the entry from the sheet's age. Close reports true just once, and
 * QuestionSheet relies on this to pass on a single answer.
 */
#include "online/sheets/Sheet.h"

#include "engine/input/Input.h"

namespace {

constexpr float ENTRY_SECONDS = 0.2f;
constexpr float ENTRY_RISE = 160;
constexpr float DIMMING = 0.88f;

} // namespace

ui::Element Sheet::Window(const std::string& title, const ui::Elements& parts)
{
    return kit::Window(kit::Ribbon(title, Tone::Blue), parts, Tone::Night)
        .Add(kit::CloseButton().OnClick(this, &Sheet::Cancel));
}

bool Sheet::Close()
{
    // The inactive node marks a closed sheet, so a second tap gets false.
    if (!GetNode().IsActiveSelf()) {
        return false;
    }
    SetActive(false);
    GetNode().Destroy();
    return true;
}

void Sheet::Build()
{
    GetNode().Stretch();
    GetNode().alpha = 0;
    // Mounted before the content, so it lies beneath it and catches the taps that miss the window.
    ui::Mount(GetNode(), ui::Stack().Fill().Background(Sprite::Flat(), kit::DUSK).Alpha(DIMMING).CatchTaps());
    content = ui::Mount(GetNode(), ui::Stack({Layout()}).Fill());
}

void Sheet::Update()
{
    const float entry = std::min(static_cast<float>(Age()) / ENTRY_SECONDS, 1.0f);
    GetNode().alpha = entry;
    // The offset shrinks with the square of the time left: half way through the entry it is -160 *
    // 0.5 * 0.5 = -40, and at the end it is 0.
    content->SetAnchoredPosition({0, -ENTRY_RISE * (1 - entry) * (1 - entry)});
    if (Input::TakeKey(platform::Key::Escape)) {
        Cancel();
    }
}

void QuestionSheet::Answer(bool yes)
{
    if (Close()) {
        // Runs after closing, so a callback that opens another sheet does not find this one still
        // active.
        onAnswer(yes);
    }
}

ui::Element QuestionSheet::Choices(const std::string& yes)
{
    return ui::Row({
                       kit::Button("Cancel", Tone::Red).OnClick(this, [this] { Answer(false); }),
                       kit::Button(yes).OnClick(this, [this] { Answer(true); }),
                   })
        .Gap(30);
}
