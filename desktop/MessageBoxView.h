#pragma once

#include <optional>

#include "MessageBox.h"
#include "engine/graphics/Window.h"
#include "engine/scene/Node.h"

namespace glim {

/// A message box that is drawn over the game. The desktop's own boxes cannot be relied on: they need fonts that may
/// not be installed, and can end up behind a full screen.
///
/// It takes events straight from the host, so that the game under it hears none.
class MessageBoxView final : public Node {
public:
    explicit MessageBoxView(const MessageBox& box);

    void handle(const WindowEvent& event);
    /// The index of the button or `MessageBox::kDismissed`; nothing until the player has decided.
    std::optional<int> getAnswer() const { return m_answer; }
    const std::vector<Node*>& getButtons() const { return m_buttons; }

private:
    void addButtons(const std::vector<std::string>& labels, Vec2 center);
    std::optional<int> buttonAt(Vec2 pixel) const;
    void hold(std::optional<int> button);

    std::vector<Node*> m_buttons;
    std::optional<int> m_held;
    std::optional<int> m_answer;
};

}  // namespace glim
