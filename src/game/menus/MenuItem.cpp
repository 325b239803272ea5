/*
 * Makes a menu icon that carries its own identity and a copy of its table row. Category and number
 * are kept in the base class's user string and user tag, and the selection and lock are asked of
 * the parent cell. `createNode` turns the row into the thing the icon stands for.
 */
#include "game/menus/MenuItem.h"

#include "config/ScrollCategoryConfig.h"
#include "game/menus/MenuCell.h"
#include "game/model/Model.h"

namespace glim {
namespace {

void pose(QFSkeletonAnimation& skeleton, const ScrollItemsConfig& row) {
    if (!row.param.empty()) skeleton.setSkin(row.param);
    // Names of one or two characters are passed over just like an empty one, and the skeleton is
    // left as it is.
    if (row.animation.size() > 2) skeleton.playAnimation(row.animation, true);
}

}  // namespace

MenuItem* MenuItem::create(const std::string& category, int number, const std::string& image) {
    MenuItem* item = make<MenuItem>();
    if (!item->initWithFile(image)) return nullptr;
    item->setName("item_icon");
    item->setUserString(category);
    item->setUserTag(static_cast<float>(number));
    const auto* row = ConfigDataTemplate<ScrollItemsConfig>::getRow(ScrollItemsConfig::makeKey(category, number));
    // Without a row, `m_row` keeps its defaults.
    if (row) item->m_row = *row;
    return item;
}

const ScrollCategoryConfig& MenuItem::getCategoryRow() const {
    return *ConfigDataTemplate<ScrollCategoryConfig>::getRow(getCategory());
}

bool MenuItem::isChosen() const {
    const QFBase* cell = convertToQFBase(getParent());
    // False as well when the icon has no parent.
    return cell && cell->isSelected();
}

bool MenuItem::isLocked() const {
    const auto* cell = dynamic_cast<const MenuCell*>(getParent());
    return cell && cell->isLocked();
}

Node* MenuItem::createNode() const {
    if (m_row.type == ScrollItemsConfig::kPicture) return QFSprite::create(m_row.icon);
    if (m_row.type == ScrollItemsConfig::kSkeleton) {
        auto* skeleton = QFSkeletonAnimation::createWithFile(m_row.icon);
        if (skeleton) pose(*skeleton, m_row);
        return skeleton;
    }
    // Any type other than picture or skeleton ends up here as a model.
    Model* model = Model::create(nullptr, m_row.model, true);
    if (!model) return nullptr;
    pose(*model->m_skeleton, m_row);
    model->hideWanSlot();
    return model;
}

Node* MenuItem::getDragNode() const {
    // The drag node occupies the user reference, so nothing else may be stored there.
    return dynamic_cast<Node*>(getUserRef());
}

void MenuItem::setDragNode(Node* node) {
    setUserRef(node);
}

}  // namespace glim
