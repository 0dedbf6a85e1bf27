#pragma once
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class StillLayer;

/// A line or block of text. `text` is always plain; `markup` carries our own
/// colour, size and bold tags (see Markup), with values escaped into it.
/// Setting one clears the other. Qt's automatic rich text is never used.
class Label : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString markup READ markup WRITE setMarkup NOTIFY textChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY textChanged)
    Q_PROPERTY(int textFormat READ textFormat NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY styleChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_outlineColor NOTIFY styleChanged)
    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily NOTIFY styleChanged)
    Q_PROPERTY(int fontSize MEMBER m_fontSize NOTIFY styleChanged)
    Q_PROPERTY(int minimumFontSize MEMBER m_minimumFontSize NOTIFY styleChanged)
    Q_PROPERTY(bool bold MEMBER m_bold NOTIFY styleChanged)
    /// A weight of its own (such as 900 for the display face's Black); 0 follows `bold`.
    Q_PROPERTY(int fontWeight MEMBER m_fontWeight NOTIFY styleChanged)
    Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY styleChanged)
    Q_PROPERTY(bool fit MEMBER m_fit NOTIFY styleChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER m_hAlign NOTIFY styleChanged)
    Q_PROPERTY(int verticalAlignment MEMBER m_vAlign NOTIFY styleChanged)
    Q_PROPERTY(bool elides READ elides NOTIFY styleChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentSizeChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentSizeChanged)
    /// It has been on screen (itself and every item above it shown) at least once.
    Q_PROPERTY(bool seen READ seen NOTIFY seenChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);

    QString text() const { return m_plain; }
    void setText(const QString& text);
    QString markup() const { return m_markup; }
    void setMarkup(const QString& markup);
    /// What the label shows, as the player reads it.
    QString shownText() const { return m_plain; }
    /// What the inner Text renders: plain, or rich text made from our markup.
    QString renderedText() const { return m_rendered; }
    int textFormat() const { return m_isMarkup ? Qt::RichText : Qt::PlainText; }

    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setFontSize(int px);
    void setBold(bool bold);

    /// Text too long for the width the scene gave ends in an ellipsis.
    bool elides() const;
    qreal contentWidth() const;
    qreal contentHeight() const;
    /// The pixel size its letters are drawn at, before any scale above it: a fitted text's
    /// size once it has shrunk to its box.
    qreal shownFontSize() const;
    bool seen() const { return m_seen; }
    /// Whether the text draws from a texture of its own now.
    bool layered() const { return m_layered; }

    /// Every label within `root` draws its text from a texture of its own
    /// while held, as an outlined or large one always does: a fade out holds
    /// what it takes away, since text at partial opacity leaves the painter's fast
    /// glyph path and costs a software frame a hundred times more than a copy.
    /// Holds are counted, so nested fades each release their own.
    static void holdTexturesWithin(QQuickItem* root, bool hold);

signals:
    void textChanged();
    void styleChanged();
    void contentSizeChanged();
    void seenChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void createText();
    void showText();
    void showStyle();
    void showPlace();
    void markSeen();
    void renewLayer();
    void retake();
    QString m_plain, m_markup, m_rendered;
    bool m_isMarkup = false;
    QColor m_color{0xFB, 0xF1, 0xDA};  // text on dark
    QColor m_outlineColor{Qt::transparent};
    QString m_fontFamily{QStringLiteral("Roboto")};
    int m_fontSize = 24;
    int m_minimumFontSize = 12;
    bool m_bold = false;
    int m_fontWeight = 0;
    bool m_wrap = false;
    bool m_fit = false;
    bool m_elides = false;
    bool m_seen = false;
    bool m_reaching = false;  // the text is laid out with the reach of a cached one
    bool m_layered = false;   // the text draws from a texture: an image of its own or a layer
    bool m_textLayer = false; // the text's layer is on: a small text held through a fade
    bool m_changedUnseen = false;  // its text changed while hidden, after its layer was made
    int m_holds = 0;          // fades under way over the label
    int m_hAlign = Qt::AlignLeft;
    int m_vAlign = Qt::AlignVCenter;
    QPointer<QQuickItem> m_textItem;
    QPointer<StillLayer> m_image;  // the outlined or large text's image, taken again as it changes
    QRectF m_box;                  // where the text's box stood when it was last placed
    QSizeF m_boxFor;               // and the label's size it was laid out in
    Q_PROPERTY(QString renderedText READ renderedText NOTIFY textChanged)
};
