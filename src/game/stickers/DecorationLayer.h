#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "framework/QFLayer.h"

namespace glim {

/// Holds the stickers on a crafted picture. They stay only where the picture is opaque: one that is dragged off it is
/// thrown away. Each belongs to a category, which has a maximum.
class DecorationLayer : public QFLayer {
public:
    /// Holds 200 unless told otherwise. Any other category holds none until it is given a maximum.
    static constexpr const char* kCommonCategory = "common_category";
    static constexpr std::nullopt_t kRandomPlace = std::nullopt;

    /// Takes the shape that the picture has now, and joins the picture's parent just above it.
    static DecorationLayer* create(Node* picture) { return makeWithInit<DecorationLayer>(picture); }

    void setMaxDecorations(int max, const std::string& category = kCommonCategory);
    int getMaxDecosCount(const std::string& category = kCommonCategory) const;
    int getDecorationsCount(const std::string& category) const;
    /// Of all categories, with those that are still flying away.
    int getDecorationsCount() const { return m_decorations->getChildrenCount(); }
    /// The stickers' parent.
    QFLayer* getDecorationsLayer() const { return m_decorations; }

    /// Whether the picture is opaque at the point, or close beside it.
    bool isAddDecorationEnable(Vec2 worldPoint) const;
    /// A ".png" is a picture and any other name a skeleton. Null when the category is full, the file cannot be had, or
    /// no random place is found.
    Node* addDecoration(const std::string& file, std::optional<Vec2> worldPoint, bool movable = true,
                        const std::string& category = kCommonCategory);

    // Deleting what is not there does nothing. An animated deletion throws the sticker away.
    void deleteDecoration(const std::string& category, int index, bool animated);
    void deleteLatestDecoration(const std::string& category = kCommonCategory);
    void delteFirstDecoration(const std::string& category, bool animated);
    /// Keeps the stickers that are flying away out of a finished picture.
    void setDecorationsDeletingIsVisible(bool visible);

private:
    friend struct Factory;
    using QFLayer::init;
    bool init(Node* picture);

    bool isOpaqueAt(Vec2 point) const;
    std::optional<Vec2> findRandomPlace() const;
    void addTouchEvent();
    bool pickUp(const Touch& touch);
    void putDown();

    QFLayer* m_decorations = nullptr;
    Image m_mask;
    std::map<std::string, std::vector<Ref<Node>>> m_stickers;
    std::map<std::string, int> m_maximums;
    Weak<Node> m_touched;
};

}  // namespace glim
