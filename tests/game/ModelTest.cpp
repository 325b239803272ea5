/*
 * Drives a Model on the test stage and checks what comes of it: the drawn pixels, the name of the
 * running animation, the recorded sounds and the opacity of a bubble. The tests with a visible
 * model take it from one helper, let time pass with step or wait, and act on it through taps or
 * direct calls. Saved outfits and edited config rows outlive a model, so a model made later in the
 * same test is built from them.
 */
#include <gmock/gmock.h>

#include "config/ModelConfig.h"
#include "config/SoundTemplate.h"
#include "engine/io/FileSystem.h"
#include "game/model/Model.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace glim {
namespace {

struct ModelTest : EngineTest {
    // The stage is emptied first, so a test can call this again and compare screens without the
    // earlier model in them.
    static Model* heroine(bool loadSaved) {
        stage().removeAllChildren();
        Model* model = onStage(Model::create(nullptr, "yonna", loadSaved));
        model->setPosition({400, 0});
        return model;
    }

    static std::string playing(Model* model) { return model->m_skeleton->getAnimationName(); }
};

TEST_F(ModelTest, LooksTheSameAfterARestartAndAfterHerFileWasDamagedWearsTheDefaults) {
    Model* model = heroine(true);
    step();
    const auto plain = screen().getPixels();

    model = heroine(true);
    for (const auto& [category, index] :
         {std::pair{"dress", 4}, {"crown", 3}, {"hair", 5}, {"face", 2}, {"wings", 6}}) {
        model->changeDressUp(category, index, true);
    }
    step();
    const auto dressed = screen().getPixels();
    // Without this check the comparison after the restart would also pass if no choice ever
    // changed the picture.
    EXPECT_FALSE(dressed == plain);

    restart();
    heroine(true);
    step();
    EXPECT_TRUE(screen().getPixels() == dressed);

    // The dictionary breaks off after a key, so it cannot be parsed, and she must fall back to the
    // look of the first screen.
    service<FileSystem>().write(dataFolder() + "dress_yonna.plist", "<plist><dict><key>hair");
    restart();
    heroine(true);
    step();
    EXPECT_TRUE(screen().getPixels() == plain);
}

TEST_F(ModelTest, AnswersATapOnlyWhileIdleAndWaitsBeforeActingByItself) {
    Model* model = heroine(false);
    model->setClickAnimationNames({"aniWow"});
    model->setClickAnimationEnable(true);
    model->setAutoAnimationNames({"aniNod"});
    model->setAutoAnimationEnable(true, 1);
    step();

    tap({280, 200});
    EXPECT_EQ(playing(model), "aniIdle") << "on her gown, but outside her rectangle";
    tap({400, 400});
    EXPECT_EQ(playing(model), "aniWow");
    EXPECT_EQ(model->playSpecialAnimation("aniHair", false), nullptr);

    // The waits add up: aniNod must not come within 14 after the tap but must have come by 24.
    EXPECT_FALSE(waitUntil([&] { return playing(model) == "aniNod"; }, 14));
    EXPECT_TRUE(waitUntil([&] { return playing(model) == "aniNod"; }, 10));
}

TEST_F(ModelTest, HerBubbleStaysUntilItIsEnded) {
    Model* model = heroine(false);
    Node* idea = Node::create();
    model->m_ideaBubbleCallback = [idea = Ref(idea)](QFSkeletonAnimation* bubble) { bubble->addChild(idea); };
    model->startPopIdeaBubble(2, false);
    wait(1.9);
    EXPECT_FALSE(model->isPopIdeaVisible());
    wait(200);
    EXPECT_TRUE(model->isPopIdeaVisible());
    EXPECT_EQ(idea->getOpacity(), 255);

    model->endPopIdeaBubble();
    wait(20);
    EXPECT_FALSE(model->isPopIdeaVisible());
    EXPECT_EQ(idea->getOpacity(), 0);
}

TEST_F(ModelTest, NamesOfTwoCharactersAndParticlesOfFiveStandForNone) {
    // In each case every name is one character too short, or just long enough.
    // Copies of a particle file at the top of the folders, whose picture stays where it was.
    std::string sparkle = service<FileSystem>().read("particles/unlock.plist").value();
    // A replace of length 0 inserts, so "textures/a.png" becomes "particles/textures/a.png".
    sparkle.replace(sparkle.find("textures/"), 0, "particles/");
    for (const char* name : {"ab", "abc"}) {
        SoundTemplate voice = *ConfigDataTemplate<SoundTemplate>::getRow("Common:018");
        voice.key = name;
        service<ConfigDataTemplate<SoundTemplate>>().insert(voice);
    }
    const struct {
        const char* name;
        const char* particle;
        bool isPlayed;
    } cases[] = {{"ab", "ab.pl", false}, {"abc", "abc.pl", true}};

    for (const auto& [name, particle, isPlayed] : cases) {
        SCOPED_TRACE(name);
        addFile(particle, sparkle);
        // Rows are shared and edited in place, and this must come before heroine, which reads the
        // start animation.
        const_cast<ModelConfig*>(ConfigDataTemplate<ModelConfig>::getRow("yonna"))->startAnimation = name;
        recorder().take();
        Model* model = heroine(false);
        // She has no animation called abc, so one failed lookup is recorded; ab is never looked
        // up.
        EXPECT_EQ(recorder().missing().size(), isPlayed ? 1u : 0u) << "the start animation was looked for";
        // The start animation may have left her elsewhere, and a tap is answered only from idle.
        model->playAnimation("aniIdle", true);

        model->m_clickVoice = name;
        model->m_clickParticle = particle;
        model->setClickAnimationNames({"aniWow"});
        model->setClickAnimationEnable(true);
        wait(4);
        tap({400, 400});
        EXPECT_EQ(playing(model), "aniWow");
        EXPECT_EQ(recorder().sounds().size(), isPlayed ? 1u : 0u);
        EXPECT_EQ(Player::find(particle) != nullptr, isPlayed);
    }
}

TEST_F(ModelTest, ANameWithoutARowGivesNullAndAddsNothing) {
    EXPECT_EQ(Model::create(onStage(Node::create()), "nobody", false), nullptr);
    EXPECT_EQ(stage().getChildrenCount(), 1);
}

}  // namespace
}  // namespace glim
