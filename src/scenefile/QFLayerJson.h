#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "framework/QFLayer.h"
#include "scenefile/JsonNodeType.h"

namespace glim {

class Label;
class ParticleSystem;
class QFActionTimeline;
class QFButton;
class QFScrollLayer;
class QFSkeletonAnimation;
class QFSprite;
class QFSpriteImageView;
class TileMap;

/// A layer whose content comes from a layout file, and whose nodes are reached by the names they have there.
///
///     auto* layout = QFLayerJson::create("game/kitchen.json");
///     layout->getSubSprite("pot")->setVisible(true);
///     if (auto* shadow = layout->findSub<QFSprite>("pot_s")) shadow->setVisible(true);
///
/// The `get` family is for nodes that must be there: it reports one that is absent or of another class, and gives null.
/// `findSub` and `hasSubNode` ask quietly. Of several living nodes with one name, the first in the file answers.
/// The registry owns nothing: a node is found wherever it has been moved to, and no longer once it has died.
class QFLayerJson : public QFLayer {
public:
    /// Receives the timeline when it has found its nodes, just before it begins to play.
    using Started = std::function<void(QFActionTimeline*)>;
    /// What `setSubNodeOnClick` does to the node's look while it is pressed.
    enum class EffectMode { Keep = -1, None, Default };

    /// Reads a file of either generation. Null, and a log line, when it is missing or not JSON.
    static QFLayerJson* create(std::string_view file);
    const std::string& getJsonFileName() const { return m_jsonFileName; }

    // Nodes by name

    template <class T = Node>
    T* getSub(std::string_view name) const {
        T* node = findSub<T>(name);
        if (!node) reportMissingNode(name);
        return node;
    }

    template <class T = Node>
    T* findSub(std::string_view name) const {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(name)));
    }

    bool hasSubNode(std::string_view name) const { return getSubNodeIndexByKey(name) >= 0; }

    Node* getSubNode(std::string_view name) const { return getSub(name); }
    QFBase* getSubBase(std::string_view name) const { return getSub<QFBase>(name); }
    /// Scroll lists and nested layouts are layers too.
    QFLayer* getSubLayer(std::string_view name) const { return getSub<QFLayer>(name); }
    /// A nested layout keeps its nodes to itself: ask it for them.
    QFLayerJson* getSubLayerJson(std::string_view name) const { return getSub<QFLayerJson>(name); }
    /// Image views and buttons are sprites too.
    QFSprite* getSubSprite(std::string_view name) const;
    QFSpriteImageView* getSubImageView(std::string_view name) const;
    QFButton* getSubButton(std::string_view name) const;
    Label* getSubLabel(std::string_view name) const;
    QFSkeletonAnimation* getSubSkeleton(std::string_view name) const;
    QFScrollLayer* getSubScrollLayer(std::string_view name) const;
    ParticleSystem* getSubParticle(std::string_view name) const;
    TileMap* getSubTMXTiledMap(std::string_view name) const;

    /// Null when there is no framework node of that name.
    QFBase* setSubNodeOnClick(std::string_view name, TouchCallback onClick, EffectMode effect = EffectMode::Keep,
                              int touchPriority = 0, bool swallow = true);

    // The registry, in the file's order with parents before their children. What is not there is -1, null or empty.

    int getSubNodeCount() const { return static_cast<int>(m_entries.size()); }
    int getSubNodeIndexByKey(std::string_view name) const;
    Node* getSubNodeByIndex(int index) const;
    std::string getSubKeyByIndex(int index) const;
    std::string getSubKeyByNode(const Node* node) const;

    /// These two leave the node tree alone.
    void addSubNode(std::string_view name, Node* node);
    void setSubNode(std::string_view name, Node* node);
    /// Takes the node from its parent and from the registry. An unknown name is no failure.
    void removeSubNode(std::string_view name, bool cleanup = true);
    /// Puts `node` in the named node's place, under its name, z-order and tag, and removes that one.
    /// The properties are position, uniform scale, rotation, opacity and colour.
    void replaceSubNode(std::string_view name, Node* node, bool copyProperties);

    // Animations. Each play gives the timeline that it started, or null when the layout has none.
    // `stopOthers` first stops the layout's animations and all actions of its animated nodes. With a `target`, every
    // track drives that one node instead of its own.

    virtual QFActionTimeline* playAllAnimation(bool stopOthers, bool loop, Node* target = nullptr,
                                               const Started& started = {}) = 0;
    /// The empty name plays everything, and does not call `started`.
    virtual QFActionTimeline* playAnimation(std::string_view name, bool stopOthers, bool loop, Node* target = nullptr,
                                            const Started& started = {}) = 0;
    /// Leaves alone the tracks whose keys all lie before the animation or all after it.
    virtual QFActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers, bool loop,
                                                Node* target = nullptr, const Started& started = {});
    /// Uses only the keys that lie within the animation.
    virtual QFActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                      Node* target = nullptr, const Started& started = {});
    /// Plays on `target` with positions counted from where it stands. `stopOthers` stops only the target's actions.
    virtual QFActionTimeline* playAnimationRelative(Node* target, std::optional<std::string_view> name, bool stopOthers,
                                                    bool loop, const Started& started = {});
    /// Plays that were given a target go on.
    virtual void stopAllAnimation() = 0;
    /// In seconds; 0 for an unknown name.
    virtual float getAnimationDuration(std::string_view name) const = 0;
    /// The timeline that plays are copied from.
    virtual QFActionTimeline* getActionTimeline() const { return nullptr; }

    // Reading. The static ones are safe on any thread.

    /// Fills the layer anew; everything from an earlier file is gone.
    virtual bool initFromJson(Json root, std::string_view file);
    /// False, and a log line, when the file is missing or not JSON.
    bool initFromJsonFile(std::string_view file);

    /// Empty when the file is missing.
    static std::string readJsonFileData(std::string_view file);
    static JsonDocument readJsonFromFile(std::string_view file) { return JsonDocument::load(file); }
    static bool isJson1x(Json root) { return static_cast<bool>(root["widgetTree"]); }
    /// An index below 0 gives the first item.
    static Json Json_getItemAt(Json value, int index);
    /// Only the literal `true` is true: the number 1 is not.
    static bool Json_getBool(Json object, std::string_view key, bool fallback);

protected:
    /// What some kinds of node are made from.
    struct NodeSource {
        std::string file;
        std::string atlasFile;
        bool horizontal = false;
    };

    /// Null when the kind is not one of this generation's, or its file is unusable.
    virtual Node* createJsonNodeByType(JsonNodeType type, const NodeSource& source);
    /// Called when a node has its whole subtree, before it is added to its parent.
    virtual void readJsonNodeCompleted(std::string_view /*name*/, Node* /*node*/) {}

    /// True, and a log line, when a node lies deeper than any real layout goes.
    bool refusesDepth(std::string_view name, int depth) const;
    void reportSkippedNode(std::string_view name, std::string_view reason) const;

private:
    struct Entry {
        std::string name;
        Weak<Node> node;
    };

    void reportMissingNode(std::string_view name) const;
    const Entry* entryAt(int index) const;

    std::string m_jsonFileName;
    std::vector<Entry> m_entries;
};

}  // namespace glim
