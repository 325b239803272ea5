#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/ModelConfig.h"
#include "engine/io/Value.h"
#include "framework/QFLayer.h"
#include "framework/QFSkeletonAnimation.h"

namespace glim {

class ParticleSystem;
class Wardrobe;

/// A character, built from its row of the model table. It idles, now and then does something by itself, answers a tap,
/// thinks in a bubble, and wears clothes. Its position is between its feet.
class Model : public QFLayer {
public:
    /// With a placeholder, the model takes that node's place, just behind it; without one, the caller adds it.
    /// Null when the name has no row or the skeleton cannot be had.
    static Model* create(Node* placeholder, const std::string& name, bool loadSaved) {
        return makeWithInit<Model>(placeholder, name, loadSaved);
    }

    Model();
    ~Model() override;

    bool isAnimal() const { return m_row.animal; }
    bool containsTouchLocation(const Touch& touch) override;
    Rect getTouchAreaInWorld() override { return getSelfRectInWorld(); }
    /// Takes an animal's bowl away.
    void hideWanSlot();
    /// Plays a particle effect there.
    void playBesideMouth(const std::string& effectFile);

    // Animations

    TrackEntry* playAnimation(std::string_view name, bool loop, int track = 0);
    TrackEntry* addAnimation(std::string_view name, bool loop, int track, float delay);
    /// Plays `name` once and then idles again. Unless forced, it does so only while the model idles, and else gives
    /// null.
    TrackEntry* playSpecialAnimation(std::string_view name, bool force);

    /// What the model does by itself, at the end of an idle loop and at most every 13 s.
    void setAutoAnimationNames(std::vector<std::string> names);
    void setAutoAnimationFromConfig();
    void setAutoAnimationEnable(bool enable, float delay = 0);
    /// What it does when it is tapped while it idles.
    void setClickAnimationNames(std::vector<std::string> names) { m_clickAnimationNameV = std::move(names); }
    void setClickAnimationFromConfig();
    void setClickAnimationEnable(bool enable, float delay = 0);
    /// These two install the skeleton's completion listener, once, and its click callback.
    void initAutoAnimation();
    void initClickAnimation();

    // The idea bubble

    /// Made, hidden, on first use. Null when its skeleton cannot be had.
    QFSkeletonAnimation* getIdealBubble();
    /// After `delay`, the bubble comes and goes as the model's row says, until it is ended.
    void startPopIdeaBubble(float delay, bool withSound);
    void endPopIdeaBubble();
    bool isPopIdeaVisible() const;
    /// Fades everything below `node`, but not the node itself.
    static void fadeNodeChildren(Node* node, int opacity, float duration);
    static void breathNodeChildren(Node* node);

    // Clothes

    /// Puts an item on and remembers it; 0 takes it off. A category without a row is ignored.
    void changeDressUp(const std::string& category, int index, bool save);
    /// Only shows the item.
    void changeDressItem(const std::string& category, int index);
    /// The item that is worn; 0 for none.
    int getDressIndex(std::string_view category) const { return valueAt(m_dressMap, category).asInt(); }
    /// Only the heroine has default clothes.
    void showWithDefaultConfig();
    void refreshWithDataMap(const ValueMap& clothes);
    /// Models of one skeleton paint their gowns and shoes into one shared picture; this takes it back from the others.
    void repaintClothes();
    bool saveDataToFile() const;

    std::string m_modelName;
    QFSkeletonAnimation* m_skeleton = nullptr;
    /// The item worn in each category.
    ValueMap m_dressMap;

    // For the owner to set

    std::string m_idleAnimationName;
    /// Sound ids of two characters or fewer stand for none.
    std::string m_autoVoice;
    std::string m_clickVoice;
    /// Played beside the mouth on a tap; a file name of five characters or fewer stands for none.
    std::string m_clickParticle;
    /// Fills the bubble each time that it comes.
    std::function<void(QFSkeletonAnimation*)> m_ideaBubbleCallback;

protected:
    friend struct Factory;
    using QFLayer::init;
    bool init(Node* placeholder, const std::string& name, bool loadSaved);

    QFSkeletonAnimation* m_ideaBubble = nullptr;

private:
    void takePlaceOf(const Node& placeholder);
    void putOnOwnWings();
    void dress(bool loadSaved);
    std::string dressFilePath() const;
    void playDressParticle(int index);

    bool isIdle() const;
    TrackEntry* playThenIdle(std::string_view name);
    void onAnimationCompleted();
    void answerTap();
    void openBubble(bool withSound);
    void closeBubble();

    ModelConfig m_row;
    std::unique_ptr<Wardrobe> m_wardrobe;
    Weak<ParticleSystem> m_dressParticle;
    std::vector<std::string> m_autoAnimationNameV;
    std::vector<std::string> m_clickAnimationNameV;
    std::int64_t m_lastAnimationEndTime = 0;
    bool m_isAutoAnimationEnabled = false;
    bool m_isClickAnimationEnabled = false;
    bool m_isAutoAnimationInited = false;
};

}  // namespace glim
