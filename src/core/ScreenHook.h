#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <utility>

/// Who can make a screen that its scene makes on first use, by the name it is
/// known by: its holder offers the call while it stands, and takes it back as
/// it goes.
class ScreenMakers {
public:
    static void offer(const QString& screen, const void* holder, std::function<void()> make)
    {
        makers()[screen] = {holder, std::move(make)};
    }
    /// Takes back what `holder` offered; another holder's offer stays.
    static void withdraw(const QString& screen, const void* holder)
    {
        if (const auto it = makers().constFind(screen); it != makers().cend() && it->holder == holder)
            makers().erase(it);
    }
    static bool offered(const QString& screen) { return makers().contains(screen); }
    /// Makes the screen, if one is offered.
    static void make(const QString& screen)
    {
        // A copy: making the screen may offer or withdraw makers.
        const std::function<void()> make = makers().value(screen).make;
        if (make)
            make();
    }

private:
    struct Maker {
        const void* holder = nullptr;
        std::function<void()> make;
    };
    static QHash<QString, Maker>& makers()
    {
        static QHash<QString, Maker> all;
        return all;
    }
};

/// A call into a screen that may not be made yet: the screen sets the call as
/// it is made and clears it as it goes. Called before that, the screen is made
/// first, through the maker offered under its name, and then hears the call.
template <class Signature>
class ScreenHook;

template <class... Args>
class ScreenHook<void(Args...)> {
public:
    explicit ScreenHook(const char* screen) : m_screen(QString::fromLatin1(screen)) {}
    ScreenHook& operator=(std::function<void(Args...)> call)
    {
        m_call = std::move(call);
        return *this;
    }
    /// The screen can hear the call: it is made, or can be.
    explicit operator bool() const { return m_call || ScreenMakers::offered(m_screen); }
    bool isMade() const { return static_cast<bool>(m_call); }
    void operator()(Args... args)
    {
        if (!m_call)
            ScreenMakers::make(m_screen);
        if (m_call)
            m_call(std::forward<Args>(args)...);
    }
    /// Heard only by a screen already made: none is made for it.
    void ifMade(Args... args) const
    {
        if (m_call)
            m_call(std::forward<Args>(args)...);
    }
    const QString& screen() const { return m_screen; }

private:
    QString m_screen;
    std::function<void(Args...)> m_call;
};
