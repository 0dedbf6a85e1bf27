#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

class QQuickItemGrabResult;

/// What never moves, drawn once: once its art is in, the `source` item (a
/// table's backdrop and felt, a plate's face, an outlined label's text) is
/// rasterised into one image and hidden, and the image is drawn in its place
/// as a plain texture. A layer of the scene graph would do the same, but the
/// software renderer paints a layer's whole area again on every frame, and
/// with it everything above it; a plain texture is painted again only where
/// something over it moves.
/// A large source (a whole screen, a table's backdrop) is taken in bands of
/// rows, one a frame, and the bands joined into the one image before it
/// stands in: rendering a full screen at once is a frame over budget, a band of
/// it is not. A change of size or `redraw()` while the bands are being taken
/// takes them all again, so no image joins two states of its source.
/// Every layer of a window takes its images within one budget a frame: those
/// due on a frame take what fits, those on screen first, and the rest wait for
/// the next frame, their source or last image drawn meanwhile.
/// A new size of the source, or `redraw()`, takes it anew: by default the
/// source shows meanwhile; with `holdsLast` the last image stays in its place
/// until the new one is in, a frame later, so a part that changes while it
/// is on screen (a count running up) is never drawn as it is in between; a
/// hidden source asks for no art, so such a source holds no pictures.
class StillLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool drawn READ isDrawn NOTIFY drawnChanged)
    /// An image is due or being taken: the source must be there until it is
    /// in. A source made only while this holds (a plate's art) leaves nothing
    /// of itself in the scene graph while its image stands in.
    Q_PROPERTY(bool taking READ isTaking NOTIFY takingChanged)
    /// The last image stands in for the source while a new one is taken.
    Q_PROPERTY(bool holdsLast MEMBER m_holdsLast NOTIFY styleChanged)
    /// The image is filtered where it lands off whole pixels (a plate sliding
    /// in), as the source would be; on whole pixels it is copied either way.
    Q_PROPERTY(bool smooth MEMBER m_smooth NOTIFY styleChanged)
    /// What the image shows still counts as on screen (drawsInImage): a wheel's texts.
    Q_PROPERTY(bool readable MEMBER m_readable NOTIFY styleChanged)

public:
    explicit StillLayer(QQuickItem* parent = nullptr);
    ~StillLayer() override;

    QQuickItem* source() const { return m_source; }
    void setSource(QQuickItem* source);
    /// Whether the image stands in for the source.
    bool isDrawn() const { return m_drawn; }
    bool isTaking() const { return m_taking; }
    /// How many times the source was rasterised.
    int rasterCount() const { return m_rasters; }
    /// How many renderings its images took: one for each, or a band of a large source each.
    int partCount() const { return m_partsTaken; }
    /// How many frames its last take waited for room in what the window's frames give every layer.
    int framesWaited() const { return m_waited; }
    /// The rows of a large source above which it is taken in bands, and of its first band, at `width`
    /// pixels a row. Later bands, and later images of it, are as tall as what the last ones cost allows
    /// in what the frame has left of its budget; a source known to fit it whole is taken on one frame.
    static int partRows(int width);
    /// What a frame may spend taking images besides its own drawing, all the window's layers together
    /// (6 ms unless set).
    static void setFrameBudget(double milliseconds);
    /// What a pixel of any source costs to take, in milliseconds, in place of what each take measures
    /// (0, the default: measured).
    static void setPixelCost(double milliseconds);
    /// What one window's frames give all its layers, and what each has left (StillLayerBudget.h).
    class FrameBudget;
    void setHoldsLast(bool holds) { m_holdsLast = holds; }
    void setSmooth(bool smooth);

    /// Takes the source again on a coming frame: what it shows has changed.
    Q_INVOKABLE void redraw();

    /// Whether `item` is on screen in a readable layer's image: it was shown
    /// when the image was taken, and its source is hidden for the image now. A
    /// text of a turning wheel drawn this way is still there for the driving
    /// tool to read.
    static bool drawsInImage(const QQuickItem* item);
    /// Whether a readable layer shown in `item`'s tree is taking its image again, its last one standing in
    /// meanwhile: what reads the screen through it would read the source as it stood.
    static bool readableTaking(const QQuickItem* item);
    /// Whether every picture shown in `item`'s tree has its art in: an image
    /// of it taken now would show no picture missing.
    static bool artReady(const QQuickItem* item);

signals:
    void sourceChanged();
    void drawnChanged();
    void takingChanged();
    void styleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// Rows of the image drawn by one node. The raster painter hands a draw that
    /// spans many rows to a pool of helper threads and waits for them: a draw
    /// clipped to more than a rectangle (the region that changed round two moving
    /// items) or filtered takes that path, and on a busy machine each frame waits
    /// for the slowest helper. A band of this height stays on the drawing thread,
    /// and most bands meet only one changed rectangle, which is a plain copy.
    static constexpr int bandRows = 32;
    /// The pixels of one band of a large source not taken before, a fifth of a full screen: what a take
    /// of a source not taken before is expected to cost a frame's whole budget for.
    static constexpr int partPixels = 1280 * 160;

    static double frameBudgetMs();
    /// What a pixel of the source cost in its last takes, in milliseconds; 0 while none is known.
    double pixelCost() const;
    /// What taking `pixels` of the source is expected to cost, in milliseconds.
    double costOf(QSize pixels) const;
    /// Whether the source stands where the player can see it: shown, not wholly faded, and in the window.
    bool seen() const;

    void showSource();
    /// Takes what is due on the coming frames: a small source on a frame, a large one a band between each two.
    void watch();
    /// Whether what is due is taken in bands.
    bool inParts() const;
    /// Whether it and its source are where an image can be taken; out of sight it stops looking.
    bool inSight();
    /// A small source's grab, asked as a frame begins.
    void onFrame();
    /// The next step of a take in bands, asked between frames.
    void nextPart();
    /// A source hidden under its last image is marked whole for drawing, so the next take shows every part as it stands.
    void markHiddenSource();
    /// The rows of the next band, `left` rows still to ask.
    int rowsFor(QSize pixels, int left) const;
    /// Times the grabs asked between the two calls on the frame that renders them, as what `pixels` cost.
    std::shared_ptr<QElapsedTimer> timeGrabsFrom();
    void timeGrabsTill(const std::shared_ptr<QElapsedTimer>& spent, QSize pixels);
    void taken(const QImage& image);
    /// This frame's part of a large source's take: the band rendered on the last frame copied out, and
    /// the next one, of `rows`, rendered. False where no band can be taken.
    bool takeParts(QSize pixels, qreal ratio, int rows);
    QSharedPointer<QQuickItemGrabResult> grabPart(QQuickItem* part, bool copies);
    void partCopied(const QImage& band);
    void partGrabbed(const QQuickItemGrabResult* grab);
    /// Drops the bands taken so far and what takes them.
    void dropParts();
    void setDrawn(bool drawn);
    void updateTaking();
    void holdShown();
    void releaseShown();

    QPointer<QQuickItem> m_source;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_resized[2];
    QSharedPointer<QQuickItemGrabResult> m_grab;
    QImage m_image;
    /// A large source's take: the bands joined so far, the rows joined and asked for, the band rendered
    /// on the last frame (copied out on this one) and the one rendered on this frame, the frame's grabs,
    /// and a count of takes, so a grab of one dropped is known.
    bool m_parting = false;
    bool m_wholeNext = false;  // a band could not be taken: the next take is whole
    QImage m_parts;
    QSize m_partPixels;
    int m_partsJoined = 0;
    int m_partsAsked = 0;
    QPointer<QQuickItem> m_rendered;
    QPointer<QQuickItem> m_rendering;
    std::vector<QSharedPointer<QQuickItemGrabResult>> m_partGrabs;
    quint64 m_take = 0;
    bool m_drawn = false;
    bool m_taking = false;
    bool m_fresh = false;
    bool m_due = false;        // the source has changed since it was last taken
    bool m_holdsLast = false;
    bool m_smooth = false;
    bool m_readable = false;
    int m_rasters = 0;
    int m_partsTaken = 0;
    int m_waited = 0;
    std::vector<const QQuickItem*> m_shown;  // what the image shows, while it stands in for the source
};
