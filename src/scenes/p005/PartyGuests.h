#pragma once

#include <map>
#include <string>
#include <vector>

namespace glim {

class Model;

inline constexpr const char* kHeroineName = "yonna";

/// What a magic dessert makes of whoever eats it.
enum class SizeType { Small = 330, Normal = 331, Big = 332 };

/// The size that each character has last eaten itself to. It stays when the character leaves.
class ModelSizes {
public:
    SizeType of(const Model& model) const;
    void set(const Model& model, SizeType size);

private:
    std::map<std::string, SizeType> m_sizes;
};

/// What the tea party leaves for the group photo, as `service<PartyGuests>()`. It names the characters and holds no
/// node, so nothing is kept alive for a player who never arrives.
struct PartyGuests {
    struct Character {
        std::string name;
        /// The menu gives some pets another skin than a new model has.
        std::string skin;
    };

    /// The heroine, and then the guests in the order in which they sat down.
    std::vector<Character> characters;
    ModelSizes sizes;
};

/// Has the model gesture by itself and answer taps, in its own voice.
void addModelAnimation(Model& model);
const char* eatingVoiceOf(const Model& model);
/// The silent sparkle with which a character appears, at that z-order within it.
void sparkleIn(Model& model, int zOrder = 200);

}  // namespace glim
