#pragma once

#include "game/model/Model.h"
#include "scenes/p005/PartyGuests.h"

namespace glim {

/// The characters in the group photo: where they stand, and how the child moves them about.
class GroupPicture {
public:
    /// The picture has as many columns, too.
    static constexpr int kMostModels = 9;

    explicit GroupPicture(QFLayer& scene) : m_scene(scene) {}

    /// Lines up those who come from the tea party, and lets the scene's touches drag whoever is in the picture.
    void initGuests(const PartyGuests& guests);

    bool contains(std::string_view name) const;
    bool isFull() const { return std::ssize(m_models) >= kMostModels; }
    /// A model that is on the stage already stays where it is. Any other goes to where the child last had it, or else
    /// to a free column.
    void addModel(Model& model);
    void removeModel(std::string_view name);

private:
    void admit(Model& model);
    float freeColumnX() const;
    bool pickUp(const Touch& touch);
    void drag(Vec2 step);

    QFLayer& m_scene;
    /// From the back to the front.
    std::vector<Ref<Model>> m_models;
    ModelSizes m_sizes;
    std::map<std::string, Vec2> m_modelPositions;
    Weak<Model> m_touchedModel;
};

}  // namespace glim
