/*
 * Checks how markup turns into rich text for display and into plain text, and that an escaped
 * value passes through both unread.
 */
#include "widgets/Markup.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(Markup, OurTagsBecomeRichTextAndEverythingElseStaysText)
{
    // A six-digit colour gains a leading ff for alpha, and an eight-digit one moves its alpha from
    // the end to the front. An open tag is closed at the end; a malformed or unmatched one is
    // shown as text.
    struct Case {
        QString markup, rich, plain;
    } cases[] = {
        {"Thắng <b>5.000</b>", "Thắng <b>5.000</b>", "Thắng 5.000"},
        {"<color=#FFC800>Vàng</color>", "<span style=\"color:#ffffc800\">Vàng</span>", "Vàng"},
        {"<size=30>Lớn", "<span style=\"font-size:30px\">Lớn</span>", "Lớn"},
        {"<img src=x>", "&lt;img src=x&gt;", "<img src=x>"},
        {"<b=1>x</u>", "&lt;b=1&gt;x&lt;/u&gt;", "<b=1>x</u>"},
        {"Minh <color=#ffffff99><i>12</i></color>", "Minh <span style=\"color:#99ffffff\"><i>12</i></span>", "Minh 12"},
        {"a\nb", "a<br/>b", "a\nb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Markup::toRichText(c.markup), c.rich) << c.markup.toStdString();
        EXPECT_EQ(Markup::toPlain(c.markup), c.plain) << c.markup.toStdString();
    }
}

TEST(Markup, AnEscapedValueReadsAsItIs)
{
    // Holds an entity as well as tags: its ampersand must be escaped too, or "&lt;" would come out
    // as "<".
    const QString hostile = "<b>Boss</b> &lt; <color=#000000>";
    const QString markup = "<b>" + Markup::escape(hostile) + "</b>";
    EXPECT_EQ(Markup::toPlain(markup), hostile);
    EXPECT_EQ(Markup::toRichText(markup), "<b>&lt;b&gt;Boss&lt;/b&gt; &amp;lt; &lt;color=#000000&gt;</b>");
}
