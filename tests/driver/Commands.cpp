/*
 * Turns one line of a script into calls on the player and one JSON reply. The line is split into
 * words, `perform` carries out the command, and `runCommand` then writes the state that results. A
 * command with more to say returns a function that adds its fields at the end of the reply. Bad
 * input is thrown as std::invalid_argument and becomes a reply with "ok" false, so the script can
 * go on.
 */
#include "driver/Commands.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "driver/Describe.h"
#include "engine/core/Service.h"
#include "engine/io/Settings.h"
#include "support/FrameMeter.h"

namespace glim {
namespace {

/// Writes what a command adds to its reply.
using Extra = std::function<void(Reply&)>;

/// The words of a line, taken one by one.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // Double quotes keep spaces inside a word: `tap "Play now"` gives two words, and without
        // the quotes it would give three.
        for (std::string word; stream >> std::quoted(word);) m_words.push_back(word);
    }

    bool atEnd() const { return m_next == m_words.size(); }

    std::string word() {
        if (atEnd()) throw std::invalid_argument("a word is missing");
        return m_words[m_next++];
    }
    std::string optionalWord() { return atEnd() ? "" : word(); }
    int integer() { return parseNumber<int>(word()); }
    // The finger may be left out at the end of a command and is then 0.
    int finger() { return atEnd() ? 0 : integer(); }

    double seconds() {
        const auto number = parseNumber<double>(word());
        if (number < 0 || number > kMostSeconds) throw std::invalid_argument("not a time");
        return number;
    }

    // A node found by the text wins, and the centre of its touch area is the point. Otherwise the
    // text must be a pair such as "100,200", which becomes x 100 and y 200.
    Vec2 target() {
        const std::string text = word();
        if (Node* node = Player::find(text)) return Player::touchAreaOf(*node).center();
        const auto comma = text.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("no such target: " + text);
        return {parseNumber<float>(text.substr(0, comma)), parseNumber<float>(text.substr(comma + 1))};
    }

private:
    static constexpr double kMostSeconds = 3e7;

    std::vector<std::string> m_words;
    std::size_t m_next = 0;
};

Key parseKey(const std::string& name) {
    if (name != "back" && name != "menu") throw std::invalid_argument("no such key: " + name);
    return name == "back" ? Key::Back : Key::Menu;
}

// The returned function runs after `perform` has ended, so it keeps its own copy of `part`. An
// empty part is found in any string, so `nodes` without a word lists every node that Player::nodes
// offers.
Extra listNodes(const std::string& part) {
    return [part](Reply& reply) {
        const auto matches = [&](Node& node) {
            return node.getName().find(part) != std::string::npos ||
                   Player::imageOf(node).find(part) != std::string::npos;
        };
        reply.value("nodes");
        reply.array([&] {
            for (Node* node : Player::nodes(matches)) describe(reply, *node);
        });
    };
}

void listSettings(Reply& reply) {
    reply.value("settings");
    describe(reply, Value(service<Settings>().getAll()));
}

Extra timeFrames(Player& player, int count) {
    if (count < 1) throw std::invalid_argument("not a number of frames");
    // The frames are measured here, while the capture is initialised, and not when the reply is
    // written. The time and events of the reply therefore include them.
    return [figures = measureFrames(player, count)](Reply& reply) {
        reply.field("median_ms", figures.medianMs);
        reply.field("p99_ms", figures.p99Ms);
        reply.field("draw_calls", figures.drawCalls);
        reply.field("allocations", figures.allocations);
        reply.field("live_objects", figures.liveObjects);
        reply.field("texture_bytes", figures.textureBytes);
    };
}

Extra perform(Player& player, Words words) {
    const std::string command = words.word();
    if (command == "nodes") return listNodes(words.optionalWord());
    if (command == "settings") return listSettings;
    if (command == "frames") return timeFrames(player, words.integer());

    if (command == "wait") {
        player.wait(words.seconds());
    } else if (command == "goto") {
        if (!player.goTo(static_cast<GameNumber>(words.integer()))) throw std::invalid_argument("no such scene");
    } else if (command == "down") {
        // The point is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated. Inside the call, the finger could be taken from the words
        // before the target.
        const Vec2 point = words.target();
        player.down(point, words.finger());
    } else if (command == "move") {
        const Vec2 point = words.target();
        player.move(point, words.finger());
    } else if (command == "up") {
        player.up(words.finger());
    } else if (command == "cancel") {
        player.cancel(words.finger());
    } else if (command == "tap") {
        player.tap(words.target());
    } else if (command == "drag") {
        const Vec2 from = words.target();
        const Vec2 to = words.target();
        // The duration is optional; without it, drag's own default applies.
        words.atEnd() ? player.drag(from, to) : player.drag(from, to, words.seconds());
    } else if (command == "key") {
        player.key(parseKey(words.word()));
    } else if (command == "away") {
        player.away(words.seconds());
    } else if (command == "java") {
        const int code = words.integer();
        const int type = words.integer();
        // The script gives the type before the text because the text is optional: `java 5 1 done`
        // passes code 5, text "done" and type 1.
        QFUtils::receiveAnswer(code, words.optionalWord(), type);
    } else if (command == "shot") {
        const std::string file = words.word();
        if (!player.screen().save(file)) throw std::invalid_argument("cannot write " + file);
    } else {
        throw std::invalid_argument("no such command: " + command);
    }
    // An empty function means that there is nothing to add to the common fields.
    return {};
}

}  // namespace

std::string runCommand(Player& player, const std::string& line) {
    Extra extra;
    bool ok = true;
    try {
        extra = perform(player, Words(line));
    } catch (const std::invalid_argument& error) {
        ok = false;
        // The message is copied because the exception is gone by the time this function is called.
        extra = [reason = std::string(error.what())](Reply& reply) { reply.field("error", reason); };
    }

    Reply reply;
    // These fields are read after the command has run, so time, scene and events show its effect.
    // That holds for failed commands too.
    reply.object([&] {
        reply.field("ok", ok);
        reply.field("time", player.recorder().now());
        reply.field("scene", toInt(Player::scene()));
        reply.field("loading", Player::isLoading());
        reply.value("events");
        reply.array([&] {
            for (const Happening& happening : player.recorder().take()) describe(reply, happening);
        });
        // Calling an empty std::function would throw, and commands such as `tap` return one.
        if (extra) extra(reply);
    });
    return reply.text();
}

}  // namespace glim
