/*
 * Builds a character from its table row and drives its idling, its own and tapped animations, its
 * idea bubble and its clothes. init must succeed first, because it makes the skeleton and the
 * wardrobe that the other methods use unchecked. Automatic and tap animations start from the idle
 * animation on track 0 and queue it again behind them, so neither cuts the other short. Clothes to
 * be remembered go through changeDressUp, which records them in `m_dressMap` and leaves the
 * drawing to the wardrobe.
 */
#include "game/model/Model.h"

#include <fmt/core.h>

#include <array>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "config/DressConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Plist.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "game/model/Wardrobe.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

// The two switch tags are used on the same skeleton and must differ, or one pending switch would
// cancel the other.
enum ActionTag { kAutoSwitchTag = 333, kClickSwitchTag = 334, kFadeTag = 1232 };

constexpr std::int64_t kAutoAnimationIntervalMs = 13000;
constexpr float kAutoVoiceInterval = 10;
constexpr float kClickVoiceInterval = 3;
constexpr Size kDefaultSize{300, 600};
constexpr Vec2 kClickParticleOffset{80, 0};
constexpr Vec2 kDressParticleOffset{0, -120};
// Shorter names, of animations and voices and of particle files, stand for none.
constexpr std::size_t kShortestName = 3;
constexpr std::size_t kShortestParticleFile = 6;

constexpr float kBubbleFadeSeconds = 0.2f;
/// From this show time on, a bubble stays until it is ended.
constexpr float kLastingBubble = 100;
constexpr double kForever = 4294967294;

constexpr std::array kHeroineCategories{"hair", "acc", "crown", "dress", "face", "shoes", "wings"};

const DressConfig* categoryRow(std::string_view category) {
    return ConfigDataTemplate<DressConfig>::getRow(category);
}

Size sizeFromBounds(const std::string& bounds) {
    const auto numbers = HVUtils::split(bounds, ",");
    // "0,0,220,480" gives 220 by 480; the first two numbers are not used. A text without exactly
    // four parts gives 300 by 600.
    return numbers.size() == 4 ? Size(QFUtils::parseInt(numbers[2]), QFUtils::parseInt(numbers[3])) : kDefaultSize;
}

void speak(const std::string& voice, float minInterval) {
    if (voice.size() >= kShortestName) HVUtils::playVoice(voice, 0, minInterval);
}

}  // namespace

// Both are defined here because the unique_ptr needs the complete Wardrobe, which the header only
// declares.
Model::Model() = default;
Model::~Model() = default;

bool Model::init(Node* placeholder, const std::string& name, bool loadSaved) {
    const ModelConfig* row = ConfigDataTemplate<ModelConfig>::getRow(name);
    if (!row) reportMissing(name, "no such model");
    m_skeleton = row ? QFSkeletonAnimation::createWithFile(row->skeleton) : nullptr;
    // A missing row ends here too, since it leaves the skeleton null.
    if (!m_skeleton || !QFLayer::init()) return false;

    m_row = *row;
    m_modelName = name;
    m_idleAnimationName = m_row.idleAnimation;
    m_wardrobe = std::make_unique<Wardrobe>(*m_skeleton);

    addChild(m_skeleton);
    if (m_row.startAnimation.size() >= kShortestName) playAnimation(m_row.startAnimation, true);
    if (!m_row.skin.empty()) m_skeleton->setSkin(m_row.skin);
    if (name.starts_with("fguest")) putOnOwnWings();

    setContentSize(sizeFromBounds(m_row.bounds));
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0});
    // The anchor is the middle of the bottom edge, so at the default width of 300 the skeleton
    // stands at (150, 0) within the model.
    m_skeleton->setPosition(getAnchorPointInPoints());
    if (placeholder) takePlaceOf(*placeholder);

    // Dressing needs the name, the row's skin and the wardrobe in place, so it comes after them.
    dress(loadSaved);
    initClickAnimation();
    return true;
}

void Model::takePlaceOf(const Node& placeholder) {
    // A placeholder at z 5 puts the model at 4. One without a parent still lends its position,
    // scale and rotation, but then the caller has to add the model.
    if (Node* parent = placeholder.getParent()) parent->addChild(this, placeholder.getLocalZOrder() - 1);
    setPosition(placeholder.getPosition());
    setScale(placeholder.getScaleX(), placeholder.getScaleY());
    setRotation(placeholder.getRotation());
}

void Model::putOnOwnWings() {
    for (const char* slot : {"wingl", "wingr"}) {
        const std::string file = fmt::format("game/skeleton/p001/{}/{}.png", m_modelName, slot);
        // A model named "fguest1" would take game/skeleton/p001/fguest1/wingl.png for its left
        // slot. The opacity is set as well, in case the slot is hidden.
        m_skeleton->setSlotTexture(slot, file);
        m_skeleton->setSlotOpacity(slot, 255);
    }
}

bool Model::containsTouchLocation(const Touch& touch) {
    return getSelfRectInNode().contains(convertToNodeSpace(touch.location));
}

void Model::hideWanSlot() {
    m_skeleton->setSlotOpacity("wan1", 0);
    m_skeleton->setSlotOpacity("wan1_1", 0);
    m_skeleton->update(0);
}

// Animations

TrackEntry* Model::playAnimation(std::string_view name, bool loop, int track) {
    return m_skeleton->playAnimation(name, loop, track);
}

TrackEntry* Model::addAnimation(std::string_view name, bool loop, int track, float delay) {
    return m_skeleton->addAnimation(name, loop, track, delay);
}

TrackEntry* Model::playSpecialAnimation(std::string_view name, bool force) {
    // A prefix is enough here, so other animations whose names begin with "aniIdle" count as
    // idling. isIdle, in contrast, wants exactly `m_idleAnimationName`.
    return force || m_skeleton->getAnimationName(0).starts_with("aniIdle") ? playThenIdle(name) : nullptr;
}

bool Model::isIdle() const {
    return m_skeleton->getAnimationName(0) == m_idleAnimationName;
}

TrackEntry* Model::playThenIdle(std::string_view name) {
    playAnimation(name, false);
    // The idle loop is delayed by the length of `name`, so it takes over as that ends. The entry
    // returned belongs to this queued idle loop, not to `name`.
    return addAnimation(m_idleAnimationName, true, 0, m_skeleton->getAnimationDuration(name));
}

void Model::setAutoAnimationNames(std::vector<std::string> names) {
    m_autoAnimationNameV = std::move(names);
    // This installs the listener, but nothing plays by itself until setAutoAnimationEnable has
    // switched it on.
    initAutoAnimation();
}

void Model::setAutoAnimationFromConfig() {
    setAutoAnimationNames(HVUtils::split(m_row.autoAnimations, "#"));
}

void Model::setAutoAnimationEnable(bool enable, float delay) {
    if (enable == m_isAutoAnimationEnabled) return;
    m_skeleton->stopActionByTag(kAutoSwitchTag);
    const auto apply = [this, enable] { m_isAutoAnimationEnabled = enable; };
    // A delay under 0.01 s switches at once. A longer one waits as an action on the skeleton, and
    // the flag keeps its old value until then.
    if (delay < 0.01f) return apply();
    m_skeleton->runAction(after(delay, apply), kAutoSwitchTag);
}

void Model::setClickAnimationFromConfig() {
    setClickAnimationNames(HVUtils::split(m_row.clickAnimations, "#"));
}

void Model::setClickAnimationEnable(bool enable, float delay) {
    if (enable == m_isClickAnimationEnabled) return;
    restart(m_skeleton, kClickSwitchTag, after(delay, [this, enable] { m_isClickAnimationEnabled = enable; }));
}

void Model::initAutoAnimation() {
    // The flag is set as it is read, so later calls leave the listener alone.
    if (std::exchange(m_isAutoAnimationInited, true)) return;
    m_skeleton->setCompleteListener([this](int track, int /*loops*/) {
        // Animations on other tracks run beside the idle loop and must not count as its end.
        if (track == 0) onAnimationCompleted();
    });
}

void Model::onAnimationCompleted() {
    const std::int64_t now = QFUtils::millisecond();
    // The wait is counted from the last completion of something other than idling. If that was at
    // 5000 ms and idle loops end at 9000, 14000 and 19000, the differences are 4000, 9000 and
    // 14000, and the third starts an animation. A clock that has been set back restarts the wait,
    // or the difference would stay negative.
    if (!isIdle() || now < m_lastAnimationEndTime) m_lastAnimationEndTime = now;
    const bool isDue = now - m_lastAnimationEndTime >= kAutoAnimationIntervalMs;
    if (!isDue || !m_isAutoAnimationEnabled || m_autoAnimationNameV.empty()) return;
    speak(m_autoVoice, kAutoVoiceInterval);
    playThenIdle(service<Random>().pick(m_autoAnimationNameV));
}

void Model::initClickAnimation() {
    m_skeleton->noClickMoveEffect();
    m_skeleton->setTouchSwallowsTouches(false);
    m_skeleton->setOnClick([this](Node*, QFTouchEvent* event) {
        // The conditions are read at the time of the tap, so names and switches set later take
        // effect without another call of initClickAnimation.
        const bool wouldAnswer = m_isClickAnimationEnabled && !m_clickAnimationNameV.empty() && isIdle();
        if (wouldAnswer && event && containsTouchLocation(*event->touch)) answerTap();
    });
}

void Model::answerTap() {
    if (m_ideaBubble && m_ideaBubble->getChildrenCount() > 0) {
        // The first thing in the bubble bounces along. Its breathing is stopped first, since both
        // would act on the same node, and starts again when the bounce is over.
        Node* idea = m_ideaBubble->getChildren().front();
        idea->stopAllActions();
        const float seconds = HVActionHelper::playBounceAction(idea);
        idea->runAction(after(seconds, [idea] { HVActionHelper::playBreathAction(idea); }));
    }
    speak(m_clickVoice, kClickVoiceInterval);
    playThenIdle(service<Random>().pick(m_clickAnimationNameV));
    if (m_clickParticle.size() >= kShortestParticleFile) playBesideMouth(m_clickParticle);
}

void Model::playBesideMouth(const std::string& effectFile) {
    if (ParticleSystem* effect = HVUtils::playParticle(effectFile, this)) {
        // The effect is placed in the model's own coordinates, so the bone's world position is
        // converted. Without the bone, a model of 300 by 600 gives (150, 300), and the offset
        // makes it (230, 300).
        const Vec2 mouth = m_skeleton->findBone("zui") ? convertToNodeSpace(m_skeleton->getBoneWorldPosition("zui"))
                                                       : getContentSize().center();
        effect->setPosition(mouth + kClickParticleOffset);
    }
}

// The idea bubble

QFSkeletonAnimation* Model::getIdealBubble() {
    if (m_ideaBubble) return m_ideaBubble;
    m_ideaBubble = QFSkeletonAnimation::createWithFile("game/skeleton/air/air");
    if (!m_ideaBubble) return nullptr;

    const float scale = m_row.bubbleScale * m_skeleton->getScale();
    Vec2 position;
    QFUtils::parsePositionString(m_row.bubblePosition, position.x, position.y);
    // The negative x scale mirrors the bubble. A row scale of 0.5 on a skeleton scaled by 2 gives
    // (-1, 1).
    m_ideaBubble->setScale(-scale, scale);
    m_ideaBubble->setPosition(position);
    m_ideaBubble->setVisible(false);
    m_skeleton->addChild(m_ideaBubble);
    return m_ideaBubble;
}

void Model::startPopIdeaBubble(float delaySeconds, bool withSound) {
    if (!getIdealBubble()) return;
    m_ideaBubble->setVisible(true);
    // A bubble that is already coming and going is stopped here, so a second start replaces the
    // first cycle instead of running beside it.
    m_ideaBubble->stopAllActions();
    fadeNodeChildren(m_ideaBubble, 0, 0);

    HVUtils::delayExecuteWithNode(m_ideaBubble, delaySeconds, [this, withSound] {
        // Show times are cut to whole seconds, so 4.7 becomes 4. From 100 on, the closing step is
        // put so far off that the cycle stays at the open bubble.
        const double showSeconds = m_row.bubbleShowTime < kLastingBubble ? int(m_row.bubbleShowTime) : kForever;
        const auto showIdea = [this] { fadeNodeChildren(m_ideaBubble, 255, kBubbleFadeSeconds); };
        m_ideaBubble->setToSetupPose();
        // If "aniStart" lasts 0.5 s, the show time is 4 and the interval 3, the idea fades in at
        // 0.5 s, the bubble closes at 4.5 s and the next round begins at 7.5 s.
        m_ideaBubble->runAction(
            repeatForever(sequence(call([this, withSound] { openBubble(withSound); }),
                                   after(m_ideaBubble->getAnimationDuration("aniStart"), showIdea),
                                   after(showSeconds, [this] { closeBubble(); }), delay(m_row.bubbleInterval))));
    });
}

void Model::openBubble(bool withSound) {
    if (withSound) playSound("Common:048");
    m_ideaBubble->playAnimation("aniStart", false);
    m_ideaBubble->addAnimation("aniIdle", true, 0, m_ideaBubble->getAnimationDuration("aniStart"));
    if (!m_ideaBubbleCallback) return;
    notify(m_ideaBubbleCallback, m_ideaBubble);
    // What the callback has just put in is hidden until "aniStart" is over, when the cycle fades
    // it in. So the callback must run before this.
    fadeNodeChildren(m_ideaBubble, 0, 0);
    breathNodeChildren(m_ideaBubble);
}

void Model::closeBubble() {
    m_ideaBubble->playAnimation("aniEnd", false);
    fadeNodeChildren(m_ideaBubble, 0, kBubbleFadeSeconds);
}

void Model::endPopIdeaBubble() {
    if (!m_ideaBubble) return;
    // The cycle has to stop before the closing animation plays, or its next step would open the
    // bubble again.
    m_ideaBubble->stopAllActions();
    m_ideaBubble->setToSetupPose();
    closeBubble();
}

bool Model::isPopIdeaVisible() const {
    if (!m_ideaBubble) return false;
    const std::string& animation = m_ideaBubble->getAnimationName(0);
    // The answer turns false as soon as "aniEnd" starts, although the contents are still fading
    // for 0.2 s.
    return animation == "aniStart" || animation == "aniIdle";
}

void Model::fadeNodeChildren(Node* node, int opacity, float duration) {
    for (const auto& child : node->getChildren()) {
        // A fade still under way is stopped, or it would go on changing the opacity against the
        // new one.
        child->stopActionByTag(kFadeTag);
        if (duration > 0.01f) {
            child->runAction(fadeTo(duration, opacity), kFadeTag);
        } else {
            child->setOpacity(opacity);
        }
        fadeNodeChildren(child, opacity, duration);
    }
}

void Model::breathNodeChildren(Node* node) {
    for (const auto& child : node->getChildren()) {
        // A child that breathes already is left alone, so repeated calls do not stack the action.
        // Unlike the fade, this does not go below the direct children.
        if (!child->getActionByTag(HVActionHelper::kBreathTag)) HVActionHelper::playBreathAction(child, true);
    }
}

// Clothes

std::string Model::dressFilePath() const {
    // The file goes by the model's name, so models of the same name share their saved clothes.
    return fmt::format("{}dress_{}.plist", service<FileSystem>().getWritablePath(), m_modelName);
}

void Model::dress(bool loadSaved) {
    const bool hasFile = loadSaved && service<FileSystem>().exists(dressFilePath());
    const auto saved = hasFile ? loadPlist(dressFilePath()) : std::nullopt;
    if (saved) refreshWithDataMap(*saved);
    // The defaults also step in when the file cannot be read or holds no category that has a row.
    if (m_dressMap.empty()) showWithDefaultConfig();
}

void Model::showWithDefaultConfig() {
    if (m_modelName != "yonna") return;
    for (const char* category : kHeroineCategories) {
        // Defaults are worn but not written to the file.
        if (const DressConfig* row = categoryRow(category)) changeDressUp(category, row->defaultIndex, false);
    }
}

void Model::refreshWithDataMap(const ValueMap& clothes) {
    // A skin goes on first, because it would cover what is in the slots.
    for (const bool skins : {true, false}) {
        for (const auto& [category, index] : clothes) {
            const DressConfig* row = categoryRow(category);
            if (row && row->isSkin() == skins) changeDressUp(category, index.asInt(), false);
        }
    }
}

void Model::repaintClothes() {
    m_wardrobe->forgetPictures();
    // changeDressUp writes to `m_dressMap` while the clothes are walked through, hence the copy.
    // Skins are unchanged at this point and are skipped there, so what gets painted again is the
    // items in the slots.
    refreshWithDataMap(ValueMap(m_dressMap));
}

void Model::changeDressUp(const std::string& category, int index, bool save) {
    const DressConfig* row = categoryRow(category);
    if (!row) return;

    // The old index must be read before the next line overwrites it, as it decides below whether a
    // skin has to be replaced.
    const int worn = getDressIndex(category);
    m_dressMap[category] = index;
    if (!row->isSkin()) {
        changeDressItem(category, index);
    } else if (index != worn) {
        // Going from skin 2 to skin 3 strips the model, shows 3 and puts the other clothes back
        // on. The map already holds 3 by then, so the nested call finds the skin unchanged and the
        // recursion ends.
        if (worn != 0) m_wardrobe->strip();
        m_wardrobe->showSkin(*row, index);
        if (worn != 0) refreshWithDataMap(ValueMap(m_dressMap));
    }
    if (save) saveDataToFile();
    director().purgeCachedData();
}

void Model::changeDressItem(const std::string& category, int index) {
    const DressConfig* row = categoryRow(category);
    if (!row) return;
    m_wardrobe->showItem(*row, index);
    if (category == "dress") playDressParticle(index);
}

void Model::playDressParticle(int index) {
    constexpr int kPinkGown = 9;
    constexpr int kBlueGown = 13;

    // The old effect stops whatever is put on next: 9 to 13 changes pink for blue, and 13 to 0
    // just ends the blue. The pointer is weak, so an effect that is already gone reads as null.
    if (ParticleSystem* last = std::exchange(m_dressParticle, nullptr)) last->stopSystem();
    if (index != kPinkGown && index != kBlueGown) return;
    m_dressParticle = HVUtils::playParticle(index == kPinkGown ? "particles/pink.plist" : "particles/blue.plist", this);
    if (m_dressParticle) m_dressParticle->setPosition(m_dressParticle->getPosition() + kDressParticleOffset);
}

bool Model::saveDataToFile() const {
    return savePlist(m_dressMap, dressFilePath());
}

}  // namespace glim
