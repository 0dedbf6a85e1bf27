#include "Label.h"

#include "InnerItem.h"
#include "Markup.h"
#include "StillLayer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQmlProperty>
#include <algorithm>
#include <cmath>

namespace {
// The inner Text takes every value from the label, written from here: a
// binding per value would be script the QML engine runs and collects for
// each label, which a list of many rows pays for in its collector's pauses.
constexpr auto textSource = R"(import QtQuick
Text { }
)";

// The values of the Text's enums that the label sets.
constexpr int normalStyle = 0, outlineStyle = 1;
constexpr int fixedSize = 0, fitSize = 3;
constexpr int noWrap = 0, wrapWords = 4;  // at word boundaries, or anywhere in a word too long

// Text past this size is past the glyph cache and filled as paths each frame.
constexpr int largestDrawnSize = 64;
}  // namespace

Label::Label(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
}

void Label::setText(const QString& text)
{
    if (!m_isMarkup && m_plain == text && (m_textItem || !text.isEmpty()))
        return;
    m_isMarkup = false;
    m_markup.clear();
    m_plain = text;
    m_rendered = text;
    emit textChanged();
}

void Label::setMarkup(const QString& markup)
{
    if (m_isMarkup && m_markup == markup)
        return;
    m_isMarkup = true;
    m_markup = markup;
    m_plain = Markup::toPlain(markup);
    m_rendered = Markup::toRichText(markup);
    emit textChanged();
}

void Label::setColor(const QColor& color)
{
    m_color = color;
    emit styleChanged();
}

void Label::setFontSize(int px)
{
    m_fontSize = px;
    emit styleChanged();
}

void Label::setBold(bool bold)
{
    m_bold = bold;
    emit styleChanged();
}

qreal Label::contentWidth() const { return m_textItem ? m_textItem->property("contentWidth").toReal() : 0; }

qreal Label::contentHeight() const { return m_textItem ? m_textItem->property("contentHeight").toReal() : 0; }

qreal Label::shownFontSize() const
{
    if (!m_fit || !m_textItem || m_plain.isEmpty())
        return m_fontSize;
    // A fitted text's letters stand as large as their shrunk font's: a line by its width against
    // the whole size's, lines wrapped by their height.
    QFont font = m_textItem->property("font").value<QFont>();
    font.setPixelSize(m_fontSize);
    const QFontMetricsF metrics(font);
    qreal share = 1;
    if (!m_wrap) {
        const qreal whole = metrics.horizontalAdvance(m_plain);
        share = whole > 0 ? contentWidth() / whole : 1;
    } else {
        const qreal whole = std::max(1, m_textItem->property("lineCount").toInt()) * metrics.height();
        share = whole > 0 ? contentHeight() / whole : 1;
    }
    // It never shrinks under its least size: there a text too long ends in an ellipsis.
    return std::clamp<qreal>(m_fontSize * share, std::min(m_minimumFontSize, m_fontSize), m_fontSize);
}

// A fitted text shrinks first and ends in an ellipsis only once it is at its smallest size.
bool Label::elides() const { return !m_wrap && widthValid(); }

void Label::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    showPlace();
    // Only a width the scene gives can cut the text short; an elided Text
    // would otherwise report the width it was cut to as its natural one.
    if (elides() != m_elides) {
        m_elides = elides();
        emit styleChanged();
    }
}

void Label::componentComplete()
{
    QQuickItem::componentComplete();
    createText();
    if (isVisible())
        markSeen();
}

void Label::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Sent whenever the label or an item above it is shown or hidden.
    if (change == ItemVisibleHasChanged && value.boolValue) {
        markSeen();
        renewLayer();
    }
}

void Label::renewLayer()
{
    // A cached text changed while hidden can come back showing the texture of
    // the text it had when it was last shown (the room list's header, after
    // another lobby): its layer is made again as it comes back.
    if (!std::exchange(m_changedUnseen, false) || !m_textLayer || !m_textItem)
        return;
    QQmlProperty(m_textItem, QStringLiteral("layer.enabled")).write(false);
    QQmlProperty(m_textItem, QStringLiteral("layer.enabled")).write(true);
}

void Label::markSeen()
{
    if (m_seen)
        return;
    m_seen = true;
    showPlace();
    emit seenChanged();
}

void Label::holdTexturesWithin(QQuickItem* root, bool hold)
{
    if (!root)
        return;
    if (auto* label = qobject_cast<Label*>(root)) {
        // A label made while a fade ran was never held: its release finds nothing to let go.
        const int holds = std::max(0, label->m_holds + (hold ? 1 : -1));
        if (holds != label->m_holds) {
            label->m_holds = holds;
            label->showPlace();
        }
        return;  // what lies within a label is its own text
    }
    for (QQuickItem* child : root->childItems())
        holdTexturesWithin(child, hold);
}

void Label::createText()
{
    if (m_textItem)
        return;
    m_textItem = InnerItem::create(*this, "LabelText", textSource);
    if (!m_textItem)
        return;
    showText();
    showStyle();
    connect(this, &Label::textChanged, this, &Label::showText);
    connect(this, &Label::styleChanged, this, &Label::showStyle);
    connect(m_textItem, SIGNAL(contentSizeChanged()), this, SIGNAL(contentSizeChanged()));
    // A label sizes itself to its text unless the scene gives it a size. The
    // text's implicit size is its natural one: its content size is already
    // elided to the width the label has, which is none before it has a size.
    // Its padding, the reach of a cached text's texture, is no part of the label.
    const auto follow = [this] {
        const auto padding = [this](const char* side) { return m_textItem->property(side).toReal(); };
        setImplicitSize(m_textItem->implicitWidth() - padding("leftPadding") - padding("rightPadding"),
                        m_textItem->implicitHeight() - padding("topPadding") - padding("bottomPadding"));
    };
    connect(m_textItem, &QQuickItem::implicitWidthChanged, this, follow);
    connect(m_textItem, &QQuickItem::implicitHeightChanged, this, follow);
    follow();
}

void Label::showText()
{
    m_textItem->setProperty("textFormat", textFormat());
    m_textItem->setProperty("text", m_rendered);
    if (m_textLayer && !isVisible())
        m_changedUnseen = true;
    retake();
}

void Label::retake()
{
    if (m_image && m_image->source())
        m_image->redraw();
}

void Label::showStyle()
{
    QQuickItem& text = *m_textItem;
    text.setProperty("color", m_color);
    text.setProperty("style", m_outlineColor.alpha() > 0 ? outlineStyle : normalStyle);
    text.setProperty("styleColor", m_outlineColor);
    QFont font = text.property("font").value<QFont>();
    font.setFamily(m_fontFamily);
    font.setPixelSize(m_fontSize);
    font.setWeight(QFont::Weight(m_fontWeight > 0 ? m_fontWeight : m_bold ? QFont::Bold : QFont::Normal));
    text.setProperty("font", font);
    text.setProperty("minimumPixelSize", m_minimumFontSize);
    text.setProperty("fontSizeMode", m_fit ? fitSize : fixedSize);
    text.setProperty("wrapMode", m_wrap ? wrapWords : noWrap);
    text.setProperty("elide", int(elides() ? Qt::ElideRight : Qt::ElideNone));
    text.setProperty("horizontalAlignment", m_hAlign);
    text.setProperty("verticalAlignment", m_vAlign);
    showPlace();
    retake();
}

void Label::showPlace()
{
    if (!m_textItem)
        return;
    QQuickItem& text = *m_textItem;
    // Outlined text is drawn five times over and large text as paths, each
    // frame it shows, and any text under a fade blended glyph by glyph: such a
    // text is drawn into a texture once a change instead, and that texture
    // copied each frame.
    const bool kept = m_outlineColor.alpha() > 0 || m_fontSize > largestDrawnSize;
    const bool cached = kept || m_holds > 0;
    if (!cached && !m_reaching) {
        text.setSize(size());
    } else {
        // The texture's box reaches past the label's on every side, so marks
        // above and below the line and the outline stay whole. It starts on a
        // whole pixel of the label's parent and is whole pixels in size, so it
        // is copied pixel for pixel, not filtered; the padding keeps the text
        // where the label lays it out.
        const qreal reach = cached ? std::ceil(m_fontSize / 2.0) : 0;
        const qreal shiftX = cached ? x() - std::floor(x()) : 0;
        const qreal shiftY = cached ? y() - std::floor(y()) : 0;
        const QSizeF box = cached ? QSizeF(std::ceil(width() + shiftX) + 2 * reach, std::ceil(height() + shiftY) + 2 * reach)
                                  : size();
        text.setPosition({-reach - shiftX, -reach - shiftY});
        text.setSize(box);
        text.setProperty("leftPadding", reach + shiftX);
        text.setProperty("topPadding", reach + shiftY);
        text.setProperty("rightPadding", box.width() - reach - shiftX - width());
        text.setProperty("bottomPadding", box.height() - reach - shiftY - height());
        m_reaching = cached;
    }
    // A label that has never been on screen holds no texture. Outlined and
    // large text is an image of its own, painted again only where something
    // over it moves; a small text held through a fade is a layer, since the
    // fade paints its whole area each frame anyway.
    const bool imaged = kept && m_seen;
    const bool textLayer = cached && !kept && m_seen;
    m_layered = imaged || textLayer;
    if (textLayer != m_textLayer) {
        m_textLayer = textLayer;
        if (textLayer)
            QQmlProperty(&text, QStringLiteral("layer.smooth")).write(true);
        QQmlProperty(&text, QStringLiteral("layer.enabled")).write(textLayer);
    }
    const QRectF placed(text.position(), text.size());
    const bool boxMoved = std::exchange(m_box, placed) != placed;
    const bool moved = std::exchange(m_boxFor, size()) != size() || boxMoved;
    if (imaged && !m_image) {
        m_image = new StillLayer(this);
        m_image->setHoldsLast(true);
        m_image->setSmooth(true);
    }
    if (m_image && !imaged)
        m_image->setSource(nullptr);
    else if (m_image && !m_image->source())
        m_image->setSource(&text);
    else if (m_image && moved)
        m_image->redraw();
}
