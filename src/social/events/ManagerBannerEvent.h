#pragma once
#include "BannerCarousel.h"
#include "Component.h"
#include "Routine.h"
#include "records/SocialRecords.h"
#include "widgets/Label.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUrl>

class ColliderIndexBanner;

/// The events panel's carousel of banners: the portal's pictures side by
/// side on a strip that slides a banner every 3 s, back and forth, a dot
/// marking the banner in view. A swipe moves one banner, a tap opens its
/// page. The pictures are fetched one after the other once the list is in
/// and kept as files; a banner shows its placeholder until its picture is
/// in, and for good when it cannot be had.
class ManagerBannerEvent : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rectContent MEMBER rectContent REQUIRED)
    Q_PROPERTY(Label* process MEMBER process)
    // "with" is a word of JavaScript: the scene names the width otherwise.
    Q_PROPERTY(double bannerWidth MEMBER with)
    Q_PROPERTY(double space MEMBER space)
    Q_PROPERTY(double speedMove MEMBER speedMove)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int numberIndex READ numberIndex NOTIFY numberIndexChanged)

public:
    using Component::Component;

    /// Where the pictures are kept; the app sets it before the main scene.
    static inline QString cacheFolder;

    static ManagerBannerEvent* instance() { return s_instance; }
    /// What each finished picture adds to a splash's progress, so that the last brings it to 100 or more.
    static int progressStep(int banners) { return banners > 0 ? 100 / banners + 1 : 0; }

    /// Builds the carousel from the banner list and starts fetching its pictures.
    void ActiveDownloadImage();
    void MoveBanner(int number);
    void ShowIndexingSelect(int number);

    /// A banner's part: its picture once it is in, and what its touches do.
    void add(ColliderIndexBanner* banner);
    QString picturePathOf(int banner) const { return m_pictures.value(banner); }
    void touchDown();
    void touchUp(int banner, double dx);
    void open(int banner);

    int count() const { return static_cast<int>(m_banners.size()); }
    int numberIndex() const { return m_numberIndex; }
    int target() const { return m_carousel.target(); }
    bool built() const { return m_built; }

    QPointer<QQuickItem> rectContent;
    QPointer<Label> process;
    double with = 0;
    double space = 0;
    double speedMove = 0.2;

signals:
    void countChanged();
    void numberIndexChanged();

protected:
    void created() override;
    void started() override;
    void activated() override;
    void frame() override;
    void destroying() override;

private:
    Routine DownloadImage(int banners);
    Routine loadImage(int banner);
    void completed(int banners);
    void showPicture(int banner, const QString& path);

    QList<DataBanner> m_banners;
    QHash<int, QString> m_pictures;
    QList<QPointer<ColliderIndexBanner>> m_parts;
    BannerCarousel m_carousel;
    double m_startX = 0;
    int m_numberIndex = 0;
    int m_numberDownloadIndex = 0;
    bool m_built = false;
    static inline QPointer<ManagerBannerEvent> s_instance;
};
