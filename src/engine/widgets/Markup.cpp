/*
 * Turns the small tag language into Qt rich text or plain words. Both conversions run on
 * tokenize(), which cuts the markup into text, opening and closing tokens with the entities in
 * text already decoded. toRichText() escapes that text again for html and keeps a stack of closing
 * tags, so what it writes is balanced even when the markup is not. escape() is the way in for
 * outside values, undone by decodeEntities().
 */
#include "Markup.h"

#include <QColor>
#include <QRegularExpression>

namespace {
QString htmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\n': out += QLatin1String("<br/>"); break;
        default: out += c;
        }
    }
    return out;
}

// "#RRGGBBAA" is ours; Qt wants the alpha first.
std::optional<QColor> parseColor(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$"));
    const auto match = hex.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QColor color(QLatin1Char('#') + match.captured(1));
    // For "#FF000080" the first group gives opaque red and the second sets alpha to 128.
    if (match.hasCaptured(2))
        color.setAlpha(match.captured(2).toInt(nullptr, 16));
    return color;
}

struct Token {
    enum Kind { Text, Open, Close } kind;
    QString tag;    // b, i, color, size
    QString value;  // the colour or size of an opening tag
    QString text;   // for Text: the words, entities decoded
};

QString decodeEntities(QStringView raw)
{
    QString out = raw.toString();
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    // Ampersands come last: "&amp;lt;" must end as the written "&lt;", not be decoded twice into
    // "<".
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

std::vector<Token> tokenize(const QString& markup)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)(b|i|color|size)(?:=([^<>]{1,16}))?>"));
    std::vector<Token> tokens;
    qsizetype at = 0;
    auto it = tag.globalMatch(markup);
    while (it.hasNext()) {
        const auto match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2);
        const QString value = match.captured(3);
        const bool plainTag = name == QLatin1String("b") || name == QLatin1String("i");
        // An opening b or i takes no value, an opening color or size needs one, and a closing tag
        // never has one.
        const bool wellFormed = closing ? value.isEmpty() : plainTag == value.isEmpty();
        // As `at` stays put, a malformed tag such as <b=1> falls into the next text token and
        // shows as written.
        if (!wellFormed)
            continue;
        if (match.capturedStart() > at)
            tokens.push_back({Token::Text, {}, {}, decodeEntities(QStringView(markup).mid(at, match.capturedStart() - at))});
        tokens.push_back({closing ? Token::Close : Token::Open, name, value, {}});
        at = match.capturedEnd();
    }
    if (at < markup.size())
        tokens.push_back({Token::Text, {}, {}, decodeEntities(QStringView(markup).mid(at))});
    return tokens;
}
}  // namespace

QString Markup::escape(const QString& value)
{
    QString out = value;
    // Ampersands go first, or the one in each new "&lt;" would be escaped again.
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return out;
}

QString Markup::toRichText(const QString& markup)
{
    QString out;
    std::vector<QString> open;  // the closing html of each tag still open
    for (const Token& token : tokenize(markup)) {
        if (token.kind == Token::Text) {
            out += htmlEscaped(token.text);
        } else if (token.kind == Token::Open) {
            if (token.tag == QLatin1String("b") || token.tag == QLatin1String("i")) {
                out += QLatin1Char('<') + token.tag + QLatin1Char('>');
                open.push_back(QStringLiteral("</") + token.tag + QLatin1Char('>'));
            } else if (token.tag == QLatin1String("color")) {
                const auto color = parseColor(token.value);
                // An unreadable colour still opens a bare span, so its closing tag has a partner.
                out += color ? QStringLiteral("<span style=\"color:%1\">").arg(color->name(QColor::HexArgb))
                             : QStringLiteral("<span>");
                open.push_back(QStringLiteral("</span>"));
            } else {
                // toInt() gives 0 for what is not a number, which becomes 1; 900 becomes 400.
                const int px = std::clamp(token.value.toInt(), 1, 400);
                out += QStringLiteral("<span style=\"font-size:%1px\">").arg(px);
                open.push_back(QStringLiteral("</span>"));
            }
        } else if (!open.empty()) {
            // A closing tag ends the innermost open one whatever its name, so the html stays
            // nested; with nothing open it is dropped.
            out += open.back();
            open.pop_back();
        }
    }
    // Tags left open are closed innermost first.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        out += *it;
    return out;
}

QString Markup::toPlain(const QString& markup)
{
    QString out;
    for (const Token& token : tokenize(markup))
        if (token.kind == Token::Text)
            out += token.text;
    return out;
}
