#pragma once

#include "game/base/SceneOf.h"
#include "game/show/ShowScene.h"

namespace glim {

/// The bag show: everybody carries the new bag, and shows it off every few seconds or when tapped.
class P002_Show : public SceneOf<P002_Show, GameNumber::P002_Show, ShowScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p002_flowerbagshow.json";
    static void asyncLoadSceneResource() { preloadShow(kLayout); }

    GameNumber getStarGameNumber() const override { return GameNumber::P002Select; }
    bool init() override;

private:
    void putOnCraft(Model& model) override;
    void addModelAnimation(Model& model) override;
    void modelClickAnimation(Model& model) override;
    void finishShow() override;
    void onDraggedOut(Model& model) override { addModelAnimation(model); }
};

}  // namespace glim
