#pragma once
#include <QString>
#include <QStringList>

/// The avatar picker's choice, apart from its toggles: the 32 avatar names,
/// the one chosen or being sent, and whether a toggle's choice goes to the
/// server. The player's own record changes only on the server's yes.
class AvatarChoice {
public:
    static constexpr int count = 32;
    /// "1" to "32", in the toggles' order.
    static const QStringList& listAvatar();
    /// The built-in picture of an avatar.
    static QString picture(const QString& name);

    /// A player shown: his avatar becomes the choice, and the toggle to select is
    /// returned (0 for a name not in the list). Selecting it sends nothing.
    int show(const QString& avatar);
    /// A toggle chosen: true when its name must be sent, and it is then the choice.
    bool choose(const QString& name);
    /// The server said no: the record's avatar is the choice again, and its toggle is returned.
    int refused(const QString& recordAvatar) { return show(recordAvatar); }

    const QString& newAvatarName() const { return m_newAvatarName; }

private:
    QString m_newAvatarName;
};
