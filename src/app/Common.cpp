/*
 * Keeps one table that ties scene numbers to names and sound groups, and answers lookups in both
 * directions from it. Preloading and name conversion go through the same search, so a scene's row
 * decides how it sounds and what it is called. Beside this stand scale and aspect measures of the
 * screen and short ways to the sound service and the Java side.
 */
#include "app/Common.h"

#include <fmt/core.h>

#include <algorithm>

#include "bridge/JavaCalls.h"
#include "bridge/Strings.h"
#include "engine/scene/Director.h"

namespace glim {
namespace {

struct Game {
    GameNumber number;
    std::string_view name;
    const char* soundGroup = nullptr;
    const char* moreSounds = nullptr;  ///< Another group, or a single id.
};

// A single id, which lets scenes outside the group P004 preload this sound without the rest of
// that group.
constexpr const char* kAnimalVoice = "P004:023";

// The number of rows must equal `kGameCount`: more rows do not compile, and fewer leave blank
// entries at the end, which would match `None` and an empty name.
constexpr Game kGames[kGameCount] = {
    {GameNumber::P001Dress, "P001Dress", "P001"},
    {GameNumber::P002FlowerBag, "P002FlowerBag", "P002"},
    {GameNumber::P002Select, "P002Select", "P002"},
    {GameNumber::P002_Show, "P002_Show", "P002"},
    {GameNumber::P003Wings, "P003Wings", "P003"},
    {GameNumber::P003WingsShow, "P003WingsShow", "P003"},
    {GameNumber::P004Eliminate, "P004Eliminate", "P004"},
    {GameNumber::P005TakePhoto, "P005TakePhoto", "P005", kAnimalVoice},
    {GameNumber::P005TakePhoto02, "P005TakePhoto02", "P005", kAnimalVoice},
    {GameNumber::P006Spring, "P006Spring", "P006"},
    {GameNumber::P007FruitPie, "P007FruitPie", "P007", kAnimalVoice},
    {GameNumber::P007FruitPie02, "P007FruitPie02", "P007", kAnimalVoice},
    {GameNumber::P007FruitPie03, "P007FruitPie03", "P007", kAnimalVoice},
    {GameNumber::P008HitFlower, "P008HitFlower", "P008"},
    {GameNumber::P008HitFlower02, "P008HitFlower02", "P008"},
    {GameNumber::P008HitFlower03, "P008HitFlower03", "P008"},
    {GameNumber::P009HamsterSpy, "P009HamsterSpy", "P009"},
    {GameNumber::P010Butterfly, "P010Butterfly", "P010"},
    {GameNumber::P010Butterfly02, "P010Butterfly02", "P010"},
    {GameNumber::P010Butterfly03, "P010Butterfly03", "P010"},
    {GameNumber::P011Album, "P011Album", "P011"},
    {GameNumber::P012Main, "P012Main", "P012", "Home"},
    {GameNumber::P013Welcome, "P013Welcome"},
};

// Slightly above 16:9, which is about 1.778, and above the design size, 1363 / 768 or about 1.775,
// so neither counts as wide.
constexpr float kWidestOrdinaryAspect = 1.7847396f;

// Searches by whichever member `field` points to, so that numbers and names share one search. Null
// when no row matches.
template <class Field>
const Game* findGame(Field Game::*field, Field value) {
    const Game* game = std::ranges::find(kGames, value, field);
    return game == std::end(kGames) ? nullptr : game;
}

// An empty design size gives 1 instead of a division by it. A visible width of 2726 over a design
// width of 1363 gives 2.
float scaleOf(float Size::*extent) {
    const Size design = director().getDesignSize();
    return design.isEmpty() ? 1 : visibleSize().*extent / design.*extent;
}

}  // namespace

float TO_SCALE_WIDTH() {
    return scaleOf(&Size::width);
}

float TO_SCALE_HEIGHT() {
    return scaleOf(&Size::height);
}

TQAudioControllerT& Common::sound() {
    return service<TQAudioControllerT>();
}

void Common::loadCommonEffect() {
    sound().preload("Common");
}

void Common::loadSceneEffects(GameNumber number) {
    loadCommonEffect();
    const Game* game = findGame(&Game::number, number);
    if (!game) return;
    // For `P012Main` this preloads "P012" and then "Home"; `P013Welcome` has neither and keeps to
    // the common sounds.
    for (const char* sounds : {game->soundGroup, game->moreSounds}) {
        if (sounds) sound().preload(sounds);
    }
}

std::string Common::getGameName(GameNumber number) {
    const Game* game = findGame(&Game::number, number);
    // A number without a row, such as 42, becomes "P042".
    return game ? std::string(game->name) : fmt::format("P{:03}", toInt(number));
}

GameNumber Common::getGameNumber(std::string_view name) {
    if (const Game* game = findGame(&Game::name, name)) return game->number;
    // Only digits count: no blank, no sign.
    const std::string_view rest = name.substr(std::min<size_t>(name.size(), 1));
    // "P042" leaves "042" to be parsed, and "P12abc" leaves "12". The `min` above keeps `substr`
    // within range for an empty name, which would otherwise throw.
    const auto digits = std::ranges::find_if_not(rest, [](char c) { return c >= '0' && c <= '9'; });
    return static_cast<GameNumber>(QFUtils::parseInt(rest.substr(0, digits - rest.begin())));
}

bool Common::isWideScreenDevice() {
    const Size size = visibleSize();
    // Dividing the longer side by the shorter makes the answer the same in portrait and landscape.
    return std::max(size.width, size.height) / std::min(size.width, size.height) > kWidestOrdinaryAspect;
}

void Common::showHuaweiSignInButton() {
    QFUtils::callaction_void(JavaAction::kShowSignInButton);
}

void Common::hideHuaweiSignInButton() {
    QFUtils::callaction_void(JavaAction::kHideSignInButton);
}

}  // namespace glim
