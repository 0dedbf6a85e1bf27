#pragma once
#include "Event.h"

/// Switches that screens of different folders hear from one another: the
/// profile's chat switch is heard by the tables' chat.
class EventManager {
public:
    static EventManager& Instance()
    {
        static EventManager manager;
        return manager;
    }

    /// The chat was switched on (true) or off.
    Event<bool> OnToggleChat;

    void ToggleChat(bool toggle)
    {
        if (OnToggleChat.hasSubscribers())
            OnToggleChat.raise(toggle);
    }
};
