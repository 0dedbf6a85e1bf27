#pragma once
#include "records/SocialRecords.h"

#include <QList>
#include <functional>

/// The notices, events and guide as the category lists keep them, apart from
/// their rows: built from the first reply that holds them, each category by
/// its type into its slot (0 notices, 1 events, 2 guide), with its banner's
/// address; a later reply is kept and builds nothing while every slot is filled.
class ArticleLists {
public:
    static constexpr int slotCount = 3;
    /// The slot of a category's type; -1 for a type that has none.
    static int slotOf(int type);
    /// The popup's tab of a slot: 1 notices, 2 events, 3 guide.
    static int tabOf(int slot) { return slot + 1; }

    /// Takes a reply; true when it built the lists.
    bool take(const MessageCategory& reply);
    const QList<listMessageDetails>& articles(int slot) const { return m_articles[slot]; }
    const QString& bannerAddress(int slot) const { return m_banner[slot]; }
    const MessageCategory& data() const { return m_data; }

    /// The article after `index` in a list of `count`, the first after the last.
    static int next(int index, int count) { return count <= 0 || index + 1 >= count ? 0 : index + 1; }

private:
    bool filled() const;

    MessageCategory m_data;
    QList<listMessageDetails> m_articles[slotCount];
    QString m_banner[slotCount];
};

/// The popup's open action: run once, at once when the mailbox has been built
/// twice already, else when it is next built; later builds run nothing.
class OpenOnce {
public:
    void open(std::function<void()> action, int completedBuilds);
    /// A mailbox build has ended.
    void built();

private:
    std::function<void()> m_action;
};
