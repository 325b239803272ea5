#pragma once

#include "game/model/Model.h"

namespace glim {

class QFSprite;

enum class AnimalModelSceneState { Created, Waiting, Active, Finished };
/// An animal that has arrived goes on with the animation that it has, while the scene makes it jump.
enum class AnimalModelActionState { Idle, Eating, Walking, Arrived };

/// A bewitched animal of the match-three game. It shows in its bubble which food it wants and how many, has moods
/// while it waits for them, and is a little less of a monster after each meal.
class P004AnimalModels : public Model {
public:
    /// Forms count up from 0, the whole monster, to this one.
    static constexpr int kPetForm = 4;

    static P004AnimalModels* create(Node* placeholder, const std::string& name) {
        return makeWithInit<P004AnimalModels>(placeholder, name);
    }

    AnimalModelSceneState getAnimalModelSceneState() const { return m_sceneState; }
    /// Only an active animal has its bowl.
    void setAnimalModelSceneState(AnimalModelSceneState state);
    bool isActive() const { return m_sceneState == AnimalModelSceneState::Active; }
    /// Only an idle animal answers a tap. Gives the length of the meal when the animal starts eating, and else 0.
    float setAnimalModelActionState(AnimalModelActionState state);

    int getAnimalForms() const { return m_form; }
    /// Any form but the first comes with its transformation, after which the animal rejoices and idles.
    void setAnimalForms(int form);

    // The wish
    int getWishedFood() const { return m_wishedFood; }
    int getBubbleIconNum() const { return m_bubbleIconNum; }
    void setBubble(int food, int count);
    void startPopIdeaBubble(float delay);
    Vec2 getBowlInWorld() const;
    /// A food lands in the bowl. It counts only while the animal still wants it.
    void receive(int food);

private:
    friend struct Factory;
    using Model::init;
    bool init(Node* placeholder, const std::string& name);

    void setBubbleIconNum(int count);
    void fillBubble(Node& bubble);
    void clickAnimation();
    void onCompleted(const std::string& animation);
    /// Plays one of these once, but never the same one twice running.
    void playOneOf(std::vector<std::string> animations);
    void playEffect(const std::string& file, Vec2 offset = {});

    AnimalModelSceneState m_sceneState = AnimalModelSceneState::Created;
    int m_form = 0;
    int m_wishedFood = 0;
    int m_bubbleIconNum = 0;
    std::string m_lastPlayRanAni;
    Ref<QFSprite> m_bubbleIcon;
    Ref<QFSprite> m_bubbleNumber;
};

}  // namespace glim
