#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace glim {

class Image;
class Node;
class RenderTexture;
class Texture;

/// The one last capture, which the photo features show, save and share. Each capture replaces the one before; one
/// that fails gives null and leaves none.
namespace QFUtils {

/// Draws `rect` of the node, as it stands at the origin without its ancestors, on a transparent ground. A width of 0
/// means the whole visible area. The picture has a pixel for each design point, or the device's own with `framePixels`.
Texture* captureScreen(Node* node, const Rect& rect, bool framePixels);
Texture* captureScreen(Node* node, bool framePixels);
Texture* captureScreenFromRender(RenderTexture* renderTexture);
Texture* captureScreenFromFile(const std::string& path);

/// What drawing code may want to know while `captureScreen` draws.
struct CaptureInProgress {
    bool s_isCaptureScreen = false;
    bool s_isCaptureScreenFrameSize = false;
    /// The position that the captured node has for the time being.
    Vec2 s_isCaptureScreenOffset;
};
const CaptureInProgress& getCaptureInProgress();

Texture* getLastScreenShotTexture();
/// Null for a capture from a file.
Image* getLastScreenShotImage();
void releaseLastScreenShot();

/// `jpg` drops the alpha channel and `unblend` undoes premultiplying; the path's extension picks the format.
/// False without a capture, and when the file could not be written.
bool saveLastScreenShot(const std::string& path, bool jpg, bool unblend);
/// Saves into the temporary folder. Returns the path, or the empty text after a failure.
std::string saveLastScreenShot(bool jpg, bool unblend);
/// Saves into the device's album under `name` and the time, and then tells the Java side.
bool saveLastScreenShotToSystemAlbum(const std::string& name, bool jpg, bool unblend);

}  // namespace QFUtils
}  // namespace glim
