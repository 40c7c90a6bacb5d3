/*
 * Shows a line of text with emoji keys in a sheet that slides up from below. `Open` fills and
 * focuses the field, the keys insert into it, and `Finish` delivers the text. Closing hangs on the
 * field's end of editing alone, so cancelling takes the same path but raises no `onDone`.
 */
#include "core/kit/LineEntry.h"

#include "core/kit/Kit.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Camera.h"
#include "engine/ui/TextField.h"

#include <fmt/format.h>

namespace kit {
namespace {

constexpr int KEYS_IN_A_ROW = 8;
constexpr float RIM = 8;

} // namespace

ui::Element LineEntry::Element(int limit, std::u32string_view emoji)
{
    return ui::Stack()
        .Name("Keyboard")
        .Size(Camera::CANVAS_WIDTH, HEIGHT)
        .Collapsed()
        .With<LineEntry>(limit, std::u32string(emoji));
}

void LineEntry::Open(std::string_view text)
{
    SetActive(true);
    field->SetText(text);
    field->Focus();
    // A tween left from an earlier opening would fight the new slide, so it is ended before the
    // sheet is put one height below its place.
    KillTweens(sheet);
    sheet->SetAnchoredPosition({0, -HEIGHT});
    Animate(sheet).AnchoredMoveY(0, 0.15);
}

void LineEntry::Build()
{
    const ui::Element line = ui::Row({
        Field("", limit).Name("Line").Bind(field),
        TileButton("icons/send", Tone::Green, 124).Name("Send").OnClick(this, &LineEntry::Finish),
    });
    const Elements keys = ui::Repeat(static_cast<int>(emoji.size()), [this](int index) { return Key(index); });
    const ui::Element rim = ui::Stack().Background(Image::Solid(), ShadesOf(Tone::Purple).body).FillWidth().Height(RIM);
    ui::Mount(GetNode(), ui::Column({line.FillWidth().Gap(16), ui::Grid(KEYS_IN_A_ROW, keys).Gap(10)})
                             .Background(Image::Solid(), INK)
                             .CatchTaps()
                             .Add(rim.Dock(ui::Anchor::Top))
                             .Fill()
                             .Padding(24, 0)
                             .Gap(16)
                             .Bind(sheet));

    // The emoji and send keys lie outside the field but within this node, and have to work while
    // the field is being edited.
    field->SetCompanions(GetNode());
    field->SetPictures(emoji);
    field->onSubmitted.Subscribe(this, &LineEntry::Finish);
    field->onEditingEnded.Subscribe(this, [this] { SetActive(false); });
}

// One key stands for one code point: index 2 shows "emoji/2", is named "Emoji2" and inserts the
// third code point of `emoji` as UTF-8.
ui::Element LineEntry::Key(int index)
{
    return TileButton(fmt::format("emoji/{}", index), Tone::Purple, 120)
        .Name(fmt::format("Emoji{}", index))
        .OnClick(this, [this, index] { field->Insert(utf8::Encode(emoji.substr(index, 1))); });
}

void LineEntry::Finish()
{
    // Ending the edit first closes the keyboard before `onDone` is raised; in the other order, a
    // subscriber that opens it again would see it closed at once.
    field->Blur();
    onDone.Raise(field->GetText());
}

} // namespace kit
