/*
 * Fills the table of settings for the store and for sharing, and looks them up. One helper puts
 * the prefix on a name both when a row is stored and when it is sought, so callers pass the bare
 * name. The language picks one of two texts while the table is filled, and the mail is put
 * together from two rows at each call.
 */
#include "config/CommonTemplate.h"

#include "bridge/Product.h"
#include "bridge/Strings.h"

namespace glim {
namespace {

using Table = ConfigDataTemplate<CommonTemplate>;

std::string keyOf(std::string_view name) {
    return std::string("Google:").append(name);
}

void fill(Table& table) {
    const auto add = [&table](std::string_view name, const std::string& chinese, const std::string& english) {
        // Each language other than Chinese gets the English text.
        table.insert({keyOf(name), table.isChinese() ? chinese : english});
    };
    const std::string feedbackAddress(product::kFeedbackAddress);

    table.insert({keyOf("THIS_APP_ID"), product::kAppId});
    table.insert({keyOf("THIS_APP_STORE_URL"), product::kMarketLink});
    add("THIS_APP_STORE_URL_LONG", "请打开”软件商店“搜索“尤娜小公主之闪谷”", product::kStorePage);
    add("EMAIL_FEEDBACK", feedbackAddress + "|关于尤娜小公主之闪谷的一些反馈!(安卓)V",
        feedbackAddress + "|Feedback about Glimmerdale!(Android) V");
    add("EMAIL_SHARE", "|尤娜小公主之闪谷!|找到一个很好玩的儿童游戏，赶快下载下来玩玩吧！\n\n这是下载地址： %s|",
        "|Glimmerdale!|Look at the best app for you!\n\nIt's the most fun Kids game.\n\n"
        "Here is a link to Princess Yonna's Glimmerdale in the App Store: %s|");
}

}  // namespace

const CommonTemplate* CommonTemplate::getSetting(std::string_view name) {
    return Table::getRow(keyOf(name));
}

std::string CommonTemplate::shareEmail() {
    // A copy, so the "%s" stays in the table's row for the next call. Both names must stay in
    // `fill`, since the results are used without a null test.
    std::string email = getSetting("EMAIL_SHARE")->value;
    QFUtils::replaceAll(email, "%s", getSetting("THIS_APP_STORE_URL_LONG")->value);
    return email;
}

void CommonTemplate::InitData() {
    Table::makeCurrent(fill);
}

}  // namespace glim
