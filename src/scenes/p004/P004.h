#pragma once

#include <optional>

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p004/AnimalFeeding.h"
#include "scenes/p004/BoardView.h"
#include "scenes/p004/MatchTips.h"

namespace glim {

/// The match-three game: the foods that the player clears feed three bewitched animals until they are pets again.
class P004 : public SceneOf<P004, GameNumber::P004Eliminate, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p004_eliminate.json";

    /// Also chooses the animals, whose skeletons it loads.
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    const BoardView& board() const { return *m_board; }

private:
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    void startEliminate();
    void startPlaying();
    void finish();

    std::optional<BoardView> m_board;
    std::optional<AnimalFeeding> m_animals;
    std::optional<MatchTips> m_tips;
    bool m_isTakingPhoto = false;
    bool m_isGameOver = false;
};

}  // namespace glim
