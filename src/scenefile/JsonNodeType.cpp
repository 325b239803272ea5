/*
 * Finds a node kind by searching a fixed table for the class name, in the column of the file's
 * generation.
 */
#include "scenefile/JsonNodeType.h"

namespace glim {
namespace {

// Pairs the names that the two generations use for one kind. A kind with several names in a
// generation has several rows, as Layer and Sprite do.
struct KindRow {
    JsonNodeType type;
    std::string_view firstGeneration;
    std::string_view secondGeneration;
};

constexpr KindRow kKinds[] = {
    {JsonNodeType::Layer, "Panel", "PanelObjectData"},
    {JsonNodeType::Layer, "", "LayerObjectData"},
    {JsonNodeType::Layer, "", "SingleNodeObjectData"},
    {JsonNodeType::Sprite, "ImageView", "SpriteObjectData"},
    {JsonNodeType::Sprite, "", "TQSpriteObjectData"},
    {JsonNodeType::Button, "Button", "ButtonObjectData"},
    {JsonNodeType::Label, "Label", "TextObjectData"},
    {JsonNodeType::Skeleton, "TQSkeletonView", "TQSkeletonObjectData"},
    {JsonNodeType::BitmapLabel, "LabelBMFont", "TextBMFontObjectData"},
    {JsonNodeType::ScrollView, "ScrollView", "ScrollViewObjectData"},
    {JsonNodeType::ListView, "ListView", "ListViewObjectData"},
    {JsonNodeType::PageView, "PageView", "PageViewObjectData"},
    {JsonNodeType::ImageView, "", "ImageViewObjectData"},
    {JsonNodeType::Particle, "", "ParticleObjectData"},
    {JsonNodeType::NestedLayout, "", "ProjectNodeObjectData"},
    {JsonNodeType::TileMap, "", "GameMapObjectData"},
};

}  // namespace

JsonNodeType jsonNodeTypeOf(std::string_view className, LayoutGeneration generation) {
    // Answered before the search, so that an empty name cannot match a row.
    if (className.empty()) return JsonNodeType::Unknown;
    for (const KindRow& row : kKinds) {
        // Only one column is read, so a name counts in its own generation alone: Panel is a Layer
        // in the first and Unknown in the second.
        if (className == (generation == LayoutGeneration::First ? row.firstGeneration : row.secondGeneration)) {
            return row.type;
        }
    }
    return JsonNodeType::Unknown;
}

}  // namespace glim
