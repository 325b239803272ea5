#pragma once

namespace glim {

class QFLayer;

namespace search {

/// The row of icons, which waits below the screen and comes up while an animal is caught.
class IconBar {
public:
    /// Spreads the bar's children over the screen's width, at equal gaps.
    void init(QFLayer& bar);
    void raise();
    void lower();

private:
    QFLayer* m_bar = nullptr;
};

}  // namespace search
}  // namespace glim
