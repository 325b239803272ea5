/*
 * Keeps the characters of the photo in one list, ordered from back to front, and moves them by
 * touch. Both ways in, initGuests() for the party and addModel() for later arrivals, go through
 * admit(), which scales a model and puts it on the list. pickUp() chooses the model that drag()
 * then moves. Positions are remembered by model name and outlive a removal, so that a character
 * who returns can go back to its old place.
 */
#include "scenes/p005/GroupPicture.h"

#include <algorithm>

#include "app/HVUtils.h"
#include "engine/scene/Director.h"
#include "game/play/Staging.h"
#include "game/show/StageColumns.h"

namespace glim {
namespace {

constexpr int kModelZ = 50;
constexpr float kGroundY = 80;

float scaleFor(const Model& model, SizeType size) {
    if (size == SizeType::Small) return 0.5f;
    if (size == SizeType::Big) return 1.5f;
    return model.isAnimal() ? 1.0f : 0.8f;
}

float heightOf(const Model& model) {
    return model.getContentSize().height * model.getScaleY();
}

/// A giant stands lower than the others, so that the face is in the picture and not the feet.
Vec2 standingAt(float x, const Model& model) {
    // On a screen 640 high, a model 400 tall stands at 80, while one 700 tall goes down to -60 and
    // just touches the top edge.
    return {x, std::min(kGroundY, visibleSize().height - heightOf(model))};
}

auto isNamed(std::string_view name) {
    return [name](const Ref<Model>& model) { return model->m_modelName == name; };
}

}  // namespace

void GroupPicture::initGuests(const PartyGuests& guests) {
    m_sizes = guests.sizes;
    for (const auto& [name, skin] : guests.characters) {
        Model* model = Model::create(nullptr, name, true);
        if (!model) continue;
        // Asked before admit() puts the newcomer on the list, or its own position would count as a
        // taken column.
        const float x = freeColumnX();
        model->m_skeleton->setSkin(skin);
        model->hideWanSlot();
        model->playAnimation(model->m_idleAnimationName, true);
        m_scene.addChild(model, kModelZ);
        admit(*model);
        // Comes after admit(), because standingAt() needs the height at the final scale.
        model->setPosition(standingAt(x, *model));
    }
    if (!m_models.empty()) playSound("Common:040");

    m_scene.noClickMoveEffect();
    m_scene.setOnTouchAble([this](Node*, QFTouchEvent* event) { return pickUp(*event->touch); });
    m_scene.setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        drag(event->offsetFromLast);
        return false;
    });
}

// Coming and going

bool GroupPicture::contains(std::string_view name) const {
    return std::ranges::any_of(m_models, isNamed(name));
}

void GroupPicture::addModel(Model& model) {
    model.stopAllActions();
    model.setOpacity(255);
    if (model.getParent()) {
        HVUtils::reorderNodeToOtherParent(&model, &m_scene, kModelZ);
        // Stored before the lookup below, which then finds this very place and leaves the model
        // there.
        m_modelPositions[model.m_modelName] = model.getPosition();
    } else {
        m_scene.addChild(&model, kModelZ);
    }
    const float x = freeColumnX();
    admit(model);
    const auto chosen = m_modelPositions.find(model.m_modelName);
    model.setPosition(chosen != m_modelPositions.end() ? chosen->second : standingAt(x, model));
    playSound("Common:040");
}

void GroupPicture::admit(Model& model) {
    model.setScale(scaleFor(model, m_sizes.of(model)));
    addModelAnimation(model);
    // Here the animals pipe up by themselves, too.
    model.m_autoVoice = model.m_clickVoice;
    sparkleIn(model);
    m_models.emplace_back(&model);
}

void GroupPicture::removeModel(std::string_view name) {
    const auto found = std::ranges::find_if(m_models, isNamed(name));
    if (found == m_models.end()) return;
    (*found)->removeFromParent();
    // The remembered position stays in m_modelPositions for a later addModel().
    m_models.erase(found);
}

float GroupPicture::freeColumnX() const {
    std::vector<float> taken;
    taken.reserve(m_models.size());
    for (const Model* model : m_models) taken.push_back(worldPointOf(model).x);
    return freeColumn(visibleSize().width, kMostModels, taken);
}

// Dragging

bool GroupPicture::pickUp(const Touch& touch) {
    // Searched from the back of the list, so that where models overlap the one in front is taken.
    const auto touched = std::find_if(m_models.rbegin(), m_models.rend(), [&touch](const Ref<Model>& model) {
        return model->containsTouchLocation(touch);
    });
    if (touched == m_models.rend()) return false;
    m_touchedModel = touched->get();
    m_touchedModel->setLocalZOrder(kModelZ);
    // Moves the touched model to the end and keeps the order of the rest: A, B, C becomes B, C, A
    // when A is touched.
    std::rotate(m_models.rbegin(), touched, std::next(touched));
    return true;
}

void GroupPicture::drag(Vec2 step) {
    Model* model = m_touchedModel;
    if (!model) return;
    const Vec2 wanted = model->getPosition() + step;
    // Half of the figure may leave the screen at the top or bottom. With a height of 400 on a
    // screen 640 high, y stays between -200 and 440.
    const float half = heightOf(*model) / 2;
    model->setPosition(
        {std::clamp(wanted.x, 0.0f, visibleSize().width), std::clamp(wanted.y, -half, visibleSize().height - half)});
    m_modelPositions[model->m_modelName] = model->getPosition();
}

}  // namespace glim
