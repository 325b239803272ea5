#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigLanguageSetting.h"
#include "engine/core/Service.h"

namespace glim {

/// A table of rows keyed by their `key` field, filled on first use and again whenever the language has changed.
/// A pointer to a row is good until then; a reader that keeps a row keeps a copy. Main thread only.
///
/// `Row::InitData()` supplies the content, by calling `makeCurrent`.
template <class Row>
class ConfigDataTemplate {
public:
    using Rows = std::map<std::string, Row, std::less<>>;
    using Fill = void (*)(ConfigDataTemplate& table);

    /// Null when the table has no such key.
    static const Row* getRow(std::string_view key) {
        const Rows& rows = all();
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : &found->second;
    }

    /// The rows of a group, in key order. Whole colon-separated segments match: "P01" lists no "P010:" key.
    static std::vector<const Row*> Lis(std::string prefix) {
        if (!prefix.ends_with(':')) prefix += ':';
        std::vector<const Row*> group;
        for (const auto& [key, row] : all()) {
            if ((key + ':').starts_with(prefix)) group.push_back(&row);
        }
        return group;
    }

    static const Rows& all() {
        Row::InitData();
        return service<ConfigDataTemplate>().m_rows;
    }

    /// Runs `fill` on the emptied table, unless it was last filled for the current language.
    static void makeCurrent(Fill fill) {
        std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
        auto& table = service<ConfigDataTemplate>();
        if (language == table.m_lastLoadLanguage) return;
        table.m_rows.clear();
        table.m_lastLoadLanguage = std::move(language);
        fill(table);
    }

    /// Drops the rows; the next look-up fills the table again.
    static void Release() { service<ConfigDataTemplate>() = {}; }

    /// The name of the language that the table is being filled for.
    const std::string& language() const { return m_lastLoadLanguage; }
    bool isChinese() const { return m_lastLoadLanguage == "Chinese"; }

    /// The first row under a key wins.
    void insert(Row row) {
        std::string key = row.key;
        m_rows.try_emplace(std::move(key), std::move(row));
    }

private:
    Rows m_rows;
    std::string m_lastLoadLanguage = "None";
};

}  // namespace glim
