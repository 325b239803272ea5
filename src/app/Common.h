#pragma once

#include <string>
#include <string_view>

#include "app/GameNumber.h"
#include "app/TQAudioControllerT.h"

namespace glim {

/// A custom event without payload, sent each time the app comes back from the background.
inline constexpr const char* kEnterForegroundEvent = "notify_enter_foreground";

/// The visible size over the design size.
float TO_SCALE_WIDTH();
float TO_SCALE_HEIGHT();

namespace Common {

/// The game's one sound controller: `Common::sound().play("Common:018")`.
TQAudioControllerT& sound();
/// Preloads the sound group "Common".
void loadCommonEffect();
/// Preloads the common sounds and those of the scene.
void loadSceneEffects(GameNumber number);

/// "P001Dress" and so on; for a number without a name, "P" and the number in three digits or more.
std::string getGameName(GameNumber number);
/// The inverse of `getGameName`; any other text gives the number after its first character, or `None`.
GameNumber getGameNumber(std::string_view name);

/// Whether the screen is longer than 16:9.
bool isWideScreenDevice();
void showHuaweiSignInButton();
void hideHuaweiSignInButton();

}  // namespace Common
}  // namespace glim
