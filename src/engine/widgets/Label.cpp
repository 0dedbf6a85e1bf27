#include "Label.h"

#include "InnerItem.h"
#include "Markup.h"

#include <QFont>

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
    if (m_textItem)
        m_textItem->setSize(newGeometry.size());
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
    m_textItem->setSize(size());
    showText();
    showStyle();
    connect(this, &Label::textChanged, this, &Label::showText);
    connect(this, &Label::styleChanged, this, &Label::showStyle);
    connect(m_textItem, SIGNAL(contentSizeChanged()), this, SIGNAL(contentSizeChanged()));
    // A label sizes itself to its text unless the scene gives it a size. The
    // text's implicit size is its natural one: its content size is already
    // elided to the width the label has, which is none before it has a size.
    const auto follow = [this] { setImplicitSize(m_textItem->implicitWidth(), m_textItem->implicitHeight()); };
    connect(m_textItem, &QQuickItem::implicitWidthChanged, this, follow);
    connect(m_textItem, &QQuickItem::implicitHeightChanged, this, follow);
    follow();
}

void Label::showText()
{
    m_textItem->setProperty("textFormat", textFormat());
    m_textItem->setProperty("text", m_rendered);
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
}
