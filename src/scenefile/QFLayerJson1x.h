#pragma once

#include <map>

#include "scenefile/LayoutJson.h"
#include "scenefile/QFJsonAnimation.h"
#include "scenefile/QFLayerJson.h"

namespace glim {

struct PreloadJsonResourceInfo;

/// A layout of the first generation: a tree under "widgetTree", in which positions count from the parent's anchor.
///
/// Its animations are plain actions. A play therefore gives no timeline, takes no target and calls nothing back, and
/// it is the file that says whether it loops.
class QFLayerJson1x : public QFLayerJson {
public:
    static QFLayerJson1x* create(std::string_view file);
    bool initFromJson(Json root, std::string_view file) override;

    /// Notes the files that the layout names, and makes no node. Safe on any thread.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& result, Json root);

    QFActionTimeline* playAllAnimation(bool stopOthers, bool loop, Node* target = nullptr,
                                       const Started& started = {}) override;
    QFActionTimeline* playAnimation(std::string_view name, bool stopOthers, bool loop, Node* target = nullptr,
                                    const Started& started = {}) override;
    void stopAnimation(std::string_view name);
    void stopAllAnimation() override;
    bool isAnimationLoop(std::string_view name) const;
    bool isAnimationPlaying(std::string_view name) const;
    float getAnimationDuration(std::string_view name) const override;

protected:
    Node* createJsonNodeByType(JsonNodeType type, const NodeSource& source) override;

private:
    void loadSpriteSheets(Json root);
    void readRoot(LayoutJson widget);
    void readChildren(LayoutJson widget, Node& parent, int depth);
    /// Null when the widget is left out, with all below it.
    Node* createAndReadJsonNode(LayoutJson widget, int depth);
    Node* createWithOptions(LayoutJson options, JsonNodeType type);
    void readAllJsonAnimation(Json animations);
    const QFJsonAnimation* findAnimation(std::string_view name) const;

    /// Pictures are then frames of the file's sprite sheets, and not files.
    bool m_useSpriteFrames = false;
    std::map<std::string, QFJsonAnimation, std::less<>> m_animations;
};

}  // namespace glim
