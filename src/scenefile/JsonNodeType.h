#pragma once

#include <string_view>

namespace glim {

/// The kinds of node that a layout file can ask for.
enum class JsonNodeType {
    Unknown,
    Layer,
    Sprite,
    Button,
    Label,
    Skeleton,
    BitmapLabel,
    ScrollView,
    ListView,
    PageView,
    ImageView,
    Particle,
    NestedLayout,
    TileMap,
};

enum class LayoutGeneration { First, Second };

/// The kind that a file of that generation means by a class name, compared exactly.
JsonNodeType jsonNodeTypeOf(std::string_view className, LayoutGeneration generation);

constexpr bool isScrollType(JsonNodeType type) {
    return type == JsonNodeType::ScrollView || type == JsonNodeType::ListView || type == JsonNodeType::PageView;
}

/// These kinds cannot exist before their options are known: they need a file or a direction.
constexpr bool isMadeFromOptions(JsonNodeType type) {
    return isScrollType(type) || type == JsonNodeType::Skeleton || type == JsonNodeType::Particle ||
           type == JsonNodeType::TileMap;
}

}  // namespace glim
