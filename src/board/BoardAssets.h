#pragma once

#include "core/assets/GlobalAssets.h"
#include "core/audio/FxType.h"
#include "engine/draw/SpriteRenderer.h"

class Text;
struct TextStyle;

/// The side of a tile in world units.
float TileSize();
const Sprite& PictureOf(ObjectType type);
/// At most once a frame, however many objects ask for it.
void PlaySound(FxType sound, float volume = 1);

/// Widths are in the parent's units, and the picture keeps its proportions.
void SetSpriteAndWidth(SpriteRenderer& renderer, const Sprite& sprite, float width);
SpriteRenderer& AddPicture(Node& parent, const Sprite& sprite, float width);
/// A text inside a node that is measured in tiles. Its style is in the units of the board's pictures.
Text& AddLabel(Node& parent, const TextStyle& style, Vec2 position);
