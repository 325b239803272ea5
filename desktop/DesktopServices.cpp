/*
 * Answers the game's calls to its Java side with what a desktop has: message boxes, a photo
 * chooser, folders and fixed strings. Calls that return a string are answered on the spot.
 * Questions to the player only join a queue or open the chooser; serve() later shows one box or
 * polls the chooser, and the reply goes back through QFUtils with the `arg` of the request. The
 * host must therefore keep calling serve(), or such questions stay open.
 */
#include "DesktopServices.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "UserFolders.h"
#include "bridge/JavaProtocol.h"
#include "bridge/Product.h"
#include "bridge/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Language.h"

namespace glim {
namespace {

// An index into a box's buttons, so the quit and the yes/no boxes must list the consenting button
// first.
constexpr int kYesButton = 0;

std::string worded(const std::string& english, const std::string& chinese) {
    return getDeviceLanguage() == Language::Chinese ? chinese : english;
}

// An `arg` equal to kLowMemoryCode goes out as 0, others unchanged. The answer to the quit box
// does not pass through here, as it needs a type of its own.
void answer(int arg, const std::string& data) {
    QFUtils::receiveAnswer(arg == kLowMemoryCode ? 0 : arg, data, AnswerType::kOrdinary);
}

/// `data` is a text, or a title, a '|' and a text.
MessageBox boxOf(const std::string& data, std::vector<std::string> buttons) {
    // Only the first '|' splits. Later ones stay in the text, where askWithButtons() looks for its
    // labels. An empty title gives way to the product's name.
    const size_t bar = data.find('|');
    if (bar == std::string::npos) return {product::kName, data, std::move(buttons)};
    return {bar == 0 ? product::kName : data.substr(0, bar), data.substr(bar + 1), std::move(buttons)};
}

std::string albumFolder() {
    const std::string folder = userPicturesFolder();
    return FileSystem::createFolder(folder) ? folder : "";
}

/// Answers "folder|ending" with each matching name and a '|'.
std::string listFolder(const std::string& request) {
    // The last '|' splits, so the folder's path may itself hold one. For "/p|.jpg", a folder with
    // a.jpg and b.png gives "a.jpg|".
    const size_t bar = request.rfind('|');
    const std::string ending = request.substr(bar + 1);
    std::string list;
    for (const auto& name : FileSystem::listFiles(request.substr(0, bar)).value_or(std::vector<std::string>()))
        if (!name.starts_with('.') && name.ends_with(ending)) list += name + '|';
    return list;
}

}  // namespace

DesktopServices::DesktopServices(ShowBox showBox) : m_showBox(std::move(showBox)) {
    QFUtils::setJavaHost(this);
}

// The host is cleared first, so that the bridge is not left with a pointer to a dying object.
// Given an error code, remove_all does not throw file errors out of the destructor.
DesktopServices::~DesktopServices() {
    QFUtils::setJavaHost(nullptr);
    std::error_code ignored;
    if (!m_temporaryFolder.empty()) std::filesystem::remove_all(m_temporaryFolder, ignored);
}

void DesktopServices::serve() {
    if (const auto photo = m_chooser ? m_chooser->poll() : std::nullopt) {
        // Closed before the answer goes out, so that a pickPhoto() called in response would open a
        // new chooser and not meet the finished one.
        m_chooser.reset();
        answer(m_chooserArg, *photo);
    }
    if (m_prompts.empty()) return;

    // Moved out of the queue before the box is shown, so that it stays valid if its callback
    // queues another prompt.
    const Prompt prompt = std::move(m_prompts.front());
    m_prompts.pop_front();
    const int button = m_showBox(prompt.box);
    if (prompt.onClosed) prompt.onClosed(button);
}

void DesktopServices::actionVoid(int action, const std::string& /*data*/) {
    switch (action) {
        case JavaAction::kAskToQuit: askToQuit(); break;
        case JavaAction::kSendEmail: tellOfNoService("sending mail", "发送邮件"); break;
        case JavaAction::kSharePhoto: tellOfNoService("sharing pictures", "分享照片"); break;
        case JavaAction::kPromptForRating: tellOfNoService("rating games", "评分"); break;
        case JavaAction::kShowMoreGameDialog: tellOfNoService("finding more games", "查找更多游戏"); break;
        case JavaAction::kOpenUrl:
        case JavaAction::kShowForParents: tellOfNoService("opening web pages", "打开网页"); break;
        default: break;  // The game sent it by itself, and the player need not know.
    }
}

void DesktopServices::actionVoidCallback(int action, int arg, const std::string& data) {
    switch (action) {
        case JavaAction::kShowMessage: tell(data); break;
        case JavaAction::kAskYesNo: askYesNo(arg, data); break;
        case JavaAction::kAskThreeButtons: askWithButtons(arg, data); break;
        case JavaAction::kPickPhoto: pickPhoto(arg); break;
        default: answer(arg, ""); break;  // A video or a recording is over at once, so that nothing waits for it.
    }
}

std::string DesktopServices::actionRetString(int action, const std::string& data) {
    switch (action) {
        case JavaAction::kAlbumFolder: return albumFolder();
        case JavaAction::kTemporaryFolder: return temporaryFolder();
        case JavaAction::kListFolder: return listFolder(data);
        case JavaAction::kFeedbackSubject: return product::kVersion;
        case JavaAction::kDeviceType: return "Desktop";
        case JavaAction::kStoreName:
        case JavaAction::kChannelName: return "DESKTOP";
        case JavaAction::kLocalizedString: return data;
        case JavaAction::kHasPermission: return "Y";
        default: return "";
    }
}

void DesktopServices::tell(const std::string& text) {
    m_prompts.push_back({boxOf(text, {worded("OK", "好的")}), nullptr});
}

void DesktopServices::tellOfNoService(const char* english, const char* chinese) {
    tell(worded(fmt::format("This device has no service for {}.", english),
                fmt::format("这台设备没有{}的服务。", chinese)));
}

// Only the first button sends an answer. Staying or dismissing the box sends none.
void DesktopServices::askToQuit() {
    const auto quitOnYes = [](int button) {
        if (button == kYesButton) QFUtils::receiveAnswer(0, "", AnswerType::kQuit);
    };
    const std::string question = worded("Do you want to leave the game?", "要退出游戏吗？");
    m_prompts.push_back({boxOf(question, {worded("Leave", "退出"), worded("Keep playing", "继续玩")}), quitOnYes});
}

// A dismissed box gives -1, which is not kYesButton and so answers "N".
void DesktopServices::askYesNo(int arg, const std::string& data) {
    m_prompts.push_back({boxOf(data, {worded("Yes", "好"), worded("No", "不要")}),
                         [arg](int button) { answer(arg, button == kYesButton ? "Y" : "N"); }});
}

/// `data` holds the title, the text and up to three labels. The answer is the button's number, from 1; 0 for none.
void DesktopServices::askWithButtons(int arg, const std::string& data) {
    // For "T|Hi|A|B", boxOf() leaves "Hi|A|B" as the text, which becomes "Hi" with the buttons A
    // and B. Without labels, the single OK stays.
    MessageBox box = boxOf(data, {worded("OK", "好的")});
    if (const size_t bar = box.text.find('|'); bar != std::string::npos) {
        box.buttons = QFUtils::split(box.text.substr(bar + 1), "|");
        box.text.erase(bar);
    }
    m_prompts.push_back({std::move(box), [arg](int button) { answer(arg, std::to_string(button + 1)); }});
}

// While a chooser is open, a further request opens no second one. It only changes the `arg` that
// the chosen photo is answered with.
void DesktopServices::pickPhoto(int arg) {
    m_chooserArg = arg;
    if (!m_chooser) m_chooser.emplace(userPicturesFolder());
}

const std::string& DesktopServices::temporaryFolder() {
    if (m_temporaryFolder.empty()) {
        std::error_code error;
        // mkdtemp creates the folder and writes its real name over the X's in place. On failure
        // the member stays empty, so the caller gets an empty string and the next call tries
        // again.
        std::string folder = std::filesystem::temp_directory_path(error) / "glimmerdale-XXXXXX";
        if (!error && ::mkdtemp(folder.data())) m_temporaryFolder = folder + '/';
    }
    return m_temporaryFolder;
}

}  // namespace glim
