/*
 * Checks the characters' skeletons against what the configuration tables and the scenes ask of
 * them. `needsOfScenes` holds the names that are written out here by kind of character, and
 * `needsOf` adds those found in the tables. The first test looks each name up in the loaded
 * skeleton. The other two deal with the hungry animals: how long their meals and changes last, and
 * whether each change ends in the look of the next form.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/HVUtils.h"
#include "config/AnimeTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/DressConfig.h"
#include "config/ScrollItemsConfig.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/model/Model.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

/// What a skeleton must have, as lists joined by "#".
struct Needs {
    std::string animations;
    std::string skins;
    std::string slots;
    std::string bones;
};

Needs needsOfScenes(const ModelConfig& row) {
    // This comes before the check for animals, so a "c_" row that is also marked as an animal gets
    // this shorter list.
    if (row.key.starts_with("c_")) {
        return {"aniIdle01#aniHappy01#aniClick01#aniEat01#aniClick02#aniEat02", "", "", "zui"};
    }
    if (row.animal) {
        return {"aniEat#aniHungry#aniAngry#aniClick#aniMonster1#aniMonster2#aniMonster3#aniMonster4", "0#1#2#3#4#all",
                "wan1#wan1_1", "zui#wan"};
    }
    if (row.key.starts_with("mguest")) return {"aniTalk#aniEat", "", "", "zui"};
    // The princesses also walk the two shows: with a bag, and flying in their wings.
    return {"aniTalk#aniEat#aniIdle#aniBagidle#aniBagclick1#aniBagclick2#aniBagclick3#aniFly#aniFly01", "",
            "wingl#wingr#bag#bag2#stylel#styler", "zui"};
}

// Starts from the scenes' names and appends those from the model's own row, the menu items that
// use the model and the talks it takes part in. Only "yonna" goes on to the dress categories.
Needs needsOf(const ModelConfig& row) {
    Needs needs = needsOfScenes(row);
    // The "#" is put in front even when the list or the names are empty, so the joined lists can
    // hold empty parts. `expectAll` lets those pass.
    const auto add = [](std::string& list, const std::string& names) { list += "#" + names; };

    for (const auto& names : {row.idleAnimation, row.startAnimation, row.autoAnimations, row.clickAnimations}) {
        add(needs.animations, names);
    }
    add(needs.skins, row.skin);
    for (const auto& [key, item] : ConfigDataTemplate<ScrollItemsConfig>::all()) {
        if (item.model != row.key) continue;
        add(needs.animations, item.animation);
        add(needs.skins, item.param);
    }
    for (const auto& [key, talk] : ConfigDataTemplate<AnimeTemplate>::all()) {
        if (row.key == talk.guest) add(needs.animations, talk.guestAnimation);
        if (row.key == "yonna") add(needs.animations, talk.heroineAnimation);
    }
    if (row.key != "yonna") return needs;

    for (const auto& [key, category] : ConfigDataTemplate<DressConfig>::all()) {
        add(needs.slots, category.slotNames);
        if (!category.isSkin()) continue;
        // Items are numbered from 1 without gaps, as the first missing key ends the loop. The
        // skin's number has at least two digits, so item 7 needs the prefix followed by "07".
        for (int i = 1; ConfigDataTemplate<ScrollItemsConfig>::getRow(ScrollItemsConfig::makeKey(key, i)); ++i) {
            add(needs.skins, fmt::format("{}{:02}", category.skinPrefix, i));
        }
    }
    return needs;
}

using Characters = EngineTest;

TEST_F(Characters, HaveAllThatTheTablesAndTheScenesAskFor) {
    const auto& rows = ConfigDataTemplate<ModelConfig>::all();
    // The fixed count keeps an empty or shortened table from passing unnoticed; it has to be
    // changed along with the table.
    ASSERT_EQ(rows.size(), 19u);
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        const Model* model = Model::create(nullptr, name, false);
        ASSERT_TRUE(model);

        // `find` is a pointer to one of the lookup methods of SkeletonData, so the same loop
        // serves animations, skins, slots and bones, and reports each missing name by itself.
        const auto expectAll = [&](const std::string& list, auto find) {
            for (const std::string& part : HVUtils::split(list, "#")) {
                EXPECT_TRUE(part.empty() || (model->m_skeleton->getSkeletonData().*find)(part)) << part;
            }
        };
        const Needs needs = needsOf(row);
        expectAll(needs.animations, &SkeletonData::findAnimation);
        expectAll(needs.skins, &SkeletonData::findSkin);
        expectAll(needs.slots, &SkeletonData::findSlot);
        expectAll(needs.bones, &SkeletonData::findBone);
    }
    EXPECT_THAT(recorder().missing(), testing::IsEmpty());
}

TEST_F(Characters, HungryAnimalsTakeTheirTimeToEatAndToChange) {
    // The match-three game waits for the meal before the next wish, and a change must be over before the next move.
    constexpr float kShortestMeal = 1.5f;
    constexpr float kLongestChange = 2;
    for (const auto& [name, row] : ConfigDataTemplate<ModelConfig>::all()) {
        // The "c_" animals are left out because they are not asked for "aniEat" or the
        // "aniMonster" animations.
        if (!row.animal || name.starts_with("c_")) continue;
        SCOPED_TRACE(name);
        const Model* model = Model::create(nullptr, name, false);
        ASSERT_TRUE(model);
        const SkeletonData& data = model->m_skeleton->getSkeletonData();
        ASSERT_TRUE(data.findAnimation("aniEat"));
        EXPECT_GE(data.findAnimation("aniEat")->duration, kShortestMeal);
        for (int form = 1; form <= 4; ++form) {
            const Animation* change = data.findAnimation(fmt::format("aniMonster{}", form));
            ASSERT_TRUE(change) << form;
            EXPECT_LT(change->duration, kLongestChange) << form;
        }
    }
}

TEST_F(Characters, AHungryAnimalEndsEachTransformationInItsNextForm) {
    // Returns the screen with nothing but the sheep on it. The place and the waiting time are the
    // same for each call, so two results can be compared pixel by pixel.
    const auto lookOf = [this](const std::string& skin, const std::string& animation) {
        stage().removeAllChildren();
        Model* sheep = onStage(Model::create(nullptr, "sheep", false));
        sheep->setPosition({300, 300});
        sheep->m_skeleton->setSkin(skin);
        sheep->playAnimation(animation, false);
        // Long enough for a change to be over, since the test above requires each to take less
        // than 2 seconds.
        wait(2);
        return screen().getPixels();
    };
    for (int form = 1; form <= 4; ++form) {
        // The animations count down while the forms count up: form 1 is reached by aniMonster4,
        // form 4 by aniMonster1.
        const auto transformed = lookOf("all", fmt::format("aniMonster{}", 5 - form));
        EXPECT_TRUE(transformed == lookOf(std::to_string(form), "aniHappy")) << form;
        // The look must also differ from the form before, or the check above would pass even if
        // all the skins looked alike. For form 1 that is skin 0.
        EXPECT_FALSE(transformed == lookOf(std::to_string(form - 1), "aniHappy")) << form;
    }
}

}  // namespace
}  // namespace glim
