#pragma once
#include "ArticleLists.h"
#include "Event.h"
#include "SingletonComponent.h"
#include "records/SocialRecords.h"

#include <optional>

/// What the server tells of its events whether or not their windows have
/// been made: the notices, events and guide it pushes after each login, and
/// the event running now. The events panel, its notices popup and the current
/// event's popup read them here when they are made and hear each change.
class EventNews : public SingletonComponent, public SingletonInstance<EventNews> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SingletonComponent::SingletonComponent;

    /// Takes a categories reply; the lists are built from the first that holds them.
    void take(const MessageCategory& reply);
    const ArticleLists& lists() const { return m_lists; }
    /// The lists hold a reply's categories.
    bool built() const { return m_built; }

    /// The event running now, none once it has ended.
    const std::optional<EventBannerBadget>& current() const { return m_current; }
    void setCurrent(const EventBannerBadget& badge) { m_current = badge; }
    void endCurrent() { m_current.reset(); }

    /// The lists have just been built.
    Event<> listsBuilt;

protected:
    void awake() override;

private:
    ArticleLists m_lists;
    bool m_built = false;
    std::optional<EventBannerBadget> m_current;
};
