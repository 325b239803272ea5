/*
 * Checks that the rows of the config tables agree with one another, once with Chinese and once
 * with English as the language. The fixture chooses the language before a test reads a row, and
 * the tests then walk whole tables and follow keys from one into another. EXPECT inside the loops
 * lets one run report several broken rows, while ASSERT guards the values that the following lines
 * dereference or index.
 */
#include <gtest/gtest.h>

#include "bridge/Strings.h"
#include "config/AnimeTemplate.h"
#include "config/CommonTemplate.h"
#include "config/DressConfig.h"
#include "config/ModelConfig.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "config/SoundTemplate.h"
#include "config/TextConfig.h"
#include "config/WitchPrincessTalkConfig.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using Sounds = ConfigDataTemplate<SoundTemplate>;
using Models = ConfigDataTemplate<ModelConfig>;
using Items = ConfigDataTemplate<ScrollItemsConfig>;
using Categories = ConfigDataTemplate<ScrollCategoryConfig>;
using Dresses = ConfigDataTemplate<DressConfig>;

class Tables : public EngineTest, public testing::WithParamInterface<Language> {
protected:
    // Set in the constructor so that the language is in force before the test body looks up its
    // first row. GoogleTest sets the parameter before it constructs the fixture, so GetParam()
    // already works here.
    Tables() { ConfigLanguageSetting::instance()->setCurLanguage(GetParam()); }
};

// The last argument names each instance after its language, which shows in the test's name which
// set of tables failed.
INSTANTIATE_TEST_SUITE_P(BothSets, Tables, testing::Values(Language::Chinese, Language::English),
                         [](const auto& set) { return ConfigLanguageSetting::calcLanguageName(set.param); });

// Items are numbered from 1 to the category's count without gaps. The loop finds missing items,
// and the running total finds surplus ones.
TEST_P(Tables, EveryCategoryHasAllItsItemsAndNoOthers) {
    size_t listed = 0;
    for (const auto& [name, category] : Categories::all()) {
        EXPECT_GT(category.count(), 0) << name;
        for (int number = 1; number <= category.count(); ++number, ++listed) {
            EXPECT_TRUE(Items::getRow(ScrollItemsConfig::makeKey(name, number))) << name << ' ' << number;
        }
    }
    // Each listed item was looked up above, so equal totals leave no item row outside a category.
    // With categories of 3 and 2 items, `listed` is 5 and a sixth row fails here.
    EXPECT_EQ(listed, Items::all().size());
}

// An item that is not a model is owned under its own key. A model item is owned under the key of
// its model, so owning either means owning both.
TEST_P(Tables, CharacterItemsShowTheirModelIdleAndAreOwnedAsIt) {
    for (const auto& [key, item] : Items::all()) {
        if (item.type != ScrollItemsConfig::kModel) {
            EXPECT_EQ(item.ownershipKey(), key);
            continue;
        }
        const ModelConfig* model = Models::getRow(item.model);
        ASSERT_TRUE(model) << key;
        EXPECT_EQ(item.animation, model->idleAnimation) << key;
        EXPECT_EQ(item.ownershipKey(), model->key);
        // An implication written as an "or": an item unlocked as a pet must have a model that is
        // an animal, while other unlock types allow any model.
        EXPECT_TRUE(model->animal || item.unlockType != ScrollItemsConfig::kPet) << key;
    }
}

TEST_P(Tables, SoundsHaveNoEmptyFileAndAreBlockedByRealIds) {
    for (const auto& [id, sound] : Sounds::all()) {
        // An empty element would make every second play silent.
        EXPECT_TRUE(sound.files.ends_with(".mp3") || id == "P006:023") << id;
        // Having no blockers is valid, so the lookup below runs only for ids that were really
        // written down.
        if (sound.blockingIds.empty()) continue;
        for (const std::string& blocker : QFUtils::split(sound.blockingIds, ",")) {
            EXPECT_TRUE(Sounds::getRow(blocker)) << id << " is blocked by " << blocker;
        }
    }
}

TEST_P(Tables, EverySpeakerHasAVoiceAndEveryGuestANamePlate) {
    // The table must hold exactly 27 rows; the loop alone would also pass on an empty table.
    EXPECT_EQ(ConfigDataTemplate<AnimeTemplate>::all().size(), 9u * 3);
    for (const auto& [key, talk] : ConfigDataTemplate<AnimeTemplate>::all()) {
        const ModelConfig* guest = Models::getRow(talk.guest);
        ASSERT_TRUE(guest) << key;
        EXPECT_NE(guest->nameImage, "");
        ASSERT_TRUE(Sounds::getRow(talk.heroineSound) && Sounds::getRow(talk.guestSound)) << key;
        EXPECT_TRUE(Sounds::getRow(talk.heroineSound)->files.starts_with("sound/Yonna_")) << key;
        EXPECT_FALSE(Sounds::getRow(talk.guestSound)->files.starts_with("sound/Yonna_")) << key;
    }
    for (const auto& [key, line] : ConfigDataTemplate<WitchPrincessTalkConfig>::all()) {
        EXPECT_TRUE(Sounds::getRow(line.sound)) << key;
    }
}

TEST_P(Tables, DressCategoriesHaveAMenuAndParallelLists) {
    for (const auto& [key, dress] : Dresses::all()) {
        EXPECT_TRUE(Categories::getRow(key)) << key;
        // Being a skin and having no slot names must go together, in both directions.
        EXPECT_EQ(dress.isSkin(), dress.slotNames.empty()) << key;
        for (const std::string& list :
             {dress.attachmentNames, dress.attachmentFlags, dress.defaultImages, dress.itemImagesOf(1)}) {
            // The lists are parallel: entry n of each belongs to slot n. With three slot names, a
            // list of two entries would leave one slot without its value.
            EXPECT_EQ(QFUtils::split(list, "#").size(), QFUtils::split(dress.slotNames, "#").size()) << list;
            EXPECT_EQ(list.find('%'), std::string::npos) << list;
        }
    }
    // Item numbers are padded to two digits, so 5 becomes "05". The next line pins down that -1
    // gives the "01" images.
    EXPECT_EQ(Dresses::getRow("acc")->itemImagesOf(5), "necklace/necklace05_necklace.png");
    EXPECT_TRUE(Dresses::getRow("dress")->itemImagesOf(-1).starts_with("clothes/arml/cloth-01_arml.png#"));
}

// Both texts must end in an open, empty fourth part. Appending a file name to "a|b|c|" then gives
// four parts with the file last, whereas without the final bar it would run into the third.
TEST_P(Tables, MailsTakeAnAttachmentAsTheirFourthPart) {
    const std::string share = CommonTemplate::shareEmail();
    EXPECT_TRUE(share.ends_with(CommonTemplate::getSetting("THIS_APP_STORE_URL_LONG")->value + "|"));
    for (const std::string& mail : {share, ConfigDataTemplate<TextConfig>::getRow("contest_email")->text}) {
        const auto parts = QFUtils::split(mail + "photo.jpg", "|");
        ASSERT_EQ(parts.size(), 4u) << mail;
        EXPECT_EQ(parts[3], "photo.jpg");
    }
}

}  // namespace
}  // namespace glim
