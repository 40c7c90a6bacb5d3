/*
 * Small helpers through which board code gets its tile size, pictures, sounds and labels. Sizes
 * are worked out here, so callers give a width and need not know a sprite's own measurements.
 */
#include "board/BoardAssets.h"

#include "core/audio/AudioManager.h"
#include "core/screen/ScreenUtils.h"
#include "engine/text/Text.h"

float TileSize()
{
    return ScreenUtils::BlockSize();
}

const Sprite& PictureOf(ObjectType type)
{
    return GlobalAssets::GetSpriteByObjectType(type);
}

void PlaySound(FxType sound, float volume)
{
    AudioManager::Instance->Play(sound, FxPlayMode::FRAME, volume);
}

// The sprite is set first because NaturalSize depends on it. A picture 2 units wide that should be
// 0.5 wide gets a scale of 0.25.
void SetSpriteAndWidth(SpriteRenderer& renderer, const Sprite& sprite, float width)
{
    renderer.sprite = sprite;
    renderer.GetNode().SetScale(width / renderer.NaturalSize().x);
}

SpriteRenderer& AddPicture(Node& parent, const Sprite& sprite, float width)
{
    auto& renderer = parent.AddChild("Picture").Add<SpriteRenderer>();
    SetSpriteAndWidth(renderer, sprite, width);
    return renderer;
}

Text& AddLabel(Node& parent, const TextStyle& style, Vec2 position)
{
    Node& node = parent.AddChild("Label");
    node.SetScale(1 / SpriteRenderer::UNITS_PER_WORLD_UNIT);
    node.SetLocalPosition(position);
    return node.Add<Text>("", style);
}
