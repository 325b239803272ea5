/*
 * Plays the game at random, as a careless child might, by touches, keys, pauses, date changes and
 * unexpected answers from the platform. playFor() draws one mischief after another by weight until
 * its time is up or the map is reached from elsewhere. Most touches aim at nodes that the player
 * finds in the running scene, with a share of misses. Extra fingers may stay down from one
 * mischief to the next, and m_isDown remembers them.
 */
#include "stress/Monkey.h"

#include <numeric>

#include "bridge/JavaProtocol.h"
#include "engine/scene/Director.h"
#include "framework/QFBase.h"

namespace glim {
namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr double kMostSecondsToTheMap = 60;

double now() {
    return service<Clock>().runSeconds();
}

// While a scene is loading the map does not count as reached, even if it is the current scene.
bool isOnTheMap() {
    return Player::scene() == GameNumber::P012Main && !Player::isLoading();
}

// A node that is not a QFBase converts to null, so the order of these tests matters.
bool takesTouches(Node& node) {
    const QFBase* base = QFBase::convertToQFBase(&node);
    return base && base->takesTouches() && Player::isTouchable(node);
}

}  // namespace

void Monkey::playFor(double seconds) {
    // Only the proportions count, as the sum is worked out below. With these numbers it is 990, so
    // a tap comes in about one of four draws.
    static constexpr std::array<Mischief, 13> kRepertoire{{{250, &Monkey::tap},
                                                           {40, &Monkey::doubleTap},
                                                           {300, &Monkey::dragOntoSomething},
                                                           {80, &Monkey::scribble},
                                                           {80, &Monkey::flick},
                                                           {100, &Monkey::fumbleWithAnotherFinger},
                                                           {100, &Monkey::idle},
                                                           {8, &Monkey::look},
                                                           {2, &Monkey::pressKey},
                                                           {3, &Monkey::takePhoto},
                                                           {8, &Monkey::putAway},
                                                           {4, &Monkey::changeTheDate},
                                                           {15, &Monkey::answerOutOfTheBlue}}};
    const int total = std::accumulate(kRepertoire.begin(), kRepertoire.end(), 0,
                                      [](int sum, const Mischief& each) { return sum + each.weight; });
    const bool beganOnTheMap = isOnTheMap();

    // The time is looked at only between two mischiefs, so a long one can run past the end. When
    // play begins on the map, returning there does not stop it.
    for (const double end = now() + seconds; now() < end && (beganOnTheMap || !isOnTheMap());) {
        const Mischief* chosen = kRepertoire.data();
        // Takes the weights off the draw until it fits. A draw of 300 passes tap with 50 left and
        // doubleTap with 10 left, and ends at dragOntoSomething. The draw is below the total, so
        // the pointer stays within the table.
        for (int draw = m_random.below(total); draw >= chosen->weight; ++chosen) draw -= chosen->weight;
        (this->*chosen->make)();
    }
    // Lifts the fingers that are still resting, so that they do not block whatever comes next.
    for (int finger = 0; finger < std::ssize(m_isDown); ++finger) {
        if (std::exchange(m_isDown[finger], false)) m_player.up(finger);
    }
}

// Goes back step by step until the map is shown, and gives up with false when the time runs out.
bool Monkey::findTheMap() {
    for (const double end = now() + kMostSecondsToTheMap; now() < end;) {
        if (isOnTheMap()) return true;
        m_player.key(Key::Back);
        m_player.wait(1);
        // The welcome scene and the talk before a game do not hear the back key.
        const bool isWelcome = Player::scene() == GameNumber::P013Welcome;
        // The scene was noted before this tap, which may itself lead to another one.
        if (Node* home = Player::find("button/home.png")) m_player.tap(Player::touchAreaOf(*home).center());
        if (isWelcome) tap();
    }
    return false;
}

void Monkey::tap() {
    m_player.tap(somethingToTouch());
    m_player.step(m_random.below(20));
}

void Monkey::doubleTap() {
    const Vec2 point = somethingToTouch();
    for (int i = m_random.between(2, 4); i > 0; --i) m_player.tap(point);
}

void Monkey::dragOntoSomething() {
    m_player.down(somethingToTouch());
    for (int legs = m_random.between(1, 3); legs > 0; --legs) {
        m_player.slide(somethingInView(), m_random.range(0.05f, 0.5f));
        // The second finger comes in while the first is still dragging, and it may stay down after
        // the drag is over.
        if (chance(0.1f)) fumbleWithAnotherFinger();
    }
    // About one drag in twenty is cancelled by the system instead of ending with a lifted finger.
    chance(0.05f) ? m_player.cancel() : m_player.up();
}

void Monkey::scribble() {
    m_player.down(somethingToTouch());
    // All the legs scatter around this one point, by up to reach in each direction. Nothing keeps
    // them within the view.
    const Vec2 middle = chance(0.5f) ? visibleSize().center() : somethingInView();
    const float reach = m_random.range(60, 400);
    for (int legs = m_random.between(4, 24); legs > 0; --legs) {
        m_player.slide(middle + Vec2(m_random.range(-reach, reach), m_random.range(-reach, reach)), 0.15);
    }
    m_player.up();
}

void Monkey::flick() {
    const Vec2 from = somethingToTouch();
    // The length is drawn first and then turned to a random direction, so a flick may end outside
    // the view.
    m_player.drag(from, from + Vec2(m_random.range(60, 500), 0).rotated(m_random.range(0, 2 * kPi)), 0.1);
}

// Puts down finger 1 or 2, or moves it if it is already resting. A finger that stays is picked up
// again by a later call that draws the same number, or at the end of playFor().
void Monkey::fumbleWithAnotherFinger() {
    const int finger = m_random.between(1, 2);
    if (!m_isDown[finger]) {
        m_player.down(somethingToTouch(), finger);
    } else {
        m_player.slide(anywhere(), 0.05, finger);
    }
    // A resting finger blocks most of the game, so it seldom stays.
    m_isDown[finger] = chance(0.1f);
    if (!m_isDown[finger]) m_player.up(finger);
}

void Monkey::idle() {
    // One pause in twenty may be long, up to 16 seconds. The others stay within 1.5.
    m_player.wait(m_random.range(0, chance(0.05f) ? 16 : 1.5f));
}

void Monkey::look() {
    m_player.engine().draw();
}

void Monkey::pressKey() {
    m_player.key(chance(0.7f) ? Key::Back : Key::Menu);
}

void Monkey::takePhoto() {
    if (Node* camera = Player::find("button/camera.png")) m_player.tap(Player::touchAreaOf(*camera).center());
}

void Monkey::putAway() {
    // Half of the time the game is left with a finger still on the screen.
    if (chance(0.5f)) m_player.down(somethingToTouch());
    m_player.away(chance(0.5f) ? 2 : 100);
}

void Monkey::changeTheDate() {
    auto& clock = service<Clock>();
    // The clock is changed while the game is in the background, so the game meets the new date on
    // its return. The shift is from three days back to three days ahead and adds to earlier ones.
    m_player.engine().enterBackground();
    clock.setWallTime(clock.wallMilliseconds() + m_random.between(-3, 3) * kDayMs, 0);
    m_player.engine().enterForeground();
}

void Monkey::answerOutOfTheBlue() {
    using namespace AnswerType;
    static constexpr std::array kCodes{0, 1, 2, kLowMemoryCode, 115, -1};
    static constexpr std::array<int, 8> kTypes{kOrdinary,      kOrdinary,       kOrdinary,        kNamedEvent,
                                               kMoreGameShown, kPauseGameSound, kResumeGameSound, kPermissionResult};
    // Code, type and text are drawn separately, so they need not fit together. Ordinary answers
    // fill three of the eight places and are thus the most frequent type.
    const int code = m_random.pick(kCodes);
    const int type = m_random.pick(kTypes);
    const std::vector<std::string> texts = strayAnswers();
    QFUtils::receiveAnswer(code, m_random.pick(texts), type);
}

// Mixes a path that leads nowhere, a picture from the pack folder and texts in the form of a name,
// a comma and a value.
std::vector<std::string> Monkey::strayAnswers() {
    return {"",
            "Y",
            "N",
            "/no/such/photo.jpg",
            packFolder() + "appIcon.png",
            "star_change_notify,1",
            "notify_enter_foreground,"};
}

Vec2 Monkey::anywhere() {
    return {m_random.range(0, visibleSize().width), m_random.range(0, visibleSize().height)};
}

Vec2 Monkey::somethingToTouch() {
    // The way out is taken often enough by chance.
    const auto isInteresting = [](Node& node) {
        const std::string image = Player::imageOf(node);
        return takesTouches(node) && image != "button/home.png" && image != "button/camera.png";
    };
    const auto candidates = Player::nodes(isInteresting);
    // The test for an empty list comes first, because there is nothing to pick from then.
    if (candidates.empty() || chance(0.1f)) return anywhere();
    const Rect area = Player::touchAreaOf(*m_random.pick(candidates));
    // Up to 0.4 of the size off the centre stays within the area: on a button 100 wide the touch
    // lands between 10 and 90. The clamp matters for nodes that are partly out of view.
    const Vec2 stray{area.width * m_random.range(-0.4f, 0.4f), area.height * m_random.range(-0.4f, 0.4f)};
    return visibleRect().clamp(area.center() + stray);
}

// Gives a goal for drags. The node needs a name and a place in view but does not have to take
// touches, so things are also dropped where nothing listens.
Vec2 Monkey::somethingInView() {
    const auto candidates = Player::nodes(
        [](Node& node) { return !node.getName().empty() && visibleRect().contains(node.getWorldPosition()); });
    return candidates.empty() || chance(0.1f) ? anywhere() : m_random.pick(candidates)->getWorldPosition();
}

}  // namespace glim
