#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "MessageBox.h"
#include "PhotoChooser.h"
#include "bridge/JavaHost.h"

namespace glim {

/// Stands in for the app's Java side on a desktop, for as long as it lives. Nothing that it is given leaves the
/// machine.
class DesktopServices final : public JavaHost {
public:
    /// Shows the box, waits for the player, and gives the index of the button.
    using ShowBox = std::function<int(const MessageBox&)>;

    explicit DesktopServices(ShowBox showBox);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
    /// Removes the temporary folder with all that is in it.
    ~DesktopServices() override;

    /// Call between frames: shows the box that is due and passes on a chosen photo.
    void serve();

    void actionVoid(int action, const std::string& data) override;
    void actionVoidCallback(int action, int arg, const std::string& data) override;
    std::string actionRetString(int action, const std::string& data) override;

private:
    struct Prompt {
        MessageBox box;
        std::function<void(int button)> onClosed;
    };

    void tell(const std::string& text);
    void tellOfNoService(const char* english, const char* chinese);
    void askToQuit();
    void askYesNo(int arg, const std::string& data);
    void askWithButtons(int arg, const std::string& data);
    void pickPhoto(int arg);
    const std::string& temporaryFolder();

    ShowBox m_showBox;
    std::deque<Prompt> m_prompts;
    std::optional<PhotoChooser> m_chooser;
    int m_chooserArg = 0;
    std::string m_temporaryFolder;
};

}  // namespace glim
