#pragma once

#include <string>
#include <string_view>

#include "framework/filters/QFSpriteBlendEquation.h"

namespace glim {

/// The base of the sprites that are drawn through a filter. Sprites of one filter share its program, but each hands it
/// values of its own.
class QFSpriteShader : public QFSpriteBlendEquation {
public:
    /// `QFSpriteShader::create<QFSpriteShaderBlur>(file)`; null when the picture cannot be had.
    template <class Filter>
    static Filter* create(const std::string& file) {
        Filter* sprite = make<Filter>();
        return sprite->initWithFile(file, true) ? sprite : nullptr;
    }

    /// Compiles a name's source once a run; later sources for that name are ignored. Null when it did not compile.
    static Program* addShader(std::string_view name, std::string_view fragmentSource);
    /// Null for a name that was never added.
    static Program* getShader(std::string_view name);

    /// What the blend-mode filters sample as `u_mask`, at the sprite's own texture coordinates.
    void setMaskTexture(Texture* texture);

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    virtual std::string_view getShaderName() const = 0;
    virtual std::string getShaderFrag() const = 0;
    /// Sets the filter's uniforms, before each drawing.
    virtual void onDrawBindParameters(ProgramState& /*state*/) {}
    /// Each new picture brings back the filter's program, and then this, which may set the filter's values afresh.
    virtual void onInitShaderEnded() {}

    void onPictureChanged() override;
    /// Sets "resolution" to the size of one texel in texture coordinates.
    void bindTexelSize(ProgramState& state) const;

private:
    Ref<Texture> m_maskTexture;
};

}  // namespace glim
