#pragma once

#include "scenefile/LayoutJson.h"
#include "scenefile/NestingChain.h"
#include "scenefile/QFLayerJson.h"

namespace glim {

struct PreloadJsonResourceInfo;

/// A layout of the second generation: a tree under "Content"/"Content"/"ObjectData", and one timeline.
class QFLayerJson2x : public QFLayerJson {
public:
    static QFLayerJson2x* create(std::string_view file);
    bool initFromJson(Json root, std::string_view file) override;

    /// Notes the files that the layout names, and makes no node. Safe on any thread.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& result, Json root);

    QFActionTimeline* playAllAnimation(bool stopOthers, bool loop, Node* target = nullptr,
                                       const Started& started = {}) override;
    QFActionTimeline* playAnimation(std::string_view name, bool stopOthers, bool loop, Node* target = nullptr,
                                    const Started& started = {}) override;
    QFActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers, bool loop, Node* target = nullptr,
                                        const Started& started = {}) override;
    QFActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop, Node* target = nullptr,
                                              const Started& started = {}) override;
    QFActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop, Node* target,
                                              const Started& started, bool removeOutsideFrames);
    QFActionTimeline* playAnimationRelative(Node* target, std::optional<std::string_view> name, bool stopOthers,
                                            bool loop, const Started& started = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(std::string_view name) const override;
    QFActionTimeline* getActionTimeline() const override;

protected:
    Node* createJsonNodeByType(JsonNodeType type, const NodeSource& source) override;

private:
    void readRoot(LayoutJson object);
    void readChildren(LayoutJson object, Node& parent, int depth);
    /// Null when the node is left out, with all below it.
    Node* createAndReadJsonNode(LayoutJson object, int depth);
    Node* createWithOptions(LayoutJson object, JsonNodeType type, int depth);
    void readJsonNodeOptionsLayerJson(LayoutJson object, QFLayerJson2x& nested, int depth) const;

    /// A copy of the timeline to play; null when there is none.
    QFActionTimeline* copyTimeline(bool stopOthers);
    /// Without a name it plays all frames.
    QFActionTimeline* runCopy(QFActionTimeline* copy, std::optional<std::string_view> name, bool loop, Node* target,
                              const Started& started);

    /// Never run itself.
    Ref<QFActionTimeline> m_actionTimeline;
    /// Where this layout lies in those that nest it.
    NestingChain m_outerFiles;
    int m_depth = 0;
};

}  // namespace glim
