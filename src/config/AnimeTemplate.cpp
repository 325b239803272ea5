/*
 * Builds the table of short talks between the heroine and a guest, each with one line per speaker.
 * The data is split: kStagings holds what no language changes, and one script per language holds
 * the words, their seconds and the font size. InitData hands fill to the table class; fill picks
 * the script by the table's language, and toRow merges the staging and the script at the same
 * index. Because of this pairing by position, a new talk needs a row at the same place in all
 * three arrays.
 */
#include "config/AnimeTemplate.h"

#include <algorithm>
#include <iterator>

namespace glim {
namespace {

// One speaker's part in a talk, apart from the words. Like the other texts in these tables, the
// views point at string literals, which live as long as the program.
struct Acting {
    // The id carries the stem of the talk's key, as P002:001 does for P002_1. Equal words still
    // have their own ids: the guest's offer to help is P002:006 in P002_3 and P006:004 in P006_2.
    std::string_view sound;
    std::string_view animation;
};

/// What a talk is in every language.
struct Staging {
    // Must equal the key of the script at the same index.
    std::string_view key;
    // Says who opens the talk. The numbers in the sound ids do not: in P003_1 the heroine comes
    // first with P003:002, and the guest follows with P003:001.
    bool heroineFirst;
    Acting heroine;
    // Only the guest is named, as it changes from talk to talk; the heroine has no such field.
    std::string_view guestModel;
    Acting guest;
};

struct Line {
    // Set line by line, not derived from the text: "Great! Let me help you." has 3 seconds in
    // P002_3 but 2 in P008_3. Languages differ too: the guest's line in P007_2 has 3 in Chinese
    // and 1.8 in English, under the same sound id.
    float seconds;
    std::string_view text;
};

// A talk in one language. The heroine's line is written first whoever opens the talk; the speaking
// order is kept in the staging alone.
struct Script {
    // Serves the compile-time comparison only; toRow takes the key from the staging.
    std::string_view key;
    // Shared by both lines, so a change made for one also alters the other.
    int fontSize;
    Line heroine;
    Line guest;
};

// Names for the bare booleans, so that a row of kStagings shows at a glance who opens.
constexpr bool kHeroineFirst = true;
constexpr bool kGuestFirst = false;

// clang-format off
constexpr Staging kStagings[] = {
    {"P002_1", kGuestFirst, {"P002:002", "aniSmile"}, "mirel", {"P002:001", "aniClick"}},
    {"P002_2", kGuestFirst, {"P002:004", "aniWow"}, "fguest_b", {"P002:003", "aniBagclick2"}},
    {"P002_3", kHeroineFirst, {"P002:005", "aniBagclick2"}, "fguest_c", {"P002:006", "aniNod"}},
    {"P003_1", kHeroineFirst, {"P003:002", "aniWand"}, "fguest_b", {"P003:001", "aniClick"}},
    {"P003_2", kGuestFirst, {"P003:004", "aniSmile"}, "mguest_a", {"P003:003", "aniNod"}},
    {"P003_3", kHeroineFirst, {"P003:005", "aniHair"}, "mguest_b", {"P003:006", "aniSalute"}},
    {"P004_1", kHeroineFirst, {"P004:001", "aniShake"}, "mirel", {"P004:002", "aniShake"}},
    {"P004_2", kGuestFirst, {"P004:004", "aniWand"}, "fguest_c", {"P004:003", "aniShake"}},
    {"P004_3", kHeroineFirst, {"P004:005", "aniLookup"}, "mguest_b", {"P004:006", "aniShake"}},
    {"P005_1", kGuestFirst, {"P005:002", "aniWand"}, "fguest_a", {"P005:001", "aniNod"}},
    {"P005_2", kHeroineFirst, {"P005:003", "aniSmile"}, "fguest_b", {"P005:004", "aniClick"}},
    {"P005_3", kGuestFirst, {"P005:006", "aniWow"}, "mirel", {"P005:005", "aniSmile"}},
    {"P006_1", kGuestFirst, {"P006:002", "aniWand"}, "mguest_a", {"P006:001", "aniSad"}},
    {"P006_2", kHeroineFirst, {"P006:003", "aniHair"}, "fguest_c", {"P006:004", "aniSmile"}},
    {"P006_3", kHeroineFirst, {"P006:005", "aniNod"}, "fguest_a", {"P006:006", "aniSmile"}},
    {"P007_1", kHeroineFirst, {"P007:001", "aniNod"}, "fguest_b", {"P007:002", "aniNod"}},
    {"P007_2", kHeroineFirst, {"P007:003", "aniSalute"}, "mirel", {"P007:004", "aniNod"}},
    {"P007_3", kGuestFirst, {"P007:006", "aniSalute"}, "mguest_a", {"P007:005", "aniClick"}},
    {"P008_1", kGuestFirst, {"P008:002", "aniSalute"}, "mguest_a", {"P008:001", "aniIdle"}},
    {"P008_2", kHeroineFirst, {"P008:003", "aniWand"}, "mirel", {"P008:004", "aniShake"}},
    {"P008_3", kHeroineFirst, {"P008:005", "aniNod"}, "fguest_a", {"P008:006", "aniNod"}},
    {"P009_1", kHeroineFirst, {"P009:001", "aniHair"}, "mguest_b", {"P009:002", "aniSmile"}},
    {"P009_2", kHeroineFirst, {"P009:003", "aniWow"}, "mguest_a", {"P009:004", "aniNod"}},
    {"P009_3", kGuestFirst, {"P009:006", "aniSalute"}, "mirel", {"P009:005", "aniSmile"}},
    {"P010_1", kHeroineFirst, {"P010:001", "aniNod"}, "fguest_c", {"P010:002", "aniClick"}},
    {"P010_2", kGuestFirst, {"P010:004", "aniSmile"}, "mirel", {"P010:003", "aniNod"}},
    {"P010_3", kHeroineFirst, {"P010:005", "aniHair"}, "fguest_b", {"P010:006", "aniSalute"}},
};

// Every talk here uses size 30, and the texts hold no line breaks, unlike the English ones. Moving
// a row in this array alone stops the build.
constexpr Script kChinese[] = {
    {"P002_1", 30, {2.5f, "哈哈，谢谢夸奖。"},
                   {3.5f, "尤娜你的花瓣包包真好看呀！"}},
    {"P002_2", 30, {3.8f, "哇！真是太特别了。"},
                   {4.5f, "尤娜，看我的这个包包，是用花瓣儿做的哦！"}},
    {"P002_3", 30, {6, "最近很流行制作花瓣包包呢！我也要做一个！"},
                   {2, "恩！让我来帮你吧！"}},
    {"P003_1", 30, {3.9f, "听说穿上魔法翅膀就可以飞了哦！"},
                   {5, "哇喔！尤娜！真的吗？很神奇的感觉呢！"}},
    {"P003_2", 30, {2.5f, "哈哈，谢谢夸奖。"},
                   {5.8f, "尤娜，这魔法翅膀是你做的吗?真漂亮呀！"}},
    {"P003_3", 30, {4.8f, "我要做一个漂亮的魔法翅膀再穿上它飞翔！"},
                   {4.8f, "哇~那一定美极了，期待你的造型哟！"}},
    {"P004_1", 30, {5.7f, "这些小动物们被巫婆施了法术，变成了怪物！"},
                   {6, "真可怜啊，让我们来帮助它们吧"}},
    {"P004_2", 30, {5, "让我们来帮助它们恢复正常形态吧！"},
                   {4.6f, "中了巫婆法术的小动物们好可怜啊！"}},
    {"P004_3", 30, {4.8f, "森林里有许多小动物，它们都非常可爱。"},
                   {6, "可惜它们中了巫婆的法术，变成了怪物。"}},
    {"P005_1", 30, {5, "哈哈哈哈，好呀，真是个好主意呢！"},
                   {5.6f, "有点饿了呢，尤娜，要一起喝下午茶吗？"}},
    {"P005_2", 30, {6.4f, "这儿有很多好吃的蛋糕！并且还是带有魔法的哦！"},
                   {5, "哇喔！尤娜！真的吗？很神奇的感觉呢！"}},
    {"P005_3", 30, {5, "哈哈哈哈，好呀，真是个好主意呢！"},
                   {4.4f, "尤娜，喝完下午茶，我们一起拍照吧！"}},
    {"P006_1", 30, {3, "让我们来帮它恢复生机吧。"},
                   {4.8f, "诶呀，大树被女巫的法术所影响，变得枯萎了。"}},
    {"P006_2", 30, {5, "魔法水晶被女巫弄坏了！得修好它才行啊！"},
                   {2, "恩！让我来帮你吧！"}},
    {"P006_3", 30, {7.7f, "森林被女巫的邪恶法术破坏，我一定要把森林恢复成原来生机勃勃的样子。"},
                   {2, "恩！让我来帮你吧！"}},
    {"P007_1", 30, {3.8f, "要尝尝我做的水果馅饼吗？"},
                   {4, "哈哈，好呀！我已经迫不及待啦！"}},
    {"P007_2", 30, {5.5f, "亲爱的米蕾，能教教我怎么做水果馅饼吗？"},
                   {3, "哈哈，当然没问题啦！"}},
    {"P007_3", 30, {2.5f, "哈哈，谢谢夸奖。"},
                   {6.6f, "尤娜，你的厨艺真是越发的进步啦！做的水果馅饼太美味啦！"}},
    {"P008_1", 30, {9, "是呀，它们不仅美，还拥有魔力哦！可以帮助中了法术的动物们恢复正常形态呢！"},
                   {2.5f, "这些花儿真美呢！"}},
    {"P008_2", 30, {5.7f, "这些小动物们被巫婆施了法术，变成了怪物！"},
                   {6, "真可怜啊，让我们来帮助它们吧"}},
    {"P008_3", 30, {8.5f, "听说魔法鲜花酱可以帮小动物们恢复正常！让我们一起来制作吧！"},
                   {2, "恩！让我来帮你吧！"}},
    {"P009_1", 30, {4.8f, "这些小动物们不仅可爱，还有些小调皮哟！"},
                   {3.5f, "哈哈哈哈，我也觉得呢！真喜欢它们呐！"}},
    {"P009_2", 30, {3.6f, "哇喔！快看！仓鼠侦探出现啦！！"},
                   {4, "不知道它这次要调查些什么呢?"}},
    {"P009_3", 30, {6.9f, "是呀，仓鼠侦探被它们搞的头都大啦！哈哈哈哈。"},
                   {5.3f, "听说森林里的小动物们最近有些调皮哟！"}},
    {"P010_1", 30, {4.9f, "我有一些魔法种子，它们拥有神奇的魔力哟！"},
                   {5, "哇喔！尤娜！真的吗？很神奇的感觉呢！"}},
    {"P010_2", 30, {6, "哇喔，我超喜欢蝴蝶呢！！哪里可以看到它们呢？"},
                   {4.7f, "尤娜，这片森林里有许多美丽的蝴蝶哟！"}},
    {"P010_3", 30, {8.8f, "欧黛莎，我想种一些魔法蘑菇呢！吃了它，毛毛虫才能变成蝴蝶！你能帮我吗？"},
                   {2, "恩！让我来帮你吧！"}},
};

// Line breaks are set by hand, and the space after each is part of the text. Sizes are 36, 32 or
// 30; the two talks with a line that runs to three rows, P008_3 and P010_3, have 30. Texts spread
// over two source lines are one literal, since the compiler joins neighbours.
constexpr Script kEnglish[] = {
    {"P002_1", 36, {3, " Thank you!"},
                   {4, "Yonna, your petal purse is fabulous."}},
    {"P002_2", 32, {3, "Wow~ that's so chic."},
                   {5, "Hey Yonna, check out my new purse, it's \n made of petals."}},
    {"P002_3", 32, {4, "Looks like the petal purse is getting popular \n these days. I wanna make one."},
                   {3, "Great! Let me help you."}},
    {"P003_1", 32, {4, "It's said that you can fly in the sky if \n you have magical wings."},
                   {3, "Wow~ really? That's gonna be amazing!"}},
    {"P003_2", 36, {3, " Thank you!"},
                   {4, "Yonna, you made the wings? That's beautiful."}},
    {"P003_3", 32, {4, "I'm gonna make a pair of beautiful wings \n and fly in the sky."},
                   {5, "Wow~ That must be gorgeous. I'm looking \n forward to seeing your new look."}},
    {"P004_1", 36, {4, "The witch cast a spell on the animals \n and turned them into monsters."},
                   {3, "That's so sad. We should help them."}},
    {"P004_2", 36, {4, "Let's lift the curse and get the cute \n animals back."},
                   {4, "Oh, the poor little animals are under the \n witch's spell."}},
    {"P004_3", 32, {4, "Many animals live in the forest, they \n are cute and friendly."},
                   {4, "It's sad the witch turned them into monsters."}},
    {"P005_1", 36, {3, "Oh, great, I'd love that."},
                   {5, "I'm a little hungry. Yonna, let's go have some \n afternoon tea."}},
    {"P005_2", 36, {4, "There're many tasty cakes with great \n magical powers."},
                   {3, "Wow~ really? That's gonna be amazing!"}},
    {"P005_3", 36, {3, " Oh, great, I'd love that."},
                   {4, "Yonna, how about taking some pictures \n after teatime?"}},
    {"P006_1", 36, {2, "Let's bring it back to life."},
                   {4, "Oh, the witch's evil spell even blasted \n the poor tree."}},
    {"P006_2", 32, {4, "Oops, the witch broke the magical crystal. \n We gotta fix it."},
                   {3, "Great! Let me help you."}},
    {"P006_3", 32, {6, "The forest has been destroyed by the evil witch, \n"
                       " I want to save this land from her evil spell."},
                   {3, "Great! Let me help you."}},
    {"P007_1", 36, {3, "I made some fruit tarts. Wanna taste?"},
                   {3, "Sure, I can't wait to have some."}},
    {"P007_2", 32, {4, "Dear Mirel, can you teach me how to \n make fruit tarts?"},
                   {1.8f, " Sure!"}},
    {"P007_3", 32, {3, " Thank you."},
                   {6, "Wow~ Yonna, you're a real chef now! Your \n tarts are just out of this world."}},
    {"P008_1", 32, {6, "Yes, these beautiful flowers also have the \n power to lift the curse from the animals."},
                   {1.5f, "These flowers are beautiful."}},
    {"P008_2", 32, {4, "The witch cast a spell on the animals \n and turned them into monsters."},
                   {3, "That's so sad. We should help them."}},
    {"P008_3", 30, {6, "I heard that the flower mixture can help the \n animals return to being normal little cuties. \n"
                       " Let's make some."},
                   {2, "Great! Let me help you."}},
    {"P009_1", 32, {4, "These little forest inhabitants are cute but also \n kind of naughty."},
                   {5, "Yeah, that's true. I really love these cuties."}},
    {"P009_2", 32, {3, "Wow~ look, detective hamster is coming."},
                   {3, "Hmmm, that's him. But what is he searching for?"}},
    {"P009_3", 36, {4, "Yes, they really drive detetive \n hamster crazy."},
                   {4, "The little ones are kind of naughty."}},
    {"P010_1", 32, {3, "I have a few seeds that contain magic power."},
                   {3, "Wow~ really? That's gonna be amazing!"}},
    {"P010_2", 32, {5, "That's awesome, I love butterflies. But where \n can we find them?"},
                   {4, "Yonna, many beautiful butterflies live \n in the forest."}},
    {"P010_3", 30, {7, "Odessa, I want to grow some magical \n mushrooms, which can help the caterpillars \n"
                       " turn into butterflies. Would you like to help?"},
                   {3, "Great! Let me help you."}},
};
// clang-format on

constexpr bool isSameTalk(const Staging& staging, const Script& script) {
    // Compares keys only; it cannot tell whether the words suit the staging.
    return staging.key == script.key;
}
// Given both ends of both ranges, std::equal also compares the lengths, so a row missing at the
// end fails just like a swapped one. Without this check, toRow could join one talk's words to
// another's sounds.
static_assert(std::equal(std::begin(kStagings), std::end(kStagings), std::begin(kChinese), std::end(kChinese),
                         isSameTalk));
static_assert(std::equal(std::begin(kStagings), std::end(kStagings), std::begin(kEnglish), std::end(kEnglish),
                         isSameTalk));

// Sounds, animations and guest come from the staging; words, seconds and font size from the
// script. In English, P002_1 has mirel open with aniClick for 4 seconds and the heroine follow
// with aniSmile for 3, both at size 36.
AnimeTemplate toRow(const Staging& staging, const Script& script) {
    AnimeTemplate row;
    row.key = staging.key;
    row.heroineFirst = staging.heroineFirst;
    row.heroineSound = staging.heroine.sound;
    row.heroineText = script.heroine.text;
    row.heroineAnimation = staging.heroine.animation;
    row.heroineDuration = script.heroine.seconds;
    row.guest = staging.guestModel;
    row.guestSound = staging.guest.sound;
    row.guestText = script.guest.text;
    row.guestAnimation = staging.guest.animation;
    row.guestDuration = script.guest.seconds;
    row.fontSize = script.fontSize;
    return row;
}

void fill(ConfigDataTemplate<AnimeTemplate>& table) {
    // Any language but Chinese gets the English script. Both arrays have the same type, so the
    // reference binds to the chosen one without copying it.
    const auto& scripts = table.isChinese() ? kChinese : kEnglish;
    // The index stays within scripts because the assertions above prove the lengths equal.
    for (size_t i = 0; i < std::size(kStagings); ++i) table.insert(toRow(kStagings[i], scripts[i]));
}

}  // namespace

// Chooses no language itself: fill reads that from the table it is given.
void AnimeTemplate::InitData() {
    ConfigDataTemplate<AnimeTemplate>::makeCurrent(fill);
}

}  // namespace glim
