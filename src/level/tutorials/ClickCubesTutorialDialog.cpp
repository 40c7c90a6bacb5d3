/*
 * Teaches the first tap by laying an empty tap area over two cubes of the board, with a speech
 * panel and an arrow. The cubes are lifted when the dialog comes in and put back when it hides. A
 * tap on the area hides the dialog and hands the click on to the board.
 */
#include "level/tutorials/ClickCubesTutorialDialog.h"

#include "board/GameBoard.h"
#include "board/objects/BoardObject.h"
#include "core/kit/Kit.h"
#include "core/screen/ScreenUtils.h"
#include "core/text/Translation.h"
#include "engine/scene/Camera.h"

namespace {

std::array<BoardTile*, 2> Pair()
{
    GameBoard& board = *GameBoard::Instance;
    return {&board.TileAt(5, 5), &board.TileAt(5, 6)};
}

void ForEachCube(void (BoardObject::*action)())
{
    for (const BoardTile* tile : Pair()) {
        // A tile may hold no object, and is then passed over.
        if (BoardObject* cube = tile->GetBoardObject()) {
            (cube->*action)();
        }
    }
}

} // namespace

ui::Element ClickCubesTutorialDialog::Layout()
{
    // Dividing by the canvas scale turns a block's size into canvas units. The area of 1.3 by 2.3
    // cells below then covers two stacked cubes with 0.15 of a cell to spare on each side.
    const float cell = ScreenUtils::BlockSize() / Camera::CanvasScale();
    return ui::Stack({
                         Speech({kit::Paragraph(Translation::Get(TranslationId::CLICK_2_TO_COLLECT), 60)
                                     .WithMarkup(Markup::Rich)})
                             .Pin({0.5f, 0.74f}),
                         ui::Stack()
                             .Name("Cubes")
                             .Size(cell * 1.3f, cell * 2.3f)
                             .OnClick(this, &ClickCubesTutorialDialog::Clicked)
                             .Bind(target),
                         Arrow().Bind(arrow),
                     })
        .Fill();
}

void ClickCubesTutorialDialog::InAnimationStarted()
{
    TutorialDialog::InAnimationStarted();
    ForEachCube(&BoardObject::BringSortingToFront);
    const auto [upper, lower] = Pair();
    target->SetPosition((upper->position + lower->position) * 0.5f);
    // Must follow the line above, because the arrow is placed from the area's new bounds.
    PointFromAbove(*arrow, *target);
}

void ClickCubesTutorialDialog::OnHide()
{
    ForEachCube(&BoardObject::BringSortingToNormal);
}

void ClickCubesTutorialDialog::Clicked()
{
    Hide();
    GameBoard::Instance->ClickCubeTutorial();
}
