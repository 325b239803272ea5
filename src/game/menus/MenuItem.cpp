#include "game/menus/MenuItem.h"

#include "config/ConfigDataTemplate.h"

namespace glim {

MenuItem* MenuItem::create(const std::string& category, int number, const std::string& image) {
    MenuItem* item = make<MenuItem>();
    if (!item->initWithFile(image)) return nullptr;
    item->setName("item_icon");
    item->setUserString(category);
    item->setUserTag(static_cast<float>(number));
    const auto* row = ConfigDataTemplate<ScrollItemsConfig>::getRow(ScrollItemsConfig::makeKey(category, number));
    if (row) item->m_row = *row;
    return item;
}

bool MenuItem::isChosen() const {
    const QFBase* cell = convertToQFBase(getParent());
    return cell && cell->isSelected();
}

Node* MenuItem::getDragNode() const {
    return dynamic_cast<Node*>(getUserRef());
}

void MenuItem::setDragNode(Node* node) {
    setUserRef(node);
}

}  // namespace glim
