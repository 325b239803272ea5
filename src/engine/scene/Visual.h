#pragma once

#include <initializer_list>
#include <memory>

#include "engine/graphics/Material.h"
#include "engine/scene/Node.h"

namespace glim {

class Program;

/// The base of the nodes that paint something themselves: each has its own blend pair and may have its own program.
class Visual : public Node {
public:
    Visual();
    ~Visual() override;

    BlendFunc getBlendFunc() const { return m_blend; }
    virtual void setBlendFunc(BlendFunc blend) { m_blend = blend; }

    Program* getProgram() const;
    /// Null is the plain look. A change of program forgets the uniform values.
    virtual void setProgram(Program* program);
    /// Null while the node has no program.
    ProgramState* getProgramState() const { return m_programState.get(); }
    /// Ignored while the node has no program.
    void setUniform(const char* name, std::initializer_list<float> values);

protected:
    Material getMaterial(Texture* texture) const { return {texture, m_blend, m_programState.get(), getGlobalZOrder()}; }
    /// The displayed colour and opacity, premultiplied.
    Color4 getVertexColor() const { return premultiplied(withAlpha(getDisplayedColor(), getDisplayedOpacity())); }

private:
    BlendFunc m_blend;
    std::unique_ptr<ProgramState> m_programState;
};

}  // namespace glim
