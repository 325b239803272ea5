/*
 * Keeps the size of each character by model name and gives models their voices, idle gestures and
 * sparkles. Both the party and the photo use these helpers, so a character sounds the same in
 * either scene.
 */
#include "scenes/p005/PartyGuests.h"

#include "app/HVUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "game/model/Model.h"

namespace glim {
namespace {

constexpr float kFirstIdleGesture = 3;

struct Voice {
    const char* namePrefix;
    const char* chatter;
    const char* eating;
};

// Matched by the start of the model name, the first hit winning, so a longer prefix would have to
// stand before a shorter one that it contains.
constexpr Voice kPeople[] = {
    {"yonna", "P005:008", "P005:015"},
    {"mirel", "P005:010", "P005:018"},
    {"fguest", "P005:009", "P005:017"},
    {"mguest", "P005:011", "P005:016"},
};
constexpr Voice kAnimal = {"", "P004:023", "Common:046"};

const Voice& voiceOf(const Model& model) {
    for (const Voice& voice : kPeople) {
        if (model.m_modelName.starts_with(voice.namePrefix)) return voice;
    }
    // Any name without a listed prefix gets the animal's voice.
    return kAnimal;
}

}  // namespace

SizeType ModelSizes::of(const Model& model) const {
    const auto found = m_sizes.find(model.m_modelName);
    // Whoever has eaten nothing yet has no entry and counts as Normal.
    return found == m_sizes.end() ? SizeType::Normal : found->second;
}

void ModelSizes::set(const Model& model, SizeType size) {
    m_sizes[model.m_modelName] = size;
}

void addModelAnimation(Model& model) {
    model.setAutoAnimationEnable(true, kFirstIdleGesture);
    model.setAutoAnimationFromConfig();
    model.setClickAnimationEnable(true);
    model.setClickAnimationFromConfig();
    model.m_clickParticle = "particles/love.plist";
    model.m_clickVoice = voiceOf(model).chatter;
    // Animals speak only when clicked, unless the caller sets this afterwards, as
    // GroupPicture::admit() does.
    if (!model.isAnimal()) model.m_autoVoice = model.m_clickVoice;
}

const char* eatingVoiceOf(const Model& model) {
    return voiceOf(model).eating;
}

void sparkleIn(Model& model, int zOrder) {
    const char* file = model.isAnimal() ? "particles/magic002.plist" : "particles/character.plist";
    if (ParticleSystem* effect = HVUtils::playParticle(file, &model)) effect->setLocalZOrder(zOrder);
}

}  // namespace glim
