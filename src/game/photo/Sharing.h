#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace glim {

/// The ways in which a picture leaves the game. All of them go through the Java side.
namespace Sharing {

/// The code of the question whether to enter the photo contest.
inline constexpr int kContestQuestion = 115;

/// Writes the last screen capture into the temporary folder and gives its path, or the empty text.
std::string saveCaptureForSharing();

/// Whether `path` names a picture for a request to carry. When it is empty, the request is not to be sent, and one log
/// line from `caller` says so.
bool hasAttachment(const std::string& path, std::string_view caller);

void shareOnline(const std::string& path);
void sendByEmail(const std::string& path);

/// `onAnswer` may outlive the scene that asked, so it must hold nodes weakly.
void askAboutContest(std::function<void(int code, const std::string& answer)> onAnswer);
bool isYesToContest(int code, const std::string& answer);
void enterContest(const std::string& path);

/// Whether a tap on a button that saves to the device's album counts. They all share one throttle.
bool acceptDeviceAlbumTap();
/// Saves the last screen capture.
bool saveCaptureToDeviceAlbum();

}  // namespace Sharing
}  // namespace glim
