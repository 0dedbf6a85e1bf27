#pragma once
#include <QString>
#include <QUrl>
#include <optional>

/// The shared pictures by name, as the content bundles supply them.
class SpriteRegistry {
public:
    virtual ~SpriteRegistry() = default;
    /// The picture called `name`, if the registry has one.
    virtual std::optional<QUrl> sprite(const QString& name) const = 0;
};
