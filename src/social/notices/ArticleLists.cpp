/*
 * Sorts a categories reply into fixed slots by type, and holds back a popup action until the
 * mailbox has been built.
 */
#include "ArticleLists.h"

// Types 1 to 3 map to slots 0 to 2; type 4 or 0 gives -1.
int ArticleLists::slotOf(int type) { return type >= 1 && type <= slotCount ? type - 1 : -1; }

bool ArticleLists::filled() const
{
    for (const auto& list : m_articles)
        if (list.isEmpty())
            return false;
    return true;
}

bool ArticleLists::take(const MessageCategory& reply)
{
    // Kept before the check, so data() follows the latest reply even when the lists stay.
    m_data = reply;
    if (filled())
        return false;
    for (auto& list : m_articles)
        list.clear();
    for (const listCategory& category : reply.categories) {
        const int slot = slotOf(category.type);
        if (slot < 0)
            continue;
        m_banner[slot] = category.urlImg;
        m_articles[slot] = category.details;
    }
    return true;
}

void OpenOnce::open(std::function<void()> action, int completedBuilds)
{
    m_action = std::move(action);
    if (completedBuilds >= 2)
        built();
}

void OpenOnce::built()
{
    if (!m_action)
        return;
    // Taken before it runs: an action that opens the popup again starts a build of its own.
    const std::function<void()> action = std::exchange(m_action, nullptr);
    action();
}
