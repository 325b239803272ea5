/*
 * Shows a black layer, has the Java side play the movie over it once the enter transition has
 * finished, and moves on to the dress-up scene when the callback comes. The skip button's path and
 * area are passed on only if this is not the first run.
 */
#include "app/CGMovie.h"

#include "app/Loading.h"
#include "bridge/Media.h"
#include "bridge/Startup.h"
#include "engine/graphics/Image.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace glim {
namespace {

constexpr const char* kMovie = "movie/cg.mp4";
constexpr const char* kSkipButton = "button/next.png";
constexpr float kSkipMargin = 20;

Rect skipButtonArea() {
    const Image image = Image::load(kSkipButton).value_or(Image());
    // Puts the button's right edge 20 units from that of the window: a picture 100 wide in a
    // window 1363 wide gets x = 1363 - 100 - 20 = 1243.
    return {visibleSize().width - image.getWidth() - kSkipMargin, kSkipMargin, image.getWidth(), image.getHeight()};
}

}  // namespace

Scene* CGMovie::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(makeWithInit<CGMovie>());
    return scene;
}

bool CGMovie::init() {
    addChild(ColorLayer::create(withAlpha(kBlack)));
    return true;
}

void CGMovie::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

void CGMovie::playCGMovie() {
    const FileSystem& files = service<FileSystem>();
    const bool canSkip = !QFUtils::isFirstRunAfterInstall();
    // The callback stays stored after the movie, and would hear every later answer of the Java side.
    const auto onEnd = [movie = Weak<CGMovie>(this)](int, const std::string&) {
        if (movie) movie->gotoNextScene();
    };
    QFUtils::playVideo(files.fullPath(kMovie), onEnd, canSkip ? files.fullPath(kSkipButton) : "",
                       canSkip ? skipButtonArea() : Rect(), Rect());
}

// Any answer leads here while the layer lives, because the callback ignores both of its arguments.
void CGMovie::gotoNextScene() {
    Loading::gotoScene(GameNumber::P001Dress);
}

}  // namespace glim
