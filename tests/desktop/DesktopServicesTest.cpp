#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "DesktopServices.h"
#include "bridge/Dialogs.h"
#include "bridge/Files.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using namespace QFUtils;
using testing::ElementsAre;
using Answer = std::pair<int, std::string>;
namespace fs = std::filesystem;

/// A user with an empty home and no programs, who presses `m_button` in every box.
class DesktopServicesTest : public EngineTest {
protected:
    // The variables come first, so whatever the services read as they start comes from the test's
    // own folders. PATH names just the test's bin folder, so a program is found there only if a
    // test installs it.
    DesktopServicesTest() {
        setVariable("LANG", "en_GB.UTF-8");
        setVariable("HOME", m_home.subfolder("user"));
        setVariable("XDG_CONFIG_HOME", m_home.subfolder("config"));
        setVariable("PATH", m_home.subfolder("bin"));
        m_services.emplace([this](const MessageBox& box) {
            m_boxes.push_back(box);
            return m_button;
        });
    }
    ~DesktopServicesTest() override {
        for (const auto& [name, value] : m_formerVariables) setenv(name, value.c_str(), 1);
    }

    ActionCallback noteAnswer() {
        return [this](int code, const std::string& data) { m_answers.emplace_back(code, data); };
    }

    // Requests are served between frames, so a box or an answer appears only after a call to this.
    void frame() {
        m_services->serve();
        step();
    }

    // The picker's answer arrives some frames after the request, so this polls for up to 4000
    // waits of 5 ms, about 20 seconds. If no answer has come by then, at(0) throws and the test
    // fails instead of hanging.
    Answer pickPhoto() {
        m_answers.clear();
        selectPhotoFromDeviceAlbum(100, noteAnswer(), false);
        for (int tries = 0; tries < 4000 && m_answers.empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frame();
        }
        return m_answers.at(0);
    }

    // The script needs the execute permission to be started as a program. Its interpreter is given
    // by full path, and echo and exit are shell builtins, so it runs despite the bare PATH.
    void installProgram(const std::string& name, const std::string& script) {
        fs::permissions(m_home.write("bin/" + name, "#!/bin/sh\n" + script), fs::perms::owner_all);
    }

    TemporaryFolder m_home;
    // Optional, so that the constructor can start the services after setting the variables and a
    // test can end them early with reset().
    std::optional<DesktopServices> m_services;
    int m_button = 0;
    std::vector<MessageBox> m_boxes;
    std::vector<Answer> m_answers;

private:
    // The old value is copied into a string before setenv replaces it. Only the pointer to the
    // name is kept, so the name must outlive the fixture, as a literal does.
    void setVariable(const char* name, const std::string& value) {
        m_formerVariables.emplace_back(name, getenv(name) ? getenv(name) : "");
        setenv(name, value.c_str(), 1);
    }

    std::vector<std::pair<const char*, std::string>> m_formerVariables;
};

// The first group of actions must stay silent, while each action of the second must show exactly
// one box. The boxes are cleared between actions so that each is counted alone.
TEST_F(DesktopServicesTest, OnlyWhatThePlayerAskedForGetsAMessage) {
    for (const int action : {14, 17, 21, 22, 34, 43, 89, 115, 124}) callaction_void(action);
    frame();
    EXPECT_TRUE(m_boxes.empty());
    for (const int action : {1, 2, 8, 23, 25, 63}) {
        callaction_void(action, "https://example.com");
        m_boxes.clear();
        frame();
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_THAT(m_boxes.back().text, testing::StartsWith("This device has no service"));
    }
}

TEST_F(DesktopServicesTest, QuestionsAreAnsweredWithTheirArg) {
    // Only button 0 is a yes; button 1 and a dismissed box both answer "N". The arg comes back as
    // the code for 115, but 15 comes back as 0.
    for (const auto& [arg, button] : {std::pair(115, 0), {115, 1}, {115, MessageBox::kDismissed}, {15, 0}}) {
        m_button = button;
        showMessageYesNo("Title|Text", arg, noteAnswer());
        frame();
    }
    EXPECT_EQ(m_boxes[0].title + m_boxes[0].text, "TitleText");
    EXPECT_THAT(m_answers, ElementsAre(Answer(115, "Y"), Answer(115, "N"), Answer(115, "N"), Answer(0, "Y")));
}

TEST_F(DesktopServicesTest, OnlyAYesQuits) {
    // Yes has to come last, because a director that has ended would spoil the checks for the other
    // two buttons.
    for (const int button : {1, MessageBox::kDismissed, 0}) {
        m_button = button;
        callaction_void(16);
        frame();
        EXPECT_EQ(director().hasEnded(), button == 0);
    }
}

TEST_F(DesktopServicesTest, TheTemporaryFolderIsPrivateAndGoesAtTheEnd) {
    const std::string folder = getTemporaryFolderPath();
    ASSERT_TRUE(folder.ends_with('/'));
    EXPECT_EQ(getTemporaryFolderPath(), folder);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    // The folder holds a file when the services end, so its removal must cover the contents too.
    // The trailing slash lets callers append a file name directly.
    EXPECT_TRUE(copyFile(addFile("photo", "bytes"), folder + "photo.jpg"));
    m_services.reset();
    EXPECT_FALSE(fs::exists(folder));
}

// The name passed in has no effect, not even "../name". Without a user-dirs.dirs file the album is
// Pictures in the home folder; with one, its entry wins and $HOME in it is expanded.
TEST_F(DesktopServicesTest, TheAlbumIsThePicturesFolderWhateverItsName) {
    EXPECT_TRUE(fs::equivalent(callaction_retstr(5, "../name"), m_home.path() + "user/Pictures"));
    m_home.write("config/user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    EXPECT_TRUE(fs::equivalent(callaction_retstr(5, "name"), m_home.path() + "user/图片"));
}

TEST_F(DesktopServicesTest, ThePickerGivesTheChosenPathOrACancel) {
    // The cases build on each other. With no picker installed the answer is an empty path, the
    // same as a cancel. The path from kdialog must come back literally, with its space and "$(c)"
    // but without echo's line end. Once zenity is there too it is preferred, and its failing exit
    // status discards what it printed.
    EXPECT_EQ(pickPhoto(), Answer(100, ""));
    installProgram("kdialog", "echo '/a b/$(c).png'");
    EXPECT_EQ(pickPhoto(), Answer(100, "/a b/$(c).png"));
    installProgram("zenity", "echo noise; exit 1");
    EXPECT_EQ(pickPhoto(), Answer(100, ""));
}

}  // namespace
}  // namespace glim
