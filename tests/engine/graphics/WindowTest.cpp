/*
 * Asks SDL what the open window's surface really has, which can differ from what was requested.
 * The stencil and depth sizes must match exactly.
 */
#include <SDL.h>

#include "support/EngineTest.h"

namespace glim {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, TheSurfaceHasEightBitsAChannelADepthAndAStencilBuffer) {
    const std::pair<SDL_GLattr, int> wanted[] = {
        {SDL_GL_RED_SIZE, 8},   {SDL_GL_GREEN_SIZE, 8},  {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8}, {SDL_GL_DEPTH_SIZE, 24}, {SDL_GL_STENCIL_SIZE, 8},
    };
    for (const auto& [attribute, bits] : wanted) {
        int got = 0;
        // A failed query stops the test, since `got` would then mean nothing.
        ASSERT_EQ(SDL_GL_GetAttribute(attribute, &got), 0) << SDL_GetError();
        EXPECT_EQ(got, bits) << "attribute " << attribute;
    }
}

}  // namespace
}  // namespace glim
