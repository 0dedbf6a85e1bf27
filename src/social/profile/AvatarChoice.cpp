#include "AvatarChoice.h"

const QStringList& AvatarChoice::listAvatar()
{
    static const QStringList names = [] {
        QStringList made;
        for (int i = 1; i <= count; ++i)
            made << QString::number(i);
        return made;
    }();
    return names;
}

QString AvatarChoice::picture(const QString& name) { return QStringLiteral("Resources_avatar/avatar_") + name; }

int AvatarChoice::show(const QString& avatar)
{
    m_newAvatarName = avatar;
    return std::max(0, static_cast<int>(listAvatar().indexOf(avatar)));
}

bool AvatarChoice::choose(const QString& name)
{
    if (name.isEmpty() || name == m_newAvatarName)
        return false;
    m_newAvatarName = name;
    return true;
}
