/*
 * Keeps the list of sounds as a constant table and turns it into rows keyed by sound id.
 * `InitData` hands over `fill`, which walks the table; `toRow` makes the row of an entry and calls
 * `pathsOf` for its file paths. Outside Chinese one entry is dropped and the others pass through
 * `inOtherLanguages` first. The entries are views on string literals and are never changed, while
 * the rows get strings of their own. Nothing is remembered between entries, so the rows depend on
 * the table's language alone.
 */
#include "config/SoundTemplate.h"

#include <algorithm>

namespace glim {
namespace {

// The entries use designated initializers, which C++ accepts only in the order in which the fields
// are declared. Moving a field can therefore break them, while a new field with a default value
// may be left out of all of them.
struct Sound {
    // Becomes the key of the row. Blocking goes by ids and not by files, so two ids can share a
    // recording: "P008:008" and "P008:009" both play "Yonna_044".
    std::string_view id;
    // One blank stands between two names. The text may be empty, as for "P006:023", and the row
    // then has an empty path list.
    std::string_view files = {};  ///< Base names, separated by blanks.
    // False means random without repetition. True keeps the order of `files`: "Common:038" goes
    // from "Witch_001" to "Witch_004".
    bool inOrder = false;
    // In seconds; 0 means no limit. One limit holds for whichever file is taken, so "P006:007"
    // allows 8 seconds to both "Yonna_012" and "Yonna_013".
    float cutOff = 0;
    bool loop = false;
    // Ids joined by commas, or `kItself` alone. Blocking runs one way: "P003:012" does not start
    // during "Common:046", but "Common:046" names no blockers. To hold each other back, both
    // entries need it, as "Common:026" and "P006:008" do.
    std::string_view blockedBy = {};
};

/// The sound does not start again while it plays.
constexpr std::string_view kItself = "itself";

// Voices that wait for one another.
constexpr std::string_view kBagVoices = "P002:011,P002:012,P002:013";
// The list contains the ids of the very entries that use it, so a voice blocks itself as well as
// its group. While "P002:016" plays, a second "P002:016" does not start, and neither does
// "P002:017" or "P002:018".
constexpr std::string_view kBagShowVoices = "P002:016,P002:017,P002:018";
// "P003:005" plays the same file as "P003:007", but it is not named here and so holds neither of
// these two back.
constexpr std::string_view kWingsVoices = "P003:007,P003:008";
// A voice that joins the group needs its id in this list and the list as its `blockedBy`. With the
// id alone it would block the others but start while they play; with the list alone it would wait
// for them but not block them.
constexpr std::string_view kWingsShowVoices = "P003:009,P003:010,P003:011";
// In the Chinese set "P005:007" can hold the other four back for 7 seconds, its cut-off; they are
// cut off after 3 or 5. In other languages these limits are gone and the length of the recording
// decides.
constexpr std::string_view kPartyVoices = "P005:007,P005:008,P005:009,P005:010,P005:011";
constexpr std::string_view kPieVoices = "P007:007,P007:008,P007:009,P007:010,P007:011";
// "P008:010" is left out on purpose of the rule: it names no blockers and can start during these
// three.
constexpr std::string_view kBudVoices = "P008:007,P008:008,P008:009";

// The Chinese set. The cut-offs fit the Chinese voices.
// clang-format off
constexpr Sound kSounds[] = {
    // Widgets, dialogs and whatever several scenes share
    {.id = "Common:button", .files = "button"},
    {.id = "Common:camera", .files = "camera"},
    {.id = "Common:close", .files = "close"},
    {.id = "Common:popup", .files = "popup", .blockedBy = kItself},
    {.id = "Common:001", .files = "Common_001"},
    {.id = "Common:002", .files = "Common_003"},
    {.id = "Common:003", .files = "Common_005"},
    {.id = "Common:004", .files = "Common_008"},
    {.id = "Common:005", .files = "Common_010"},
    {.id = "Common:006", .files = "Common_001"},
    {.id = "Common:007", .files = "Common_012"},
    {.id = "Common:008", .files = "Common_026"},
    {.id = "Common:009", .files = "Common_049"},
    {.id = "Common:010", .files = "Common_015"},
    {.id = "Common:011", .files = "Common_017"},
    {.id = "Common:012", .files = "Common_019"},
    {.id = "Common:013", .files = "Common_020"},
    {.id = "Common:014", .files = "Common_022"},
    {.id = "Common:015", .files = "Common_024"},
    {.id = "Common:016", .files = "Common_050"},
    {.id = "Common:018", .files = "Common_013"},
    {.id = "Common:019", .files = "Yonna_053"},
    {.id = "Common:020", .files = "Yonna_034"},
    {.id = "Common:021", .files = "Yonna_054"},
    {.id = "Common:022", .files = "P007_019"},
    {.id = "Common:023", .files = "Common_027"},
    {.id = "Common:024", .files = "Common_eat"},
    {.id = "Common:025", .files = "Common_01", .loop = true},
    {.id = "Common:026", .files = "Yonna_059", .cutOff = 3, .blockedBy = "P006:008"},
    {.id = "Common:027", .files = "Common_02"},
    {.id = "Common:028", .files = "Common_03"},
    {.id = "Common:030", .files = "Common_04", .loop = true},
    {.id = "Common:032", .files = "Common_05"},
    {.id = "Common:033", .files = "Common_06"},
    {.id = "Common:034", .files = "Common_07"},
    {.id = "Common:035", .files = "Common_08"},
    {.id = "Common:036", .files = "Common_09"},
    {.id = "Common:037", .files = "Common_037"},
    {.id = "Common:038", .files = "Witch_001 Witch_002 Witch_003 Witch_004", .inOrder = true, .blockedBy = kItself},
    {.id = "Common:039", .files = "Common_039", .blockedBy = kItself},
    {.id = "Common:040", .files = "Common_040"},
    {.id = "Common:041", .files = "Common_041"},
    {.id = "Common:042", .files = "Common_042"},
    {.id = "Common:043", .files = "Common_043"},
    {.id = "Common:044", .files = "Yonna_051 Yonna_052", .inOrder = true, .blockedBy = kItself},
    {.id = "Common:045", .files = "Animal_001 Animal_002 Animal_003", .inOrder = true, .blockedBy = kItself},
    {.id = "Common:046", .files = "Animal_004"},
    {.id = "Common:047", .files = "Common_047"},
    {.id = "Common:048", .files = "P004_012"},
    {.id = "Common:049", .files = "Common_012"},
    {.id = "Common:050", .files = "Common_09"},
    {.id = "Common:051", .files = "Common_051"},

    // Music
    {.id = "BGM:002", .files = "BGM_002", .loop = true},
    {.id = "BGM:003", .files = "BGM_003", .loop = true},
    {.id = "BGM:004", .files = "BGM_004", .loop = true},
    {.id = "BGM:005", .files = "BGM_005", .loop = true},
    {.id = "BGM:006", .files = "BGM_006", .loop = true},

    // The heroine on the main map
    {.id = "Home:041", .files = "Yonna_008 Yonna_055 Yonna_056 Yonna_005 Yonna_013 Yonna_003", .cutOff = 8},
    {.id = "Home:042", .files = "Yonna_055 Yonna_056 Yonna_026 Yonna_039 Yonna_014 Yonna_003 Yonna_004",
     .cutOff = 6, .blockedBy = kItself},
    {.id = "Home:043", .files = "Witch_004", .cutOff = 9},

    // Dress-up
    {.id = "P001:001", .files = "Yonna_026 Yonna_027 Yonna_002 Yonna_028 Yonna_025",
     .inOrder = true, .cutOff = 3, .blockedBy = kItself},
    {.id = "P001:002", .files = "P001_002"},
    {.id = "P001:003", .files = "P001_003"},
    {.id = "P001:004", .files = "Yonna_055 Yonna_028 Yonna_056 Yonna_025", .inOrder = true, .cutOff = 3},

    // Flower bag
    {.id = "P002:001", .files = "Mirelprincess_001", .cutOff = 4},
    {.id = "P002:002", .files = "Yonna_001", .cutOff = 2.5f},
    {.id = "P002:003", .files = "Otherprincess_001", .cutOff = 5},
    {.id = "P002:004", .files = "Yonna_002", .cutOff = 4},
    {.id = "P002:005", .files = "Yonna_003", .cutOff = 6},
    {.id = "P002:006", .files = "Otherprincess_002", .cutOff = 2},
    {.id = "P002:008", .files = "P008_016"},
    {.id = "P002:009", .files = "Common_005"},
    {.id = "P002:010", .files = "P002_010", .cutOff = 0.5f},
    {.id = "P002:011", .files = "Yonna_003", .cutOff = 6, .blockedBy = kBagVoices},
    {.id = "P002:012", .files = "Yonna_038 Yonna_056 Yonna_003", .inOrder = true, .cutOff = 3, .blockedBy = kBagVoices},
    {.id = "P002:013", .files = "Yonna_029", .cutOff = 3, .blockedBy = kBagVoices},
    {.id = "P002:014", .files = "Yonna_030", .cutOff = 3},
    {.id = "P002:015", .files = "Yonna_031", .cutOff = 3},
    {.id = "P002:016", .files = "Yonna_028 Yonna_002", .inOrder = true, .cutOff = 4, .blockedBy = kBagShowVoices},
    {.id = "P002:017", .files = "Mirelprincess_001 Mirelprincess_007",
     .inOrder = true, .cutOff = 4, .blockedBy = kBagShowVoices},
    {.id = "P002:018", .files = "Otherprincess_007 Otherprincess_008",
     .inOrder = true, .cutOff = 3, .blockedBy = kBagShowVoices},
    {.id = "P002:019", .files = "Common_040"},

    // Wings
    {.id = "P003:001", .files = "Otherprincess_003", .cutOff = 5.5f},
    {.id = "P003:002", .files = "Yonna_004", .cutOff = 5},
    {.id = "P003:003", .files = "Prince_001", .cutOff = 6},
    {.id = "P003:004", .files = "Yonna_001", .cutOff = 2.5f},
    {.id = "P003:005", .files = "Yonna_005", .cutOff = 5},
    {.id = "P003:006", .files = "Prince_002", .cutOff = 5},
    {.id = "P003:007", .files = "Yonna_005", .cutOff = 5, .blockedBy = kWingsVoices},
    {.id = "P003:008", .files = "Yonna_031", .cutOff = 3, .blockedBy = kWingsVoices},
    {.id = "P003:009", .files = "Yonna_028 Yonna_002 Yonna_027",
     .inOrder = true, .cutOff = 4, .blockedBy = kWingsShowVoices},
    {.id = "P003:010", .files = "Otherprincess_007 Otherprincess_008 Otherprincess_009",
     .inOrder = true, .cutOff = 3, .blockedBy = kWingsShowVoices},
    {.id = "P003:011", .files = "Mirelprincess_008 Mirelprincess_009",
     .inOrder = true, .cutOff = 2, .blockedBy = kWingsShowVoices},
    {.id = "P003:012", .files = "P003_012", .blockedBy = "Common:046"},
    {.id = "P003:013", .files = "P003_013"},
    {.id = "P003:014", .files = "P003_014", .blockedBy = kItself},

    // Match-three
    {.id = "P004:001", .files = "Yonna_006", .cutOff = 6},
    {.id = "P004:002", .files = "Mirelprincess_002", .cutOff = 6},
    {.id = "P004:003", .files = "Otherprincess_004", .cutOff = 5},
    {.id = "P004:004", .files = "Yonna_007", .cutOff = 5},
    {.id = "P004:005", .files = "Yonna_008", .cutOff = 6},
    {.id = "P004:006", .files = "Prince_003", .cutOff = 5},
    {.id = "P004:007", .files = "Yonna_035", .cutOff = 4},
    {.id = "P004:008", .files = "Yonna_032 Yonna_033", .cutOff = 2},
    {.id = "P004:009", .files = "Yonna_034", .cutOff = 4},
    {.id = "P004:011", .files = "P004_011"},
    {.id = "P004:012", .files = "P004_013"},
    {.id = "P004:013_1", .files = "P004_1", .blockedBy = "P004:014,P004:016"},
    {.id = "P004:013_2", .files = "P004_2", .blockedBy = "P004:014,P004:016"},
    {.id = "P004:013_3", .files = "P004_3", .blockedBy = "P004:014,P004:016"},
    {.id = "P004:013_4", .files = "P004_4", .blockedBy = "P004:014,P004:016"},
    {.id = "P004:014", .files = "P004_015"},
    {.id = "P004:016", .files = "P004_016"},
    {.id = "P004:019", .files = "P001_003"},
    {.id = "P004:020", .files = "P003_012"},
    {.id = "P004:022", .files = "P004_022"},
    {.id = "P004:023", .files = "Animal_001 Animal_003"},
    {.id = "P004:024", .files = "Common_012"},
    {.id = "P004:025", .files = "sheep"},
    {.id = "P004:026", .files = "chiken"},
    {.id = "P004:027", .files = "littleblue"},
    {.id = "P004:028", .files = "fatcat"},
    {.id = "P004:029", .files = "fatrabbit"},
    {.id = "P004:030", .files = "cat"},

    // Tea party and group photo
    {.id = "P005:001", .files = "Otherprincess_005", .cutOff = 6},
    {.id = "P005:002", .files = "Yonna_009", .cutOff = 5},
    {.id = "P005:003", .files = "Yonna_010", .cutOff = 7},
    {.id = "P005:004", .files = "Otherprincess_003", .cutOff = 5},
    {.id = "P005:005", .files = "Mirelprincess_003", .cutOff = 5},
    {.id = "P005:006", .files = "Yonna_009", .cutOff = 5},
    {.id = "P005:007", .files = "Yonna_010", .cutOff = 7, .blockedBy = kPartyVoices},
    {.id = "P005:008", .files = "Yonna_036 Yonna_037 Yonna_038",
     .inOrder = true, .cutOff = 3, .blockedBy = kPartyVoices},
    {.id = "P005:009", .files = "Otherprincess_008 Otherprincess_009 Otherprincess_010",
     .inOrder = true, .cutOff = 5, .blockedBy = kPartyVoices},
    {.id = "P005:010", .files = "Mirelprincess_007 Mirelprincess_008 Mirelprincess_009",
     .inOrder = true, .cutOff = 3, .blockedBy = kPartyVoices},
    {.id = "P005:011", .files = "Prince_009 Prince_011 Prince_012",
     .inOrder = true, .cutOff = 3, .blockedBy = kPartyVoices},
    {.id = "P005:012", .files = "Yonna_057", .cutOff = 6},
    {.id = "P005:013", .files = "P005_012"},
    {.id = "P005:015", .files = "Yonna_058", .cutOff = 2},
    {.id = "P005:016", .files = "Prince_013", .cutOff = 1},
    {.id = "P005:017", .files = "Otherprincess_011", .cutOff = 2},
    {.id = "P005:018", .files = "Mirelprincess_010", .cutOff = 2},
    {.id = "P005:019", .files = "Common_037"},

    // Spring garden
    {.id = "P006:001", .files = "Prince_004", .cutOff = 5},
    {.id = "P006:002", .files = "Yonna_011", .cutOff = 3},
    {.id = "P006:003", .files = "Yonna_012", .cutOff = 5},
    {.id = "P006:004", .files = "Otherprincess_002", .cutOff = 2},
    {.id = "P006:005", .files = "Yonna_013", .cutOff = 8},
    {.id = "P006:006", .files = "Otherprincess_002", .cutOff = 2},
    {.id = "P006:007", .files = "Yonna_012 Yonna_013", .cutOff = 8, .blockedBy = "P006:007,P006:008"},
    {.id = "P006:008", .files = "Yonna_011", .cutOff = 3, .blockedBy = "P006:007,P006:008,Common:026"},
    {.id = "P006:009", .files = "Yonna_040", .cutOff = 4},
    {.id = "P006:010", .files = "P006_010"},
    {.id = "P006:011", .files = "P006_011"},
    {.id = "P006:012", .files = "Common_005"},
    {.id = "P006:key1", .files = "key1"},
    {.id = "P006:key2", .files = "key2"},
    {.id = "P006:key3", .files = "key3"},
    {.id = "P006:key4", .files = "key4"},
    {.id = "P006:key5", .files = "key5"},
    {.id = "P006:key6", .files = "key6"},
    {.id = "P006:014", .files = "P006_014"},
    {.id = "P006:015", .files = "P006_015"},
    {.id = "P006:017", .files = "P006_017"},
    {.id = "P006:018", .files = "Common_040"},
    {.id = "P006:021", .files = "P006_021"},
    {.id = "P006:023"},
    {.id = "P006:024", .files = "Common_06"},

    // Fruit pie
    {.id = "P007:001", .files = "Yonna_014", .cutOff = 4},
    {.id = "P007:002", .files = "Otherprincess_006", .cutOff = 4},
    {.id = "P007:003", .files = "Yonna_015", .cutOff = 6},
    {.id = "P007:004", .files = "Mirelprincess_004", .cutOff = 3},
    {.id = "P007:005", .files = "Prince_005", .cutOff = 7},
    {.id = "P007:006", .files = "Yonna_001", .cutOff = 2.5f},
    {.id = "P007:007", .files = "Yonna_032 Yonna_033 Yonna_034", .cutOff = 4, .blockedBy = kPieVoices},
    {.id = "P007:008", .files = "Yonna_042", .cutOff = 3, .blockedBy = kPieVoices},
    {.id = "P007:009", .files = "Yonna_041", .cutOff = 4, .blockedBy = kPieVoices},
    {.id = "P007:010", .files = "Yonna_031", .cutOff = 3, .blockedBy = kPieVoices},
    {.id = "P007:011", .files = "Yonna_025 Yonna_028", .cutOff = 3, .blockedBy = kPieVoices},
    {.id = "P007:012", .files = "P007_012"},
    {.id = "P007:013", .files = "P007_013"},
    {.id = "P007:014", .files = "P007_014"},
    {.id = "P007:015", .files = "P007_015"},
    {.id = "P007:016", .files = "Common_042"},
    {.id = "P007:017", .files = "P007_017"},
    {.id = "P007:018", .files = "P007_018", .loop = true},
    {.id = "P007:019", .files = "P007_020"},
    {.id = "P007:020", .files = "P007_020"},
    {.id = "P007:022", .files = "P007_022"},
    {.id = "P007:023", .files = "Common_023"},
    {.id = "P007:024", .files = "P007_024"},

    // Flower buds
    {.id = "P008:001", .files = "Prince_006", .cutOff = 3},
    {.id = "P008:002", .files = "Yonna_016", .cutOff = 9},
    {.id = "P008:003", .files = "Yonna_006", .cutOff = 6},
    {.id = "P008:004", .files = "Mirelprincess_002", .cutOff = 6},
    {.id = "P008:005", .files = "Yonna_017", .cutOff = 9},
    {.id = "P008:006", .files = "Otherprincess_002", .cutOff = 2},
    {.id = "P008:007", .files = "Yonna_043", .cutOff = 3, .blockedBy = kBudVoices},
    {.id = "P008:008", .files = "Yonna_044", .inOrder = true, .cutOff = 3, .blockedBy = kBudVoices},
    {.id = "P008:009", .files = "Yonna_044", .cutOff = 3, .blockedBy = kBudVoices},
    {.id = "P008:010", .files = "Yonna_045", .cutOff = 3},
    {.id = "P008:011", .files = "Yonna_017", .cutOff = 9},
    {.id = "P008:014", .files = "P008_014"},
    {.id = "P008:015", .files = "P008_015"},
    {.id = "P008:016", .files = "P008_016"},
    {.id = "P008:017", .files = "P006_021"},
    {.id = "P008:018", .files = "P008_018"},
    {.id = "P008:019", .files = "P008_019"},
    {.id = "P008:020", .files = "P008_020"},

    // Flashlight search
    {.id = "P009:001", .files = "Yonna_018", .cutOff = 5},
    {.id = "P009:002", .files = "Prince_007", .cutOff = 3},
    {.id = "P009:003", .files = "Yonna_019", .cutOff = 4},
    {.id = "P009:004", .files = "Prince_008", .cutOff = 4},
    {.id = "P009:005", .files = "Mirelprincess_005", .cutOff = 6},
    {.id = "P009:006", .files = "Yonna_020", .cutOff = 7},
    {.id = "P009:007", .files = "Yonna_019", .cutOff = 4},
    {.id = "P009:008", .files = "Yonna_047", .cutOff = 4},
    {.id = "P009:009", .files = "Yonna_032 Yonna_033 Yonna_034", .cutOff = 3},
    {.id = "P009:010", .files = "Yonna_046 Yonna_047", .cutOff = 4},
    {.id = "P009:011", .files = "Common_040"},
    {.id = "P009:012", .files = "P009_012"},
    {.id = "P009:013", .files = "Common_037"},
    {.id = "P009:014", .files = "Common_043"},
    {.id = "P009:015", .files = "P010_021", .loop = true},
    {.id = "P009:016", .files = "P009_016", .loop = true},
    {.id = "P009:017", .files = "P009_017", .loop = true},
    {.id = "P009:018", .files = "P009_018"},
    {.id = "P009:020", .files = "Common_024"},
    {.id = "P009:021", .files = "P009_021", .loop = true},

    // Butterflies
    {.id = "P010:001", .files = "Yonna_021", .cutOff = 5},
    {.id = "P010:002", .files = "Otherprincess_003", .cutOff = 5},
    {.id = "P010:003", .files = "Mirelprincess_006", .cutOff = 5},
    {.id = "P010:004", .files = "Yonna_022", .cutOff = 6},
    {.id = "P010:005", .files = "Yonna_023", .cutOff = 9},
    {.id = "P010:006", .files = "Otherprincess_002", .cutOff = 2},
    {.id = "P010:007", .files = "Yonna_021", .cutOff = 5, .blockedBy = kItself},
    {.id = "P010:008", .files = "Yonna_048", .cutOff = 4},
    {.id = "P010:009", .files = "P010_009_1 P010_009_2"},
    {.id = "P010:010", .files = "P007_019"},
    {.id = "P010:011", .files = "Common_09"},
    {.id = "P010:012", .files = "P010_012"},
    {.id = "P010:014", .files = "P010_014"},
    {.id = "P010:016", .files = "Common_024"},
    {.id = "P010:017", .files = "Yonna_060", .cutOff = 3},
    {.id = "P010:018", .files = "Yonna_032 Yonna_033 Yonna_034", .cutOff = 3},
    {.id = "P010:019", .files = "Common_008"},
    {.id = "P010:021", .files = "P010_021", .loop = true},
    {.id = "P010:022", .files = "Common_012"},
    {.id = "P010:023", .files = "Yonna_038", .cutOff = 3},

    // Album
    {.id = "P011:007", .files = "Yonna_050", .cutOff = 4, .blockedBy = kItself},
    {.id = "P011:008", .files = "Yonna_049", .cutOff = 4},
    {.id = "P011:009", .files = "Yonna_051 Yonna_052", .cutOff = 3},
    {.id = "P011:010", .files = "Common_09"},
    {.id = "P011:011", .files = "Common_014"},

    // Main map
    {.id = "P012:001", .files = "Witch_001", .cutOff = 9},
    {.id = "P012:002", .files = "Witch_002", .cutOff = 5},
    {.id = "P012:003", .files = "Witch_003", .cutOff = 7},
    {.id = "P012:004", .files = "Witch_004", .cutOff = 9},
    {.id = "P012:005", .files = "Yonna_013", .cutOff = 8},
};
// clang-format on

constexpr std::string_view kChineseOnly = "P006:023";

// Takes the entry by value, so the changes land in a copy and the constant table stays as it is
// for a later fill. `inOrder`, `loop` and `blockedBy` pass through unchanged, so the blocking
// rules are the same in every language.
Sound inOtherLanguages(Sound sound) {
    // Only the file differs from the Chinese set; the id stays, so the sound is still asked for as
    // "P003:012". The entry also runs through the chain below, where its cut-off of 0 stays 0.
    if (sound.id == "P003:012") sound.files = "P003_011";
    // The one limit that is raised: 3 seconds become 4. The test has to come before the branch
    // below, which would otherwise set it to 0.
    if (sound.id == "P006:008") {
        sound.cutOff = 4;
    } else if (sound.id != "Common:026" && sound.id != "P002:010") {
        // The sound may now play to its end: "Home:041" goes from 8 to 0. "Common:026" and
        // "P002:010" are exempt and keep their 3 and 0.5 seconds. A new sound that needs a limit
        // in every language has to be named in the condition too.
        sound.cutOff = 0;
    }
    return sound;
}

// Turns "Yonna_051 Yonna_052" into "sound/Yonna_051.mp3:sound/Yonna_052.mp3". An empty text skips
// the loop and gives an empty string.
std::string pathsOf(std::string_view names) {
    std::string paths;
    // `start` is where the next name begins. For the 19 characters of "Yonna_051 Yonna_052" it is
    // 0, then 10, then 20, which ends the loop.
    for (size_t start = 0; start < names.size();) {
        // Without a further blank `find` gives `npos`, which `min` turns into the end of the text.
        // The step below relies on this: `npos + 1` would wrap round to 0 and the loop would start
        // over without end.
        const size_t end = std::min(names.find(' ', start), names.size());
        // The separator goes before every path but the first, so none is left over at the end.
        if (start > 0) paths += ':';
        // A blank at the front or two in a row would give an empty name here and thus the path
        // "sound/.mp3".
        paths.append("sound/").append(names.substr(start, end - start)).append(".mp3");
        // Steps over the blank as well. After a trailing blank `start` equals the size, so no
        // empty name follows.
        start = end + 1;
    }
    return paths;
}

// Expects an entry that is already adapted to the language. Assigning the views to strings copies
// the characters, so the row does not refer to the entry. `delay` and `volume` keep their defaults
// of 0 and 1, as an entry has no field for them.
SoundTemplate toRow(const Sound& sound) {
    SoundTemplate row;
    row.key = sound.id;
    row.files = pathsOf(sound.files);
    // Plain chance, the third way a row can have, is not used by this table.
    row.mode = sound.inOrder ? SoundTemplate::kOrder : SoundTemplate::kNoRepetitionRandom;
    row.duration = sound.cutOff;
    row.loop = sound.loop;
    // `kItself` is replaced by the id, so "Common:popup" is blocked by "Common:popup". The
    // comparison covers the whole text: inside a longer list the word would stay as it is, which
    // is why the lists spell out their own ids. An empty text stays empty and names no blockers.
    row.blockingIds = sound.blockedBy == kItself ? sound.id : sound.blockedBy;
    return row;
}

// Makes the rows of one language only, the one that the table reports. The rows do not follow a
// later change of language unless the table is filled again.
void fill(ConfigDataTemplate<SoundTemplate>& table) {
    for (const Sound& sound : kSounds) {
        if (table.isChinese()) {
            // The constant table is the Chinese set itself, so its entries need no adapting, and
            // "P006:023" gets a row although it has no files.
            table.insert(toRow(sound));
        } else if (sound.id != kChineseOnly) {
            // The copy must be adapted before `toRow`, which takes over the file names and the
            // cut-off as they are. "P006:023" does not get here and has no row at all in these
            // languages.
            table.insert(toRow(inOtherLanguages(sound)));
        }
    }
}

}  // namespace

// Passes `fill` on without calling it, so the table and its language come from `makeCurrent`.
// Running `fill` anew for the same language gives the same rows, since it keeps no state.
void SoundTemplate::InitData() {
    ConfigDataTemplate<SoundTemplate>::makeCurrent(fill);
}

}  // namespace glim
