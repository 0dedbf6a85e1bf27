#pragma once
#include "ContentBundle.h"

#include <QUrl>

/// One asset of a content bundle, typed by its kind: the resource address of
/// its file, or empty when the bundle had no such asset.
template <AssetKind Kind>
struct BundleAsset {
    static constexpr AssetKind kind = Kind;

    QUrl url;

    bool isEmpty() const { return url.isEmpty(); }
    explicit operator bool() const { return !url.isEmpty(); }
    bool operator==(const BundleAsset&) const = default;
};

/// A picture, shown by a Picture.
using SpriteAsset = BundleAsset<AssetKind::Sprite>;
/// A sound or a piece of music.
using AudioClipAsset = BundleAsset<AssetKind::AudioClip>;
/// A template that is instantiated into a scene.
using SceneObjectAsset = BundleAsset<AssetKind::SceneObject>;
/// Animation data: the frames and timing of an animated sprite.
using AnimationControllerAsset = BundleAsset<AssetKind::AnimationController>;
