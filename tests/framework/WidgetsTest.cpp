/*
 * Drives toolbars, modal dialogs, the pop-up menu and the snapshot layer with taps, keys and
 * waits, and compares the recorded words, colours and positions. Buttons note their tag, with a
 * star when the click came from code and not from a finger, which is how a key press that clicks a
 * button is recognised. Time matters throughout: widgets open and close over several frames and
 * the back key rests after a press, so the waits belong to the checks. The widget fixtures share
 * the key and button helpers and add their own setup.
 */
#include "bridge/JavaProtocol.h"
#include "bridge/Sound.h"
#include "framework/widgets/TQModalDialog.h"
#include "framework/widgets/TQPopupMenu.h"
#include "framework/widgets/TQSnapshotLayer.h"
#include "support/FrameworkTest.h"

namespace glim {
namespace {

constexpr Vec2 kHere{300, 300};
constexpr Vec2 kElsewhere{900, 500};

class Widget : public FrameworkTest {
protected:
    using FrameworkTest::FrameworkTest;

    /// Notes the button's tag, and whether a finger made the click.
    TouchCallback noteButton() {
        // note() only makes the callback, so it is called at once. A null event means that no
        // touch caused the click.
        return [this](Node* node, QFTouchEvent* event) { note(std::to_string(node->getTag()) + (event ? "" : "*"))(); };
    }

    // Waits out the rest that follows an earlier press. The words returned include whatever was
    // noted during that second.
    Words pressBack() {
        wait(1);
        key(Key::Back);
        return heard();
    }
};

using Toolbar = Widget;

TEST_F(Toolbar, OnlyTheFrontmostShownBarTakesAPressAndThenAllRest) {
    onStage(TQToolbar::createBackKey(note("back")));
    TQToolbar* front = onStage(TQToolbar::createBackKey(note("front")));
    // This bar is in front of the others but has no callback for the key, so it is passed over.
    onStage(TQToolbar::create({}));
    EXPECT_EQ(pressBack(), Words{"front"});
    // The rest holds for all bars: 0.75 seconds after the press even the one behind stays silent.
    wait(0.75);
    key(Key::Back);
    EXPECT_EQ(heard(), Words{});

    front->setVisible(false);
    EXPECT_EQ(pressBack(), Words{"back"});
    // Sets the clock back by an hour, so the last press seems to lie in the future.
    away(-3600);
    EXPECT_EQ(pressBack(), Words{"back"}) << "a clock that was set back must not deaden the key";

    TQToolbar::setBackKeyEnabled(false);
    EXPECT_EQ(pressBack(), Words{});
    key(Key::Menu);
    ASSERT_EQ(recorder().actions().size(), 1u);
    EXPECT_EQ(recorder().actions()[0].action, JavaAction::kAskToQuit);
}

TEST_F(Toolbar, TheBackKeyClicksItsFirstChoiceIfItCanAndAlwaysRunsItsCallback) {
    TQToolbar* bar = onStage(TQToolbar::create(noteButton()));
    bar->setOnBackKey(note("key"));
    bar->addButton("red.png", 100, 100, kCloseButtonTag);
    // This tag is preferred to the close button's for the back key.
    QFButton* preferred = bar->addButton("red.png", 300, 100, kSecondBackButtonTag);
    EXPECT_EQ(pressBack(), (Words{"3105*", "key"}));
    // The hidden button is not replaced by the close button: nothing is clicked and the callback
    // alone runs.
    preferred->setVisible(false);
    EXPECT_EQ(pressBack(), Words{"key"});
    // Lets the key click hidden buttons too, though not disabled ones, as the last step shows.
    bar->setInvisibleBackKey(true);
    EXPECT_EQ(pressBack(), (Words{"3105*", "key"}));
    preferred->setEnabled(false);
    EXPECT_EQ(pressBack(), Words{"key"});
}

TEST_F(Toolbar, TheMusicButtonShowsAndSwitchesAllSound) {
    TQToolbar* bar = TQToolbar::create(noteButton());
    bar->addButton("blue.png", kHere.x, kHere.y, kMusicButtonTag);
    // The first picture stands for sound and the second for silence. They take the place of the
    // blue one that the button was made with.
    bar->setMusicButtonFile("green.png", "red.png");
    onStage(bar);
    EXPECT_TRUE(looksLike(pixel(kHere), kGreen));
    tap(kHere);
    EXPECT_TRUE(looksLike(pixel(kHere), kRed));
    EXPECT_TRUE(QFUtils::getIsBGMusicMute() && QFUtils::getIsEffectMute());
    EXPECT_EQ(heard(), Words{"3102"});
}

class ModalDialog : public Widget {
protected:
    TQModalDialog* dialogAround(QFSprite* content, bool removeAfterClose) {
        TQModalDialog* dialog = onStage(TQModalDialog::create(content, removeAfterClose));
        dialog->setOnDialogShown(note("shown"));
        dialog->setOnDialogClose(note("closing"));
        return dialog;
    }
};

TEST_F(ModalDialog, ItDarkensAndBlocksTheSceneUntilItHasClosedAndGone) {
    box(kElsewhere)->setOnClick(note("scene"));
    box(kHere)->setOnClick(note("under the content"));
    QFSprite* content = box(kHere, nullptr, "green.png");
    content->setOnClick(note("content"));
    const Weak<TQModalDialog> dialog = dialogAround(content, true);
    dialog->show(TQModalDialogAnimationType::Pop);
    // The opening takes between 0.35 and 0.55 seconds, and the dialog counts as shown once it is
    // done.
    wait(0.35);
    EXPECT_FALSE(dialog->isShown());
    wait(0.2);
    // Neither sprite of the scene may hear these taps: one is beside the content and the other
    // under it.
    tap(kElsewhere);
    tap(kHere);
    EXPECT_EQ(heard(), (Words{"shown", "content"}));
    // The scene's red of 255 is dimmed to 105, which is what black with an opacity of 150 leaves.
    EXPECT_TRUE(looksLike(pixel(kElsewhere), {105, 0, 0, 255}));
    // 45 is just inside the content's corner, so it has reached its full size and is not darkened.
    EXPECT_TRUE(looksLike(pixel(kHere + Vec2(45, 45)), kGreen));

    EXPECT_EQ(pressBack(), Words{"closing"});
    // It is closing already, so this call must not report it a second time. The tap that follows
    // is still blocked.
    dialog->close();
    tap(kHere);
    wait(0.6);
    // Closing and removal are separate steps: the dialog is no longer showing but still exists,
    // and goes within the next 0.1 seconds.
    EXPECT_FALSE(dialog->isShowing());
    wait(0.1);
    EXPECT_FALSE(dialog);
    tap(kElsewhere);
    EXPECT_EQ(heard(), Words{"scene"});
}

TEST_F(ModalDialog, ItCanBeShownAgainAsItWas) {
    QFSprite* content = box(kHere, nullptr, "green.png");
    content->setScale(2);
    TQModalDialog* dialog = dialogAround(content, false);
    dialog->setClickOutsideClose(true);
    for (int round = 0; round < 2; ++round) {
        // A hidden dialog ignores the key. The wait inside also lets the closing of the round
        // before finish.
        EXPECT_EQ(pressBack(), Words{});
        dialog->show(TQModalDialogAnimationType::EaseBack);
        wait(0.6);
        // At its scale of 2 the content reaches 100 from its middle, so green at 95 shows that the
        // animation gave the scale back in both rounds.
        EXPECT_TRUE(looksLike(pixel(kHere + Vec2(95, 95)), kGreen));
        tap(kElsewhere);
        EXPECT_EQ(heard(), (Words{"shown", "closing"}));
    }
}

TEST_F(ModalDialog, TheBackKeyIsLeftToTheContentsOwnCloseButton) {
    QFSprite* content = box(kHere, nullptr);
    // The button is two levels down in the content, so the dialog has to search deeper than the
    // direct children.
    QFSprite* button = box({}, box({}, content));
    button->setTag(kCloseButtonTag);
    button->setOnClick(noteButton());
    dialogAround(content, true)->show(1);
    // The key clicks the button and leaves the closing to its callback, so "closing" is not noted.
    EXPECT_EQ(pressBack(), (Words{"shown", "3104*"}));
    // A hidden close button still keeps the key from closing the dialog. One without a callback
    // does not count, and the dialog closes itself.
    button->setVisible(false);
    EXPECT_EQ(pressBack(), Words{});
    button->setOnClick({});
    EXPECT_EQ(pressBack(), Words{"closing"});
}

class PopupMenu : public Widget {
protected:
    enum Tag { kAcross = 1, kFurtherAcross, kAlong, kFixed };

    TQPopupMenu* menuAt(Vec2 corner) {
        // The pictures must exist before the buttons are made. The one for the open state is found
        // by its "_opened" name.
        addPicture("menu.png", 100, 80, kRed);
        addPicture("menu_opened.png", 100, 80, kGreen);
        TQPopupMenu* menu = TQPopupMenu::create(noteButton());
        menu->setMainButton("menu.png", corner.x, corner.y, kMenuButtonTag, 1, {}, {}, 100);
        menu->addHorizontalButton("menu.png", kAcross);
        menu->addHorizontalButton("menu.png", kFurtherAcross);
        // No button has the tag 99, which must neither fail nor leave a gap in the row.
        menu->setHorizontalButtonTags({kAcross, 99, kFurtherAcross});
        menu->addVerticalButton("menu.png", kAlong);
        menu->addFixedVerticalButton("menu.png", kFixed);
        return onStage(menu);
    }
};

TEST_F(PopupMenu, ItsRowsUnfoldTowardsTheMiddleAndFoldAway) {
    // The factor turns the expected offsets round for the upper right corner, where the rows run
    // left and down.
    for (const auto& [corner, inwards] : {std::pair(Vec2(60, 60), 1.0f), std::pair(Vec2(1300, 700), -1.0f)}) {
        const TQPopupMenu* menu = menuAt(corner);
        const auto offsetOf = [&, corner = corner](int tag) {
            return menu->getButtonByTag(tag)->getPosition() - corner;
        };
        // Folded, the fixed button is next to the main one: 80 of height and a gap of 10.
        EXPECT_EQ(offsetOf(kFixed), Vec2(0, 90) * inwards);

        tap(corner);
        wait(0.3);
        EXPECT_TRUE(looksLike(pixel(corner), kGreen));
        // Second in its row: 2 * (100 + 10) = 220. The fixed button has moved to 2 * 90 = 180 to
        // make room for the one that unfolds.
        EXPECT_EQ(offsetOf(kFurtherAcross), Vec2(220, 0) * inwards);
        EXPECT_EQ(offsetOf(kFixed), Vec2(0, 180) * inwards);
        tap(corner + Vec2(0, 90) * inwards);

        tap(corner);
        wait(0.3);
        EXPECT_TRUE(looksLike(pixel(corner), kRed));
        EXPECT_FALSE(menu->getButtonByTag(kAcross)->isVisible());
        // The same point that hit button 3 in the open menu now hits the fixed one, 4.
        tap(corner + Vec2(0, 90) * inwards);
        EXPECT_EQ(heard(), (Words{"3101", "3", "3101", "4"}));
    }
}

TEST_F(PopupMenu, ATouchElsewhereClosesItAndStillArrives) {
    box(kElsewhere)->setOnClick(note("scene"));
    TQPopupMenu* menu = menuAt({60, 60});
    menu->setAutoCloseMenu(true);
    menu->openMenu(false);
    // The first tap closes the menu and still reaches the scene. The second finds it closed, so
    // the main button's tag is noted once.
    tap(kElsewhere);
    tap(kElsewhere);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(heard(), (Words{"3101*", "scene", "scene"}));
}

TEST_F(PopupMenu, ARemovedButtonFoldsAwayFirstAndLeavesNoGap) {
    TQPopupMenu* menu = menuAt({60, 60});
    menu->openMenu(false);
    menu->removeItem(kAcross);
    // The button stays until its folding is over, so it can still be found right after the call.
    EXPECT_NE(menu->getButtonByTag(kAcross), nullptr);
    wait(0.6);
    EXPECT_EQ(menu->getButtonByTag(kAcross), nullptr);
    menu->toggleMenu(false);
    wait(0.3);
    // It has moved up into the first place of the row, 60 + 110.
    EXPECT_EQ(menu->getButtonByTag(kFurtherAcross)->getPosition(), Vec2(170, 60));
}

class Snapshot : public Widget {
protected:
    explicit Snapshot(HarnessOptions options = {}) : Widget(std::move(options)) {
        // Both pictures must exist before the layer is made. The size of this one is the base of
        // the button positions expected below.
        addPicture("snapshotBg.png", 400, 384, kBlue);
        addPicture("snapshotEffect.png", 4, 4);
        m_scene = onStage(QFLayer::create());
        box(visibleSize().center(), m_scene, "green.png")->setOnClick(note("scene"));
        m_preview = onStage(TQSnapshotLayer::create(noteButton()));
        m_close = m_preview->addButton("red.png", kCloseButtonTag);
    }

    Ref<QFLayer> m_scene;
    Ref<TQSnapshotLayer> m_preview;
    Ref<QFButton> m_close;
};

TEST_F(Snapshot, ItFlashesThenShowsThePhotoAndBlocksTheSceneUntilItIsClosed) {
    const Vec2 middle = visibleSize().center();
    // Without a photo there is nothing to show, so the layer stays hidden.
    m_preview->show(nullptr, true);
    EXPECT_FALSE(m_preview->isVisible());

    m_preview->snapShow(m_scene, true, false);
    EXPECT_TRUE(looksLike(pixel(kHere), {255, 255, 255, 255}));
    // The close button waits for the flash to end, between 0.5 and 0.6 seconds after the snap.
    wait(0.5);
    EXPECT_FALSE(m_close->isVisible());
    wait(0.1);
    EXPECT_TRUE(looksLike(pixel(m_preview->getSnapshotSprite()->getBoundingBox().center()), kGreen));
    // The photo's layer holds this tap back. The same tap reaches the scene once the close button
    // has been used.
    tap(middle);
    tap(m_close->getPosition());
    tap(middle);
    EXPECT_EQ(heard(), (Words{"3104", "scene"}));

    const Weak<Sprite> firstPhoto = m_preview->getSnapshotSprite();
    m_preview->snapShow(m_scene, false, false);
    EXPECT_EQ(pressBack(), Words{"3104*"});
    EXPECT_FALSE(m_preview->isVisible());
    // The second snap let go of the first photo, so photos do not pile up.
    EXPECT_FALSE(firstPhoto);
}

TEST_F(Snapshot, OneButtonSitsAtTheRightAndSeveralShareTheWidth) {
    const QFButton* first = m_preview->addButton("red.png", 1);
    m_preview->snapShow(m_scene, false, false);
    const Rect photo = m_preview->getSnapshotSprite()->getBoundingBox();
    EXPECT_NEAR(photo.height, 768 * 0.775f, 0.01f);
    // The offsets 66 and 42 are in pixels of the 400 x 384 picture and grow with it: across by
    // 1343 / 400, which makes about 222, and up by 768 / 384 = 2, which makes 84.
    EXPECT_TRUE(isNear(m_close->getPosition(), {1353 - 66 * 1343 / 400.0f, 768 - 42 * 2}));
    EXPECT_TRUE(isNear(first->getPosition(), {photo.right() - 70, (photo.bottom() + 34 * 2) / 2}));

    QFButton* hidden = m_preview->addButton("red.png", 2);
    // A button that is saved as hidden keeps its share of the width.
    hidden->setSavedVisible(false);
    m_preview->snapShow(m_scene, false, false);
    // Two buttons of 100 leave three equal gaps, at both ends and between them.
    const float gap = (photo.width - 200) / 3;
    EXPECT_NEAR(first->getBoundingBox().left(), photo.left() + gap, 0.01f);
    EXPECT_NEAR(hidden->getBoundingBox().right(), photo.right() - gap, 0.01f);
    EXPECT_FALSE(hidden->isVisible());
}

class PortraitSnapshot : public Snapshot {
protected:
    PortraitSnapshot() : Snapshot({.size = {480, 768}}) {}
};

TEST_F(PortraitSnapshot, TheFrameFitsTheWidth) {
    m_preview->snapShow(m_scene, false, false);
    // On the narrow screen the width sets the size, 480 * 0.8 = 384, where the wide screen went by
    // the height.
    EXPECT_NEAR(m_preview->getSnapshotSprite()->getBoundingBox().width, 480 * 0.8f, 0.01f);
    EXPECT_TRUE(isNear(m_close->getPosition(), {475, 768 - 7.5f}));
}

}  // namespace
}  // namespace glim
