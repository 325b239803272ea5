#pragma once

#include "paint/QFPen.h"

namespace glim {

/// Draws each stroke twice, with two brushes, each into a layer of its own. Colours apply to the first brush only.
class QFPenDouble : public QFPen {
public:
    /// Null when either brush cannot be had.
    static QFPenDouble* create(std::string_view file, std::uint8_t opacity, std::string_view secondFile);

    bool isDoublePen() const override { return true; }
    QFPen* getSecondPen() const { return m_secondPen; }
    void setPenRender(RenderTexture* first, RenderTexture* second);

    void setPenSize(float scale) override;
    void setDrawStep(int step) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) override;

private:
    QFPen* m_secondPen = nullptr;
};

}  // namespace glim
