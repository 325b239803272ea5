#include "MessageBoxView.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using Kind = WindowEvent::Kind;
using MessageBoxViewTest = EngineTest;

TEST_F(MessageBoxViewTest, OnlyAPressAndReleaseOnOneButtonAnswers) {
    MessageBoxView* view = onStage(make<MessageBoxView>(MessageBox{"标题", "Text", {"Yes", "No"}}));
    const Vec2 yes = view->getButtons()[0]->getPosition();
    const Vec2 no = view->getButtons()[1]->getPosition();

    // The finger that opened the box is lifted, and the next one slides off its button.
    view->handle({Kind::FingerUp, 0, yes});
    view->handle({Kind::FingerDown, 0, yes});
    view->handle({Kind::FingerUp, 0, no});
    EXPECT_FALSE(view->getAnswer());

    view->handle({Kind::FingerDown, 0, no});
    view->handle({Kind::FingerUp, 0, no});
    view->handle({Kind::BackKey});
    EXPECT_EQ(view->getAnswer(), 1);
}

}  // namespace
}  // namespace glim
