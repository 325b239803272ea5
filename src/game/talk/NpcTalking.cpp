/*
 * Plays a short talk of two lines over a blurred picture of a scene and then calls back. Setup
 * picks the conversation's row, builds the dialogue, both speakers, the text, the buttons and the
 * blur, and only then adds the layer beside the scene. Once the entry transition is over, a chain
 * of timed steps shows the first speaker, hands over to the second and ends the talk as the skip
 * button would. The steps share m_ended: the first to set it decides how the talk ends, and steps
 * that come later return early.
 */
#include "game/talk/NpcTalking.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "app/Common.h"
#include "app/Loading.h"
#include "bridge/Time.h"
#include "config/AnimeTemplate.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "framework/QFButton.h"
#include "framework/filters/QFSpriteShaderBlurQuick.h"
#include "game/model/Model.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

enum ZOrder { kBlurZ = 10, kButtonZ = 100, kDialogZ = 1000, kTalkZ = 10000 };

constexpr int kStepTag = 100;
constexpr int kConversations = 3;
constexpr int kMouthTrack = 1;
constexpr float kButtonMargin = 15;
constexpr float kFadeSeconds = 0.3f;
constexpr Vec2 kNamePlateDrop{0, -80};
/// The text is drawn this much larger and scaled down, which keeps it sharp on a large screen.
constexpr float kTextOversize = 2;

// A group without an entry reads as 0, which no conversation uses, so 0 means that none has been
// picked yet.
struct TalkHistory {
    std::map<std::string, int> lastConversation;
};

const char* groupOf(GameNumber game) {
    using enum GameNumber;
    constexpr std::array kGroupsByFirstScene{
        std::pair{P011Album, "P011"},     std::pair{P010Butterfly, "P010"}, std::pair{P009HamsterSpy, "P009"},
        std::pair{P008HitFlower, "P008"}, std::pair{P007FruitPie, "P007"},  std::pair{P006Spring, "P006"},
        std::pair{P005TakePhoto, "P005"}, std::pair{P004Eliminate, "P004"}, std::pair{P003Wings, "P003"}};
    // The table has to run from the latest scene to the earliest, since the first entry that the
    // game reaches wins. A game before P003Wings falls through to P002.
    for (const auto& [first, group] : kGroupsByFirstScene) {
        if (game >= first) return group;
    }
    return "P002";
}

}  // namespace

std::string NpcTalking::randomInitConfigKey(GameNumber game) {
    int& last = service<TalkHistory>().lastConversation[groupOf(game)];
    // A random 7 gives 7 % 3 + 1 = 2, and the next line moves that on to 3, so the first key ends
    // in _3. Later calls skip the draw and continue with 1, 2, 3.
    if (last == 0) last = QFUtils::randomInt(1000) % kConversations + 1;
    last = last % kConversations + 1;
    return fmt::format("{}_{}", groupOf(game), last);
}

bool NpcTalking::init(QFLayerJson* sceneLayout, GameNumber game, Callback done) {
    const AnimeTemplate* row = ConfigDataTemplate<AnimeTemplate>::getRow(randomInitConfigKey(game));
    if (!row || !sceneLayout || !sceneLayout->getParent() || !QFLayer::init()) return false;
    // The order matters: the speakers are looked up inside the dialogue, and the text setup puts
    // the first speaker's words into the label.
    if (!initLayerJson() || !initModel(*row) || !initSpeakFonts(*row)) return false;

    m_done = std::move(done);
    initSkipAndBack();
    initShaderBlur(*sceneLayout);
    sceneLayout->getParent()->addChild(this, kTalkZ);
    return true;
}

bool NpcTalking::initLayerJson() {
    m_dialog = createCenteredLayout("game/json/dia.json", {"yonna", "guest"});
    if (!m_dialog) return false;
    m_dialog->setAnchorPoint({0.5f, 0});
    m_dialog->setPositionY(0);
    m_dialog->setScale(TO_SCALE_HEIGHT());
    addChild(m_dialog, kDialogZ);
    return true;
}

void NpcTalking::initSkipAndBack() {
    catchTouchesEverywhere();
    QFButton* skip = createLivelyButton("game/01_common/ui/skip.png", std::bind_front(&NpcTalking::skipTalking, this));
    QFButton* home = createLivelyButton("button/home.png", std::bind_front(&NpcTalking::backToMainScene, this));
    m_buttons = {skip, home};
    for (QFButton* button : m_buttons) {
        const Vec2 inset = button->getContentSize().center() + Vec2(kButtonMargin, kButtonMargin);
        button->setPosition({button == home ? inset.x : visibleSize().width - inset.x, visibleSize().height - inset.y});
        button->setOpacity(0);
        // Invisible buttons must not react; runFadeAction enables them once they have faded in.
        button->setEnabled(false, true);
        addChild(button, kButtonZ);
    }
}

bool NpcTalking::initModel(const AnimeTemplate& row) {
    m_first = {.model = Model::create(m_dialog->getSubNode("yonna"), "yonna", true),
               .namePlate = m_dialog->getSubSprite("namepomsa"),
               .sound = row.heroineSound,
               .text = row.heroineText,
               .animation = row.heroineAnimation,
               .seconds = row.heroineDuration,
               .isHeroine = true};
    m_second = {.model = Model::create(m_dialog->getSubNode("guest"), row.guest, false),
                .namePlate = m_dialog->getSubSprite("nameguest"),
                .sound = row.guestSound,
                .text = row.guestText,
                .animation = row.guestAnimation,
                .seconds = row.guestDuration};
    // From here on m_first is whoever speaks first. isHeroine moves along with the swap, so
    // silence can still tell the two apart.
    if (!row.heroineFirst) std::swap(m_first, m_second);

    for (const Speaker* speaker : {&m_first, &m_second}) {
        // Later steps use the model and the name plate unchecked, so the talk is refused here if
        // either is missing.
        if (!speaker->model || !speaker->namePlate) return false;
        speaker->model->setOpacity(0);
        setNameIsVisible(*speaker, false, false);
    }
    return true;
}

bool NpcTalking::initSpeakFonts(const AnimeTemplate& row) {
    QFSprite* guestName = m_dialog->getSubSprite("name2");
    m_label = m_dialog->getSubLabel("talk_lbl");
    if (!guestName || !m_label) return false;
    guestName->loadSpriteTexture(ConfigDataTemplate<ModelConfig>::getRow(row.guest)->nameImage, false, true);

    const bool chinese = ConfigLanguageSetting::instance()->isChinese();
    // A label 300 wide is set out at 600 with a doubled font size and shown at half scale, so it
    // still takes up 300.
    m_label->setDimensions({m_label->getContentSize().width * kTextOversize, 0});
    m_label->setFontFile(chinese ? "" : "fonts/Monotype Corsiva.TTF");
    m_label->setFontSize(static_cast<float>(row.fontSize) * kTextOversize);
    m_label->enableOutline(withAlpha(kWhite), chinese ? 2 : 1);
    m_label->setScale(1 / kTextOversize);
    m_label->setOpacity(0);
    resetTalk(m_first);
    return true;
}

// The scene goes into one texture as it is, and that texture is drawn through the blur shader into
// a second, which alone joins the layer. Without the textures the talk goes on unblurred.
void NpcTalking::initShaderBlur(QFLayerJson& sceneLayout) {
    // As wide as the screen and not the layout, so that no sharp strip is left at the sides of a wide one.
    const Size size = visibleSize();
    RenderTexture* sharp = RenderTexture::create(size);
    RenderTexture* blurred = RenderTexture::create(size);
    if (!sharp || !blurred) return;

    sharp->beginWithClear();
    sharp->drawNode(sceneLayout);
    sharp->end();
    sharp->setPosition(size.center());
    sharp->getSprite()->setProgram(QFSpriteShaderBlurQuick::getShader());
    sharp->getSprite()->setUniform("resolution", {1 / size.width, 1 / size.height});

    blurred->beginWithClear();
    blurred->drawNode(*sharp);
    blurred->end();
    blurred->setPosition(size.center());
    blurred->setCascadeOpacityEnabled(true);
    addChild(blurred, kBlurZ);
}

void NpcTalking::onEnterTransitionDidFinish() {
    QFLayer::onEnterTransitionDidFinish();
    m_first.model->runAction(fadeIn(0.2));
    m_second.model->runAction(fadeIn(0.2));
    const auto showFirstLine = [this] {
        runFadeAction(m_label, 255);
        for (QFButton* button : m_buttons) runFadeAction(button, 255);
        setNameIsVisible(m_first, true, true);
    };
    runAction(sequence(after(0.7, showFirstLine), after(0.5, [this] { startSpeak(m_first, 0); })));
}

void NpcTalking::runFadeAction(Node* node, std::uint8_t opacity) {
    auto* button = dynamic_cast<QFSprite*>(node);
    Action* enable = button && opacity > 0 ? call([button] { button->setEnabled(true, true); }) : nullptr;
    restart(node, kStepTag, sequence(fadeTo(kFadeSeconds, opacity), enable));
}

void NpcTalking::setNameIsVisible(const Speaker& speaker, bool visible, bool animated) {
    QFSprite* plate = speaker.namePlate;
    // Measured from the saved place and not from where the plate is now, so repeated calls don't
    // add up.
    const Vec2 position = plate->getSavedPosition() + (visible ? Vec2() : kNamePlateDrop);
    const std::uint8_t opacity = visible ? 255 : 0;
    plate->stopAllActions();
    if (animated) {
        plate->runAction(spawn(ease(Ease::BackOut, moveTo(kFadeSeconds, position)), fadeTo(kFadeSeconds, opacity)));
    } else {
        plate->setPosition(position);
        plate->setOpacity(opacity);
    }
}

void NpcTalking::resetTalk(const Speaker& speaker) {
    m_label->setString(speaker.text);
}

// The next step follows speaker.seconds after speak, so a 3 second line with a delay of 0.5 is
// over after 3.5. The speaker must be m_first or m_second itself: the reference is kept for later,
// and its address decides whether the talk hands over or ends.
void NpcTalking::startSpeak(const Speaker& speaker, float delaySeconds) {
    if (m_ended) return;
    const auto afterLine = [this, &speaker] { &speaker == &m_first ? handOverToSecond() : skipTalking({}, {}); };
    restart(speaker.model->m_skeleton, kStepTag,
            sequence(after(delaySeconds, [this, &speaker] { speak(speaker); }), after(speaker.seconds, afterLine)));
}

void NpcTalking::speak(const Speaker& speaker) {
    if (m_ended) return;
    QFSkeletonAnimation* skeleton = speaker.model->m_skeleton;
    const float mouthSeconds = skeleton->getAnimationDuration("aniTalk");
    // Whole rounds of the mouth that fit into the line: 3.2 seconds at 0.5 a round give 6. An
    // animation without length counts as one round.
    const int loops = mouthSeconds > 0 ? std::max(static_cast<int>(speaker.seconds / mouthSeconds), 1) : 1;
    skeleton->setCompleteListener([skeleton, loops](int track, int loopCount) {
        if (track == kMouthTrack && loopCount == loops) skeleton->stopAnimation(kMouthTrack);
    });

    skeleton->playAnimation(speaker.animation, false);
    skeleton->addAnimation("aniIdle", true, 0, skeleton->getAnimationDuration(speaker.animation));
    skeleton->playAnimation("aniTalk", true, kMouthTrack);
    playSound(speaker.sound);
}

void NpcTalking::handOverToSecond() {
    if (m_ended) return;
    runFadeAction(m_label, 0);
    setNameIsVisible(m_first, false, true);
    // Waits a little longer than the 0.3 second fade, so the words change while the label can't be
    // seen.
    m_first.model->m_skeleton->runAction(after(0.4, [this] {
        if (m_ended) return;
        resetTalk(m_second);
        runFadeAction(m_label, 255);
        setNameIsVisible(m_second, true, true);
        startSpeak(m_second, 0.5f);
    }));
}

void NpcTalking::silence() {
    // The pending steps of startSpeak and handOverToSecond run as actions on the skeletons, so
    // this also calls off the rest of the talk.
    for (const Speaker* speaker : {&m_first, &m_second}) speaker->model->m_skeleton->stopAllActions();
    const Speaker& heroine = m_first.isHeroine ? m_first : m_second;
    const Speaker& guest = m_first.isHeroine ? m_second : m_first;
    stopSound(guest.sound);
    stopSound(heroine.sound);
}

void NpcTalking::skipTalking(Node* button, QFTouchEvent* event) {
    if (std::exchange(m_ended, true)) return;
    // The end of the last line comes here without a button or an event, and so makes no click.
    if (button && event) playSound("Common:button");
    // Fingers go through to the scene while the talk fades away.
    setEnabled(false, true);
    for (QFButton* each : m_buttons) runFadeAction(each, 0);
    silence();
    // The callback runs while the layer still exists, already hidden; the removal has to come
    // last.
    runAction(sequence(fadeOut(0.1), hide(), after(0.5, m_done), removeSelf()));
}

void NpcTalking::backToMainScene(Node* /*button*/, QFTouchEvent* /*event*/) {
    if (std::exchange(m_ended, true)) return;
    // The line goes on under the curtain, which ends every sound of the scene it takes away.
    setEnabled(false, true);
    playSound("Common:button");
    Loading::gotoScene(GameNumber::P012Main);
}

}  // namespace glim
