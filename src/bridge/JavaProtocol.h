#pragma once

/// The numbers that the library and the app's Java side agree on.
namespace glim {

namespace JavaAction {
enum : int {
    kOpenUrl = 1,
    kSendEmail = 2,
    kAskYesNo = 3,
    kAlbumFolder = 5,
    kShowMessage = 7,
    kSharePhoto = 8,
    kSceneLoading = 14,
    kAskToQuit = 16,
    kRegisterAlbumPhoto = 17,
    kFeedbackSubject = 18,
    kShowMoreGameButton = 19,
    kHideMoreGameButton = 20,
    kUpdateMoreGameData = 21,
    kCheckRating = 22,
    kPromptForRating = 23,
    kSetMoreGameFolder = 24,
    kShowMoreGameDialog = 25,
    kAskThreeButtons = 27,
    kListFolder = 28,
    kShowAwardDialog = 29,
    kPickPhoto = 30,
    kBackPressed = 32,
    kDeviceType = 33,
    kAlbumPhotoSaved = 34,
    kTemporaryFolder = 40,
    kAnalyticsEvent = 43,
    kStartRecording = 45,
    kStopRecording = 46,
    kPlayRecording = 47,
    kStopPlayingRecording = 48,
    kClearNotifications = 49,
    kAddNotification = 50,
    kShowForParents = 63,
    kNetworkAvailable = 64,
    kStoreName = 78,
    kMoreGameEnabled = 79,
    kSystemUptime = 80,
    kReportMoreGameClicks = 83,
    kReportRateClicks = 86,
    kReportMoreGameEvents = 89,
    kPlayVideo = 90,
    kWifiAvailable = 104,
    kOsFullName = 106,
    kAnalyticsDeviceType = 107,
    kShowVerification = 108,
    kLocalizedString = 114,
    kShowSignInButton = 115,
    kHideSignInButton = 116,
    kVibrate = 117,
    kFirstTimeRating = 124,
    kChannelName = 126,
    kImpactFeedback = 133,
    kShowFeedList = 139,
    kHideFeedList = 140,
    kHasPermission = 6000,
    kRequestPermission = 6001,
    kOppoMoreGames = 7000,
};
}  // namespace JavaAction

namespace AnswerType {
enum : int {
    /// Any type that is not listed below goes to the stored callback; hosts use this one.
    kOrdinary = 0,
    kQuit = 16,
    /// The data is an event's name, a comma and its value.
    kNamedEvent = 56,
    kMoreGameShown = 68,
    kMoreGameClosed = 69,
    kMoreGameSelected = 70,
    kGameRegainedFocus = 76,
    kPauseGameSound = 94,
    kResumeGameSound = 95,
    kFeedListShown = 141,
    kFeedListHidden = 142,
    kPermissionResult = 6002,
};
}  // namespace AnswerType

/// The tag of the bridge's lines in the log.
constexpr const char* kLogTag = "QFUtils";

/// An answer with this code only purges the unused textures, whatever its type.
constexpr int kLowMemoryCode = 15;

/// Custom events raised for the Java side. The first carries a `std::string` ("show", "close" or "selected"); the
/// others, like named events, carry a `Value` holding a text.
constexpr const char* kMoreGameEvent = "tqMoreGameEvent";
constexpr const char* kFeedListShowEvent = "tqFeedListShowNotif";
constexpr const char* kFeedListHideEvent = "tqFeedListHideNotif";
constexpr const char* kPermissionEvent = "tqAndroidPermissionNotif";

}  // namespace glim
