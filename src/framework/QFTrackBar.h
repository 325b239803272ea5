#pragma once

#include "framework/QFLayer.h"

namespace glim {

class QFSprite;

/// A row of equal marks, such as page dots, in which a marker stands in for the selected one.
class QFTrackBar : public QFLayer {
public:
    QFTrackBar();
    static QFTrackBar* create() { return makeWithInit<QFTrackBar>(); }

    /// The marker's picture sets the pitch of the row.
    void setSpriteFile(std::string_view itemFile, std::string_view selectedFile, float itemScale, float itemSpace);
    /// Selects the second mark. A count below 1 is ignored.
    void setCount(int count);
    int getCount() const { return m_count; }
    /// An index without a mark is ignored.
    void setSelectIndex(int index);
    int getSelectedIndex() const { return m_selectedIndex; }
    /// Leaves every mark shown until the next selection.
    void recreateSprites();

    QFBase* clone(bool copyTouch, bool clonePlainChildren) override;

private:
    QFSprite* addPicture(std::string_view file, int z, int tag);

    std::string m_itemFile;
    std::string m_selectedFile;
    float m_itemScale = 1;
    float m_itemSpace = 0;
    int m_count = 0;
    int m_selectedIndex = -1;
    Weak<Node> m_selectedSprite;
};

}  // namespace glim
