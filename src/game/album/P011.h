#pragma once

#include <string>
#include <vector>

#include "game/base/SceneOf.h"

namespace glim {

class RenderTexture;
class TQModalDialog;

/// The album: a tree with five frames. The recent photos wait below it, and the player hangs them in the frames.
class P011 : public SceneOf<P011, GameNumber::P011Album> {
public:
    static constexpr std::string_view kLayout = "game/json/p011_album.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void initPhotoIcons();
    void initAlterIcons();
    void initShareDialog();

    /// Shows, after `delay`, how the newest waiting photo is hung.
    void tipAlterIcon(float delay);
    void addIconEvent(QFSprite* candidate);
    /// False when the candidate is not near a frame.
    bool replacePhoto(QFSprite* candidate);
    void hang(QFSprite* candidate, QFSprite* frame);

    void clickedPhotoIcon(const QFSprite& frame);
    void showFrameDialog(int slot);
    void contestAlterClicked(int code, const std::string& answer) override;

    /// From slot 1, which each carries as its user tag. An empty frame is disabled.
    std::vector<QFSprite*> m_frames;
    /// The recent photos from the oldest, each with its file's name as its user string.
    std::vector<QFSprite*> m_candidates;

    TQModalDialog* m_dialog = nullptr;
    QFSprite* m_dialogMask = nullptr;
    RenderTexture* m_dialogPhoto = nullptr;
    /// The temporary copy of the photo in the dialog.
    std::string m_sharedFile;
};

}  // namespace glim
