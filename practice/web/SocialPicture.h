#pragma once
#include <QByteArray>
#include <QString>

/// The picture the social network shows for an account: a square of a
/// colour and pattern of its own, drawn from the id, as an uncompressed
/// 24-bit bitmap that every image reader takes.
namespace SocialPicture {
/// Pictures are this many pixels a side.
constexpr int side = 500;
QByteArray draw(const QString& accountId);
}  // namespace SocialPicture
