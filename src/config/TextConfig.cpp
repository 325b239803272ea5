/*
 * Fills the table of short interface texts, with one row per key in either Chinese or English, as
 * the table's language decides.
 */
#include "config/TextConfig.h"

#include "bridge/Product.h"

namespace glim {
namespace {

void fill(ConfigDataTemplate<TextConfig>& table) {
    // Both texts are built on every call and one is dropped, so a key cannot lack a language.
    const auto add = [&table](const char* key, const std::string& chinese, const std::string& english) {
        table.insert({key, table.isChinese() ? chinese : english});
    };
    const std::string contestAddress(product::kContestAddress);

    add("p003_game", "制作魔法翅膀", "Making Magic Wings");
    add("p006_game", "万物复苏", "Restoring the Forest");
    add("p008_game", "制作鲜花果酱", "Making Flower Sauce");
    add("p009_game", "机智的仓鼠侦探", "Detective Hamster");
    add("p010_game", "毛毛虫的蜕变", "Caterpillar-to-Butterfly");
    add("contest_alter",
        "尤娜公主每周之星！|快来参加尤娜公主的每周之星评选吧！向我们展示你最美的尤娜照片！是不是迫不及待了呢！",
        "Best Photo of the Week!|"
        "Send us the most awesome photos about Princess Yonna and join in the Weekly Best Photo Show.");
    // The parts are the address, a title and a message; the closing "|" leaves an empty part after
    // them.
    add("contest_email", contestAddress + "|尤娜公主每周之星|我要参与尤娜公主每周之星评选！!|",
        contestAddress + "|Submit for Princess Yonna Show|Tell us your story about Princess Yonna.|");
}

}  // namespace

void TextConfig::InitData() {
    ConfigDataTemplate<TextConfig>::makeCurrent(fill);
}

}  // namespace glim
