/*
 * Lays out one item per game number in a grid of four columns, with a title above and a Back item
 * below, and shows it all in a modal dialog. Choosing a game goes straight to `Loading`, which
 * takes the dialog off the running scene with the rest of the old stage.
 */
#include "app/TestGameMenu.h"

#include "app/Common.h"
#include "app/Loading.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/TextMenu.h"
#include "framework/widgets/TQModalDialog.h"

namespace glim {
namespace {

constexpr int kColumns = 4;
constexpr float kTitleFontSize = 28;

// Offsets from the middle of the window.
constexpr Vec2 kTitle{0, 340};
constexpr Vec2 kFirstItem{-375, 240};
constexpr Vec2 kItemStep{250, -80};
constexpr Vec2 kBackItem{0, -260};

}  // namespace

void TestGameMenu::show() {
    auto* menu = makeWithInit<TestGameMenu>();
    // The menu keeps its dialog so that Back can close it.
    menu->m_dialog = TQModalDialog::create(menu, true);
    director().getRunningScene()->addChild(menu->m_dialog);
    menu->m_dialog->show(2);
}

bool TestGameMenu::init() {
    if (!QFLayer::init()) return false;
    const Vec2 middle = visibleSize().center();

    Label* title = Label::createWithSystemFont("Test Menu", kTitleFontSize);
    title->setPosition(middle + kTitle);
    addChild(title);

    TextMenu* items = TextMenu::create();
    for (int index = 0; index < kGameCount; ++index) {
        // Game numbers start at 1. Index 5 is number 6, in row 1 and column 1, and so lies at
        // (-125, 160) from the middle.
        const auto number = static_cast<GameNumber>(index + 1);
        const int row = index / kColumns;
        const Vec2 cell(index % kColumns * kItemStep.x, row * kItemStep.y);
        items->addItem(Common::getGameName(number), middle + kFirstItem + cell,
                       [this, number] { onMenuItemClick(number); });
    }
    items->addItem("Back", middle + kBackItem, [this] { onMenuItemBackClick(); });
    addChild(items);
    return true;
}

void TestGameMenu::onMenuItemClick(GameNumber number) {
    Loading::gotoScene(number);
}

void TestGameMenu::onMenuItemBackClick() {
    if (m_dialog) m_dialog->close();
}

}  // namespace glim
