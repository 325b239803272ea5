#pragma once

#include <optional>

#include "game/model/Model.h"
#include "scenes/p005/PartyGuests.h"

namespace glim {

class PBase;

/// Who sits at the tea table, where, and at what size. The seats beside the heroine are numbered 1 and 2.
class PartySeats {
public:
    explicit PartySeats(PBase& scene) : m_scene(scene) {}

    /// She starts transparent. False when she cannot be had.
    bool seatHeroine();
    Model& heroine() const { return *m_diners.front().model; }
    /// The heroine, and then the guests in the order in which they sat down.
    std::vector<Model*> models() const;
    bool isFull() const;
    PartyGuests guestList() const;

    /// Only x counts in these two, so a guest may be let go at any height.
    std::optional<int> seatNear(const Model& guest) const;
    bool isNearHeroine(const Model& guest) const;
    /// A free seat by chance, or else the one that has been taken for longer.
    int getAnyoneSit() const;

    /// Gives whoever had the seat before, now off the stage, or null.
    Ref<Model> sit(Model& guest, int seat, bool animate);

    /// The size shows from the next `changeModel` on.
    void setSize(const Model& model, SizeType size) { m_sizes.set(model, size); }
    /// Gives the model the place and scale that the layout has for its seat and size.
    void changeModel(Model& model, bool animate);

private:
    static constexpr int kHeroineSeat = 0;

    struct Diner {
        Ref<Model> model;
        int seat;
    };

    bool isNear(const Model& guest, int seat) const;
    Node* getSitNode(const Model& model, int seat, SizeType size) const;

    PBase& m_scene;
    std::vector<Diner> m_diners;
    ModelSizes m_sizes;
};

}  // namespace glim
