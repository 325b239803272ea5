/*
 * Gives each sprite the fragment program of its filter, from a cache keyed by name and shared by
 * all sprites. A new picture fetches or compiles the program, sets it on the sprite and then lets
 * the filter reset its values. Each draw hands over the mask and the filter's uniforms before the
 * base class draws.
 */
#include "framework/filters/QFSpriteShader.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/graphics/Program.h"
#include "engine/graphics/Texture.h"

namespace glim {
namespace {

struct ProgramCache {
    std::map<std::string, Ref<Program>, std::less<>> programs;
};

}  // namespace

Program* QFSpriteShader::addShader(std::string_view name, std::string_view fragmentSource) {
    const auto [entry, isNew] = service<ProgramCache>().programs.try_emplace(std::string(name));
    // The entry exists before compiling, so a failed compile stays cached as null and is not tried
    // again.
    if (isNew) entry->second = Program::compile(fragmentSource);
    return entry->second;
}

Program* QFSpriteShader::getShader(std::string_view name) {
    const auto& programs = service<ProgramCache>().programs;
    const auto found = programs.find(name);
    return found == programs.end() ? nullptr : found->second.get();
}

void QFSpriteShader::setMaskTexture(Texture* texture) {
    m_maskTexture = texture;
}

void QFSpriteShader::draw(Renderer& renderer, const Transform& toWorld) {
    if (ProgramState* state = getProgramState(); state && getTexture()) {
        state->setSampler("u_mask", m_maskTexture);
        onDrawBindParameters(*state);
    }
    QFSprite::draw(renderer, toWorld);
}

void QFSpriteShader::onPictureChanged() {
    QFSprite::onPictureChanged();
    setProgram(addShader(getShaderName(), getShaderFrag()));
    onInitShaderEnded();
}

void QFSpriteShader::bindTexelSize(ProgramState& state) const {
    const Size pixels = getTexture()->getSize();
    // A texture of 200 by 100 gives 0.005 and 0.01.
    state.setUniform("resolution", {1 / pixels.width, 1 / pixels.height});
}

}  // namespace glim
