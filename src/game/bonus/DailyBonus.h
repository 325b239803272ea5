#pragma once

#include <array>
#include <string_view>

#include "framework/QFLayer.h"
#include "game/bonus/BonusCalendar.h"

namespace glim {

class Model;
class ParticleSystem;
class QFLayerJson;
class QFSprite;
class StarBar;
class TQModalDialog;

/// The dialog that shows the week's calendar round the heroine, hands out today's gift, and closes by itself.
class DailyBonus : public QFLayer {
public:
    static constexpr std::string_view kLayout = "game/json/dailybonus.json";

    /// The day from 1 to 7 whose gift is due today, or 0 for none.
    static int getGiftDay();
    static bool isDiayBonusEnable() { return getGiftDay() > 0; }

    /// Opens over `parent`. Null when no gift is due or the dialog's resources are missing.
    static DailyBonus* showInNode(Node* parent, StarBar* starCounter);

    /// Runs when the dialog has gone, with or without its gift.
    void setOnClosed(Callback callback) { m_onClosed = std::move(callback); }

    void onEnterTransitionDidFinish() override;

private:
    enum class State { Opening, Ready, Giving, Closing };

    struct Day {
        QFSprite* card = nullptr;
        QFSprite* gift = nullptr;
        ParticleSystem* sparkles = nullptr;
    };

    friend struct Factory;
    using QFLayer::init;
    bool init(StarBar* starCounter);
    bool findNodes(const QFLayerJson& layout);
    const Day& today() const { return m_days[m_giftDay - 1]; }
    const DailyGift& gift() const { return BonusCalendar::giftOf(m_giftDay); }

    void refreshGiftState();
    void playInitAction();
    void becomeReady();
    void getGift();
    void showGiftAnimation();
    void bookGift() const;
    void receiveStars();
    void receiveItem();
    void putonGift();
    void onDialogClosing();

    /// Fixed at the opening, whatever the clock does afterwards.
    int m_giftDay = 0;
    State m_state = State::Opening;
    std::array<Day, BonusCalendar::kDays> m_days;
    /// Where the gift flies to.
    Ref<Node> m_target;
    Model* m_heroine = nullptr;
    Ref<TQModalDialog> m_dialog;
    Callback m_onClosed;
};

}  // namespace glim
