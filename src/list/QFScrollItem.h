#pragma once

#include <string>
#include <vector>

#include "framework/QFBase.h"

namespace glim {

/// One entry of a scroll list: a framework node, which it keeps alive, and the slot that the node takes up.
class QFScrollItem : public Object {
public:
    using List = std::vector<Ref<QFScrollItem>>;

    QFScrollItem(QFBase& content, Size slot) : m_content(content), m_node(content.nodeInstance()), m_slot(slot) {}
    /// Null without content.
    static QFScrollItem* create(QFBase* content, float width, float height);
    /// A sprite for each file that can be had, in a slot of its own size.
    static List create(const std::vector<std::string>& files, float x, float y, float scale);

    QFBase* getContentBase() const { return &m_content; }
    Node* getContentNode() const { return m_node; }
    Size getSlot() const { return m_slot; }

private:
    QFBase& m_content;
    Ref<Node> m_node;
    Size m_slot;
};

}  // namespace glim
