#pragma once

#include <map>
#include <string>

namespace glim {

class QFSkeletonAnimation;
struct DressConfig;

/// Shows the items of the dress table on a skeleton, and loads no picture that a slot shows already.
class Wardrobe {
public:
    explicit Wardrobe(QFSkeletonAnimation& skeleton) : m_skeleton(skeleton) {}

    /// A slot for which the item has no picture shows its default, or nothing.
    void showItem(const DressConfig& category, int index);
    void showSkin(const DressConfig& category, int index);
    /// Takes the skin off, and with it all that was put into the slots.
    void strip();
    /// Has every picture loaded again the next time that it is shown.
    void forgetPictures() { m_slotTextureMap.clear(); }

private:
    QFSkeletonAnimation& m_skeleton;
    /// The picture in each slot.
    std::map<std::string, std::string> m_slotTextureMap;
};

}  // namespace glim
