/*
 * Keeps the tea table's seating in one ordered list and puts models where the scene's layout wants
 * them. The heroine has to be seated first, because the front entry is taken for her and guests
 * are appended behind her. A drop is matched to a seat by its distance in x. Sitting down then
 * replaces whoever was there and leaves place and scale to changeModel, which finds a layout node
 * by seat and stored size.
 */
#include "scenes/p005/PartySeats.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "game/base/PBase.h"
#include "game/menus/ScrollBaseLayer.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

// The guests' seats only; the heroine's seat 0 is not up for choice.
constexpr int kSeats[] = {1, 2};
constexpr float kSeatReach = 200;
constexpr float kResizeSeconds = 0.2f;
/// Shared with the menu, so that sitting down ends the growing of a guest who has just been dragged out.
constexpr int kResizeTag = ScrollBaseLayer::kGrowTag;
constexpr int kSparkleZ = 30;

const char* wordFor(SizeType size) {
    return size == SizeType::Small ? "small" : size == SizeType::Big ? "big" : "normal";
}

}  // namespace

bool PartySeats::seatHeroine() {
    Model* heroine = Model::create(m_scene.node("yonna_normal"), kHeroineName, true);
    if (!heroine) return false;
    heroine->saveCurrentScale();
    heroine->setOpacity(0);
    m_diners.push_back({heroine, kHeroineSeat});
    return true;
}

std::vector<Model*> PartySeats::models() const {
    std::vector<Model*> models;
    models.reserve(m_diners.size());
    for (const Diner& diner : m_diners) models.push_back(diner.model);
    return models;
}

// The heroine counts as a diner, so with two guest seats the table is full at three entries: 3 >
// 2.
bool PartySeats::isFull() const {
    return m_diners.size() > std::size(kSeats);
}

PartyGuests PartySeats::guestList() const {
    PartyGuests guests{.characters = {}, .sizes = m_sizes};
    for (const Diner& diner : m_diners) {
        guests.characters.push_back({diner.model->m_modelName, diner.model->m_skeleton->getSkinName()});
    }
    return guests;
}

// Finding a seat

Node* PartySeats::getSitNode(const Model& model, int seat, SizeType size) const {
    // Layout nodes are found by name, such as "yonna_big", "guest_1_normal" or "animal_2_small".
    if (seat == kHeroineSeat) return m_scene.node(fmt::format("yonna_{}", wordFor(size)));
    return m_scene.node(fmt::format("{}_{}_{}", model.isAnimal() ? "animal" : "guest", seat, wordFor(size)));
}

bool PartySeats::isNear(const Model& guest, int seat) const {
    // Measured against the normal-size node, so that the reach of a seat does not change with what
    // the guest has eaten.
    const Node* place = getSitNode(guest, seat, SizeType::Normal);
    return std::abs(positionFor(place, &guest).x - place->getPositionX()) < kSeatReach;
}

std::optional<int> PartySeats::seatNear(const Model& guest) const {
    for (const int seat : kSeats) {
        // The first match wins: a guest within reach of both seats gets seat 1.
        if (isNear(guest, seat)) return seat;
    }
    return std::nullopt;
}

bool PartySeats::isNearHeroine(const Model& guest) const {
    return isNear(guest, kHeroineSeat);
}

int PartySeats::getAnyoneSit() const {
    std::vector<int> free;
    for (const int seat : kSeats) {
        if (std::ranges::find(m_diners, seat, &Diner::seat) == m_diners.end()) free.push_back(seat);
    }
    // Entry 0 is the heroine and sit appends, so entry 1 is the guest who has been seated longest.
    return free.empty() ? m_diners[1].seat : service<Random>().pick(free);
}

// Sitting

Ref<Model> PartySeats::sit(Model& guest, int seat, bool animate) {
    // Holds the displaced guest, who loses both the parent and the list entry below, until the
    // caller has taken over.
    Ref<Model> previous;
    if (const auto taken = std::ranges::find(m_diners, seat, &Diner::seat); taken != m_diners.end()) {
        previous = taken->model;
        previous->removeFromParent();
        m_diners.erase(taken);
    }
    // Has to come before changeModel, which looks the guest up in this list and does nothing for a
    // model that it does not find.
    m_diners.push_back({&guest, seat});

    const Node* place = getSitNode(guest, seat, m_sizes.of(guest));
    Node* seatLayer = m_scene.node(fmt::format("sit_layer_{}", seat));
    if (guest.getParent()) {
        HVUtils::reorderNodeToOtherParent(&guest, seatLayer, place->getLocalZOrder());
    } else {
        seatLayer->addChild(&guest, place->getLocalZOrder());
    }
    changeModel(guest, animate);
    addModelAnimation(guest);

    if (guest.isAnimal()) playSound("P005:019");
    sparkleIn(guest, kSparkleZ);
    playSound("Common:040");
    return previous;
}

void PartySeats::changeModel(Model& model, bool animate) {
    const auto diner = std::ranges::find(m_diners, &model, [](const Diner& any) { return any.model.get(); });
    if (diner == m_diners.end()) return;
    const Node* place = getSitNode(model, diner->seat, m_sizes.of(model));
    // Compared with the saved scale, which is the goal of the last change, and not with a scale in
    // the middle of an action. From 0.8 to 1.0 is a resize; from 0.8 to 0.805 is not.
    const bool resizes = std::abs(model.getSavedScale() - place->getScale()) > 0.01f;
    model.setSavedScaleX(place->getScaleX());
    model.setSavedScaleY(place->getScaleY());
    // An unfinished resize would go on pulling the model towards its old place and scale.
    model.stopActionByTag(kResizeTag);

    if (resizes && animate) {
        HVUtils::playParticle("particles/character.plist", &model, true);
        playSound("P005:013");
        model.runAction(spawn(scaleTo(kResizeSeconds, place->getScaleX(), place->getScaleY()),
                              moveTo(kResizeSeconds, place->getPosition()), fadeIn(kResizeSeconds)),
                        kResizeTag);
    } else {
        model.setPosition(place->getPosition());
        model.setScale(place->getScaleX(), place->getScaleY());
        // Both branches end opaque, which is also how the heroine, transparent since seatHeroine,
        // comes into view.
        model.setOpacity(255);
    }
}

}  // namespace glim
