#pragma once

#include <array>
#include <string>

#include "app/GameNumber.h"
#include "framework/QFLayer.h"

namespace glim {

class Label;
class Model;
class QFButton;
class QFLayerJson;
class QFSprite;
struct AnimeTemplate;

/// The talk before a game: the heroine and a guest say one line each over a blurred picture of the scene.
class NpcTalking : public QFLayer {
public:
    /// Lays the talk over the layout's scene. `done` runs when it has ended or been skipped, but not when the player
    /// goes home. Null when the talk's resources are missing.
    static NpcTalking* show(QFLayerJson* sceneLayout, GameNumber game, Callback done) {
        return makeWithInit<NpcTalking>(sceneLayout, game, std::move(done));
    }

    /// The key of the game's next conversation: one of three by chance at first, and from then on each in turn.
    static std::string randomInitConfigKey(GameNumber game);

    void onEnterTransitionDidFinish() override;

private:
    /// One side of the conversation.
    struct Speaker {
        Model* model = nullptr;
        QFSprite* namePlate = nullptr;
        std::string sound;
        std::string text;
        std::string animation;
        float seconds = 0;
        bool isHeroine = false;
    };

    friend struct Factory;
    using QFLayer::init;
    bool init(QFLayerJson* sceneLayout, GameNumber game, Callback done);
    bool initLayerJson();
    void initSkipAndBack();
    bool initModel(const AnimeTemplate& row);
    bool initSpeakFonts(const AnimeTemplate& row);
    void initShaderBlur(QFLayerJson& sceneLayout);

    static void runFadeAction(Node* node, std::uint8_t opacity);
    static void setNameIsVisible(const Speaker& speaker, bool visible, bool animated);
    void resetTalk(const Speaker& speaker);
    void startSpeak(const Speaker& speaker, float delay);
    void speak(const Speaker& speaker);
    void handOverToSecond();
    /// Stops both speakers, then the guest's voice and the heroine's.
    void silence();
    void skipTalking(Node* button, QFTouchEvent* event);
    void backToMainScene(Node* button, QFTouchEvent* event);

    Callback m_done;
    QFLayerJson* m_dialog = nullptr;
    Label* m_label = nullptr;
    std::array<QFButton*, 2> m_buttons{};
    Speaker m_first;
    Speaker m_second;
    /// Set when the talk ends by itself, by the skip or by home; every step that comes later then does nothing.
    bool m_ended = false;
};

}  // namespace glim
