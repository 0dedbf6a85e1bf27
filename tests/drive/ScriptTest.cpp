/*
 * Checks how script lines are read, before and apart from what the steps do to a scene. Scripts go
 * through drive(), which gives one entry per answer and leaves the exit status in `status`; one
 * test pairs bad lines with the exact reason expected, the other reads typed text back from two
 * inputs.
 */
#include "DriveFixture.h"

namespace {
using Case = std::pair<const char*, const char*>;
class ScriptTest : public DriveFixture {};
}  // namespace

// Every malformed line is answered, and the run goes on to the next.
TEST_F(ScriptTest, AnswersEveryMalformedStepWithItsReason)
{
    // Limits are tried just outside: 121 against 120 s, 10.5 against 10 s. "see #a 0.5" is well
    // formed and fails only by waiting, which shows that a fraction is accepted.
    const std::vector<Case> cases{
        {"jump", "fail: no step is called \"jump\""},
        {"see \"unclosed", "fail: a quote is not closed"},
        {"tap #", "fail: # without an object name"},
        {"tap", "fail: tap takes one \"text\" or #name"},
        {"tap Play", "fail: tap takes one \"text\" or #name"},
        {"see \"a\" #b", "fail: see takes a \"text\" or #name, then at most how many seconds to wait"},
        {"gone #a soon", "fail: gone takes a \"text\" or #name, then at most how many seconds to wait"},
        {"see #a 121", "fail: a step waits from 0 to 120 s"},
        {"see #a 0.5", "fail: #a is not shown after 0.5 s"},
        {"type #account", "fail: type takes a \"text\" or #name, then a text"},
        {"wait soon", "fail: wait takes a number of seconds"},
        {"wait \"2\"", "fail: wait takes a number of seconds"},
        {"wait 10.5", "fail: a wait lasts from 0 to 10 s"},
        {"wait -1", "fail: a wait lasts from 0 to 10 s"},
        {"texts now", "fail: texts takes nothing more"},
        {"back twice", "fail: back takes nothing more"},
        {"shot", "fail: shot takes one file name"},
        {"shot #file", "fail: shot takes one file name"},
    };
    load("import QtQuick\nItem {}");
    std::string script = "# comments and blank lines get no answer\n\n   \n";
    // Lines end in CR LF, and the carriage return must not cling to the last word.
    for (const auto& [line, answer] : cases)
        script += std::string(line) + "\r\n";
    const QStringList answers = drive(script.c_str());
    // Equal counts also prove that the comment and blank lines gave no answer.
    ASSERT_EQ(answers.size(), static_cast<qsizetype>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(answers[static_cast<qsizetype>(i)], QString::fromUtf8(cases[i].second)) << cases[i].first;
    EXPECT_EQ(status, 1);
}

TEST_F(ScriptTest, ReadsQuotedTextWithEscapesAndBareTextSingleSpaced)
{
    load(R"(import QtQuick
Item {
    TextInput { objectName: "a"; x: 10; y: 10; width: 400; height: 60 }
    TextInput { objectName: "b"; x: 10; y: 100; width: 400; height: 60 }
})");
    // Within quotes, a backslash keeps a quote or a backslash as a character. Bare words are
    // joined by single spaces, and the trailing space is dropped.
    EXPECT_EQ(drive("type #a \"Phạm \\\"Minh\\\" \\\\ 1\"\ntype #b  minh   123 "), QStringList({"ok", "ok"}));
    EXPECT_EQ(find<QQuickItem>("a")->property("text").toString(), R"(Phạm "Minh" \ 1)");
    EXPECT_EQ(find<QQuickItem>("b")->property("text").toString(), "minh 123");
    EXPECT_EQ(status, 0);
}
