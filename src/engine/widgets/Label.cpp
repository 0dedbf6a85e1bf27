#include "Label.h"

#include "InnerItem.h"
#include "Markup.h"

namespace {
// The inner Text binds to the label; it never decides anything itself.
constexpr auto textSource = R"(import QtQuick
Text {
    anchors.fill: parent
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
    const auto follow = [this] { setImplicitSize(m_textItem->implicitWidth(), m_textItem->implicitHeight()); };
    connect(m_textItem, &QQuickItem::implicitWidthChanged, this, follow);
    connect(m_textItem, &QQuickItem::implicitHeightChanged, this, follow);
    follow();
}
