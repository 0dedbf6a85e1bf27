#include "Label.h"

#include "InnerItem.h"
#include "Markup.h"

namespace {
// The inner Text binds to the label; it never decides anything itself.
constexpr auto textSource = R"(import QtQuick
Text {
    // Outlined text is drawn five times over and text past the glyph cache's
    // size as paths, each frame it shows: such a text is drawn into a texture
    // once a change instead, and that texture copied each frame. A label that
    // has never been on screen holds no texture.
    readonly property bool cached: parent.outlineColor.a > 0 || parent.fontSize > 64
    // The texture's box reaches past the label's on every side, so marks above
    // and below the line and the outline stay whole. It starts on a whole
    // pixel of the label's parent and is whole pixels in size, so it is copied
    // pixel for pixel, not filtered; the padding keeps the text where the
    // label lays it out.
    readonly property int reach: cached ? Math.ceil(parent.fontSize / 2) : 0
    readonly property real shiftX: cached ? parent.x - Math.floor(parent.x) : 0
    readonly property real shiftY: cached ? parent.y - Math.floor(parent.y) : 0
    x: -reach - shiftX; y: -reach - shiftY
    width: cached ? Math.ceil(parent.width + shiftX) + 2 * reach : parent.width
    height: cached ? Math.ceil(parent.height + shiftY) + 2 * reach : parent.height
    leftPadding: reach + shiftX
    topPadding: reach + shiftY
    rightPadding: width - leftPadding - parent.width
    bottomPadding: height - topPadding - parent.height
    layer.enabled: cached && parent.seen
    layer.smooth: true
    text: parent.renderedText
    textFormat: parent.textFormat === Qt.RichText ? Text.RichText : Text.PlainText
    color: parent.color
    style: parent.outlineColor.a > 0 ? Text.Outline : Text.Normal
    styleColor: parent.outlineColor
    font.family: parent.fontFamily
    font.pixelSize: parent.fontSize
    font.weight: parent.fontWeight > 0 ? parent.fontWeight : (parent.bold ? Font.Bold : Font.Normal)
    minimumPixelSize: parent.minimumFontSize
    fontSizeMode: parent.fit ? Text.Fit : Text.FixedSize
    wrapMode: parent.wrap ? Text.Wrap : Text.NoWrap
    elide: parent.elides ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: parent.horizontalAlignment
    verticalAlignment: parent.verticalAlignment
}
)";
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

bool Label::elides() const { return !m_wrap && !m_fit && widthValid(); }

void Label::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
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
    if (change == ItemVisibleHasChanged && value.boolValue)
        markSeen();
}

void Label::markSeen()
{
    if (m_seen)
        return;
    m_seen = true;
    emit seenChanged();
}

void Label::createText()
{
    if (m_textItem)
        return;
    m_textItem = InnerItem::create(*this, "LabelText", textSource);
    if (!m_textItem)
        return;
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
