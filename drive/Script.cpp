/*
 * Turns one line of a script into a verb with its words, and checks those words against the shape
 * a verb accepts. Script::parse eats the trimmed line from the front through a Reader and judges
 * only quotes and # names; whether the words suit the verb is for Script::mismatch to say. Step's
 * accessors pick words by position without checking kinds or counts, so they rely on a mismatch
 * that came back empty.
 */
#include "Script.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace {

// A cursor over the unread end of a line. It views the characters without owning them, so the line
// must outlive it.
struct Reader {
    QStringView rest;

    void skipSpace()
    {
        while (!rest.isEmpty() && rest.front().isSpace())
            rest = rest.mid(1);
    }

    QString bareWord()
    {
        // Only a space ends the word, so a quote or # inside it is an ordinary character: ab"c d"
        // reads as ab"c and then d".
        qsizetype end = 0;
        while (end < rest.size() && !rest[end].isSpace())
            ++end;
        const QString word = rest.left(end).toString();
        rest = rest.mid(end);
        return word;
    }

    // After the opening quote; none when the quote is never closed.
    std::optional<QString> quoted()
    {
        QString text;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QChar c = rest[i];
            if (c == u'"') {
                rest = rest.mid(i + 1);
                return text;
            }
            // A backslash escapes only a quote or another backslash; before anything else it stays
            // in the text, so \n remains two characters.
            if (c == u'\\' && i + 1 < rest.size() && (rest[i + 1] == u'"' || rest[i + 1] == u'\\'))
                ++i;
            text += rest[i];
        }
        return std::nullopt;
    }
};

using Words = std::vector<Word>;

bool isTarget(const Word& word) { return word.kind != Word::Kind::Bare; }

// What each shape accepts, in the order of Shape, and how an answer says so.
struct ShapeRule {
    bool (*fits)(const Words&);
    const char* takes;
};

constexpr std::array shapeRules{
    ShapeRule{[](const Words& w) { return w.empty(); }, "nothing more"},
    ShapeRule{[](const Words& w) { return w.size() == 1 && isTarget(w[0]); }, "one \"text\" or #name"},
    ShapeRule{[](const Words& w) { return w.size() >= 2 && isTarget(w[0]); }, "a \"text\" or #name, then a text"},
    ShapeRule{[](const Words& w) {
                  return w.size() == 1 && w[0].kind == Word::Kind::Bare && Script::seconds(w[0].text).has_value();
              },
              "a number of seconds"},
    ShapeRule{[](const Words& w) { return w.size() == 1 && w[0].kind != Word::Kind::Name && !w[0].text.isEmpty(); },
              "one file name"},
    ShapeRule{[](const Words& w) {
                  // limitOf dereferences Script::seconds unchecked and relies on this test. A
                  // quoted "5" is refused as a wait, a bare 5 fits.
                  return !w.empty() && w.size() <= 2 && isTarget(w[0])
                      && (w.size() == 1 || (w[1].kind == Word::Kind::Bare && Script::seconds(w[1].text).has_value()));
              },
              "a \"text\" or #name, then at most how many seconds to wait"},
    ShapeRule{[](const Words& w) {
                  return w.size() == 2 && w[0].kind != Word::Kind::Name && w[1].kind != Word::Kind::Name;
              },
              "two texts"},
    ShapeRule{[](const Words& w) {
                  bool whole = false;
                  // The comma makes toInt set the flag before it is read; 2.5 or a number too big
                  // for an int leaves it false.
                  return w.size() == 1 && w[0].kind == Word::Kind::Bare && (w[0].text.toInt(&whole), whole);
              },
              "a whole number"},
    ShapeRule{[](const Words& w) {
                  bool whole = w.empty();
                  return whole || (w.size() == 1 && w[0].kind == Word::Kind::Bare && (w[0].text.toInt(&whole), whole));
              },
              "nothing more, or a whole number"},
};

}  // namespace

QString Target::spelled() const
{
    return kind == Kind::Name ? u'#' + value : u'"' + value + u'"';
}

Target Step::target() const
{
    const Word& word = words.front();
    return {word.kind == Word::Kind::Name ? Target::Kind::Name : Target::Kind::Text, word.text};
}

QString Step::text() const
{
    QStringList parts;
    // Spaces inside a quoted word survive while gaps between words shrink to one: "a  b"   c gives
    // a  b c.
    for (std::size_t i = 1; i < words.size(); ++i)
        parts << words[i].text;
    return parts.join(u' ');
}

QString Step::argument() const { return words.empty() ? QString() : words.front().text; }

namespace Script {

ParsedLine parse(QStringView line)
{
    Reader reader{line.trimmed()};
    // A # opens a comment only at the start of the line; further on it begins an object name.
    if (reader.rest.isEmpty() || reader.rest.front() == u'#')
        return {};
    Step step;
    step.source = reader.rest.toString();
    step.verb = reader.bareWord();
    // Spaces must go before each round: at a space bareWord takes nothing, and the loop would
    // never end.
    for (reader.skipSpace(); !reader.rest.isEmpty(); reader.skipSpace()) {
        const QChar first = reader.rest.front();
        if (first == u'"') {
            reader.rest = reader.rest.mid(1);
            auto text = reader.quoted();
            if (!text)
                return {std::nullopt, QStringLiteral("a quote is not closed")};
            step.words.push_back({Word::Kind::Quoted, *text});
        } else if (first == u'#') {
            reader.rest = reader.rest.mid(1);
            const QString name = reader.bareWord();
            if (name.isEmpty())
                return {std::nullopt, QStringLiteral("# without an object name")};
            step.words.push_back({Word::Kind::Name, name});
        } else {
            step.words.push_back({Word::Kind::Bare, reader.bareWord()});
        }
    }
    return {std::move(step), {}};
}

QString mismatch(const Step& step, Shape shape)
{
    const ShapeRule& rule = shapeRules[static_cast<std::size_t>(shape)];
    // Both arguments go in with one call, so a %2 typed in the verb is not itself replaced.
    return rule.fits(step.words) ? QString() : QStringLiteral("%1 takes %2").arg(step.verb, QLatin1String(rule.takes));
}

std::optional<double> seconds(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace Script
