#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/GameNumber.h"
#include "framework/QFLayer.h"
#include "scenefile/QFLayerJson.h"

namespace glim {

class QFButton;
class StarBar;
class TQPopupMenu;
class TQSnapshotLayer;

/// The base of every scene. It gives a scene its layout, its music, the home, camera and next buttons, the talk before
/// the game and the star dialog after it. A scene class derives from it through `SceneOf` (game/base/SceneOf.h).
class PBase : public QFLayer {
public:
    /// The game whose scene left the stage last.
    static GameNumber getFromScene();

    virtual GameNumber getGameNumber() const { return GameNumber::P012Main; }
    /// The game under which the music is chosen and the stars are won: the first scene of a chain.
    virtual GameNumber getStarGameNumber() const { return getGameNumber(); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The layout. These never give null: for a node that the layout lacks they log its name, send the player back to
    // the map, and meanwhile give an empty node that is not on the stage. Optional nodes are for `layout()->findSub`.

    QFLayerJson* layout() const { return m_layout; }
    Node* node(std::string_view name);
    QFSprite* sprite(std::string_view name);
    QFLayer* layer(std::string_view name);
    QFSkeletonAnimation* skeleton(std::string_view name);
    ParticleSystem* particles(std::string_view name);
    /// Shows or hides the sprite that is named like `owner` with "_shadow" after it, if there is one.
    void setSceneJsonNodeShadowIsVisible(const Node* owner, bool visible);

    // Buttons. Each is made when it is first shown.

    void showHomeButton();
    void showCameraButton();
    /// Takes the camera button's corner. The scene gives it its click.
    QFButton* showNextButton();
    /// Gives the corner back to the camera button. The next `showNextButton` makes a new button.
    void hideNextButton();

    // The course of a game

    /// Calls `onStart` at once, and `onEnd` when the talk is over or skipped.
    void showNpcTalking(const Callback& onStart, Callback onEnd);
    /// Says a hint after `firstDelay` and then every `interval` seconds from now, until it is switched off.
    void setIsRepeatTipVoice(const std::string& soundId, bool enable, float firstDelay = 0, float interval = 0);
    /// Ends the game, once: disables the scene, awards up to three stars, and leads back to the map.
    void showStarDialog(int stars, float delay);

    // Dragging a copy of a layout sprite. Each gives the copy, or null when there is nothing to do.

    Node* touchAbleWithDragItem(QFSprite* item, QFTouchEvent* event, float scale, Vec2 offset);
    Node* touchMoveWithDragItem(QFSprite* item, QFTouchEvent* event);
    /// Sends the copy home, where the item takes its place again.
    Node* touchEndedWithDragItem(QFSprite* item, Callback done = {});

    // Photos

    /// Keeps a bar or a menu out of photos: it is hidden for the picture and shown again afterwards.
    void hideInPhotos(Node* control) { m_hiddenInPhotos.emplace_back(control); }
    /// Hides the hint hands, circles and arrows below `root`, or gives them their visibility back.
    static void refreshTipUI(Node* root, bool visible);
    void refreshSnapshotUI(bool visible);

protected:
    /// False when the layout cannot be had; the scene's `init` then fails, and the loader leads to the map.
    virtual bool initSceneJson(std::string_view file);
    virtual void homeClicked(Node* button, QFTouchEvent* event);

    virtual void onSnapshotBefore() { refreshSnapshotUI(false); }
    virtual void onSnapshotClosed() { refreshSnapshotUI(true); }
    /// The camera button: a photo, then the dialog that offers to keep it.
    virtual void onCustomCameraClick(Node* button, QFTouchEvent* event);
    /// The map's camera: a photo in the snapshot layer.
    virtual void showSnapshot();
    virtual void onSnapshotClick(Node* button, QFTouchEvent* event);
    virtual void contestAlterClicked(int code, const std::string& answer);

    virtual void initPopupMenu();
    virtual void onPopupMenuClick(Node* button, QFTouchEvent* event);
    static void showInfoDialog();

    /// Rolls a button in to its saved position.
    static void moveRotateInSprite(QFSprite* button, float duration, float delay);
    /// Whether every node that the scene has asked for was in its layout.
    bool isWhole() const { return m_standIns.empty(); }

    /// What was passed to `Loading::gotoScene`.
    void* m_sceneData = nullptr;
    /// Holds the buttons.
    QFLayer* m_uiLayer = nullptr;
    /// Above the buttons, and free for the scene.
    QFLayer* m_secondUiLayer = nullptr;
    /// The counter of all stars, in the scenes that show one.
    StarBar* m_starBar = nullptr;
    QFButton* m_homeButton = nullptr;
    QFButton* m_cameraButton = nullptr;
    QFButton* m_nextButton = nullptr;
    /// These three are on the main map only.
    TQPopupMenu* m_popupMenu = nullptr;
    QFButton* m_forParentsButton = nullptr;
    QFButton* m_privacyButton = nullptr;

private:
    template <class T>
    T* require(std::string_view name);
    QFButton* addTopButton(std::string_view image, float x, TouchCallback onClick);
    QFButton* addParkedButton(std::string_view image, float x, TouchCallback onClick);
    void initMapControls();
    void initSnapshot();
    void playMusic() const;
    void goHome();
    /// Runs `capture` with the scene's controls hidden and the game's icon in the corner.
    void photograph(Vec2 iconMargin, float iconScale, const Callback& capture);

    QFLayerJson* m_layout = nullptr;
    TQSnapshotLayer* m_snapshotLayer = nullptr;
    std::vector<Weak<Node>> m_hiddenInPhotos;
    std::vector<Ref<Node>> m_standIns;
    bool m_starDialogShown = false;
};

}  // namespace glim
