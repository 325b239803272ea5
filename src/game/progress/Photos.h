#pragma once

#include <string>
#include <vector>

namespace glim {

class RenderTexture;

/// The player's photos: up to five recent ones ("alter"), and five slots in the album.
///
/// A photo is two files in the writable folder. Whatever fails, and whenever the process dies, no list names a photo
/// whose files are not there, and a listed photo's picture and icon are of one photo: a change that a kill cut short,
/// or that failed and could not be undone, is finished, or its undoing completed, the first time a run asks for the
/// photos (and again before the next change).
namespace DataManager {

inline constexpr int kPhotoSlots = 5;
inline constexpr const char* kEmptyAlbumSlot = "0";

/// The album's slots in order, or the recent photos from the oldest. An entry that is no photo's name counts as empty.
std::vector<std::string> getPhotos(bool album);
/// The paths of a listed photo's two files.
std::string getPhotoPath(const std::string& name);
std::string getPhotoIconPath(const std::string& name);

/// Stores the last screen capture as the newest recent photo, in place of the oldest if there are five.
/// False, with nothing changed, after a failure or within 2.5 s of the last call.
bool savePhotoToAlter(const RenderTexture* icon);
/// Takes the photo off its list; its files stay.
void removePhoto(const std::string& name, bool album);
/// Moves a recent photo into a slot from 1 to 5, over whatever is there. False, with nothing changed, after a failure.
bool setAlterAsAlbum(const std::string& alterName, int slot);

}  // namespace DataManager
}  // namespace glim
