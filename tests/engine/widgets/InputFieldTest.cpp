/*
 * Types into input fields as a player would, through input method events and key presses, and
 * checks the text kept, the events raised and where focus goes. Subscriptions made in SetUp record
 * each event in lists, so a test can tell one notification from two or none. A field has to be
 * tapped before text is committed, as the input goes to the window and not to a named field.
 */
#include "WidgetScene.h"
#include "widgets/InputField.h"

namespace {
using Type = InputField::ContentType;

class InputFieldTest : public WidgetScene {
protected:
    InputField* field = nullptr;
    InputField* other = nullptr;
    // Each entry pairs the new text with whether the player made the change (true) or code did
    // (false).
    std::vector<std::pair<QString, bool>> values;
    QStringList ends, submits;

    void SetUp() override
    {
        load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    InputField {
        objectName: "account"; x: 100; y: 100; width: 400; height: 72
        placeholder: hint
        Label { id: hint; objectName: "hint"; x: 20; anchors.verticalCenter: parent.verticalCenter; text: "Tên tài khoản" }
    }
    InputField { objectName: "other"; x: 100; y: 300; width: 400; height: 72 }
})");
        field = find<InputField>("account");
        other = find<InputField>("other");
        ASSERT_TRUE(field && other);
        field->valueChanged.subscribe(life, [this](const QString& text, bool byPlayer) { values.emplace_back(text, byPlayer); });
        field->endEdit.subscribe(life, [this](const QString& text) { ends.append(text); });
        field->submit.subscribe(life, [this](const QString& text) { submits.append(text); });
    }

    /// What an input method sends when the player picks a composed word.
    void commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(window.get(), &event);
        step();
    }
};
}  // namespace

TEST_F(InputFieldTest, VietnameseFromTheInputMethodIsThePlayersText)
{
    tap(centreOf(field));
    ASSERT_TRUE(field->isFocused());
    commit("Tiến ");
    commit("lên");
    EXPECT_EQ(field->text(), "Tiến lên");
    EXPECT_FALSE(find<Label>("hint")->isVisible());
    EXPECT_EQ(values.back(), std::make_pair(QString("Tiến lên"), true));

    values.clear();
    field->setText("");
    field->setTextWithoutNotify("minh");
    // Setting the text from code is reported with false, and the quiet setter adds no entry, so
    // "minh" is absent.
    EXPECT_EQ(values, (std::vector<std::pair<QString, bool>>{{"", false}}));
}

TEST_F(InputFieldTest, ContentTypesAndTheLimitShapeWhatThePlayerCanEnter)
{
    // A limit of 0 means no limit. Text over the limit is cut, so "Phượng hoàng" at 5 keeps
    // "Phượn", but text that breaks the content type is refused as a whole: "12a" leaves nothing,
    // not "12".
    struct Case {
        Type type;
        int limit;
        QString typed, kept;
    } cases[] = {
        {Type::Standard, 0, "Xin chào", "Xin chào"},
        {Type::Standard, 5, "Phượng hoàng", "Phượn"},
        {Type::Integer, 0, "-120", "-120"},
        {Type::Integer, 0, "12a", ""},
        {Type::Decimal, 0, "3.75", "3.75"},
        {Type::Decimal, 0, "3.7.5", ""},
        {Type::Alphanumeric, 0, "minh99", "minh99"},
        {Type::Alphanumeric, 0, "Minh Khôi", ""},
        {Type::Email, 0, "minh.k@halvex.vn", "minh.k@halvex.vn"},
        {Type::Email, 0, "a@b@c", ""},
    };
    // One tap serves the whole table, as the field keeps its focus from case to case.
    tap(centreOf(field));
    for (const Case& c : cases) {
        field->setContentType(c.type);
        field->setCharacterLimit(c.limit);
        // Emptied before each commit, or the last case's text would join this one and count
        // towards its limit.
        field->setText("");
        commit(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed.toStdString();
    }
}

TEST_F(InputFieldTest, APasswordShowsMasked)
{
    field->setContentType(Type::Password);
    tap(centreOf(field));
    commit("bí mật");
    EXPECT_EQ(field->text(), "bí mật");
    // One mask character for each of the six typed, the space included.
    EXPECT_EQ(field->shownText().size(), 6);
    EXPECT_FALSE(field->shownText().contains("m"));
}

TEST_F(InputFieldTest, EnterEndsTheEditOnceAndSubmits)
{
    tap(centreOf(field));
    commit("minh");
    QTest::keyClick(window.get(), Qt::Key_Return);
    step();
    EXPECT_EQ(ends, QStringList{"minh"});
    EXPECT_EQ(submits, QStringList{"minh"});
    EXPECT_FALSE(field->isFocused());
    tap(centreOf(other));  // focus moving on later ends nothing more
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(InputFieldTest, LosingFocusEndsTheEditOnceWithoutSubmitting)
{
    tap(centreOf(field));
    commit("minh");
    // Tapping the other field is what ends this edit, so the end is reported but no submit.
    tap(centreOf(other));
    EXPECT_TRUE(other->isFocused());
    EXPECT_EQ(ends, QStringList{"minh"});
    EXPECT_TRUE(submits.isEmpty());
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus)
{
    field->setInteractable(false);
    tap(centreOf(field));
    // Asking for focus from code is refused just as the tap is.
    field->activate();
    EXPECT_FALSE(field->isFocused());
}
