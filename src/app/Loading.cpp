#include "app/Loading.h"

#include <fmt/core.h>

#include "app/Common.h"
#include "app/Curtain.h"
#include "app/HVUtils.h"
#include "app/PLoader.h"
#include "bridge/Capture.h"
#include "bridge/JavaCalls.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/QFSkeletonDataCache.h"
#include "framework/widgets/TQToolbar.h"
#include "scenefile/QFLayerJsonPreload.h"

namespace glim {
namespace {

constexpr int kCurtainZ = 99999;
/// Lets the lowered curtain be seen before the heavy work begins.
constexpr double kPauseBeforeLoad = 0.1;
constexpr double kShortestStayDown = 0.5;

/// The steps of a switch, in their order.
class SceneSwitch : public Object {
public:
    /// Preloads are counted between switches too, so that one left over from the old scene cannot upset the count.
    SceneSwitch() {
        // From here on the skeleton cache loads through the preloader, and so its loads are counted too.
        QFLayerJsonPreload::getInstance();
        service<Events>().listen(this, kPreloadStartEvent, [this] { ++m_pendingPreloads; });
        service<Events>().listen(this, kPreloadCompleteEvent, [this] { onPreloadComplete(); });
    }

    bool isRunning() const { return static_cast<bool>(m_curtain); }
    GameNumber getCurrentScene() const { return m_current; }

    Node* begin(const PLoader& next, void* data) {
        m_next = &next;
        m_data = data;
        TQToolbar::setBackKeyEnabled(false);
        m_curtain = Curtain::create(m_isFirst);
        director().getRunningScene()->addChild(m_curtain, kCurtainZ, Loading::kCurtainTag);
        m_curtain->lower([this] { clearStage(); });
        return m_curtain;
    }

private:
    void clearStage() {
        HVUtils::makeNodeChildrenPerformCallback(director().getRunningScene(), [this](Node* child) {
            if (child != m_curtain.get()) child->removeFromParent();
        });
        m_current = GameNumber::None;
        m_clearedAt = service<Clock>().runSeconds();
        m_curtain->runAction(after(kPauseBeforeLoad, [this] {
            releaseResources();
            loadNextScene();
        }));
    }

    void releaseResources() {
        QFSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        QFUtils::releaseLastScreenShot();
        director().purgeCachedData();
        // The first time, the only sounds are the common ones that the launch has just loaded.
        if (!std::exchange(m_isFirst, false)) Common::sound().clearAllExcept();
    }

    void loadNextScene() {
        QFUtils::callaction_void(JavaAction::kSceneLoading);
        if (const auto startPreloads = m_next->getAsyncLoadSceneSelector()) startPreloads();
        // A scene without background loads is made here and now, and its sounds are loaded after it.
        createWhenLoaded();
        Common::loadSceneEffects(m_next->getGameNumber());
    }

    void onPreloadComplete() {
        if (m_pendingPreloads > 0) --m_pendingPreloads;
        if (m_isWaiting) createWhenLoaded();
    }

    void createWhenLoaded() {
        m_isWaiting = m_pendingPreloads > 0;
        if (m_isWaiting) return;
        if (const Ref<Node> scene = m_next->getCreateSceneSelector()(m_data)) {
            const double secondsLeft = m_clearedAt + kShortestStayDown - service<Clock>().runSeconds();
            m_curtain->runAction(after(secondsLeft, [this, scene] { showNextScene(scene); }));
        } else {
            fallBackToMap();
        }
    }

    void fallBackToMap() {
        reportMissing(Common::getGameName(m_next->getGameNumber()), "the scene could not be made");
        const PLoader* map = PLoader::getLoader(GameNumber::P012Main);
        if (!map || map == m_next) return raiseCurtain();
        m_next = map;
        m_data = nullptr;
        loadNextScene();
    }

    void showNextScene(Node* scene) {
        m_current = m_next->getGameNumber();
        director().getRunningScene()->addChild(scene, 0);
        raiseCurtain();
    }

    void raiseCurtain() {
        m_curtain->raise([this] {
            m_curtain->removeFromParent();
            m_curtain.reset();
            TQToolbar::setBackKeyEnabled(true);
        });
    }

    Weak<Curtain> m_curtain;
    const PLoader* m_next = nullptr;
    void* m_data = nullptr;
    GameNumber m_current = GameNumber::None;
    double m_clearedAt = 0;
    int m_pendingPreloads = 0;
    bool m_isWaiting = false;
    bool m_isFirst = true;
};

}  // namespace

Node* Loading::gotoScene(GameNumber number, void* data) {
    if (isLoading()) return nullptr;
    const PLoader* next = PLoader::getLoader(number);
    if (!next) {
        logLine("QFUtils", fmt::format("gotoScene: no scene has the number {}", toInt(number)));
        return nullptr;
    }
    return service<SceneSwitch>().begin(*next, data);
}

bool Loading::isLoading() {
    return service<SceneSwitch>().isRunning();
}

GameNumber Loading::getCurrentScene() {
    return service<SceneSwitch>().getCurrentScene();
}

}  // namespace glim
