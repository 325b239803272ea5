#pragma once

#include <string>
#include <vector>

#include "bridge/Geometry.h"

/// Everything that points out of the game: links, mail, sharing, the app store, the maker's other games, analytics.
namespace glim::QFUtils {

void openURL(const std::string& url, bool flag);
void sendEMail(const std::string& recipient, const std::string& subject, const std::string& body,
               const std::string& attachment);
void facebookUploadPhoto(const std::string& image, const std::string& caption, const std::string& appId);
void sharePhoto(const std::string& image, const std::string& caption, const std::string& appId);
void richSharePhoto(const std::string& image, const std::string& caption, int x, int y);

/// The store and the channel are asked for until the Java side has named them.
std::string getPlatformStoreName();
std::string getPomsaChannel();
/// `base` with the suffix of the channel, if that has one.
std::string getFullPackageName(const std::string& base);
/// The game's own page in the channel's store.
std::string getStoreLink();

void callRating(bool prompt, const std::string& appId, const std::string& text, const std::string& link, bool flag);
void checkRatingOnStartup(const std::string& appId, const std::string& text, const std::string& link, bool flag);
void promptForRating(const std::string& appId, const std::string& text, const std::string& link, bool flag);
void firstTimeRating(const std::string& appId, const std::string& text, const std::string& link);
void setRateClickCallbackEnabled(bool enabled);

bool isMoreGameEnabled();
/// Ends the app when `start` has not run yet.
void updateMoreGameData(const std::string& info, bool flag, const std::string& appId);
/// In design points; a negative `x` or `y` is passed on as it is.
void showMoreGameButton(int x, int y, int width, int height, const std::string& text1, const std::string& text2,
                        QFAlignment alignment, char style);
/// Each alignment is 1 or 2.
void showMoreGameButtonNew(int x, int y, int hAlign, int vAlign, bool flag);
void hideMoreGameButton();
void setMoreGameFolder(const std::string& folder);
void showMoreGameDialog(const std::string& appId, const std::string& link);
void setMoreGameDialogClickCallbackEnabled(bool enabled);
/// From now on the Java side reports its dialog, which raises `kMoreGameEvent`.
void setMoreGameEventCallbackEnabled();

void showFeedList(float x, float y, float width, float height);
void hideFeedList();

void umengEvent(const std::string& name, const std::vector<std::string>& values = {});
void umengEvent0(const std::string& name);
void umengEvent1(const std::string& name, const std::string& value);

}  // namespace glim::QFUtils
