/*
 * Builds the rows of the characters from two levels of constants. A kind holds the animations and
 * the bubble that several characters share, and a character adds its own skeleton, bounds, name
 * plate and skin. Filling flattens each such pair into one row and completes the paths, so a
 * change to a kind reaches all the characters that refer to it.
 */
#include "config/ModelConfig.h"

#include <fmt/core.h>

namespace glim {
namespace {

// The zeros and the empty position are what a kind without a bubble passes on, as the guests and
// the finale animals do.
struct Bubble {
    float scale = 0;
    std::string_view position = {};
    float showTime = 0;
    float interval = 0;
};

/// How the characters of one kind behave.
struct Kind {
    bool animal = false;
    // The defaults let a kind name only what differs: the match animals replace `start` with
    // "aniWalk" and keep "aniIdle" as their idle animation.
    std::string_view idle = "aniIdle";
    std::string_view start = "aniIdle";
    Bubble bubble = {};
    std::string_view onItsOwn;
    std::string_view onTap;
};

// Lies above the limit of 100 from which `bubbleShowTime` means that the bubble stays until it is
// ended.
constexpr float kStaysUp = 101;
constexpr Bubble kHeroineBubble = {0.4f, "{94, 666}", kStaysUp, 8};
constexpr Bubble kAnimalBubble = {0.7f, "{80,150}", kStaysUp, 8};
constexpr std::string_view kHeroineGestures = "aniHair#aniLookdown#aniLookup#aniNod#aniSalute#aniSmile#aniWow";

// clang-format off
constexpr Kind kHeroine = {.bubble = kHeroineBubble, .onItsOwn = kHeroineGestures, .onTap = kHeroineGestures};
constexpr Kind kGuest = {.onItsOwn = "aniNod#aniSalute#aniSmile", .onTap = "aniClick#aniNod#aniSalute#aniSmile"};
constexpr Kind kFinaleAnimal =
    {.animal = true, .idle = "aniIdle02", .start = "aniIdle02", .onItsOwn = "aniHappy02", .onTap = "aniHappy02"};
constexpr Kind kMatchAnimal =
    {.animal = true, .start = "aniWalk", .bubble = kAnimalBubble, .onItsOwn = "aniHappy", .onTap = "aniHappy#aniClick"};
// Differs from `kMatchAnimal` only in the tap, which leaves out "aniClick".
constexpr Kind kChicken =
    {.animal = true, .start = "aniWalk", .bubble = kAnimalBubble, .onItsOwn = "aniHappy", .onTap = "aniHappy"};
// clang-format on

struct Character {
    std::string_view key;
    // A reference, so the kind must live as long as the table; the constants above do.
    const Kind& kind;
    std::string_view skeleton;
    std::string_view bounds;
    std::string_view namePlate = {};
    // Tells apart characters that share a skeleton: "fguest_a" and "fguest_b" both use
    // "p001/fguest" and differ in skin and name plate.
    std::string_view skin = {};
};

constexpr std::string_view kPersonBounds = "-140,-50,180,730";

constexpr Character kCharacters[] = {
    {"yonna", kHeroine, "p001/yonna", kPersonBounds, "yonna"},
    {"c_cat", kFinaleAnimal, "common/cat/cat", "-120,-24,90, 180"},
    {"c_mouse", kFinaleAnimal, "common/mouse/mouse", "-120,-24,90, 180"},
    {"c_owl", kFinaleAnimal, "common/owl/owl", "-120,-24,90, 180"},
    {"c_rabbit01", kFinaleAnimal, "common/rabbit01/rabbit01", "-120,-24,90, 180"},
    {"c_rabbit02", kFinaleAnimal, "common/rabbit02/rabbit02", "-120,-24,90,180"},
    {"c_squirrel", kFinaleAnimal, "common/squirrel/squirrel", "-120,-24,90,180"},
    {"chicken", kChicken, "p004/animal/chicken/chicken", "-120,-24,90,130"},
    {"fatcat", kMatchAnimal, "p004/animal/fatcat/fatcat", "-120,-24,90,130"},
    {"cat", kMatchAnimal, "p004/animal/cat/cat", "-120,-24,90,130"},
    {"fatrabbit", kMatchAnimal, "p004/animal/fatrabbit/fatrabbit", "-120,-24,90,130"},
    {"littleblue", kMatchAnimal, "p004/animal/littleblue/littleblue", "-120,-24,90,130"},
    {"sheep", kMatchAnimal, "p004/animal/sheep/sheep", "-120,-24,90,130"},
    {"fguest_a", kGuest, "p001/fguest", kPersonBounds, "fguesta", "fguesta"},
    {"fguest_b", kGuest, "p001/fguest", kPersonBounds, "fguestb", "fguestb"},
    {"fguest_c", kGuest, "p001/fguest", kPersonBounds, "fguestc", "fguestc"},
    {"mguest_a", kGuest, "mguest/mguest", kPersonBounds, "mguesta", "mguesta"},
    {"mguest_b", kGuest, "mguest/mguest", kPersonBounds, "mguestb", "mguestb"},
    {"mirel", kGuest, "mirel/mirel", kPersonBounds, "Mirel"},
};

ModelConfig toRow(const Character& character) {
    const Kind& kind = character.kind;
    ModelConfig row;
    row.key = character.key;
    row.animal = kind.animal;
    // Without the test, a character that has no name plate would get the path
    // "game/01_common/ui/.png" instead of an empty one. "Mirel" gives
    // "game/01_common/ui/Mirel.png".
    if (!character.namePlate.empty()) row.nameImage = fmt::format("game/01_common/ui/{}.png", character.namePlate);
    // "p001/yonna" becomes "game/skeleton/p001/yonna".
    row.skeleton = fmt::format("game/skeleton/{}", character.skeleton);
    row.skin = character.skin;
    row.idleAnimation = kind.idle;
    row.startAnimation = kind.start;
    row.bubbleScale = kind.bubble.scale;
    row.bubblePosition = kind.bubble.position;
    row.bubbleShowTime = kind.bubble.showTime;
    row.bubbleInterval = kind.bubble.interval;
    row.autoAnimations = kind.onItsOwn;
    row.clickAnimations = kind.onTap;
    row.bounds = character.bounds;
    return row;
}

void fill(ConfigDataTemplate<ModelConfig>& table) {
    // The table sorts its rows by key, so the order of the list has no effect. Of two characters
    // with the same key, only the first would be kept.
    for (const Character& character : kCharacters) table.insert(toRow(character));
}

}  // namespace

void ModelConfig::InitData() {
    ConfigDataTemplate<ModelConfig>::makeCurrent(fill);
}

}  // namespace glim
