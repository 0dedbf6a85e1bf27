/*
 * Runs a text field over an inner TextInput, drawing the well itself and turning the editor's
 * signals into the field's events. Until componentComplete() makes the editor, the text waits in
 * m_pendingText; from then on the editor holds it. m_writing tells text set by code from typed
 * text, and m_editing marks an edit that finishEdit() has yet to close.
 */
#include "InputField.h"

#include "InnerItem.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>

namespace {
constexpr auto editorSource = R"(import QtQuick
TextInput {
    anchors.fill: parent
    leftPadding: parent.padding
    rightPadding: parent.padding
    verticalAlignment: TextInput.AlignVCenter
    horizontalAlignment: parent.horizontalAlignment
    color: parent.textColor
    selectionColor: parent.selectionColor
    selectedTextColor: parent.selectedTextColor
    font.family: parent.fontFamily
    font.pixelSize: parent.fontSize
    enabled: parent.interactable
    readOnly: parent.readOnly
    maximumLength: parent.maximumLength
    selectByMouse: true
    clip: true
}
)";

// The largest length a Qt Quick TextInput takes: "no limit".
constexpr int unlimited = 32767;

struct Rule {
    const char* pattern;  // empty: anything goes
    Qt::InputMethodHints hints;
    bool masked;
};

Rule ruleFor(InputField::ContentType type)
{
    using T = InputField::ContentType;
    switch (type) {
    case T::Standard: return {"", Qt::ImhNone, false};
    case T::Password:
        return {"", Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText, true};
    // Each part of the pattern is optional, so an empty text or a lone "-" is a full match and
    // Enter submits it: handlers must expect text that is no number. The same goes for Decimal.
    case T::Integer: return {R"(-?[0-9]*)", Qt::ImhFormattedNumbersOnly, false};
    case T::Decimal: return {R"(-?[0-9]*\.?[0-9]*)", Qt::ImhFormattedNumbersOnly, false};
    case T::Alphanumeric:
        return {"[A-Za-z0-9]*", Qt::ImhPreferLatin | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText, false};
    case T::Email:
        return {R"([A-Za-z0-9!#$%&'*+/=?^_`{|}~.\-]*@?[A-Za-z0-9.\-]*)",
                Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText, false};
    }
    return {"", Qt::ImhNone, false};
}

enum EchoMode { Normal = 0, Password = 2 };  // TextInput.echoMode
}  // namespace

InputField::InputField(QQuickItem* parent) : Selectable(parent)
{
    setFlag(ItemHasContents);
    setAntialiasing(true);
    // paint() depends on these states, so a change of one has to ask for a repaint.
    connect(this, &Selectable::lookChanged, this, [this] { update(); });
    connect(this, &Selectable::interactableChanged, this, [this] { update(); });
    connect(this, &InputField::focusedChanged, this, [this] { update(); });
}

InputField::~InputField()
{
    // The editor must not report a last focus change into a half-destroyed field.
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
}

QString InputField::text() const { return m_editor ? m_editor->property("text").toString() : m_pendingText; }

QString InputField::shownText() const { return m_editor ? m_editor->property("displayText").toString() : QString(); }

void InputField::setText(const QString& text) { write(text, true); }

void InputField::setTextWithoutNotify(const QString& text) { write(text, false); }

void InputField::write(const QString& text, bool notify)
{
    if (text == this->text())
        return;
    if (m_editor) {
        // The editor's textChanged() arrives during setProperty(); the flag keeps
        // editorTextChanged() from raising valueChanged as if the user had typed.
        m_writing = true;
        m_editor->setProperty("text", text);
        m_writing = false;
    } else {
        // With no editor to enforce the limit, it is applied here: a limit of 5 keeps "abcde" of
        // "abcdefg".
        m_pendingText = text.left(maximumLength());
        emit textChanged();
    }
    // Passes the text as stored, which the limit may have shortened.
    if (notify)
        valueChanged.raise(this->text(), false);
}

void InputField::editorTextChanged()
{
    // A textChanged() handler may destroy the field.
    QPointer<InputField> self(this);
    emit textChanged();
    if (self && !m_writing)
        valueChanged.raise(text(), true);
}

void InputField::setPlaceholder(Label* placeholder)
{
    if (m_placeholder == placeholder)
        return;
    m_placeholder = placeholder;
    showPlaceholder();
    emit placeholderChanged();
}

void InputField::showPlaceholder()
{
    // The displayed text includes what an input method is still composing, so the placeholder
    // hides before that is committed to text().
    if (m_placeholder)
        m_placeholder->setVisible(shownText().isEmpty());
}

void InputField::setContentType(ContentType type)
{
    if (m_contentType == type)
        return;
    m_contentType = type;
    applyContentType();
    emit contentTypeChanged();
}

void InputField::applyContentType()
{
    const Rule rule = ruleFor(m_contentType);
    m_validator.setRegularExpression(QRegularExpression(QString::fromLatin1(rule.pattern)));
    if (!m_editor)
        return;
    // A type without a pattern hands over a null validator, which also clears the one a former
    // type left.
    const bool validated = *rule.pattern != '\0';
    m_editor->setProperty("validator", QVariant::fromValue<QValidator*>(validated ? &m_validator : nullptr));
    m_editor->setProperty("echoMode", rule.masked ? Password : Normal);
    m_editor->setProperty("inputMethodHints", static_cast<int>(rule.hints));
}

void InputField::setCharacterLimit(int limit)
{
    limit = std::max(0, limit);
    if (m_characterLimit == limit)
        return;
    m_characterLimit = limit;
    m_pendingText = m_pendingText.left(maximumLength());
    emit characterLimitChanged();
}

// A limit of 0 means none; one of 50000 comes down to 32767.
int InputField::maximumLength() const { return m_characterLimit > 0 ? std::min(m_characterLimit, unlimited) : unlimited; }

bool InputField::isFocused() const { return m_editor && m_editor->hasActiveFocus(); }

void InputField::activate()
{
    if (!m_editor || !interactable())
        return;
    m_editor->forceActiveFocus(Qt::MouseFocusReason);
    QGuiApplication::inputMethod()->show();
}

void InputField::deactivate()
{
    if (m_editor && m_editor->hasActiveFocus())
        m_editor->setFocus(false);
}

void InputField::pressReleased(QPointF) { activate(); }

void InputField::componentComplete()
{
    Selectable::componentComplete();
    m_editor = InnerItem::create(*this, "InputFieldEditor", editorSource);
    if (!m_editor)
        return;
    // Type and waiting text go in before the signals are connected, so the starting text isn't
    // reported as a change; write() has already announced it. The placeholder is therefore
    // refreshed by hand at the end.
    applyContentType();
    m_writing = true;
    m_editor->setProperty("text", std::exchange(m_pendingText, {}));
    m_writing = false;
    connect(m_editor, SIGNAL(textChanged()), this, SLOT(editorTextChanged()));
    connect(m_editor, SIGNAL(displayTextChanged()), this, SIGNAL(shownTextChanged()));
    connect(this, &InputField::shownTextChanged, this, &InputField::showPlaceholder);
    connect(m_editor, SIGNAL(accepted()), this, SLOT(accepted()));
    connect(m_editor, &QQuickItem::activeFocusChanged, this, &InputField::editorFocusChanged);
    showPlaceholder();
}

void InputField::editorFocusChanged()
{
    if (m_editor->hasActiveFocus())
        m_editing = true;
    else if (m_editing)
        finishEdit();
    emit focusedChanged();
}

void InputField::accepted()
{
    if (!m_editing)
        return;
    // Copied first, as an endEdit handler may change the text: submit gets it as it stood at
    // Enter. Either event's handlers may also destroy the field, hence the check after each.
    const QString submitted = text();
    QPointer<InputField> self(this);
    finishEdit();
    if (self)
        submit.raise(submitted);
    if (self)
        deactivate();
}

void InputField::finishEdit()
{
    // Cleared before the raise, so that a handler which drops the focus can't end the same edit
    // twice through editorFocusChanged().
    m_editing = false;
    QGuiApplication::inputMethod()->hide();
    endEdit.raise(text());
}

void InputField::paint(QPainter* painter)
{
    // The focus colour doesn't count here: with these three transparent, a focused field draws
    // nothing either.
    if (m_wellTop.alpha() == 0 && m_wellBottom.alpha() == 0 && m_edgeColor.alpha() == 0)
        return;
    // Inset by half the 1.5 pen, which is centred on the outline, so the stroke stays within the
    // item: a 200 by 40 field gets a well of 198.5 by 38.5.
    const QRectF well = QRectF(0, 0, width(), height()).adjusted(0.75, 0.75, -0.75, -0.75);
    if (well.isEmpty())
        return;
    painter->setOpacity(interactable() ? 1 : 0.5);
    QLinearGradient fill(well.topLeft(), well.bottomLeft());
    fill.setColorAt(0, m_wellTop);
    fill.setColorAt(1, m_wellBottom);
    painter->setBrush(fill);
    painter->setPen(QPen(isFocused() ? m_focusColor : m_edgeColor, 1.5));
    painter->drawRoundedRect(well, m_radius, m_radius);
}
