/*
 * Shows a picture, a sentence and a button that closes the dialog, with the first two chosen by
 * the tutorial type of the current level. Layout asks for the type once and uses it for both, so
 * they cannot disagree.
 */
#include "level/tutorials/LevelTutorialDialog.h"

#include "core/kit/Kit.h"
#include "core/text/Translation.h"
#include "level/LevelManager.h"

namespace {

TranslationId SentenceOf(LevelTutorialType type)
{
    using enum LevelTutorialType;
    using enum TranslationId;
    // Built once, at the first call. Two types may share a sentence, as both egg racks do.
    static const std::map<LevelTutorialType, TranslationId> sentences{
        {LEVEL1, TUT_BLOCKS},
        {LEVEL2, TUT_ROCKET},
        {LEVEL3, TUT_BARREL},
        {LEVEL4, TUT_STAR},
        {LEVEL5, TUT_STAR_ROCKETS},
        {BEACHBALL, TUT_BEACHBALL},
        {BIRD, TUT_BIRD},
        {ORANGE_CAGE, TUT_BUBBLE},
        {BOX_NORMAL, TUT_BOX},
        {CAULDRON, TUT_CAULDRON},
        {BOX_LOCKED, TUT_CHAINS},
        {QUICKSAND, TUT_QUICKSAND},
        {EGG, TUT_EGG},
        {TREE_COLOR, TUT_COLOR_TREE},
        {BOX_COLOR, TUT_COLOR_BOX},
        {PIG, TUT_PIGGY_BANK},
        {CUP_RACK, TUT_CUP_BOOTH},
        {ICE_CUBE, TUT_ICE_CUBE},
        {EGG_RACK, TUT_EGG_BOOTH},
        {CLOCK, TUT_CLOCK},
        {LIGHTBULB, TUT_LIGHTBULB},
        {SLIME, TUT_SLIME},
        {TV, TUT_TV},
        {ICE_BOX, TUT_ICE_BOX},
        {EGG_RACK_SINGLE_COLOR, TUT_EGG_BOOTH},
    };
    // A type without a row makes at() throw std::out_of_range, so a new tutorial type needs its
    // row before a level uses it.
    return sentences.at(type);
}

} // namespace

ui::Element LevelTutorialDialog::Layout()
{
    const LevelTutorialType type = LevelManager::GetLevelTutorialLevelType();
    return Speech({
                      ui::Picture(fmt::format("tutorials/{}", NameOf(type))).Width(840),
                      kit::Paragraph(Translation::Get(SentenceOf(type)), 56).WithMarkup(Markup::Rich),
                      ContinueButton().OnClick(this, [this] { Hide(); }),
                  })
        .At(0, -80);
}
