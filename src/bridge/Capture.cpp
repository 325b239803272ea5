/*
 * Draws a node into an off-screen picture, or takes a picture file, and holds the result as the
 * single last capture that the getters and save functions read. A drawn capture is kept twice, as
 * an image in the `LastCapture` service and as a texture in the cache under a fixed key, while a
 * file capture keeps only its path. Each way of capturing first releases the previous capture, so
 * saving has to come after a capture and before the next one or a release.
 */
#include "bridge/Capture.h"

#include "bridge/Files.h"
#include "bridge/JavaCalls.h"
#include "bridge/QFGraphics.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/RenderTexture.h"

namespace glim::QFUtils {
namespace {

constexpr const char* kTextureKey = "_K_QF_SC";

/// At most one of the two is set.
struct LastCapture {
    std::optional<Image> image;
    std::string file;
};

/// Stands the node where the captured area fills the picture, and puts everything back afterwards.
class CapturePose {
public:
    // The members copy the node's anchor, position and scale before the body moves it, which is
    // what lets the destructor restore them.
    CapturePose(Node& node, Vec2 origin, float zoom, bool framePixels)
        : m_node(node),
          m_anchor(node.getAnchorPoint()),
          m_position(node.getPosition()),
          m_scale(node.getScaleX(), node.getScaleY()) {
        // For a node of scale 1, an area origin of (10, 20) at zoom 2 gives the position (-20,
        // -40), and the doubled scale then brings the node's point (10, 20) to (0, 0).
        const Vec2 position = -origin * zoom;
        place({}, position, m_scale * zoom);
        service<CaptureInProgress>() = {true, framePixels, position};
        setVisitPositionOffset(-position);
    }
    // A copy would put the node back a second time when it is destroyed.
    CapturePose(const CapturePose&) = delete;
    CapturePose& operator=(const CapturePose&) = delete;

    ~CapturePose() {
        place(m_anchor, m_position, m_scale);
        // Only the flag is cleared. The other two fields keep the values of this capture, so they
        // count only while the flag is set.
        service<CaptureInProgress>().s_isCaptureScreen = false;
        setVisitPositionOffset({});
    }

private:
    void place(Vec2 anchor, Vec2 position, Vec2 scale) {
        m_node.setAnchorPoint(anchor);
        m_node.setPosition(position);
        m_node.setScale(scale.x, scale.y);
    }

    Node& m_node;
    Vec2 m_anchor;
    Vec2 m_position;
    Vec2 m_scale;
};

const char* extensionOf(bool jpg) {
    return jpg ? ".jpg" : ".png";
}

}  // namespace

Texture* captureScreen(Node* node, const Rect& rect, bool framePixels) {
    // Only the width is tested, so a rect of width 0 is replaced whole, origin and height
    // included.
    const Rect area = rect.width == 0 ? visibleRect() : rect;
    const float zoom = framePixels ? director().getPixelsPerPoint() : 1;
    // Sized in pixels: an area of 100 by 50 at 2 pixels per point needs 200 by 100. A null node
    // leaves the picture null, which `captureScreenFromRender` turns into a failed capture.
    RenderTexture* picture = node ? RenderTexture::create(area.size() * zoom) : nullptr;
    if (picture) {
        // The pose lasts for this block only, so the node stands in its old place again before the
        // picture is read out.
        const CapturePose pose(*node, area.origin(), zoom, framePixels);
        picture->beginWithClear();
        picture->drawNode(*node);
        picture->end();
    }
    return captureScreenFromRender(picture);
}

Texture* captureScreen(Node* node, bool framePixels) {
    return captureScreen(node, Rect(), framePixels);
}

Texture* captureScreenFromRender(RenderTexture* renderTexture) {
    // Comes before the null check so that a failure leaves no capture, and before the new texture
    // because both use the same key.
    releaseLastScreenShot();
    if (!renderTexture) return nullptr;
    const Image& image = service<LastCapture>().image.emplace(renderTexture->toImage());
    return service<TextureCache>().addImage(image, kTextureKey);
}

Texture* captureScreenFromFile(const std::string& path) {
    // Must run before the load: with the same path twice, a later release would remove the texture
    // just added.
    releaseLastScreenShot();
    Texture* texture = service<TextureCache>().addImage(path);
    if (texture) service<LastCapture>().file = path;
    return texture;
}

const CaptureInProgress& getCaptureInProgress() {
    return service<CaptureInProgress>();
}

Texture* getLastScreenShotTexture() {
    const LastCapture& last = service<LastCapture>();
    if (last.image) return service<TextureCache>().find(kTextureKey);
    return last.file.empty() ? nullptr : service<TextureCache>().addImage(last.file);
}

Image* getLastScreenShotImage() {
    auto& image = service<LastCapture>().image;
    return image ? &*image : nullptr;
}

void releaseLastScreenShot() {
    // Taking the capture out leaves an empty one behind, so a second call removes nothing.
    const LastCapture last = std::exchange(service<LastCapture>(), {});
    if (last.image) service<TextureCache>().remove(kTextureKey);
    if (!last.file.empty()) service<TextureCache>().remove(last.file);
}

bool saveLastScreenShot(const std::string& path, bool jpg, bool unblend) {
    const LastCapture& last = service<LastCapture>();
    if (last.image) {
        // Unblending changes pixels in place, so it works on a copy and a second save starts from
        // the same capture.
        Image copy = *last.image;
        if (unblend) QFGraphics::unblendAlpha(&copy);
        return copy.save(path, !jpg);
    }
    // A png has to be decoded and written again to become a jpg. Any other file is copied as it
    // is.
    if (jpg && last.file.ends_with(".png")) {
        const auto image = Image::load(last.file);
        return image && image->save(path, false);
    }
    return !last.file.empty() && copyFile(last.file, path);
}

std::string saveLastScreenShot(bool jpg, bool unblend) {
    const std::string folder = getTemporaryFolderPath();
    const std::string path = folder + "screenshot" + extensionOf(jpg);
    // Without a folder the path would be a bare "screenshot.png", so nothing is saved then.
    return !folder.empty() && saveLastScreenShot(path, jpg, unblend) ? path : "";
}

bool saveLastScreenShotToSystemAlbum(const std::string& name, bool jpg, bool unblend) {
    std::string path = callaction_retstr(JavaAction::kAlbumFolder, name);
    if (path.empty()) return false;
    if (!path.ends_with('/')) path += '/';
    // Slashes are taken out because the name must stay one path component: "a/b" becomes "ab".
    path += replaceAll(name, "/", "") + getSystemYMDHMS() + extensionOf(jpg);
    if (!saveLastScreenShot(path, jpg, unblend)) return false;

    callaction_void(JavaAction::kRegisterAlbumPhoto, path);
    callaction_void(JavaAction::kAlbumPhotoSaved);
    return true;
}

}  // namespace glim::QFUtils
