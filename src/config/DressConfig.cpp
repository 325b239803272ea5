/*
 * Builds one row for each dress category from two constant tables, the categories and the pictures
 * that belong to them. Filling joins the pictures of a category into parallel lists, so the order
 * of the pieces decides the place of an entry in all the lists at once. The patterns for the
 * number stay in the row, and the number is put in only when an item is asked for.
 */
#include "config/DressConfig.h"

#include <fmt/core.h>

#include "bridge/Strings.h"

namespace glim {
namespace {

// "hair" is the one category with a skin prefix. It has no pieces, so its lists stay empty.
struct Category {
    std::string_view key;
    int defaultIndex;
    std::string_view dressPoint;
    std::string_view skinPrefix = {};
};

constexpr int kNothing = -1;

// clang-format off
constexpr Category kCategories[] = {
    {"hair", 1, "{0, 635}", "yonna"},
    {"acc", kNothing, "{0, 510}"},
    {"dress", 1, "{0, 304}"},
    {"shoes", 1, "{0, 20}"},
    {"crown", kNothing, "{0, 620}"},
    {"face", kNothing, "{0, 580}"},
    {"wings", kNothing, "{0, 445}"},
};
// clang-format on

/// One picture of an item. Its default picture lies in the same folder.
struct Piece {
    // Must equal the key of a `Category`; a piece with another name would end up in no row.
    std::string_view category;
    std::string_view slot;
    std::string_view attachment;
    std::string_view flag;
    std::string_view image;
};

constexpr std::string_view kAttachment = "1";
constexpr std::string_view kSlot = "0";

constexpr Piece kPieces[] = {
    {"acc", "necklace", "necklace", kSlot, "necklace/necklace%02i_necklace.png"},
    {"dress", "arml", "yonna/clothes/arml/clothes000", kAttachment, "clothes/arml/cloth%03i_arml.png"},
    {"dress", "armr", "yonna/clothes/armr/clothes000", kAttachment, "clothes/armr/cloth%03i_armr.png"},
    {"dress", "body", "yonna/clothes/body/clothes000", kAttachment, "clothes/body/cloth%03i_body.png"},
    {"dress", "bodyq", "yonna/clothes/bodyq/clothes000", kAttachment, "clothes/bodyq/cloth%03i_bodyq.png"},
    {"dress", "bodyqs", "yonna/clothes/bodyqs/clothes000", kAttachment, "clothes/bodyqs/cloth%03i_bodyqs.png"},
    {"dress", "skirt", "yonna/clothes/skirt/clothes000", kAttachment, "clothes/skirt/cloth%03i_skirt.png"},
    {"dress", "skirth", "yonna/clothes/skirth/clothes000", kAttachment, "clothes/skirth/cloth%03i_skirth.png"},
    {"dress", "skirtq", "yonna/clothes/skirtq/clothes000", kSlot, "clothes/skirtq/cloth%03i_skirtq.png"},
    {"shoes", "shoesl", "yonna/shoes/shoesl/clothes000", kAttachment, "shoes/shoesl/shoesl%02i_shoesl.png"},
    {"shoes", "shoesls", "yonna/shoes/shoesls/clothes000", kSlot, "shoes/shoesls/shoesl%02i_shoesls.png"},
    {"shoes", "shoesr", "yonna/shoes/shoesr/clothes000", kAttachment, "shoes/shoesr/shoesr%02i_shoesr.png"},
    {"crown", "hath", "yonna/hat/hath/clothes000", kSlot, "hat/hath/hat%02i_hath.png"},
    {"crown", "hatq", "yonna/hat/hatq/clothes000", kSlot, "hat/hatq/hat%02i_hatq.png"},
    {"face", "faceh", "yonna/face/faceh/clothes000", kSlot, "face/faceh/face%02i_faceh.png"},
    {"face", "faceq", "yonna/face/faceq/clothes000", kSlot, "face/faceq/face%02i_faceq.png"},
    {"wings", "wingl", "yonna/wing/wingl/clothes000", kSlot, "wing/wingl/wing%02i_wingl.png"},
    {"wings", "wingr", "yonna/wing/wingr/clothes000", kSlot, "wing/wingr/wing%02i_wingr.png"},
};

// The "#" goes in front of each entry but the first. Entries must not be empty: an empty first one
// would leave no trace, and this list would be one entry shorter than the others.
void append(std::string& list, std::string_view entry) {
    if (!list.empty()) list += '#';
    list += entry;
}

// Adds to all five lists together, which keeps entry n of each list about the same slot.
void addPiece(DressConfig& row, const Piece& piece) {
    append(row.slotNames, piece.slot);
    append(row.attachmentNames, piece.attachment);
    append(row.attachmentFlags, piece.flag);
    // Cuts the path at its last slash: "hat/hath/hat%02i_hath.png" gives
    // "hat/hath/clothes000.png".
    append(row.defaultImages, fmt::format("{}/clothes000.png", piece.image.substr(0, piece.image.rfind('/'))));
    append(row.itemImages, piece.image);
}

void fill(ConfigDataTemplate<DressConfig>& table) {
    for (const Category& category : kCategories) {
        DressConfig row;
        row.key = category.key;
        row.skinPrefix = category.skinPrefix;
        row.defaultIndex = category.defaultIndex;
        row.dressPoint = category.dressPoint;
        for (const Piece& piece : kPieces) {
            // Keeps the order of `kPieces`, so "crown" gets the slots "hath#hatq".
            if (piece.category == category.key) addPiece(row, piece);
        }
        table.insert(std::move(row));
    }
}

}  // namespace

std::string DressConfig::itemImagesOf(int number) const {
    std::string images = itemImages;
    std::erase(images, ' ');
    // Each pattern is replaced in the whole list at once. Number 7 turns "cloth%03i_arml.png" into
    // "cloth007_arml.png", and the next line turns "hat%02i_hath.png" into "hat07_hath.png".
    QFUtils::replaceAll(images, "%03i", fmt::format("{:03}", number));
    QFUtils::replaceAll(images, "%02i", fmt::format("{:02}", number));
    return images;
}

void DressConfig::InitData() {
    ConfigDataTemplate<DressConfig>::makeCurrent(fill);
}

}  // namespace glim
