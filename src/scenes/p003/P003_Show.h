#pragma once

#include "game/base/SceneOf.h"
#include "game/show/ShowScene.h"

namespace glim {

/// The wings show: everybody wears the new wings, stands while on the ground, and flies anywhere else.
class P003_Show : public SceneOf<P003_Show, GameNumber::P003WingsShow, ShowScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p003_wingsshow.json";
    static void asyncLoadSceneResource() { preloadShow(kLayout); }

    GameNumber getStarGameNumber() const override { return GameNumber::P003Wings; }
    bool init() override;

private:
    void putOnCraft(Model& model) override;
    void addModelAnimation(Model& model) override;
    void modelClickAnimation(Model& model) override;
    void finishShow() override;

    bool canPickUp(const Model& model) const override;
    void onCarried(Model& model) override;
    void onPutDown(Model& model) override { addModelAnimation(model); }
};

}  // namespace glim
