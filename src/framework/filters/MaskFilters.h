#pragma once

#include "framework/filters/QFSpriteShader.h"

// The blend modes of a photo editor, between a sprite and its mask texture, which must be set before it is drawn.
namespace glim {

/// Takes the mask's hue.
class QFSpriteShaderHue : public QFSpriteShader {
protected:
    std::string_view getShaderName() const override { return "hue"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's saturation.
class QFSpriteShaderSaturation : public QFSpriteShader {
protected:
    std::string_view getShaderName() const override { return "saturation"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's hue and saturation.
class QFSpriteShaderColor : public QFSpriteShader {
protected:
    std::string_view getShaderName() const override { return "color"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's lightness.
class QFSpriteShaderLuminosity : public QFSpriteShader {
protected:
    std::string_view getShaderName() const override { return "luminosity"; }
    std::string getShaderFrag() const override;
};

/// Multiplies where the picture is dark, and screens where it is light.
class QFSpriteShaderOverlay : public QFSpriteShader {
protected:
    std::string_view getShaderName() const override { return "overlay"; }
    std::string getShaderFrag() const override;
};

/// Lightens by the mask.
class QFSpriteShaderScreen : public QFSpriteShader {
protected:
    std::string_view getShaderName() const override { return "screen"; }
    std::string getShaderFrag() const override;
};

/// Darkens by the mask, and takes on its transparency.
class QFSpriteShaderMultiply : public QFSpriteShader {
protected:
    std::string_view getShaderName() const override { return "multiply"; }
    std::string getShaderFrag() const override;
};

}  // namespace glim
